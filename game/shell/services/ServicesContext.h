#pragma once
// The game's services by type, made anew at every game initialisation. The constructor
// creates every registered service in the order of the services table, then initialises
// each once in that order; a service whose init pulls another (GetWithLazyInit or a Lazy
// handle read in InitImpl) initialises that one earlier, at the moment it asks.
//
// Look-ups are meant for init steps: systems and services keep the references they get.

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/shell/services/ServiceBase.h"
#include "game/shell/services/ServiceConstructionArgs.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::shell {

class ServicesContext {
public:
    // Exceptions of a factory or an InitImpl pass out of here.
    ServicesContext(const ServicesRegistry& registry, const ServiceConstructionArgs& args, ConfigsContext& configs,
                    ModelsContext& models);
    ~ServicesContext();

    ServicesContext(const ServicesContext&) = delete;
    ServicesContext& operator=(const ServicesContext&) = delete;

    // The service in whatever state it is in. Throws std::out_of_range naming T when T is
    // not registered.
    template <ServiceType T>
    T& Get() {
        return static_cast<T&>(Find(ServiceTypeIdOf<T>(), T::ServiceName));
    }

    // The service, initialised first if it was not.
    template <ServiceType T>
    T& GetWithLazyInit() {
        ServiceBase& service = Find(ServiceTypeIdOf<T>(), T::ServiceName);
        service.LazyInit(*_configs, *_models, *this);
        return static_cast<T&>(service);
    }

    ConfigsContext& Configs() const { return *_configs; }
    ModelsContext& Models() const { return *_models; }
    int Count() const { return static_cast<int>(_services.size()); }

private:
    ServiceBase& Find(ServiceTypeId typeId, std::string_view name) const;

    ConfigsContext* _configs;
    ModelsContext* _models;
    std::vector<std::unique_ptr<ServiceBase>> _services;  // creation order
    std::unordered_map<ServiceTypeId, ServiceBase*> _byType;
};

template <class T>
T& ServiceBase::Lazy<T>::Inst() {
    if (_inst == nullptr) [[unlikely]] {
        if (_services == nullptr) detail::ThrowLazyUnbound();
        _inst = &_services->GetWithLazyInit<T>();
    }
    return *_inst;
}

}  // namespace tapcast::shell

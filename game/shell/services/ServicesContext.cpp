/*
 * Builds the services in two passes, creation then initialisation, so an InitImpl can look up any
 * registered service, even one later in the order. The map holds plain pointers to objects that
 * the vector owns.
 */
#include "game/shell/services/ServicesContext.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tapcast::shell {

ServicesContext::ServicesContext(const ServicesRegistry& registry, const ServiceConstructionArgs& args,
                                 ConfigsContext& configs, ModelsContext& models)
    : _configs(&configs), _models(&models) {
    _services.reserve(kServicesOrder.size());
    for (std::size_t place = 0; place < kServicesOrder.size(); ++place) {
        const ServicesRegistry::Entry& entry = registry.AtPlace(place);
        if (entry.TypeId == nullptr) continue;
        std::unique_ptr<ServiceBase> service = entry.Make(args);
        if (service == nullptr) throw std::logic_error(fmt::format("factory of {} made no service", entry.Name));
        // The pointer goes into the map before the move below empties the unique_ptr.
        _byType.emplace(entry.TypeId, service.get());
        _services.push_back(std::move(service));
    }
    // For a service that an earlier one already pulled in, LazyInit returns at once.
    for (const auto& service : _services) service->LazyInit(configs, models, *this);
}

// Pops from the back to fix the order as the reverse of creation, which a vector's own destructor
// does not promise.
ServicesContext::~ServicesContext() {
    // Later services may reference earlier ones until they go.
    while (!_services.empty()) _services.pop_back();
}

ServiceBase& ServicesContext::Find(ServiceTypeId typeId, std::string_view name) const {
    const auto it = _byType.find(typeId);
    if (it == _byType.end())
        throw std::out_of_range(fmt::format("key not found: service {} is not registered", name));
    return *it->second;
}

}  // namespace tapcast::shell

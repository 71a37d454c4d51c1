#pragma once
// Which service types exist and how to make them, by their place in the services order.
// Each feature's registration function adds its own services:
//
//   registry.Register<MoneyService>();
//   registry.Register<NarrativeService>([](const ServiceConstructionArgs& a) {
//       return std::make_unique<NarrativeService>(a.IsNarrativeOn, a.ShouldSkipNarrative);
//   });
//
// The registry only describes; ServicesContext creates the objects at each game start.

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/shell/services/ServiceBase.h"
#include "game/shell/services/ServiceConstructionArgs.h"
#include "game/shell/services/ServicesOrder.h"

namespace tapcast::shell {

class ServicesRegistry {
public:
    using Factory = std::function<std::unique_ptr<ServiceBase>(const ServiceConstructionArgs&)>;

    struct Entry {
        ServiceTypeId TypeId = nullptr;  // nullptr: nothing registered at this place
        std::string_view Name;
        Factory Make;
    };

    // A service made with its parameterless constructor.
    template <ServiceType T>
        requires std::default_initializable<T>
    void Register() {
        Add(T::ServiceName, ServiceTypeIdOf<T>(),
            [](const ServiceConstructionArgs&) -> std::unique_ptr<ServiceBase> { return std::make_unique<T>(); });
    }

    // A service made by `make(args)`, which returns std::unique_ptr<T>.
    template <ServiceType T, class Make>
        requires std::is_invocable_r_v<std::unique_ptr<T>, Make&, const ServiceConstructionArgs&>
    void Register(Make make) {
        Add(T::ServiceName, ServiceTypeIdOf<T>(),
            [make = std::move(make)](const ServiceConstructionArgs& args) mutable -> std::unique_ptr<ServiceBase> {
                std::unique_ptr<T> service = make(args);
                return service;
            });
    }

    bool IsRegistered(std::string_view name) const;
    // Names of the order not registered yet, in order.
    std::vector<std::string_view> MissingNames() const;
    // The registration at a place of the order (from 0); TypeId is nullptr when none.
    const Entry& AtPlace(std::size_t place) const { return _byPlace.at(place); }

private:
    // Throws std::logic_error for a name without a place and for a second registration.
    void Add(std::string_view name, ServiceTypeId typeId, Factory make);

    std::array<Entry, kServicesOrder.size()> _byPlace{};
};

}  // namespace tapcast::shell

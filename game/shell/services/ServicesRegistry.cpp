/*
 * Files each registration in the slot its name has in the order table, so the sequence of Register
 * calls does not affect creation order.
 */
#include "game/shell/services/ServicesRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tapcast::shell {

void ServicesRegistry::Add(std::string_view name, ServiceTypeId typeId, Factory make) {
    const auto place = ServicePlace(name);
    if (!place) throw std::logic_error(fmt::format("service {} has no place in the services order", name));
    Entry& entry = _byPlace[*place];
    if (entry.TypeId != nullptr) throw std::logic_error(fmt::format("service {} is already registered", name));
    // Stores the table's own name, a literal that lives for the whole program, rather than a view
    // of the caller's string.
    entry = Entry{typeId, kServicesOrder[*place], std::move(make)};
}

bool ServicesRegistry::IsRegistered(std::string_view name) const {
    const auto place = ServicePlace(name);
    // A name outside the order gives false here, while Add throws for it.
    return place && _byPlace[*place].TypeId != nullptr;
}

std::vector<std::string_view> ServicesRegistry::MissingNames() const {
    std::vector<std::string_view> missing;
    for (std::size_t i = 0; i < _byPlace.size(); ++i)
        if (_byPlace[i].TypeId == nullptr) missing.push_back(kServicesOrder[i]);
    return missing;
}

}  // namespace tapcast::shell

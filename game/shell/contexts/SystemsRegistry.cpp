/*
 * Keeps a map from system name to factory, bounded by the names in the order tables given at
 * construction. Registration, replacement and removal edit the map, and Create looks a name up and
 * runs its factory. Observers sit in a separate list, so they need no name of their own and never
 * show up in the missing-name checks.
 */
#include "game/shell/contexts/SystemsRegistry.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace tapcast::shell {

SystemsRegistry::SystemsRegistry(std::initializer_list<NameTable> tables) {
    _tables.reserve(tables.size());
    // Each name becomes an owned string, so the caller's views need not outlive this constructor.
    for (const NameTable table : tables) _tables.emplace_back(table.begin(), table.end());
}

void SystemsRegistry::Register(std::string_view name, Factory make) {
    if (!IsKnown(name)) throw std::logic_error(fmt::format("System {} has no place in the systems tables.", name));
    if (!make) throw std::logic_error(fmt::format("Factory of system {} must not be empty.", name));
    // try_emplace leaves an existing entry untouched, so a duplicate registration throws without
    // disturbing the first factory.
    const auto [it, added] = _factories.try_emplace(std::string(name), std::move(make));
    if (!added) throw std::logic_error(fmt::format("System {} is already registered.", name));
}

void SystemsRegistry::Replace(std::string_view name, Factory make) {
    if (!make) throw std::logic_error(fmt::format("Factory of system {} must not be empty.", name));
    const auto it = _factories.find(name);
    if (it == _factories.end()) throw std::logic_error(fmt::format("System {} is not registered.", name));
    it->second = std::move(make);
}

void SystemsRegistry::Unregister(std::string_view name) {
    const auto it = _factories.find(name);
    if (it == _factories.end()) throw std::logic_error(fmt::format("System {} is not registered.", name));
    _factories.erase(it);
}

void SystemsRegistry::AddObserver(Factory make, std::string_view before) {
    if (!make) throw std::logic_error("An observer system needs a factory.");
    // The anchor only has to stand in a table; it may still be unregistered at this point.
    if (!before.empty() && !IsKnown(before))
        throw std::logic_error(fmt::format("No system {} to run an observer before.", before));
    _observers.push_back({std::move(make), std::string(before)});
}

bool SystemsRegistry::IsRegistered(std::string_view name) const { return _factories.find(name) != _factories.end(); }

std::unique_ptr<plix::IPlixSystem> SystemsRegistry::Create(std::string_view name) const {
    const auto it = _factories.find(name);
    if (it == _factories.end()) throw std::out_of_range(fmt::format("System {} is not registered.", name));
    return it->second();
}

// The returned views point at the caller's table text, not at the registry.
std::vector<std::string_view> SystemsRegistry::MissingNames(NameTable table) const {
    std::vector<std::string_view> missing;
    for (const std::string_view name : table)
        if (!IsRegistered(name)) missing.push_back(name);
    return missing;
}

// Views point into _tables, so they must not outlive the registry. With nothing registered, tables
// {A, B} and {B, C} give A, B, C: the search of the result drops the second B.
std::vector<std::string_view> SystemsRegistry::MissingNames() const {
    std::vector<std::string_view> missing;
    for (const auto& table : _tables)
        for (const std::string& name : table)
            if (!IsRegistered(name) && std::find(missing.begin(), missing.end(), name) == missing.end())
                missing.push_back(name);
    return missing;
}

bool SystemsRegistry::IsKnown(std::string_view name) const {
    return std::any_of(_tables.begin(), _tables.end(), [name](const std::vector<std::string>& table) {
        return std::find(table.begin(), table.end(), name) != table.end();
    });
}

}  // namespace tapcast::shell

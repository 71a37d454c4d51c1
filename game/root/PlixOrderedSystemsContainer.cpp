/*
 * Turns the name tables into system objects, with the table order becoming the order within a
 * group. The registry made here is filled by the features and then read by the three Add
 * functions, so a registration made after a group was filled does not reach that group. The Main
 * fill alone takes in observers, the extra systems placed by the name they go before.
 */
#include "game/root/PlixOrderedSystemsContainer.h"

#include "game/root/SystemsOrder.h"

namespace tapcast::root {

namespace {

// The observers of place `before` (empty: after the table) in the order added.
void AddObservers(plix::PlixSystemsGroup& group, const shell::SystemsRegistry& registry, std::string_view before) {
    for (const shell::SystemsRegistry::Observer& observer : registry.Observers())
        if (observer.before == before) group.AddSystem(observer.make());
}

void AddRegistered(plix::PlixSystemsGroup& group, const shell::SystemsRegistry& registry,
                   shell::SystemsRegistry::NameTable names, bool withObservers = false) {
    for (const std::string_view name : names) {
        // Runs ahead of the registration check, so a listed name without a system still places its
        // observers: one with before set to "TimeSystem" lands after the place of QAReportSystem.
        if (withObservers) AddObservers(group, registry, name);
        if (registry.IsRegistered(name)) group.AddSystem(registry.Create(name));
    }
    if (withObservers) AddObservers(group, registry, {});
}

}  // namespace

shell::SystemsRegistry PlixOrderedSystemsContainer::CreateRegistry() {
    return shell::SystemsRegistry({kPrivacyPolicySystems, kMainSystemsOrder, kRestartSystems});
}

void PlixOrderedSystemsContainer::AddOrderedSystems(plix::PlixSystemsGroup& group,
                                                    const shell::SystemsRegistry& registry) {
    AddRegistered(group, registry, kMainSystemsOrder, true);
}

void PlixOrderedSystemsContainer::AddPrivacyPolicySystems(plix::PlixSystemsGroup& group,
                                                          const shell::SystemsRegistry& registry) {
    AddRegistered(group, registry, kPrivacyPolicySystems);
}

void PlixOrderedSystemsContainer::AddRestartSystems(plix::PlixSystemsGroup& group,
                                                    const shell::SystemsRegistry& registry) {
    AddRegistered(group, registry, kRestartSystems);
}

}  // namespace tapcast::root

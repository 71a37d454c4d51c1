#include "game/root/PlixOrderedSystemsContainer.h"

#include "game/root/SystemsOrder.h"

namespace tapcast::root {

namespace {

void AddRegistered(plix::PlixSystemsGroup& group, const shell::SystemsRegistry& registry,
                   shell::SystemsRegistry::NameTable names) {
    for (const std::string_view name : names)
        if (registry.IsRegistered(name)) group.AddSystem(registry.Create(name));
}

}  // namespace

shell::SystemsRegistry PlixOrderedSystemsContainer::CreateRegistry() {
    return shell::SystemsRegistry({kPrivacyPolicySystems, kMainSystemsOrder, kRestartSystems});
}

void PlixOrderedSystemsContainer::AddOrderedSystems(plix::PlixSystemsGroup& group,
                                                    const shell::SystemsRegistry& registry) {
    AddRegistered(group, registry, kMainSystemsOrder);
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

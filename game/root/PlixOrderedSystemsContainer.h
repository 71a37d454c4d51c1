#pragma once
// Fills the systems groups from the systems registry in the order of the group tables. A name
// nobody registered yet is skipped; every call makes new system objects, so each group holds
// its own instances.

#include "framework/systems/PlixSystemsGroup.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::root {

class PlixOrderedSystemsContainer {
public:
    // A registry that accepts the names of the three group tables and no other.
    static shell::SystemsRegistry CreateRegistry();

    // The Main group. Only adds: the systems initialise on the group's first activation.
    static void AddOrderedSystems(plix::PlixSystemsGroup& group, const shell::SystemsRegistry& registry);
    static void AddPrivacyPolicySystems(plix::PlixSystemsGroup& group, const shell::SystemsRegistry& registry);
    static void AddRestartSystems(plix::PlixSystemsGroup& group, const shell::SystemsRegistry& registry);
};

}  // namespace tapcast::root

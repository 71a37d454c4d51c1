#pragma once
// The equipment feature's services and systems, with the screens' systems: these reach the
// stuffs screens and the bottom panel through the accessors (in a scene without them they
// stay idle).

#include "features/stuffs/Systems/UiStuffsIndicatorsSystems.h"
#include "features/stuffs/Systems/UiStuffsSystem.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterStuffs(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                    const UiStuffsIndicatorsBase::MainPanelsAccess& mainPanels, const UiStuffsSystem::ScreensAccess& screens);

}  // namespace tapcast::features

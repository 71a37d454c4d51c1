#pragma once
// The race against a bot: its service and its systems. The popup's system needs the screens,
// which only the composition root can reach; without them it does nothing.

#include "features/race/Systems/UiRaceScreenSystem.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterRace(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                  const UiRaceScreenSystem::ScreensAccess& screens = {});

}  // namespace tapcast::features

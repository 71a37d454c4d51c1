#pragma once
// The settings feature's service and systems. The screen's system needs the screens, which
// only the composition root can reach; without them it does nothing.

#include "features/settings/Systems/UiSettingsScreenSystem.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterSettings(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                      const UiSettingsScreenSystem::ScreensAccess& screens = {});

}  // namespace tapcast::features

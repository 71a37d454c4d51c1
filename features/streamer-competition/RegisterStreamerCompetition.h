#pragma once
// The streamer competition: its service and its systems, at their places in the main group.
// The popup's and the icon's systems need the screens and the main panels, which only the
// composition root can reach; without them they do nothing.

#include "features/streamer-competition/Systems/UiStreamerCompetitionScreenSystem.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterStreamerCompetition(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                                 const UiStreamerCompetitionScreenSystem::ScreensAccess& screens = {},
                                 const ui::UiPanelsAccess::MainPanelsAccess& mainPanels = {});

}  // namespace tapcast::features

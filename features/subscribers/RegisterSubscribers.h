#pragma once
// The subscribers feature's service and its tick, stage and stage reward systems.

#include "features/subscribers/Systems/UiSubsStageRewardScreenSystem.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterSubscribers(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);
// With the stage reward screen's system, which reaches the screen through `screens`.
void RegisterSubscribers(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                         const UiSubsStageRewardScreenSystem::ScreensAccess& screens);
// The service alone, for scenes that read or change the count without the stage systems.
void RegisterSubscribers(shell::ServicesRegistry& services);
// The top panel's subscriber bar's system, which reaches the bar through `mainPanels`.
void RegisterSubscribersBar(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels);

}  // namespace tapcast::features

#pragma once
// Drives the top panel's subscriber bar: the stage's bounds at each new stage, the count at
// each change, the readiness (a full stage) whenever it changes, and the pulse's sound, silent
// while any screen is shown. In a scene without the bar it logs once and stays idle.

#include <utility>

#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/subscribers/Events/SubsNextStageEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ScreensService;
}

namespace tapcast::features {

class SubsService;
class UiSubsBar;

class UiSubsBarSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    UiSubsBarSystem() = default;
    explicit UiSubsBarSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanelsAccess(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsRewardReady() const { return _isRewardReady; }

private:
    void ShowStage();
    void UpdateReadiness();

    plix::Pool<SubsNextStageEvent, plix::Consume> _nextStageEvent{this};
    plix::Pool<SubsChangedEvent, plix::Consume> _subsChangedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenHiddenEvent, plix::Consume> _screenHiddenEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanelsAccess;
    SubsService* _subs = nullptr;
    shell::ScreensService* _screens = nullptr;
    UiSubsBar* _bar = nullptr;
    bool _isRewardReady = false;
};

}  // namespace tapcast::features

#pragma once
// Drives the top panel's area button: the progress on its filler (and on the QA readout when
// that is placed), a milestone each time the progress passes a further quarter (one quarter per
// update, so a progress far ahead is caught up over the next updates), and the endless pulse
// while relocation is available, sounding only while no screen is shown.

#include <utility>

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ScreensService;
}

namespace tapcast::features {

class AreaService;
class UiAreaButton;

class UiAreaButtonSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr float kMilestoneStep = 0.25f;

    UiAreaButtonSystem() = default;
    explicit UiAreaButtonSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanelsAccess(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    float MilestoneNextProgress() const { return _milestoneNextProgress; }

private:
    void UpdateProgress();
    void SetRelocAvailableIfSo();

    plix::Pool<shell::MoneyChangedEvent, plix::Consume> _moneyChangedEvent{this};
    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenHiddenEvent, plix::Consume> _screenHiddenEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanelsAccess;
    AreaService* _areaService = nullptr;
    shell::ScreensService* _screensService = nullptr;
    UiAreaButton* _uiAreaButton = nullptr;
    ui::IUiProgressWidget* _qaAreaProgress = nullptr;
    float _milestoneNextProgress = 0;
};

}  // namespace tapcast::features

#pragma once
// When the whole head-up display shows: hidden from the group's start, shown (animated) when
// the start-up switch ends unless a narrative scene runs then, hidden at every narrative
// scene's start and shown at its end.

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/NarrativeEndedEvent.h"
#include "game/shell/signals/NarrativeStartedEvent.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::ui {

class UiMainPanelsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Throws std::invalid_argument for an empty accessor.
    UiMainPanelsSystem(UiPanelsAccess::MainPanelsAccess mainPanels, UiPanelsAccess::NarrativeGoingAccess isNarrativeGoing);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::StartupSwitchEndedEvent, plix::Consume> _startupSwitchEndedEvent{this};
    plix::Pool<shell::NarrativeStartedEvent, plix::Consume> _narrativeStartedEvent{this};
    plix::Pool<shell::NarrativeEndedEvent, plix::Consume> _narrativeEndedEvent{this};

    UiPanelsAccess::MainPanelsAccess _mainPanelsAccess;
    UiPanelsAccess::NarrativeGoingAccess _isNarrativeGoingAccess;
    const UiMainPanels* _mainPanels = nullptr;
    std::function<bool()> _isNarrativeGoing;
};

}  // namespace tapcast::ui

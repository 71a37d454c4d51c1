#pragma once
// Asks for the hold hint, shows it and takes it away. A new game asks at its first frame;
// later requests come once after a run time, once when the next purchase would take long to
// earn, and when the purchases reach a count. A request is saved when it is made (a hint the
// player never saw is spent all the same) and shows in the first frame after the opening
// switch with no screen shown, no hold going and battery enough to dismiss it. One
// continuous hold of the config's seconds dismisses it, a narrative start at once. Once every
// request was made and the last hint went, the system stops until the next start.

#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/tutorial/Events/TutorialHoldHiddenEvent.h"
#include "features/tutorial/Events/TutorialHoldShownEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/NarrativeStartedEvent.h"
#include "game/shell/signals/TapHoldEndedEvent.h"
#include "game/shell/signals/TapHoldStartedEvent.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::shell {
class ScreensService;
}

namespace tapcast::features {

class ConfigTutorial;
class StuffsService;
class TapHoldService;
class TutorialService;

class TutorialHoldSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsRunning() const { return _shouldRun; }
    bool IsHintShown() const { return _isHintShown; }

private:
    void ReadEvents();
    void CheckConditions();
    void ShowOrHide();
    void Hide();
    bool HasEnoughBattery() const;

    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    plix::Pool<shell::StartupSwitchEndedEvent, plix::Consume> _startupSwitchEndedEvent{this};
    plix::Pool<shell::TapHoldStartedEvent, plix::Consume> _tapHoldStartedEvent{this};
    plix::Pool<shell::TapHoldEndedEvent, plix::Consume> _tapHoldEndedEvent{this};
    plix::Pool<shell::NarrativeStartedEvent, plix::Consume> _narrativeStartedEvent{this};
    plix::Pool<TutorialHoldShownEvent, plix::Produce> _tutorialHoldShownEvent{this};
    plix::Pool<TutorialHoldHiddenEvent, plix::Produce> _tutorialHoldHiddenEvent{this};

    TutorialService* _tutorialService = nullptr;
    shell::ScreensService* _screensService = nullptr;
    StuffsService* _stuffsService = nullptr;
    TapHoldService* _tapHoldService = nullptr;
    const ConfigTutorial* _config = nullptr;
    platform::FrameHost* _frameHost = nullptr;

    bool _shouldRun = false;
    bool _isStartupEnded = false;
    bool _isHintRequested = false;
    bool _isHintShown = false;
    bool _isHolding = false;
    float _holdTime = 0;
};

}  // namespace tapcast::features

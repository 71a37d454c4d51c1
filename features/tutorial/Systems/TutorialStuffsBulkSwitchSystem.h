#pragma once
// Decides when the bulk switch of a stuffs screen is highlighted and when that hint is over.
// Purchases on a shown stuffs screen count in windows of the config's seconds; enough in one
// window trigger the hint. A bulk-mode switch (or a tap on the dark area, which raises the
// same event) completes it for good, also before it triggered. Leaving the stuffs screens
// while it is up gives it up unsaved: it can come again after the next start.

#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/stuffs/Events/StuffsBulkModeSwitchedEvent.h"
#include "features/tutorial/Events/TutorialStuffsBulkSwitchDoneEvent.h"
#include "features/tutorial/Events/TutorialStuffsBulkSwitchTriggeredEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::shell {
class ScreensService;
}

namespace tapcast::features {

class ConfigTutorial;
class TutorialService;

class TutorialStuffsBulkSwitchSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsRunning() const { return _shouldRun; }
    bool IsTriggered() const { return _isTutorialTriggered; }

private:
    bool IsStuffsScreenShown() const;
    void Done();

    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    plix::Pool<StuffsBulkModeSwitchedEvent, plix::Consume> _stuffsBulkModeSwitchedEvent{this};
    plix::Pool<TutorialStuffsBulkSwitchTriggeredEvent, plix::Produce> _triggeredEvent{this};
    plix::Pool<TutorialStuffsBulkSwitchDoneEvent, plix::Produce> _doneEvent{this};

    TutorialService* _tutorialService = nullptr;
    shell::ScreensService* _screensService = nullptr;
    const ConfigTutorial* _config = nullptr;
    platform::FrameHost* _frameHost = nullptr;

    bool _shouldRun = false;
    bool _isTutorialTriggered = false;
    int _purchasesCount = 0;
    // Run time the counting window began; 0, the application's start, until the first one.
    float _purchasesStartTime = 0;
};

}  // namespace tapcast::features

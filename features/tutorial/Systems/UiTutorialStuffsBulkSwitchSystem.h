#pragma once
// Puts up the bulk-switch highlight when the hint triggers on a shown stuffs screen: the
// overlay darkens all but that screen's bulk switch, and the screen locker blocks input
// around it. The hint's done event, or the stuffs screen going away, takes both down again;
// nothing more comes until the next start.

#include "features/tutorial/Events/TutorialStuffsBulkSwitchDoneEvent.h"
#include "features/tutorial/Events/TutorialStuffsBulkSwitchTriggeredEvent.h"
#include "features/tutorial/UI/UiTutorialAccess.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHiddenEvent.h"

namespace tapcast::shell {
class ScreensService;
}

namespace tapcast::features {

class TutorialService;

class UiTutorialStuffsBulkSwitchSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Throws std::invalid_argument for an empty accessor.
    explicit UiTutorialStuffsBulkSwitchSystem(UiTutorialAccess access);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsShowing() const { return _isTutorialShowed; }

private:
    void Show();
    void End();

    plix::Pool<TutorialStuffsBulkSwitchTriggeredEvent, plix::Consume> _triggeredEvent{this};
    plix::Pool<TutorialStuffsBulkSwitchDoneEvent, plix::Consume> _doneEvent{this};
    plix::Pool<shell::ScreenHiddenEvent, plix::Consume> _screenHiddenEvent{this};

    UiTutorialAccess _access;
    TutorialService* _tutorialService = nullptr;
    shell::ScreensService* _screensService = nullptr;
    UiTutorialOverlay* _overlay = nullptr;
    ui::UiScreenLocker* _screenLocker = nullptr;
    ui::IScreensLookup* _screens = nullptr;
    bool _shouldRun = false;
    bool _isTutorialShowed = false;
};

}  // namespace tapcast::features

#pragma once
// The bottom panel's stuffs buttons call for attention the first time something becomes
// purchasable, until the player opens a stuffs screen: the first purchase-ready change that
// finds something purchasable starts the loop, the first stuffs screen shown after that (in
// the same frame too) stops it and saves the hint as shown. An unfinished loop starts again
// after the next start.

#include "features/stuffs/Events/StuffPurchaseReadyChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/TutorialStuffsOpenButtonsAnimPlayEvent.h"
#include "game/shell/signals/TutorialStuffsOpenButtonsAnimStopEvent.h"

namespace tapcast::features {

class StuffsPurchasingStateService;
class TutorialService;

class TutorialStuffsOpenButtonsAnimSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsRunning() const { return _shouldRun; }
    bool IsAnimPlaying() const { return _isAnimPlaying; }

private:
    plix::Pool<StuffPurchaseReadyChangedEvent, plix::Consume> _purchaseReadyChangedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::TutorialStuffsOpenButtonsAnimPlayEvent, plix::Produce> _playEvent{this};
    plix::Pool<shell::TutorialStuffsOpenButtonsAnimStopEvent, plix::Produce> _stopEvent{this};

    TutorialService* _tutorialService = nullptr;
    StuffsPurchasingStateService* _stuffsPurchasingStateService = nullptr;
    bool _shouldRun = false;
    bool _isAnimPlaying = false;
};

}  // namespace tapcast::features

#pragma once
// Counts the moments the player has bought everything there was to buy: in a frame with
// purchase-ready changes, a change from something purchasable to nothing purchasable adds one
// to the saved count. Once the count reaches the config's, the rows stop pulsing and this
// system stops until the next start.

#include "features/stuffs/Events/StuffPurchaseReadyChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class StuffsPurchasingStateService;
class TutorialService;

class TutorialStuffsPurchaseButtonPulseSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<StuffPurchaseReadyChangedEvent, plix::Consume> _purchaseReadyChangedEvent{this};

    TutorialService* _tutorialService = nullptr;
    StuffsPurchasingStateService* _stuffsPurchasingStateService = nullptr;
    bool _shouldRun = false;
    bool _wasAnyPurchasable = false;
};

}  // namespace tapcast::features

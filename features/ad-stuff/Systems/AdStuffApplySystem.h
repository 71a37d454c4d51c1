#pragma once
// Raises the offered item for free to its next tier level, counted from its level now, when
// the offer's video was earned. One raise a frame.

#include "features/ad-stuff/Commands/AdStuffApplyCmd.h"
#include "features/ad-stuff/Events/AdStuffAppliedEvent.h"
#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class AdStuffService;
class StuffsService;

class AdStuffApplySystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<AdStuffApplyCmd, plix::Consume> _applyCmd{this};
    plix::Pool<StuffPurchaseFreeCmd, plix::Produce> _purchaseFreeCmd{this};
    plix::Pool<AdStuffAppliedEvent, plix::Produce> _appliedEvent{this};

    const StuffsService* _stuffs = nullptr;
    const AdStuffService* _adStuff = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features

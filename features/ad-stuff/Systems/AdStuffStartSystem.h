#pragma once
// Proposes the ad-for-equipment offer right after levels were added to an item: from the
// configured area and progress on, for an item a few levels below its next tier that the
// player could buy up to it, when the price of those levels is above some seconds of full
// income. The first qualifying purchase of the frame wins.

#include "features/ad-stuff/Commands/AdStuffStartCmd.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class AdStuffService;
class AreaService;
class ConfigStuffs;
class IncomeService;
class StuffsCostService;
class StuffsPurchasingStateService;
class StuffsService;

class AdStuffStartSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    bool IsAreaReached() const;
    bool Qualifies(const StuffPurchasedEvent& e) const;

    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    plix::Pool<AdStuffStartCmd, plix::Produce> _startCmd{this};

    const ConfigStuffs* _config = nullptr;
    const StuffsService* _stuffs = nullptr;
    const StuffsPurchasingStateService* _purchasingState = nullptr;
    StuffsCostService* _costs = nullptr;
    const AreaService* _area = nullptr;
    const IncomeService* _income = nullptr;
    const AdStuffService* _adStuff = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features

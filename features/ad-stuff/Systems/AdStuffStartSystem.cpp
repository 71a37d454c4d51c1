/*
 * Looks through the frame's item purchases and asks for an offer on the first that fits. Run first
 * tests what holds for the whole frame, namely that something was bought, the offer is Ready and
 * the area is reached, and only then calls Qualifies on each event. It adds a start command and
 * leaves the service's state alone.
 */
#include "features/ad-stuff/Systems/AdStuffStartSystem.h"

#include "features/ad-stuff/Services/AdStuffService.h"
#include "features/area/Services/AreaService.h"
#include "features/income/Services/IncomeService.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void AdStuffStartSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Stuffs.get();
    _shouldRun = _config != nullptr && _config->IsPurchaseForAdAvailable;
    // The service pointers stay null when the feature is off, so Run must test the flag before
    // using them.
    if (!_shouldRun) return;
    shell::ServicesContext& services = context.Services();
    _stuffs = &services.Get<StuffsService>();
    _purchasingState = &services.Get<StuffsPurchasingStateService>();
    _costs = &services.Get<StuffsCostService>();
    _area = &services.Get<AreaService>();
    _income = &services.Get<IncomeService>();
    _adStuff = &services.Get<AdStuffService>();
}

void AdStuffStartSystem::Run() {
    if (!_shouldRun || _stuffPurchasedEvent->IsEmpty()) return;
    if (_adStuff->State() != AdStuffService::EState::Ready || !IsAreaReached()) return;
    for (const StuffPurchasedEvent& e : _stuffPurchasedEvent) {
        if (!Qualifies(e)) continue;
        _startCmd->Add().StuffId = e.Id;
        // Leaving here keeps it to one command a frame, which matters because AdStuffTimeSystem
        // takes just one with GetAny.
        return;
    }
}

bool AdStuffStartSystem::IsAreaReached() const {
    const int area = _area->Area();
    // Progress counts only inside the start area. With a start at area 3 and progress 0.5, area 3
    // at 0.4 is too early, while area 4 passes even at 0.
    if (area > _config->PurchaseForAdStartArea) return true;
    return area == _config->PurchaseForAdStartArea && _area->CachedProgress() >= _config->PurchaseForAdStartAreaProgress;
}

bool AdStuffStartSystem::Qualifies(const StuffPurchasedEvent& e) const {
    const int lvl = _stuffs->GetStuffLvl(e.Id);
    const int nextTierLvl = _stuffs->GetStuffNextTierLvl(e.Id);
    const int lvlsTillTier = nextTierLvl - lvl;
    // Both bounds are inclusive. With a range of 2 to 5 and a tier at 25, level 21 is 4 away and
    // passes; level 24 is 1 away and fails.
    if (lvlsTillTier < _config->PurchaseForAdLvlsTillNextTierMin || lvlsTillTier > _config->PurchaseForAdLvlsTillNextTierMax)
        return false;
    if (!_purchasingState->IsPurchaseToLvlReady(e.Id, nextTierLvl)) return false;
    double price = 0;
    // Starts at 1 because the current level is already paid for: from 21 to 25 it adds the costs
    // of levels 22, 23, 24 and 25.
    for (int i = 1; i <= lvlsTillTier; ++i) price += _costs->GetLvlCost(lvl + i);
    const double fullIncome = static_cast<double>(_income->TapFull()) + _income->PassiveFull();
    // Strictly above: with a full income of 100 and a threshold of 60 seconds, a price of 6000
    // fails and 6001 passes.
    return price > fullIncome * _config->PurchaseForAdFullIncomeSecsThreshold;
}

}  // namespace tapcast::features

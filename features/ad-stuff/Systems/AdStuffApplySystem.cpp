/*
 * Answers an earned video with two signals, a command for the free raise and an event that reports
 * it.
 */
#include "features/ad-stuff/Systems/AdStuffApplySystem.h"

#include "features/ad-stuff/Services/AdStuffService.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/stuffs/Services/StuffsService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void AdStuffApplySystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    const ConfigStuffs* config = context.Configs().Stuffs.get();
    _shouldRun = config != nullptr && config->IsPurchaseForAdAvailable;
    if (!_shouldRun) return;
    _stuffs = &context.Services().Get<StuffsService>();
    _adStuff = &context.Services().Get<AdStuffService>();
}

void AdStuffApplySystem::Run() {
    if (!_shouldRun || _applyCmd->IsEmpty()) return;
    // The command carries no item, so it comes from the service. SetCooldown leaves the item in
    // place, so it can still be read after the state has moved on.
    const shell::EStuffId id = _adStuff->StuffId();
    const int lvl = _stuffs->GetStuffLvl(id);
    const int nextTierLvl = _stuffs->GetStuffNextTierLvl(id);
    StuffPurchaseFreeCmd& cmd = _purchaseFreeCmd->Add();
    cmd.Id = id;
    // An absolute level, not a number of levels to add: at level 18 with the next tier at 25, the
    // command carries 25 and the event 18 and 25.
    cmd.TargetLvl = nextTierLvl;
    AdStuffAppliedEvent& e = _appliedEvent->Add();
    e.StuffId = id;
    e.LvlBefore = lvl;
    e.LvlAfter = nextTierLvl;
}

}  // namespace tapcast::features

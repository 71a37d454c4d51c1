/*
 * Carries a relocation from the player's command to the new area, over several frames. A command
 * either starts a wait, which time, videos and tickets shorten, or goes straight to PreRelocate,
 * which charges the missing money and orders free raises. Once all items have reached the next
 * area's base level, Run has AreaService complete the move. The wait and the in-progress flag are
 * kept in the game model, so a restart can pick up either stage, while _isRelocating is set again
 * in Init.
 */
#include "features/area/Systems/AreaRelocateSystem.h"

#include <algorithm>
#include <chrono>

#include "features/area/Services/AreaService.h"
#include "features/money/Services/MoneyService.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Services/StuffsService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/ArraysHelper.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::features {

void AreaRelocateSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _config = context.Configs().Area.get();
    _area = &services.Get<AreaService>();
    _stuffs = &services.Get<StuffsService>();
    _money = &services.Get<MoneyService>();
    _noAdsFull = &services.Get<NoAdsFullService>();
    _game = &*services.Models().Game;
    _postponedRelocateTimer = &services.Get<shell::TimeService>().CreateTimerWithOffline(1);
    _initialRelocationCheck = true;
    if (_game->IsRelocationInProgress) {
        // Stopped between the charge and the raises: raise again, the charge was taken.
        if (_area->Area() < _config->Count - 1) {
            AddFreeRaises();
            // Makes Run watch the items' levels until the repeated raises have arrived.
            _isRelocating = true;
        } else {
            // From the last area there is nowhere to go, so the leftover flag is cleared instead
            // of being resumed.
            _game->IsRelocationInProgress = false;
        }
    }
}

void AreaRelocateSystem::Run() {
    if (_area->IsPostponedRelocate()) {
        for (const AdWatchedEvent& e : _adWatchedEvent) {
            if (e.Id != shell::EAdId::AdDelayedAreaRelocate) continue;
            // If this video ends the wait, PreRelocate runs inside this call. Further videos in
            // the same frame are still counted but find the timer at 0 and cannot charge again.
            UpdatePostponedRelocate(DecreasePerRV());
            _area->AddRelocateRVWatched();
        }
        for (const AdSkipTicketUsedEvent& e : _adSkipTicketUsedEvent) {
            if (e.Id != shell::EAdId::AdDelayedAreaRelocate) continue;
            UpdatePostponedRelocate(DecreasePerRV());
            _area->AddRelocateRVWatched();
        }
        if (_postponedRelocateTimer->IsTargetDelayPassed()) {
            // Whole seconds only; the fraction of each tick is lost.
            UpdatePostponedRelocate(static_cast<int>(_postponedRelocateTimer->PopAndReset()));
        }
        // Reached only if a wait was running when this frame began, so its end is reported once.
        // The report must precede Relocate, which resets the video count and raises the area.
        if (!_area->IsPostponedRelocate()) {
            const std::chrono::seconds duration(_area->GetPostponedRelocateDuration());
            const int rvs = _area->GetRelocateRVsCount();
            AreaPostponedRelocateEvent& ended = _postponedRelocateEvent->Add();
            ended.Area = _area->Area() + 1;
            ended.IsActive = false;
            ended.UpgradeDurationConfig = duration;
            // A wait of 600 seconds with 2 videos of 120 each is reported as 360.
            ended.UpgradeDurationActual = std::max(duration - std::chrono::seconds(DecreasePerRV()) * rvs, std::chrono::seconds(0));
            ended.RVsCount = rvs;
        }
    }
    // While a wait goes on, commands have no effect, and the start-up check stays pending until a
    // later run.
    if (_area->IsPostponedRelocate()) return;

    // Time outside a wait never counts.
    _postponedRelocateTimer->PopAndReset();

    // Without the _isRelocating test, a second command could charge again while the raises are
    // still on their way.
    if (!_relocateCmd->IsEmpty() && !_isRelocating && _area->IsRelocAvailable()) {
        const int duration = shell::ArraysHelper::ByIndexOrLast(_config->AreaRelocateDurations, _area->Area());
        // A length below 1, waits switched off in the config or the owned purchase each lead to an
        // immediate relocation.
        if (duration < 1 || !_config->IsPostponedAreaRelocateEnabled || _noAdsFull->IsPurchased()) {
            PreRelocate();
        } else {
            _area->PostponeRelocate(duration);
            AreaPostponedRelocateEvent& started = _postponedRelocateEvent->Add();
            started.Area = _area->Area() + 1;
            started.IsActive = true;
            started.UpgradeDurationConfig = std::chrono::seconds(duration);
        }
    }

    // The start-up check also completes a move whose items already stand at the next base level
    // when the game loads. After PreRelocate the test is repeated each frame until the raises have
    // been applied.
    if (_initialRelocationCheck || _isRelocating) {
        if (_stuffs->IsAllStuffsLvlsEqualOrMoreThan(NextBaseLvl())) {
            _isRelocating = false;
            _area->Relocate();
            _relocatedEvent->Add();
        } else if (_initialRelocationCheck && !_isRelocating) {
            _missionStartedEvent->Add();
        }
    }
    _initialRelocationCheck = false;
}

// The seconds left are read before the service lowers them, so the step that reaches 0 is noticed:
// 30 left less 45 starts the relocation. A timer already at 0 returns early, which keeps it to one
// start per wait.
void AreaRelocateSystem::UpdatePostponedRelocate(int secs) {
    const int left = _game->CurrentRelocateTimer;
    if (left <= 0) return;
    _area->UpdatePostponedRelocate(secs);
    if (left - secs <= 0) PreRelocate();
}

void AreaRelocateSystem::PreRelocate() {
    AddFreeRaises();
    // With an area price of 1000 and 700 already spent, 300 is charged. The raises ordered just
    // above are queued for the next frame, so they are not yet part of the spending.
    const float missing = _area->TotalMoneyInArea() - _area->CurrSpentMoney();
    if (missing > 0) _money->Change(-missing, false, shell::ESource::Relocation, *_moneyChangedEvent);
    // Saved with the charge, so a stop before the raises does not charge twice.
    _game->IsRelocationInProgress = true;
    _isRelocating = true;
}

// Each command names the level to reach, not a number of levels to add, so ordering the raises
// again after a restart asks for the same result.
void AreaRelocateSystem::AddFreeRaises() {
    const int target = NextBaseLvl();
    for (int id = 0; id < shell::StuffIdAndTypeExt::IdsCount; ++id) {
        StuffPurchaseFreeCmd& cmd = _purchaseFreeCmd->AddNextFrame();
        cmd.Id = static_cast<shell::EStuffId>(id);
        cmd.TargetLvl = target;
    }
}

// Indexed by the area being left, as the wait's length is; the last entry serves areas past the
// end of the table.
int AreaRelocateSystem::DecreasePerRV() const {
    return shell::ArraysHelper::ByIndexOrLast(_config->RelocateDurationDecreaseAmountPerRV, _area->Area());
}

// With 25 levels per area, leaving area 1 takes level 50 on each item, the base from which
// AreaService counts area 2.
int AreaRelocateSystem::NextBaseLvl() const { return (_area->Area() + 1) * _config->LvlsInArea; }

}  // namespace tapcast::features

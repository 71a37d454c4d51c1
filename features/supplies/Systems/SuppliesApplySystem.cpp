/*
 * Carries out supply commands and runs the clock of the timed boosts. Each command either extends
 * a boost, starts the fireboost through its own command, or pays a rewind at once, and success is
 * announced with an event. The countdown then takes the elapsed time from every boost flagged as
 * running. The flags mirror the service's saved seconds and must be set whenever a boost is
 * started here.
 */
#include "features/supplies/Systems/SuppliesApplySystem.h"

#include <cstddef>

#include "features/area/Services/AreaService.h"
#include "features/money/Services/MoneyService.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/supplies/Services/SuppliesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

using shell::ESupplyId;

void SuppliesApplySystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    // May be null; then rewinds give money but no subscribers.
    _competition = context.Configs().StreamerCompetition.get();
    _supplies = &services.Get<SuppliesService>();
    _area = &services.Get<AreaService>();
    _money = &services.Get<MoneyService>();
    _subs = &services.Get<SubsService>();
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline(1);
    // Saved running boosts go on counting down after a start or a restart.
    _cacheIsGoingByIds.assign(static_cast<std::size_t>(_supplies->IdsCount()), false);
    for (int i = 0; i < _supplies->IdsCount(); ++i)
        _cacheIsGoingByIds[static_cast<std::size_t>(i)] = _supplies->IsGoing(static_cast<ESupplyId>(i));
}

void SuppliesApplySystem::Run() {
    // Commands go before the countdown so that a boost about to end is extended rather than timed
    // out: 0.5 seconds left plus 300 gives 300.5 before the step is taken.
    for (const SupplyApplyCmd& cmd : _applyCmd) {
        float value = 0;
        if (!Apply(cmd, value)) continue;
        SupplyAppliedEvent& applied = _appliedEvent->Add();
        applied.Id = cmd.Id;
        applied.Value = value;
    }
    if (_timer->IsTargetDelayPassed()) CountDown();
}

bool SuppliesApplySystem::Apply(const SupplyApplyCmd& cmd, float& value) {
    switch (cmd.Id) {
        case ESupplyId::UnlimitedHold:
        case ESupplyId::TapIncomeBoost:
        case ESupplyId::PassiveIncomeBoost: {
            _supplies->StartOrContinueGoing(cmd.Id, cmd.Duration);
            const auto index = static_cast<std::size_t>(cmd.Id);
            // Without the flag CountDown would skip the boost and it would never run out.
            if (index < _cacheIsGoingByIds.size()) _cacheIsGoingByIds[index] = true;
            value = cmd.Duration;
            return true;
        }
        case ESupplyId::Fireboost: {
            // The fireboost's time is not added to the supplies' seconds here; its multiplier and
            // duration travel with the command.
            FireboostStartCmd& start = _fireboostStartCmd->Add();
            start.Mult = cmd.Value;
            start.Duration = cmd.Duration;
            value = cmd.Duration;
            return true;
        }
        case ESupplyId::Rewind0:
        case ESupplyId::Rewind1:
        case ESupplyId::Rewind2:
            // The three rewind ids must stay consecutive, since the distance from Rewind0 picks
            // the entry of kRewindSecs: Rewind2 gives index 2.
            value = Rewind(static_cast<int>(cmd.Id) - static_cast<int>(ESupplyId::Rewind0), cmd.Value);
            return true;
    }
    // A damaged reward or save can carry any number; it must not stop the frame.
    plix::PlixLogger::Err(plix::ELogTag::Mixed, "Supply ID {} is not supported", static_cast<int>(cmd.Id));
    return false;
}

float SuppliesApplySystem::Rewind(int index, float share) {
    const float money = _area->TotalMoneyInArea() * share;
    // A zero amount changes no money, yet the caller still reports the rewind as applied with
    // value 0.
    if (money > 0) _money->Change(money, true, shell::ESource::Supplies, *_moneyChangedEvent);
    const float secs = IsSubsRewardAllowed() ? kRewindSecs[index] : 0;
    // Seconds are 0 when the competition does not allow the reward, so this one test also covers
    // that case.
    if (secs >= 1) {
        const float subs = _subs->GetOfflineSubs(secs);
        if (subs > 0) _subs->Change(subs, true, *_subsChangedEvent);
    }
    return money;
}

bool SuppliesApplySystem::IsSubsRewardAllowed() const {
    return _competition != nullptr && _competition->IsEnabled && _competition->EnableSubsRewardOnTimeLeap;
}

void SuppliesApplySystem::CountDown() {
    // One popped delta serves all boosts. It can span many seconds: after a gap of 120, a boost
    // with 90 left ends and one with 300 left keeps 180.
    const auto delta = static_cast<float>(_timer->PopAndReset());
    for (std::size_t i = 0; i < _cacheIsGoingByIds.size(); ++i) {
        // TryPopSecsLeft also returns true for a stopped boost, so this flag is what limits the
        // timeout event to one per run.
        if (!_cacheIsGoingByIds[i]) continue;
        const auto id = static_cast<ESupplyId>(i);
        if (!_supplies->TryPopSecsLeft(id, delta)) continue;
        _cacheIsGoingByIds[i] = false;
        _timeoutEvent->Add().Id = id;
    }
}

}  // namespace tapcast::features

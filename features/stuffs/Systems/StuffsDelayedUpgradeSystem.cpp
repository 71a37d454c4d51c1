/*
 * Turns postponed upgrades whose countdown has ended into commands. Once the timer's delay has
 * passed, Run gives the elapsed seconds to Step, which counts the postponements down and collects
 * the due ones. Each of these raises two commands: a free purchase up to the level including the
 * held ones, and a report that the postponement is over.
 */
#include "features/stuffs/Systems/StuffsDelayedUpgradeSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "features/area/Services/AreaService.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/stuffs/Services/StuffsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

void StuffsDelayedUpgradeSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _config = context.Configs().Stuffs.get();
    _stuffs = &services.Get<StuffsService>();
    _area = &services.Get<AreaService>();
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline(1);
}

void StuffsDelayedUpgradeSystem::Run() {
    if (!_timer->IsTargetDelayPassed()) return;
    // Whole seconds, halves to even; the fraction is lost.
    Step(static_cast<int>(std::nearbyint(_timer->PopAndReset())));
}

void StuffsDelayedUpgradeSystem::Step(int secs) {
    // Counting down comes first, so a postponement that reaches 0 in this step is also collected
    // in it.
    _stuffs->UpdatePendingStuffUpgrades(secs);
    if (!_stuffs->TryConsumePendingStuffUpgrades(_consumed)) return;
    for (const auto& [id, d] : _consumed) {
        StuffPurchaseFreeCmd& raise = _purchaseFreeCmd->Add();
        raise.Id = id;
        // Consuming left the level unchanged, so the held levels go on top: level 9 with 3 held
        // gives target 12.
        raise.TargetLvl = _stuffs->GetStuffLvl(id) + d.PendingLevels;
        plix::PlixLogger::Info(plix::ELogTag::Stuffs, "postponed upgrade of {} ends: lvl {} -> {} after {} s, {} videos",
                               plix::EnumToString(id), _stuffs->GetStuffLvl(id), raise.TargetLvl,
                               std::chrono::duration_cast<std::chrono::seconds>(d.UpgradeDuration).count(), d.RVsCount);

        const std::chrono::seconds shortening(ShorteningSecs(id));
        StuffPostponedUpgradeCmd& report = _postponedUpgradeCmd->Add();
        report.Id = id;
        report.IsActive = false;
        // The level read here lacks the held levels, so an item waiting at 9 below a boundary at
        // 10 reports 10.
        report.LvlMilestone = _stuffs->GetStuffNextTierLvl(id);
        report.RVsCount = d.RVsCount;
        report.UpgradeDurationConfig = d.UpgradeDuration;
        // 600 s planned with 2 videos of 120 s each gives 360 s; the floor of zero covers videos
        // that took off more than was left.
        report.UpgradeDurationActual = std::max<std::chrono::milliseconds>(
            d.UpgradeDuration - shortening * d.RVsCount, std::chrono::milliseconds::zero());
    }
}

int StuffsDelayedUpgradeSystem::ShorteningSecs(shell::EStuffId id) const {
    const ConfigDelayedStuffUpgrade* config = _config != nullptr ? _config->FindDelayedStuffUpgrade(id) : nullptr;
    // Without settings nothing is taken off, so the actual duration equals the planned one.
    if (config == nullptr) return 0;
    std::chrono::milliseconds shortening{};
    config->CalculateRVDecreaseDuration(_area->Area(), _stuffs->GetStuffTierGlobal(id), shortening);
    // As the shortening itself takes it off: whole seconds, halves to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(shortening.count()) / 1000.0));
}

}  // namespace tapcast::features

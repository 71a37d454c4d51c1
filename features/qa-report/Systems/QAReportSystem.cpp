/*
 * Adds up what one play area brought in and cost, frame by frame, and logs the sums as a report
 * when the area is left. Init gathers the services and decides once whether counting happens. Run
 * then walks the frame's event pools into the counters that QAReportService holds, and only
 * afterwards looks for a relocation. LogReport reads those counters together with times and
 * upgrade levels, so the reset for the next area has to come after it.
 */
#include "features/qa-report/Systems/QAReportSystem.h"

#include <stdexcept>

#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/qa-report/QAReportText.h"
#include "features/qa-report/Services/QAReportService.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/tasks/Services/TasksService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

namespace {
constexpr std::size_t kReportRoom = 8 * 1024;  // a report with every row fits
}

void QAReportSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    // Both configs are checked before the report switch is read, so a missing one throws even when
    // the report is off.
    if (!context.Configs().Donates) throw std::logic_error("QAReportSystem needs ConfigDonates");
    if (!context.Configs().DonatesProducts) throw std::logic_error("QAReportSystem needs ConfigDonatesProducts");
    _configDonates = context.Configs().Donates.get();
    _configDonatesProducts = context.Configs().DonatesProducts.get();
    _service = &services.Get<QAReportService>();
    _timeService = &services.Get<shell::TimeService>();
    _upgradesService = &services.Get<UpgradesService>();
    _areaService = &services.Get<AreaService>();
    _tasksService = &services.Get<TasksService>();
    _stuffsCostService = &services.Get<StuffsCostService>();
    // Read once, so Run keeps this answer until Init runs again. Returning early leaves _text
    // null, which means LogReport may be called only while this flag is true.
    _shouldRun = _service->IsReportOn();
    if (!_shouldRun) return;
    _text = std::make_unique<std::string>();
    _text->reserve(kReportRoom);
    // One place per upgrade id, so LogReport can refill the list without growing it.
    _upgradeLvls.reserve(static_cast<std::size_t>(_upgradesService->IdsCount()));
}

void QAReportSystem::Run() {
    if (!_shouldRun) return;
    CountRewards();
    CountGold();
    CountMoney();
    for (const AdStuffAppliedEvent& e : _adStuffAppliedEvent) {
        float worth = 0;
        // Prices the levels gained, leaving out the one already held: going from 3 to 5 adds the
        // costs of levels 4 and 5. Equal levels add zero.
        for (int lvl = e.LvlBefore + 1; lvl <= e.LvlAfter; ++lvl) worth += _stuffsCostService->GetLvlCost(lvl);
        _service->AddMoneyEarnedStuffsForAds(worth);
    }
    for (const TaskRewardTakenEvent& e : _taskRewardTakenEvent) {
        bool isGold = false;
        float money = 0;
        int gold = 0;
        // Amount and kind are both looked up by slot, so the slot must still answer for the taken
        // task when this runs. The call fills all three variables, and isGold tells which amount
        // goes to the counters.
        _tasksService->GetRewardUpgraded(e.Slot, isGold, money, gold);
        const shell::ETaskType kind = _tasksService->GetTaskType(e.Slot);
        if (isGold) _service->AddTaskGoldReward(kind, gold);
        else _service->AddTaskMoneyReward(kind, money);
    }
    for (const SupplyPurchasedEvent& e : _supplyPurchasedEvent) _service->AddSuppliesPurchasedCount(e.Count);
    for (const SupplyAppliedEvent& e : _supplyAppliedEvent) {
        // The same Value field has two meanings: a duration for the four timed supplies and an
        // amount of money for the rewinds. A new supply id needs a case here, or it is left out of
        // both sums.
        switch (e.Id) {
            case shell::ESupplyId::UnlimitedHold:
            case shell::ESupplyId::TapIncomeBoost:
            case shell::ESupplyId::PassiveIncomeBoost:
            case shell::ESupplyId::Fireboost: _service->AddSuppliesDuration(e.Id, e.Value); break;
            case shell::ESupplyId::Rewind0:
            case shell::ESupplyId::Rewind1:
            case shell::ESupplyId::Rewind2: _service->AddSuppliesMoneyReward(e.Id, e.Value); break;
            default: break;
        }
    }
    for (const MoneyBubbleCatchEvent& e : _moneyBubbleCatchEvent) {
        (void)e;
        _service->AddMoneyBubbleCaught();
    }
    for (const TaskCompletedEvent& e : _taskCompletedEvent) {
        (void)e;
        _service->AddCompletedTask();
    }
    for (const AdWatchedEvent& e : _adWatchedEvent) _service->AddWatchedAd(e.Id);
    for (const DonateStatusEvent& e : _donateStatusEvent) {
        // One purchase can pass through several statuses; taking Done alone keeps the others out
        // of the sum.
        if (e.Status != DonateStatusEvent::EStatus::Done) continue;
        double price = 0;
        // The total is in configured fallback prices, and a product that has none adds nothing.
        if (_configDonatesProducts->TryGetFallbackPriceUsd(e.Id, price)) _service->AddDonateUsd(static_cast<float>(price));
    }
    // Tested after the counting loops, so this frame's events are already in the report. Several
    // relocation events in one frame still give one report and one reset.
    if (_areaRelocatedEvent->Count() == 0) return;
    LogReport();
    _service->ResetArea();
}

void QAReportSystem::CountRewards() {
    for (const RewardAppliedEvent& e : _rewardAppliedEvent) {
        // The tests form one chain, so a reward lands in one counter at most and the first match
        // wins: a Gift offer is counted as a gift whatever its ad or source says.
        if (e.SourceOfferId == shell::EOfferId::Gift) {
            _service->AddGiftsCount();
        } else if (e.SourceAdId == shell::EAdId::AdSupply) {
            // The ad may carry another kind of reward. The cast then gives null and nothing is
            // counted, and the later branches are not tried either.
            if (const auto* supply = dynamic_cast<const shell::RewardSupplyFixed*>(e.Reward.get()))
                _service->AddSuppliesForAdCount(supply->Count);
        } else if (e.Source == shell::ESource::ShopGiftMoney) {
            _service->AddShopGiftsCount(false);
        } else if (e.Source == shell::ESource::ShopGiftGold) {
            _service->AddShopGiftsCount(true);
        } else if (e.Source == shell::ESource::SubsStageReward) {
            _service->AddSubsRewardCount();
        }
    }
}

void QAReportSystem::CountGold() {
    for (const shell::GoldChangedEvent& e : _goldChangedEvent) {
        // The sign separates spending from earning. A delta of -30 adds 30 to the spent sum and
        // goes no further, so spending has no split by source.
        if (e.Delta < 0) {
            _service->AddGoldSpent(-e.Delta);
            continue;
        }
        // The total comes before the split, and a source without a case stays in the total only.
        // With 50 from Task and 20 from an unlisted source, earned is 70 while tasks show 50.
        _service->AddGoldEarned(e.Delta);
        switch (e.Source) {
            case shell::ESource::Ad: _service->AddGoldEarnedAds(e.Delta); break;
            case shell::ESource::Task: _service->AddGoldEarnedTasks(e.Delta); break;
            case shell::ESource::Donate: _service->AddGoldEarnedDonates(e.Delta); break;
            case shell::ESource::MoneyBubble: _service->AddGoldEarnedBubbles(e.Delta); break;
            case shell::ESource::ShopGiftGold: _service->AddGoldEarnedShopGifts(e.Delta); break;
            default: break;
        }
    }
}

void QAReportSystem::CountMoney() {
    for (const shell::MoneyChangedEvent& e : _moneyChangedEvent) {
        // Only gains count, so money spent is not in these sums. Written as a negated test, it
        // would turn away a NaN as well as zero and negative deltas.
        if (!(e.Delta > 0)) continue;
        _service->AddMoneyEarned(e.Delta);
        switch (e.Source) {
            case shell::ESource::Passive: _service->AddMoneyEarnedPassive(e.Delta); break;
            case shell::ESource::TapHold: _service->AddMoneyEarnedTapHold(e.Delta); break;
            case shell::ESource::SubsStageReward: _service->AddMoneyEarnedSubs(e.Delta); break;
            case shell::ESource::Gift: _service->AddMoneyEarnedGifts(e.Delta); break;
            case shell::ESource::Ad: _service->AddMoneyEarnedAds(e.Delta); break;
            case shell::ESource::Task: _service->AddMoneyEarnedTasks(e.Delta); break;
            case shell::ESource::Donate: _service->AddMoneyEarnedDonates(e.Delta); break;
            case shell::ESource::MoneyBubble: _service->AddMoneyEarnedBubbles(e.Delta); break;
            case shell::ESource::Supplies: _service->AddMoneyEarnedSupplies(e.Delta); break;
            case shell::ESource::Relocation: _service->AddMoneyEarnedRelocation(e.Delta); break;
            case shell::ESource::ShopGiftMoney: _service->AddMoneyEarnedShopGifts(e.Delta); break;
            case shell::ESource::QA: _service->AddMoneyEarnedQA(e.Delta); break;
            default: break;
        }
    }
}

void QAReportSystem::LogReport() {
    _upgradeLvls.clear();
    // Ids are taken as running from 0 without gaps, so a level's position in the list is its
    // upgrade id.
    for (int id = 0; id < _upgradesService->IdsCount(); ++id)
        _upgradeLvls.push_back(_upgradesService->GetLvl(static_cast<shell::EUpgradeId>(id)));
    QAReportSources sources;
    sources.GameSecsFromAreaStart = _timeService->GameSecsFromAreaStart();
    sources.GameSecsFromGameStart = _timeService->GameSecsFromGameStart();
    sources.RealSecsFromAreaStart = _timeService->RealSecsFromAreaStart();
    sources.RealSecsFromGameStart = _timeService->RealSecsFromGameStart();
    sources.UpgradeLvls = _upgradeLvls;
    sources.UseExtendedDonateShop = _configDonates->UseExtendedDonateShop;
    // The area service already names the new area by now, so the one that ended is one lower: with
    // Area() at 4, the total is that of area 3.
    sources.TotalMoneyInAreaLeft = _areaService->GetTotalMoneyInArea(_areaService->Area() - 1);
    _text->clear();
    qa_report::LogReport(*_text, _service->Counters(), sources);
    plix::PlixLogger::Info(plix::ELogTag::QaReport, *_text);
}

}  // namespace tapcast::features

/*
 * Gives each task kind its two halves: OnTaskCreated works out a target and a reward from the
 * kind's config block, and RunImpl turns the frame's events into progress. Targets built on
 * income, the gold base, the area or levels are computed once at creation and do not follow later
 * changes. Kinds tied to an item, an item type or an income figure store it in the slot's
 * AdditionalInfo fields through TasksService, and the later progress count reads it back. InitImpl
 * must run before either half.
 */
#include "features/tasks/Systems/TaskKindSystems.h"

#include <algorithm>
#include <stdexcept>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/income/Services/IncomeService.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/tasks/Configs/ConfigTasks.h"
#include "features/tasks/Services/TasksService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/ArraysHelper.h"
#include "game/shell/helpers/RandomHelper.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::features {

namespace {

// A uniform integer from 0 to n (both ends).
int UniformUpTo(int n, platform::Random& random) { return random.Range(0, n + 1); }

}  // namespace

void TaskKindSystem::InitImpl(shell::IContextForSystems& context) {
    _configTasks = context.Configs().Tasks.get();
    _income = &context.Services().Get<IncomeService>();
    InitKind(context);
}

// ---- money ----

void TaskGetMoneySystem::OnTaskCreated(int slot) {
    const auto& c = _configTasks->TGetMoney;
    // With a passive income of 50 and a drawn 120 seconds the target is 6000.
    SetMoneyTask(slot, _income->PassiveUpgraded() * shell::RandomHelper::GetRandom(c.TargetPassiveSecsOptions, *_random),
                 c.RewardMoneyK);
}

void TaskGetMoneySystem::RunImpl() {
    // Only gains count, and a later loss takes nothing back; losses are counted by
    // TaskSpendMoneySystem from its own read of the event.
    for (const shell::MoneyChangedEvent& e : _moneyChangedEvent)
        if (e.Delta > 0) ForEachSlot([&](int slot) { AddProgress(slot, e.Delta); });
}

void TaskSpendMoneySystem::OnTaskCreated(int slot) {
    const auto& c = _configTasks->TSpendMoney;
    SetMoneyTask(slot, _income->PassiveUpgraded() * shell::RandomHelper::GetRandom(c.TargetPassiveSecsOptions, *_random),
                 c.RewardMoneyK);
}

void TaskSpendMoneySystem::RunImpl() {
    for (const shell::MoneyChangedEvent& e : _moneyChangedEvent)
        if (e.Delta < 0) ForEachSlot([&](int slot) { AddProgress(slot, -e.Delta); });
}

// ---- gold ----

void TaskGetGoldSystem::OnTaskCreated(int slot) {
    // Target factor and reward factor are drawn as one pair, so each target keeps its own reward.
    // With Val0 1.5 and a gold base of 15 the target is 22.5, which 23 gold completes.
    const auto& pair = shell::RandomHelper::GetRandom(_configTasks->TGetGold.GoldKAndRewardMoneyK, *_random);
    SetMoneyTask(slot, pair.Val0 * static_cast<float>(_rewards->GetGoldRewardBase()), pair.Val1);
}

void TaskGetGoldSystem::RunImpl() {
    for (const shell::GoldChangedEvent& e : _goldChangedEvent)
        if (e.Delta >= 1) ForEachSlot([&](int slot) { AddProgress(slot, static_cast<float>(e.Delta)); });
}

void TaskSpendGoldSystem::OnTaskCreated(int slot) {
    const auto& pair = shell::RandomHelper::GetRandom(_configTasks->TSpendGold.GoldKAndRewardMoneyK, *_random);
    SetMoneyTask(slot, pair.Val0 * static_cast<float>(_rewards->GetGoldRewardBase()), pair.Val1);
}

void TaskSpendGoldSystem::RunImpl() {
    for (const shell::GoldChangedEvent& e : _goldChangedEvent)
        if (e.Delta < 0) ForEachSlot([&](int slot) { AddProgress(slot, static_cast<float>(-e.Delta)); });
}

// ---- hold and taps ----

void TaskHoldForSecsSystem::InitKind(shell::IContextForSystems&) {
    _host = &platform::FrameHost::Require();
    _isHolding = false;
    _nextChangeTime = 0;
}

void TaskHoldForSecsSystem::OnTaskCreated(int slot) {
    const auto& c = _configTasks->THoldForSecs;
    const auto& pair = shell::RandomHelper::GetRandom(c.HoldSecsAndGoldsBases, *_random);
    // Areas past the end of the list use its last entry. An area delta of 2 and Val1 of 3 pay 5
    // gold.
    const int delta = shell::ArraysHelper::ByIndexOrLast(c.RewardGoldsDeltasByArea, Area());
    SetGoldTask(slot, pair.Val0, delta + pair.Val1);
}

void TaskHoldForSecsSystem::RunImpl() {
    const double now = _host->Time();
    // The end is handled before the start, so a release and a new press in one frame leave the
    // hold going, with its step counted from now.
    if (!_holdEndedEvent->IsEmpty()) _isHolding = false;
    if (!_holdStartedEvent->IsEmpty()) {
        _isHolding = true;
        _nextChangeTime = now + kStepSecs;
    }
    if (!_isHolding || now < _nextChangeTime) return;
    // Counted from now, not from the time that was due: a frame lasting three steps adds one step
    // of progress. A hold shorter than a step adds none.
    _nextChangeTime = now + kStepSecs;
    ForEachSlot([&](int slot) { AddProgress(slot, static_cast<float>(kStepSecs)); });
}

void TaskTapsCountSystem::OnTaskCreated(int slot) {
    const auto& c = _configTasks->TTapsCount;
    int target = 0;
    if (c.UseRandomCount) {
        const auto& range = shell::ArraysHelper::ByIndexOrLast(c.RangeByArea, Area());
        const int multiple = std::max(c.Multiple, 1);  // a step below 1 would divide by 0
        // Both ends of k can be drawn. For 50 to 95 in steps of 10 the division gives 4, so the
        // target is 50, 60, 70, 80 or 90 and stays inside the range.
        const int k = UniformUpTo((range.Val1 - range.Val0) / multiple, *_random);
        target = range.Val0 + multiple * k;
    } else {
        // Grows with the kind's level: a base of 20 gives 20 at level 0 and 60 at level 2.
        target = c.TargetCountBase * (_tasks->GetTaskLvl(shell::ETaskType::TapsCount) + 1);
    }
    SetMoneyTask(slot, static_cast<float>(target), c.RewardMoneyK);
}

void TaskTapsCountSystem::RunImpl() {
    // Only emptiness is tested, so several hold starts in one frame count as one tap. Bubble
    // catches, below, are counted one by one.
    if (_holdStartedEvent->IsEmpty()) return;
    ForEachSlot([&](int slot) { AddProgress(slot, 1); });
}

void TaskMoneyBubbleSystem::OnTaskCreated(int slot) {
    const auto& pair = shell::RandomHelper::GetRandom(_configTasks->TMoneyBubble.CountAndRewardMoneyK, *_random);
    SetMoneyTask(slot, static_cast<float>(pair.Val0), pair.Val1);
}

void TaskMoneyBubbleSystem::RunImpl() {
    const int caught = _catchEvent->Count();
    for (int i = 0; i < caught; ++i) ForEachSlot([&](int slot) { AddProgress(slot, 1); });
}

// ---- items ----

void TaskUpStuffSystem::InitKind(shell::IContextForSystems& context) {
    _stuffs = &context.Services().Get<StuffsService>();
    _configArea = context.Configs().Area.get();
}

void TaskUpStuffSystem::OnTaskCreated(int slot) {
    shell::EStuffId id{};
    // The same look-up as in IsPossible. Throwing here, before the target is set, leaves the slot
    // awaiting set-up.
    if (!_tasks->TryGetStuffForUpStuffTask(id)) throw std::runtime_error("No stuffs left for up");
    _tasks->SetAdditionalInfoStuffId(slot, id);
    const int tier = _configArea->LvlsInTier;
    // The target is the distance to the next tier: with 25 levels per tier, level 60 gives 15, and
    // level 50, right on a tier, gives 25 and not 0.
    SetMoneyTask(slot, static_cast<float>(tier - _stuffs->GetStuffLvl(id) % tier), _configTasks->TUpStuff.RewardMoneyK);
}

void TaskUpStuffSystem::RunImpl() {
    for (const StuffPurchasedEvent& e : _purchasedEvent)
        ForEachSlot([&](int slot) {
            // One purchase can raise several levels, so the difference is added and not 1.
            // Purchases of other items are ignored.
            if (_tasks->GetAdditionalInfoStuffId(slot) == e.Id) AddProgress(slot, static_cast<float>(e.LvlAfter - e.LvlBefore));
        });
}

void TaskUnlockStuffSystem::OnTaskCreated(int slot) {
    shell::EStuffId id{};
    if (!_tasks->TryGetStuffForUnlockStuffTask(id)) throw std::runtime_error("No stuffs left for unlock");
    _tasks->SetAdditionalInfoStuffId(slot, id);
    // The item is at level 0 when chosen, so its first purchase unlocks it and a target of 1 is
    // enough.
    SetGoldTask(slot, 1, shell::ArraysHelper::ByIndexOrLast(_configTasks->TUnlockStuff.RewardsGoldByArea, Area()));
}

void TaskUnlockStuffSystem::RunImpl() {
    for (const StuffPurchasedEvent& e : _purchasedEvent)
        ForEachSlot([&](int slot) {
            if (_tasks->GetAdditionalInfoStuffId(slot) == e.Id) AddProgress(slot, 1);
        });
}

void TaskUpStuffOfTypeSystem::OnTaskCreated(int slot) {
    int countToUp = 0;
    shell::EStuffType type{};
    if (!_tasks->TryGetCountForUpStuffOfTypeTask(countToUp, type)) throw std::runtime_error("No stuffs left for up");
    _tasks->SetAdditionalInfoStuffType(slot, type);
    const auto& c = _configTasks->TUpStuffOfType;
    const int delta = shell::RandomHelper::GetRandom(c.TargetLvlDeltas, *_random);
    // Capped by the levels the type can still gain, or the task could not be finished in this
    // area: a drawn 30 with 12 left gives 12.
    SetMoneyTask(slot, static_cast<float>(std::min(delta, countToUp)), c.RewardMoneyK);
}

void TaskUpStuffOfTypeSystem::RunImpl() {
    for (const StuffPurchasedEvent& e : _purchasedEvent) {
        const shell::EStuffType type = shell::StuffIdAndTypeExt::ToType(e.Id);
        ForEachSlot([&](int slot) {
            if (_tasks->GetAdditionalInfoStuffType(slot) == type) AddProgress(slot, static_cast<float>(e.LvlAfter - e.LvlBefore));
        });
    }
}

// ---- ad boosts ----

void TaskAdPassiveBoostSystem::OnTaskCreated(int slot) {
    SetGoldTask(slot, 1, shell::ArraysHelper::ByIndexOrLast(_configTasks->TAdPassiveBoost.RewardsGoldByArea, Area()));
}

void TaskAdPassiveBoostSystem::RunImpl() {
    // Both ad boost systems read this kind of event; IsTapBoost decides which of them counts it.
    for (const AdBoostStartedEvent& e : _boostStartedEvent)
        if (!e.IsTapBoost) ForEachSlot([&](int slot) { AddProgress(slot, 1); });
}

void TaskAdTapBoostSystem::OnTaskCreated(int slot) {
    SetGoldTask(slot, 1, shell::ArraysHelper::ByIndexOrLast(_configTasks->TAdTapBoost.RewardsGoldByArea, Area()));
}

void TaskAdTapBoostSystem::RunImpl() {
    for (const AdBoostStartedEvent& e : _boostStartedEvent)
        if (e.IsTapBoost) ForEachSlot([&](int slot) { AddProgress(slot, 1); });
}

// ---- income ----

void TaskUpIncomeSystemBase::InitKind(shell::IContextForSystems& context) {
    _adBoosts = &context.Services().Get<AdBoostsService>();
    _configAdOffers = context.Configs().AdOffers.get();
}

float TaskUpIncomeSystemBase::Target(bool useFormula, float ratio, float additionalK, const std::vector<float>& counts,
                                     float boostMult, bool isBoostGoing, float upgraded) {
    // The target is a rise, not a level to reach: ratio 0.5 on an income of 200 asks for 100 more.
    if (!useFormula) return ratio * upgraded;
    // The boost's factor is taken back out of a target read while it runs (17 is fixed).
    const float f = isBoostGoing ? boostMult / 17 : 1;
    return shell::RandomHelper::GetRandom(counts, *_random) * additionalK * upgraded * f;
}

// Income is read only in frames with one of these events. The record moves after a fall as well:
// from 100, an income of 130 adds 30, a drop to 90 adds nothing, and 120 then adds 30 again.
void TaskUpIncomeSystemBase::CountRise() {
    if (_purchasedEvent->IsEmpty() && _upgradeEvent->IsEmpty() && _supplyEvent->IsEmpty() && _boostStartedEvent->IsEmpty() &&
        _subsChangedEvent->IsEmpty())
        return;
    const float income = CurrIncome();
    ForEachSlot([&](int slot) {
        const float rise = income - _tasks->GetAdditionalInfoRecordedIncome(slot);
        if (rise > 0) AddProgress(slot, rise);
        _tasks->SetAdditionalInfoRecordedIncome(slot, income);
    });
}

// OnTaskCreated and CountRise both read income through this method, so a rise compares like with
// like.
float TaskUpIncomePassiveSystem::CurrIncome() const {
    return _configTasks->TUpIncomePassive.UseTempBoosts ? _income->PassiveFull() : _income->PassiveUpgraded();
}

void TaskUpIncomePassiveSystem::OnTaskCreated(int slot) {
    const auto& c = _configTasks->TUpIncomePassive;
    // Without this the first CountRise would measure the rise from whatever the slot's previous
    // task left in the field.
    _tasks->SetAdditionalInfoRecordedIncome(slot, CurrIncome());
    SetMoneyTask(slot,
                 Target(c.UseTargStuffsFormula, c.TargetIncomePassiveRatio, c.TargetAdditionalK, c.TargetStuffsCounts,
                        _configAdOffers->AdBoostPassiveMult, _adBoosts->IsPassiveBoostGoing(), _income->PassiveUpgraded()),
                 c.RewardMoneyK);
}

float TaskUpIncomeTapSystem::CurrIncome() const {
    return _configTasks->TUpIncomeTap.UseTempBoosts ? _income->TapFull() : _income->TapUpgraded();
}

void TaskUpIncomeTapSystem::OnTaskCreated(int slot) {
    const auto& c = _configTasks->TUpIncomeTap;
    // The starting point for CountRise, as in the passive kind. The target below is built on
    // TapUpgraded even when UseTempBoosts makes this record TapFull.
    _tasks->SetAdditionalInfoRecordedIncome(slot, CurrIncome());
    SetMoneyTask(slot,
                 Target(c.UseTargStuffsFormula, c.TargetIncomeTapRatio, c.TargetAdditionalK, c.TargetStuffsCounts,
                        _configAdOffers->AdBoostTapMult, _adBoosts->IsTapBoostGoing(), _income->TapUpgraded()),
                 c.RewardMoneyK);
}

}  // namespace tapcast::features

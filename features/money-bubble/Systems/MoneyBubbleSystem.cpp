/*
 * Runs the money bubble cycle: waits out the cooldown, spawns a regular or golden bubble, and ends
 * it as caught or missed. The service holds the phase and the pending golden reward, while this
 * system keeps the golden timers and the list of recent reward labels. A regular catch pays at
 * once; a golden catch only stores and announces its reward, which is paid when the ad is watched,
 * skipped with a ticket or waived. Those payouts are handled before the check for open screens,
 * because the golden offer is itself made on a screen.
 */
#include "features/money-bubble/Systems/MoneyBubbleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "features/area/Services/AreaService.h"
#include "features/money-bubble/Services/MoneyBubbleService.h"
#include "features/money-bubble/Systems/WeightedPick.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

namespace {

using State = MoneyBubbleService::State;

}  // namespace

void MoneyBubbleSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _config = context.Configs().MoneyBubble.get();
    // The pointers below stay unset in this case, so Run has to test the config before it touches
    // them.
    if (_config == nullptr) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "MoneyBubbleSystem: no ConfigMoneyBubble, money bubbles are off");
        return;
    }
    _service = &services.Get<MoneyBubbleService>();
    _area = &services.Get<AreaService>();
    _upgrades = &services.Get<UpgradesService>();
    _rewards = &services.Get<RewardsService>();
    _narrative = &services.Get<NarrativeService>();
    _screens = &services.Get<shell::ScreensService>();
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline();
    _service->SetCooldown();

    // One buffer serves the rewards of whichever group is chosen, so it is sized for the largest
    // group.
    std::size_t items = 0;
    for (const auto& group : _config->GoldenBubbleRewardSelection) items = std::max(items, group.Rewards.size());
    _goldenBubbleRewardsSelection.reserve(_config->GoldenBubbleRewardSelection.size());
    _goldenBubbleGroupItems.reserve(items);
    // A negative size is raised to 0 first, as casting it to size_t would ask for an enormous
    // reservation.
    _goldenBubbleRewardsMemory.reserve(static_cast<std::size_t>(std::max(0, _config->GoldenBubbleRewardsMemorySize)));
}

void MoneyBubbleSystem::Run() {
    if (_config == nullptr) return;
    // Read before the early returns below, so time spent waiting for startup or behind a screen is
    // discarded and does not rush the cycle afterwards.
    const auto elapsed = static_cast<float>(_timer->PopAndReset());
    if (!_isStartupSwitchEnded) {
        if (_startupSwitchEndedEvent->IsEmpty()) return;
        _isStartupSwitchEnded = true;
    }

    for (const AdWatchedEvent& e : _adWatchedEvent)
        if (e.Id == shell::EAdId::AdGoldenBubble) GenerateGoldBubbleAdViewedEvents();
    for (const AdSkipTicketUsedEvent& e : _adSkipTicketUsedEvent)
        if (e.Id == shell::EAdId::AdGoldenBubble) GenerateGoldBubbleAdViewedEvents();
    for (const AdOfferAcceptWithoutAdCmd& e : _acceptWithoutAdCmd)
        if (e.Id == shell::EAdId::AdGoldenBubble) GenerateGoldBubbleAdViewedEvents();

    // A screen or a narrative scene hides the bubble: it is missed, and the cycle waits.
    if (_narrative->IsGoing() || _screens->IsAnyScreenShown()) {
        // After the miss the state is Cooldown, so later blocked frames raise no second miss. The
        // cooldown stays at 0 until the screen or scene is gone, and the golden timers stand still
        // too.
        if (_service->CurrentState() == State::Active) Miss();
        return;
    }

    bool isCompleted = false;
    _service->UpdateTimer(elapsed, isCompleted);
    // Clamped at exactly 0, which IsRegularGoldenBubbleDisplay compares against.
    _goldenBubbleIntervalTimer = std::max(0.0f, _goldenBubbleIntervalTimer - elapsed);
    _goldenBubbleForceDisplayStopwatch += elapsed;

    if (_service->CurrentState() == State::Cooldown) {
        if (!isCompleted) return;
        _service->SetActive();
        ProduceBubbleSpawnEvent();
        return;
    }
    // Tested before the timeout, so a tap in the very frame the bubble runs out still catches it.
    if (!_interactCmd->IsEmpty()) {
        // The first tap of the frame catches; any further ones meet the cooldown.
        const EBubbleType type = _interactCmd->GetAny().BubbleType;
        _service->SetCooldown();
        if (type == EBubbleType::Golden) GenerateGoldBubbleInteractionEvents();
        else GenerateRegularBubbleInteractionEvents();
        return;
    }
    if (isCompleted) Miss();
}

// The cooldown does not touch _currentBubbleType, so the event still names the bubble that was
// lost.
void MoneyBubbleSystem::Miss() {
    _service->SetCooldown();
    _missEvent->Add().BubbleType = _currentBubbleType;
}

// The stopwatch grows with the cycle's running time and goes back to 0 when a golden bubble
// spawns, whether forced or drawn.
bool MoneyBubbleSystem::IsForceGoldenBubbleDisplay() const {
    return _goldenBubbleForceDisplayStopwatch >= _config->GoldenBubbleSpawnForcedViewInterval;
}

bool MoneyBubbleSystem::IsRegularGoldenBubbleDisplay() {
    // No draw while the interval runs.
    return _goldenBubbleIntervalTimer == 0 && _random->Value() <= _config->GoldenBubbleSpawnProbability;
}

void MoneyBubbleSystem::ProduceBubbleSpawnEvent() {
    _currentBubbleType = EBubbleType::Regular;
    // The forced case comes first, so no random number is drawn when the wait alone decides.
    if (_config->IsGoldenBubbleEnabled && (IsForceGoldenBubbleDisplay() || IsRegularGoldenBubbleDisplay())) {
        _goldenBubbleForceDisplayStopwatch = 0;
        _currentBubbleType = EBubbleType::Golden;
        // The interval is meant to run after the bubble, yet the timer starts at its spawn, so the
        // display time is added. With 120 s and a display of 10 s it starts at 130; a missed
        // bubble leaves 120, one caught after 4 s leaves 126.
        _goldenBubbleIntervalTimer = _config->GoldenBubbleSpawnInterval + _config->DurationSecs;
    }
    _spawnEvent->Add().BubbleType = _currentBubbleType;
}

// Uses the area as an index held within the list: with entries 5, 10 and 20, area 1 pays 10 and
// area 7 pays 20. A negative area counts as 0.
int MoneyBubbleSystem::CalculateGoldAmount() const {
    const std::vector<int>& gold = _config->GoldByArea;
    if (gold.empty()) return 0;  // refused by the config's reader
    const auto index = static_cast<std::size_t>(std::max(0, _area->Area()));
    return gold[std::min(index, gold.size() - 1)];
}

// The area factor is a power, so area 0 leaves the amount unchanged. With RewardKPerArea 1.5, area
// 2, an upgrade value of 2, a base of 100 and a multiplier of 0.5, the result is 2.25 * (2 * (100
// * 0.5)) = 225.
float MoneyBubbleSystem::CalculateMoneyAmount(float multiplier) {
    const float areaK = std::pow(_config->RewardKPerArea, static_cast<float>(_area->Area()));
    return areaK * (_upgrades->GetValue(shell::EUpgradeId::MoneyBubble) * (_rewards->GetMoneyRewardBase() * multiplier));
}

// Draws gold or money, then announces the reward and orders its payment in the same frame, so
// nothing is left pending in the service.
void MoneyBubbleSystem::GenerateRegularBubbleInteractionEvents() {
    std::shared_ptr<shell::RewardBase> reward;
    if (_random->Value() <= _config->GoldChance) {
        auto gold = std::make_shared<shell::RewardGoldFixed>();
        gold->Amount = CalculateGoldAmount();
        reward = std::move(gold);
    } else {
        auto money = std::make_shared<shell::RewardMoneyFixed>();
        money->Amount = CalculateMoneyAmount(_config->MoneyRewardK);
        reward = std::move(money);
    }
    MoneyBubbleInteractEvent& interact = _interactEvent->Add();
    interact.BubbleType = EBubbleType::Regular;
    interact.Reward = reward;
    RewardApplyCmd& apply = _rewardApplyCmd->Add();
    apply.Reward = _rewards->MakeFixed(reward, 1);
    apply.Source = shell::ESource::MoneyBubble;
    _catchEvent->Add().BubbleType = EBubbleType::Regular;
    _audioPlayCmd->Add().SoundType = shell::ESoundType::MoneyReward;
}

// No RewardApplyCmd is raised here. The reward waits in the service, and the event shares the same
// object, so what the screen offers is what is paid later. A new golden catch replaces a reward
// still waiting.
void MoneyBubbleSystem::GenerateGoldBubbleInteractionEvents() {
    _service->SetCurrentGoldenBubbleReward(SelectGoldenBubbleReward());
    MoneyBubbleInteractEvent& interact = _interactEvent->Add();
    interact.BubbleType = EBubbleType::Golden;
    interact.Reward = _service->CurrentGoldenBubbleReward();
    _catchEvent->Add().BubbleType = EBubbleType::Golden;
    _audioPlayCmd->Add().SoundType = shell::ESoundType::MoneyReward;
}

void MoneyBubbleSystem::GenerateGoldBubbleAdViewedEvents() {
    // A copy of the pointer, not a reference: the service's own pointer is cleared at the end, and
    // this one keeps the reward alive until then.
    const std::shared_ptr<shell::RewardBase> reward = _service->CurrentGoldenBubbleReward();
    if (reward == nullptr) {
        // A second take before the screen closed: the reward is paid already.
        plix::PlixLogger::Verb(plix::ELogTag::Mixed, "MoneyBubbleSystem: a golden bubble payout with no reward pending");
        return;
    }
    RewardApplyCmd& apply = _rewardApplyCmd->Add();
    apply.Reward = _rewards->MakeFixed(reward, 1);
    apply.Source = shell::ESource::MoneyBubbleGold;
    apply.SourceOfferId = shell::EOfferId::AdMoneyBubbleGold;
    // Clearing it limits a catch to one payout, even if an ad event and a ticket event arrive in
    // the same frame.
    _service->SetCurrentGoldenBubbleReward(nullptr);
}

// Expects the list in the order SortByWeight leaves it and returns null for an empty one. The
// upper bound given to Range is the weight sum plus one: weights 1 and 3 give Range(0, 5).
template <class T>
const T* MoneyBubbleSystem::DrawByWeight(const std::vector<const T*>& sorted) {
    if (sorted.empty()) return nullptr;
    return weighted_pick::PickByWeight(sorted, _random->Range(0, weighted_pick::WeightSum(sorted) + 1));
}

// Chooses in two weighted draws, first a group whose label was not used recently, then one reward
// inside it. Both work lists hold pointers into the config, which therefore has to outlive the
// call unchanged. Returns null, after logging, when either draw finds nothing.
std::shared_ptr<shell::RewardBase> MoneyBubbleSystem::SelectGoldenBubbleReward() {
    _goldenBubbleRewardsSelection.clear();
    for (const auto& group : _config->GoldenBubbleRewardSelection)
        if (std::find(_goldenBubbleRewardsMemory.begin(), _goldenBubbleRewardsMemory.end(), group.RewardType) ==
            _goldenBubbleRewardsMemory.end())
            _goldenBubbleRewardsSelection.push_back(&group);
    weighted_pick::SortByWeight(_goldenBubbleRewardsSelection);
    const auto* chosen = DrawByWeight(_goldenBubbleRewardsSelection);
    if (chosen == nullptr) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "MoneyBubbleSystem: every golden reward group is excluded");
        return nullptr;
    }

    const int memorySize = _config->GoldenBubbleRewardsMemorySize;
    // The guard is needed: with a size of 0 the test below would hold for an empty memory and
    // erase from it.
    if (memorySize > 0) {
        if (static_cast<int>(_goldenBubbleRewardsMemory.size()) >= memorySize)
            _goldenBubbleRewardsMemory.erase(_goldenBubbleRewardsMemory.begin());
        // The oldest label sits in front and leaves first. With a size of 2 and a memory of Gold,
        // Coffee, choosing Pizza leaves Coffee, Pizza, and Gold can be drawn again. The label is
        // stored even if the group then yields no reward.
        _goldenBubbleRewardsMemory.push_back(chosen->RewardType);
    }

    _goldenBubbleGroupItems.clear();
    for (const auto& item : chosen->Rewards) _goldenBubbleGroupItems.push_back(&item);
    weighted_pick::SortByWeight(_goldenBubbleGroupItems);
    const auto* item = DrawByWeight(_goldenBubbleGroupItems);
    if (item == nullptr || item->Reward == nullptr) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "MoneyBubbleSystem: the golden reward group {} has no reward",
                              plix::EnumToString(chosen->RewardType));
        return nullptr;
    }
    return item->Reward->GetInst();
}

}  // namespace tapcast::features

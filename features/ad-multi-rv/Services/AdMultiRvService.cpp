/*
 * Keeps the offer's state machine in the saved game model and changes it on request. A draw fills
 * the reward slots and resets progress, unlocking walks through the slots in index order, and
 * taking only sets a flag. The unlocked count is the pivot: slots below it are open, the slot at
 * it is next, and those above are locked. InitImpl must run before any other call, since all of
 * them reach the model through the pointer it sets.
 */
#include "features/ad-multi-rv/Services/AdMultiRvService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "features/ad-multi-rv/Configs/ConfigAdMultiRv.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/area/Services/AreaService.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/Countdown.h"

namespace tapcast::features {

void AdMultiRvService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                shell::ServicesContext& services) {
    if (!models.Game) throw std::logic_error("AdMultiRvService needs a game model");
    _game = &*models.Game;
    // A null config is allowed here: state queries still work from the model, but RefreshRewards
    // throws without one.
    _config = configs.AdOffers ? configs.AdOffers->AdMultiRv.get() : nullptr;
    if (!_game->AdMultiRv) _game->AdMultiRv.emplace();
    _rewards = Lazy<RewardsService>(services);
    _area = Lazy<AreaService>(services);
    const auto& flags = Model().RewardsTakenStatus;
    // The taken count is not saved but rebuilt from the saved flags. It must stay equal to the
    // number of true flags, because IsAnyRewardReadyToBeTaken compares it with the unlocked count.
    _takenRewardsCount = static_cast<int>(std::count(flags.begin(), flags.end(), true));
    RefreshingRewardsGoldCost = 0;
}

shell::ModelAdMultiRv& AdMultiRvService::Model() const { return *_game->AdMultiRv; }

shell::EAdMultiRvState AdMultiRvService::State() const { return Model().State; }
int AdMultiRvService::UnlockedRewardsCount() const { return Model().UnlockedRewardsCount; }
float AdMultiRvService::RefreshCooldown() const { return Model().RefreshCooldown; }
float AdMultiRvService::AdCooldown() const { return Model().AdCooldown; }
int AdMultiRvService::RewardsCount() const { return static_cast<int>(Model().Rewards.size()); }

// Returns null for an index outside the set, and also for a slot whose configured reward was
// missing at the draw.
const shell::RewardBase* AdMultiRvService::GetReward(int idx) const {
    const auto& rewards = Model().Rewards;
    if (idx < 0 || idx >= static_cast<int>(rewards.size())) return nullptr;
    return rewards[static_cast<std::size_t>(idx)].get();
}

bool AdMultiRvService::IsRewardTaken(int idx) const {
    const auto& flags = Model().RewardsTakenStatus;
    return idx >= 0 && idx < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(idx)];
}

// Derives the state from the taken flag and the index's place against the unlocked count. With 2
// of 5 unlocked and none taken, 0 and 1 are ReadyToTake, 2 is WaitAd during the cooldown or else
// AdReady, and 3 and 4 are Locked.
shell::EAdMultiRvRewardState AdMultiRvService::GetRewardState(int idx) const {
    using S = shell::EAdMultiRvRewardState;
    if (IsRewardTaken(idx)) return S::Taken;
    const int unlocked = UnlockedRewardsCount();
    if (idx < unlocked) return S::ReadyToTake;
    if (idx > unlocked) return S::Locked;
    return State() == shell::EAdMultiRvState::AdCooldown ? S::WaitAd : S::AdReady;
}

void AdMultiRvService::RefreshRewards() {
    // Checked before anything is changed, so a throw leaves the current set intact.
    if (_config == nullptr || _config->RewardsSets().empty()) throw std::logic_error("AdMultiRvService: no set to draw");
    const auto& sets = _config->RewardsSets();
    const int setIdx = _random->Range(0, static_cast<int>(sets.size()));
    const float subsMult = _config->GetRewardSubsMult(_area.Inst().Area());
    shell::ModelAdMultiRv& m = Model();
    m.Rewards.clear();
    for (const auto& asset : sets[static_cast<std::size_t>(setIdx)].Rewards()) {
        const std::shared_ptr<shell::RewardBase> inst = asset ? asset->GetInst() : nullptr;
        if (inst == nullptr) {
            // An empty slot keeps the indices of the set, the flags and the views aligned when a
            // reward is missing.
            m.Rewards.emplace_back();
            continue;
        }
        // Scaling works on a copy, so the configured reward keeps its amount and a later draw does
        // not multiply it again. With a factor of 1.5, 60 offline seconds are saved as 90.
        shell::RewardHolder copy = shell::RewardHolder::CopyOf(*inst);
        if (auto* subs = copy.As<shell::RewardSubsFixed>()) subs->Amount *= subsMult;
        if (auto* offline = copy.As<shell::RewardSubsOffline>()) offline->Secs *= subsMult;
        m.Rewards.push_back(std::move(copy));
    }
    _takenRewardsCount = 0;
    m.State = shell::EAdMultiRvState::AdReady;
    m.SetIdx = setIdx;
    m.AdCooldown = 0;
    m.UnlockedRewardsCount = 0;
    // Sized from the slots just filled, empty ones included, so it has to come after the loop.
    m.RewardsTakenStatus.assign(m.Rewards.size(), false);
    m.RefreshCooldown = static_cast<float>(_config->RefreshCooldown);
}

std::shared_ptr<shell::IRewardFixed> AdMultiRvService::MakeFixed(int idx) {
    const shell::RewardBase* reward = GetReward(idx);
    if (reward == nullptr) throw std::invalid_argument("AdMultiRvService: no reward at that index");
    // Works on a clone owned by the new shared pointer, as the model keeps ownership of the reward
    // in its slot.
    return _rewards.Inst().MakeFixed(std::shared_ptr<shell::RewardBase>(reward->Clone()), 1);
}

void AdMultiRvService::UnlockNextReward() {
    shell::ModelAdMultiRv& m = Model();
    const int i = m.UnlockedRewardsCount;
    if (i >= RewardsCount()) return;
    auto& slot = m.Rewards[static_cast<std::size_t>(i)];
    // An empty slot has nothing to fix but still counts as unlocked below, so it cannot block the
    // rewards after it.
    if (slot) {
        try {
            const std::shared_ptr<shell::IRewardFixed> fixed = MakeFixed(i);
            if (const auto* base = dynamic_cast<const shell::RewardBase*>(fixed.get())) slot = shell::RewardHolder::CopyOf(*base);
        } catch (const std::exception& e) {
            // Kept as configured: taking it tries again, and pays nothing if it still fails.
            plix::PlixLogger::Err(plix::ELogTag::Mixed, "AdMultiRvService: the reward {} is not fixed: {}", i, e.what());
        }
    }
    m.UnlockedRewardsCount = i + 1;
    // In a set of 5 the first unlock gives 1 and starts the cooldown, while the fifth gives 5 and
    // goes to AllUnlocked. AdCooldown is left as it was in that last case, which does no harm
    // because AdMultiRvSystem counts it down only in the AdCooldown state.
    if (m.UnlockedRewardsCount < RewardsCount()) {
        m.AdCooldown = _config != nullptr ? static_cast<float>(_config->AdCooldown) : 0.f;
        // With no cooldown to wait the next video can be watched at once.
        m.State = m.AdCooldown > 0 ? shell::EAdMultiRvState::AdCooldown : shell::EAdMultiRvState::AdReady;
    } else {
        m.State = shell::EAdMultiRvState::AllUnlocked;
    }
}

// Ends because each call raises the unlocked count by one even when fixing a reward fails. An
// empty set keeps its state.
void AdMultiRvService::UnlockAllRewards() {
    while (UnlockedRewardsCount() < RewardsCount()) UnlockNextReward();
    if (RewardsCount() > 0) Model().State = shell::EAdMultiRvState::AllUnlocked;
}

void AdMultiRvService::SetRewardTaken(int idx) {
    auto& flags = Model().RewardsTakenStatus;
    // A repeated or out-of-range index is ignored, so the taken count goes up once per flag.
    if (idx < 0 || idx >= static_cast<int>(flags.size()) || flags[static_cast<std::size_t>(idx)]) return;
    flags[static_cast<std::size_t>(idx)] = true;
    ++_takenRewardsCount;
}

// Only moves the countdown; drawing the next set or ending the offer is left to the caller.
bool AdMultiRvService::TryPopRefreshCooldown(float secs) { return shell::TryPopCountdown(Model().RefreshCooldown, secs); }

bool AdMultiRvService::TryPopAdCooldown(float secs) {
    if (!shell::TryPopCountdown(Model().AdCooldown, secs)) return false;
    Model().State = shell::EAdMultiRvState::AdReady;
    return true;
}

// The counts and countdowns keep their last values, so the Disabled state, not they, tells that
// the offer is over.
void AdMultiRvService::SetDisabled() {
    shell::ModelAdMultiRv& m = Model();
    m.Rewards.clear();
    m.RewardsTakenStatus.clear();
    m.State = shell::EAdMultiRvState::Disabled;
}

}  // namespace tapcast::features

#pragma once
// The multi-reward video offer over its saved state (ModelGame.AdMultiRv): the drawn set with
// its unlocked count and taken flags, and the two countdowns. Drawing a set scales its
// subscriber rewards by the area of that moment; unlocking a reward fixes its amount at that
// moment; both are saved. Only AdMultiRvSystem changes the state.

#include <memory>
#include <string_view>

#include "game/shell/models/EAdMultiRvState.h"
#include "game/shell/models/RewardBase.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EAdMultiRvRewardState.h"
#include "platform/random/Random.h"

namespace tapcast::shell {
struct ModelAdMultiRv;
struct ModelGame;
}  // namespace tapcast::shell

namespace tapcast::features {

class AreaService;
class ConfigAdMultiRv;
class RewardsService;

class AdMultiRvService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AdMultiRvService";

    // Sets are drawn from the engine's shared stream.
    AdMultiRvService() : AdMultiRvService(platform::Random::Shared()) {}
    explicit AdMultiRvService(platform::Random& random) : _random(&random) {}

    // Null when the offer is not configured (it is then off).
    const ConfigAdMultiRv* Config() const { return _config; }

    shell::EAdMultiRvState State() const;
    int UnlockedRewardsCount() const;
    // Seconds left until the offer refreshes its rewards (saved offer state); 0 or less when
    // no refresh is pending.
    float RefreshCooldown() const;
    float AdCooldown() const;
    int RewardsCount() const;
    const shell::RewardBase* GetReward(int idx) const;
    bool IsRewardUnlocked(int idx) const { return idx < UnlockedRewardsCount(); }
    bool IsRewardTaken(int idx) const;
    bool IsAnyRewardReadyToBeTaken() const { return _takenRewardsCount < UnlockedRewardsCount(); }
    shell::EAdMultiRvRewardState GetRewardState(int idx) const;

    // The paid refresh's price, computed when the screen shows (0 until then).
    int RefreshingRewardsGoldCost = 0;

    // Draws a new set: every countdown, count and flag starts over.
    void RefreshRewards();
    // Fixes and unlocks the next reward; the caller makes sure one is left.
    void UnlockNextReward();
    void UnlockAllRewards();
    void SetRewardTaken(int idx);
    // True once, on the call that brings the countdown to 0.
    bool TryPopRefreshCooldown(float secs);
    // True once, on the call that ends the ad cooldown (the state becomes AdReady).
    bool TryPopAdCooldown(float secs);
    // The offer ends for good: the set is dropped.
    void SetDisabled();

    // The fixed form of a reward of the set, as taking it pays it (the reward itself when it
    // is already fixed).
    std::shared_ptr<shell::IRewardFixed> MakeFixed(int idx);

protected:
    // Creates ModelGame.AdMultiRv when missing and counts the taken flags.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelAdMultiRv& Model() const;

    const ConfigAdMultiRv* _config = nullptr;
    shell::ModelGame* _game = nullptr;
    Lazy<RewardsService> _rewards;
    Lazy<AreaService> _area;
    platform::Random* _random;
    int _takenRewardsCount = 0;
};

}  // namespace tapcast::features

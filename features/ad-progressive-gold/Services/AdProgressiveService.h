#pragma once
// The progressive gold offer over the saved game: the chain's cooldown, the rewards taken in
// it and the area whose list it pays. Whether the offer runs is decided at each start of the
// game: configured, and either no-ads-full not owned or a chain under way; otherwise the
// saved fields are cleared. An owner's offer switches itself off when that chain ends.

#include <memory>
#include <string_view>

#include "game/shell/models/ConfigReward.h"
#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigAdProgressive;

class AdProgressiveService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AdProgressiveService";

    bool IsActive() const { return _isActive; }
    // Null when the offer is not configured.
    const ConfigAdProgressive* Config() const { return _config; }

    float SecsLeft() const;
    void SetSecsLeft(float secs);
    int RewardsTakenCount() const;
    void SetRewardsTakenCount(int count);
    int AreaOfRewards() const;
    void SetAreaOfRewards(int area);

    // The chain's rewards: those of AreaOfRewards (the last area's past the table).
    const std::vector<std::shared_ptr<shell::ConfigReward>>& Rewards() const;
    int RewardsCount() const;
    bool IsAnyRewardLeft() const { return RewardsTakenCount() < RewardsCount(); }
    void SetLastArea(int area) { SetAreaOfRewards(area); }
    void TakeReward() { SetRewardsTakenCount(RewardsTakenCount() + 1); }
    void StartRefreshCooldown();
    // True once, on the call that ends the cooldown.
    bool TryPopAdCooldown(float secs);
    // A new chain.
    void Refresh();
    void DisableOffer();

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigAdProgressive* _config = nullptr;
    shell::ModelGame* _game = nullptr;
    bool _isActive = false;
};

}  // namespace tapcast::features

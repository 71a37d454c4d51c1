#pragma once
// The cumulative no-interstitials offer over the saved game: the videos counted toward the
// next period and the seconds left of the running one. Whether the offer runs is decided at
// each start of the game: not configured, no-ads-full owned or too few days played switch it
// off and clear both saved fields.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

struct ConfigNoInterAdsCumulative;

class AdNoAdsInterService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AdNoAdsInterService";
    static constexpr int kAdsCount = 3;  // videos per period

    bool IsAvailable() const { return _isAvailable; }
    // A period runs: interstitials are held back.
    bool IsInterAdsBlocked() const;

    int Progress() const;
    void SetProgress(int progress);
    float SecsLeft() const;
    void SetSecsLeft(float secs);

    // Counts one video; the third starts a full period (replacing what was left).
    void IncreaseProgress();
    // Counts a running period down; true once, when it ends.
    bool TryPopAdCooldown(float secs);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigNoInterAdsCumulative* _config = nullptr;
    shell::ModelGame* _game = nullptr;
    bool _isAvailable = false;
};

}  // namespace tapcast::features

/*
 * Keeps the chain's state in the saved game model and settles at start whether the offer may run.
 * InitImpl has to come first, because the other methods reach the saved fields through the model
 * pointer it sets. The chain's system advances the state through these methods and the screen's
 * system reads it back, so both work from the same fields.
 */
#include "features/ad-progressive-gold/Services/AdProgressiveService.h"

#include <stdexcept>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/ad-progressive-gold/Configs/ConfigAdProgressive.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/Countdown.h"

namespace tapcast::features {

void AdProgressiveService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                    shell::ServicesContext& services) {
    if (!models.Game) throw std::logic_error("AdProgressiveService needs a game model");
    _game = &*models.Game;
    _config = configs.AdOffers ? configs.AdOffers->AdProgressive.get() : nullptr;
    const NoAdsFullService& noAdsFull = services.GetWithLazyInit<NoAdsFullService>();
    // Both halves are needed to call a chain unfinished. An owner with 120 seconds left and 2
    // rewards taken keeps the offer; with 0 seconds left and 2 taken it is off and the saved
    // fields are cleared.
    const bool isChainGoing = SecsLeft() > 0 && RewardsTakenCount() >= 1;
    _isActive = _config != nullptr && (!noAdsFull.IsPurchased() || isChainGoing);
    if (_isActive) return;
    SetSecsLeft(0);
    SetRewardsTakenCount(0);
    SetAreaOfRewards(0);
}

float AdProgressiveService::SecsLeft() const { return _game->AdProgressiveRewardSecsLeft; }
void AdProgressiveService::SetSecsLeft(float secs) { _game->AdProgressiveRewardSecsLeft = secs; }
int AdProgressiveService::RewardsTakenCount() const { return _game->AdProgressiveRewardUnlockedCount; }
void AdProgressiveService::SetRewardsTakenCount(int count) { _game->AdProgressiveRewardUnlockedCount = count; }
int AdProgressiveService::AreaOfRewards() const { return _game->AdProgressiveRewardLastArea; }
void AdProgressiveService::SetAreaOfRewards(int area) { _game->AdProgressiveRewardLastArea = area; }

const std::vector<std::shared_ptr<shell::ConfigReward>>& AdProgressiveService::Rewards() const {
    // Static, so the returned reference stays valid after the call when there is no list to give.
    static const std::vector<std::shared_ptr<shell::ConfigReward>> kNone;
    if (_config == nullptr || _config->AreaRewards().empty()) return kNone;
    return _config->RewardsOf(AreaOfRewards()).Rewards();
}

int AdProgressiveService::RewardsCount() const { return static_cast<int>(Rewards().size()); }

void AdProgressiveService::StartRefreshCooldown() {
    if (_config != nullptr) SetSecsLeft(static_cast<float>(_config->Duration));
}

bool AdProgressiveService::TryPopAdCooldown(float secs) { return shell::TryPopCountdown(_game->AdProgressiveRewardSecsLeft, secs); }

// Leaves the area alone, unlike DisableOffer, so a caller that wants another area's list sets it
// separately.
void AdProgressiveService::Refresh() {
    SetSecsLeft(0);
    SetRewardsTakenCount(0);
}

void AdProgressiveService::DisableOffer() {
    SetRewardsTakenCount(0);
    SetAreaOfRewards(0);
    SetSecsLeft(0);
    _isActive = false;
}

}  // namespace tapcast::features

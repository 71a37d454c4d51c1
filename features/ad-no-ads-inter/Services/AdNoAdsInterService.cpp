/*
 * Keeps the offer's progress and remaining time directly in the saved game model, with no copies
 * of its own. InitImpl must run first: it sets the model pointer behind the accessors and decides
 * once whether the offer is available.
 */
#include "features/ad-no-ads-inter/Services/AdNoAdsInterService.h"

#include <stdexcept>

#include "features/ad-no-ads-inter/Configs/ConfigNoInterAdsCumulative.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

void AdNoAdsInterService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                   shell::ServicesContext& services) {
    if (!models.Game) throw std::logic_error("AdNoAdsInterService needs a game model");
    _game = &*models.Game;
    _config = configs.AdOffers ? configs.AdOffers->NoAdsCumulative.get() : nullptr;
    const NoAdsFullService& noAdsFull = services.GetWithLazyInit<NoAdsFullService>();
    const shell::TimeService& time = services.GetWithLazyInit<shell::TimeService>();
    // The null check comes first because the last condition reads _config. With DaysPlayedToShow
    // at 2, the offer is off on a day count of 1 and on from 2.
    _isAvailable = _config != nullptr && !noAdsFull.IsPurchased() &&
                   time.GetRealDaysFromGameStart() >= _config->DaysPlayedToShow;
    if (_isAvailable) return;
    SetProgress(0);
    SetSecsLeft(0);
}

bool AdNoAdsInterService::IsInterAdsBlocked() const { return _isAvailable && SecsLeft() > 0; }

int AdNoAdsInterService::Progress() const { return _game->AdNoInterAdsCumulativeProgress; }
void AdNoAdsInterService::SetProgress(int progress) { _game->AdNoInterAdsCumulativeProgress = progress; }
float AdNoAdsInterService::SecsLeft() const { return _game->AdNoAdsCumulativeActiveSecsLeft; }
void AdNoAdsInterService::SetSecsLeft(float secs) { _game->AdNoAdsCumulativeActiveSecsLeft = secs; }

// With kAdsCount at 3 the saved progress goes 0, 1, 2, and the third video sets it back to 0 and
// fills the time. That branch reads _config, so call this only while the offer is available.
void AdNoAdsInterService::IncreaseProgress() {
    if (Progress() >= kAdsCount - 1) {
        SetProgress(0);
        SetSecsLeft(static_cast<float>(_config->DurationSecs));
        return;
    }
    SetProgress(Progress() + 1);
}

// With 5 s left and 8 s passed, the time drops to -3, is set to 0 and the call returns true. The
// next call returns false at the first check, so one period reports its end once.
bool AdNoAdsInterService::TryPopAdCooldown(float secs) {
    if (SecsLeft() <= 0) return false;
    SetSecsLeft(SecsLeft() - secs);
    if (SecsLeft() > 0) return false;
    SetSecsLeft(0);
    return true;
}

}  // namespace tapcast::features

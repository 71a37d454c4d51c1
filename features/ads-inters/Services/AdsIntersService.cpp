/*
 * Decides whether an interstitial may be shown now, reading config switches, purchases, a running
 * block and the saved times afresh on each call. ShouldBeShown stops at the first rule that fails,
 * with IsAvailableInConfig and AreAdsEnabled as the first two. InitImpl has to run first, since
 * the model and config pointers start null and are used unchecked.
 */
#include "features/ads-inters/Services/AdsIntersService.h"

#include <stdexcept>

#include "features/ad-no-ads-inter/Services/AdNoAdsInterService.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/no-ads-inter/Services/NoAdsInterService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/ConfigExtra.h"

namespace tapcast::features {

void AdsIntersService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                shell::ServicesContext& services) {
    if (!models.Game) throw std::logic_error("AdsIntersService needs a game model");
    if (!configs.Extra) throw std::logic_error("AdsIntersService needs ConfigExtra");
    _modelGame = &*models.Game;
    _configExtra = configs.Extra.get();
    // These three are initialised later than this service, so only handles are kept here and
    // Inst() is left to the checks.
    _adNoAdsInter = Lazy<AdNoAdsInterService>(services);
    _noAdsInter = Lazy<NoAdsInterService>(services);
    _noAdsFull = Lazy<NoAdsFullService>(services);
}

AdsIntersService::Decision AdsIntersService::ShouldBeShown() {
    const shell::ConfigExtra& c = *_configExtra;
    // Single precision, as the saved times are compared everywhere else.
    const auto gameSecs = static_cast<float>(_modelGame->GameSecsFromGameStart);
    const auto realSecs = static_cast<float>(_modelGame->RealSecsFromGameStart);
    if (!IsAvailableInConfig()) return {false, "not available in config"};
    if (!AreAdsEnabled()) return {false, "disabled by purchase"};
    if (_adNoAdsInter.Inst().IsInterAdsBlocked()) return {false, "IsInterAdsBlocked"};
    // Each first delay counts only under its own switch, and with both switches on both must have
    // passed. With a game delay of 300, 299 seconds is refused and 300 goes on.
    if (c.IsInterAdOnAfterInGameTime && gameSecs < c.InterAdFirstDelayInGameSecs) return {false, "IsInterAdOnAfterInGameTime"};
    if (c.IsInterAdOnAfterRealTime && realSecs < c.InterAdFirstDelayInRealSecs) return {false, "IsInterAdOnAfterRealTime"};
    // With the last ad at 500 and a cool-down of 120, 619 is refused and 620 is allowed.
    if (gameSecs - _modelGame->LastAdGameTime < c.InterAdCdSecs) return {false, "InterAdCdSecs"};
    return {true, "can be shown"};
}

bool AdsIntersService::AreAdsEnabled() {
    if (_noAdsInter.Inst().IsPurchased() || _noAdsFull.Inst().IsPurchased()) return false;
    // Without the config flag, one entry of any kind in DonatesPurchased is enough to switch the
    // ads off.
    return _configExtra->AdsDisableOnlyOnNoAdsIAP || _modelGame->DonatesPurchased.empty();
}

bool AdsIntersService::IsAvailableInConfig() const {
    // With both switches off there are no interstitials at all, rather than interstitials without
    // a first delay.
    return _configExtra->IsInterAdOnAfterInGameTime || _configExtra->IsInterAdOnAfterRealTime;
}

int AdsIntersService::WatchedCount() const { return _modelGame->AdInterWatchedCountTotal; }

void AdsIntersService::SetWatchedCount(int count) { _modelGame->AdInterWatchedCountTotal = count; }

}  // namespace tapcast::features

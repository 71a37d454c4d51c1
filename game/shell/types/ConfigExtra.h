#pragma once
// Assorted settings of one A/B mode's configuration set: rating prompt, interstitial pacing,
// the restart's gold, audio ads and the promo offer. The values live in the data files.

#include <cstdint>
#include <string>

#include "game/shell/models/RecordJson.h"

namespace tapcast::shell {

struct ConfigExtra {
    float RateSecsAfterAreaStart = 0;
    int32_t RateTillArea = 0;
    int32_t RateMinStar = 0;  // nothing reads it
    std::string RateStoreURL;
    std::string RateLowStarURL;  // nothing reads it
    int32_t GameRestartRewardGold = 0;
    bool IsInterAdOnAfterInGameTime = false;
    float InterAdFirstDelayInGameSecs = 0;
    bool IsInterAdOnAfterRealTime = false;
    float InterAdFirstDelayInRealSecs = 0;
    float InterAdCdSecs = 0;
    // On: only the no-ads products switch interstitials off; off: any purchase does.
    bool AdsDisableOnlyOnNoAdsIAP = false;
    bool UseAudioAds = false;
    bool IsAudioAdsFirstShowInGameTime = false;
    float AudioAdsFirstShowInGameSecs = 0;
    float AudioAdsFirstShowRealSecs = 0;
    float AudioAdsShowDelaySecs = 0;
    bool UsePromo = false;
    std::string PromoUrl;
    float PromoDelayBeforeRestart = 0;

    // The editor's inverted view of IsAudioAdsFirstShowInGameTime.
    bool IsNotAudioAdsFirstShowInGameTime() const { return !IsAudioAdsFirstShowInGameTime; }
    void SetIsNotAudioAdsFirstShowInGameTime(bool value) { IsAudioAdsFirstShowInGameTime = !value; }

    friend bool operator==(const ConfigExtra&, const ConfigExtra&) = default;
};

TAPCAST_RECORD_JSON(ConfigExtra, RateSecsAfterAreaStart, RateTillArea, RateMinStar, RateStoreURL, RateLowStarURL,
                    GameRestartRewardGold, IsInterAdOnAfterInGameTime, InterAdFirstDelayInGameSecs,
                    IsInterAdOnAfterRealTime, InterAdFirstDelayInRealSecs, InterAdCdSecs, AdsDisableOnlyOnNoAdsIAP,
                    UseAudioAds, IsAudioAdsFirstShowInGameTime, AudioAdsFirstShowInGameSecs,
                    AudioAdsFirstShowRealSecs, AudioAdsShowDelaySecs, UsePromo, PromoUrl, PromoDelayBeforeRestart)

}  // namespace tapcast::shell

#pragma once
// The in-house ads module between the game's ad features and the SDK's interstitial and
// rewarded ads. It turns paid impressions into AdInfoPaid records on EvPaid, keeps the
// expected revenue of the ad loaded in each format, runs rewarded requests that show
// whichever loaded ad pays more, and shows interstitials on request.
//
// One instance lives for the whole run. Init subscribes to the SDK and must run before the
// SDK's set-up, which refuses later revenue-paid subscriptions. Main thread only; the frame
// host current at Init must outlive the manager.
//
// Events (subscribe and unsubscribe; raised on the main thread):
//
//   EvPaid(AdInfoPaid)      one paid impression that came with revenue data. The SDK reports
//                           them from its own thread; they are queued in arrival order and
//                           raised on the main thread at the routines phase of the next frame.
//
//   EvAdBeforeStart(format) an ad really started (the SDK's show call reported it started),
//                           with the format of the ad shown: an interstitial shown in place of
//                           a rewarded video raises Interstitial. Never raised for a show that
//                           failed. It comes right after the show call returns, so before the
//                           app's pause during the ad is measured as an absence: absences are
//                           queued only after the app has resumed.
//
//   EvAdClosed(info)        the ad of the last EvAdBeforeStart closed: exactly one per
//                           EvAdBeforeStart, raised when the SDK reports the close and before
//                           the requester hears its result. `WasPaused` tells whether the app
//                           was paused at any time from the show call to the close.
//
// The contract with the offline clock (which ignores time spent in an ad):
//   - on EvAdBeforeStart set the skip flag;
//   - the first absence measured after a pause that began during that ad consumes the flag
//     (that absence is the ad's; it may be popped before or after EvAdClosed);
//   - on EvAdClosed with WasPaused false clear the flag: no absence will come from that ad,
//     so the next real absence must be paid in full;
//   - on EvAdClosed with WasPaused true leave the flag to the absence that is on its way.
// IsAdShowing tells the same as a flag: true from a started show to its close.
//
// Rewarded requests (TryStartRewarded) wait, polled once per frame, until a rewarded video
// is loaded. When an interstitial is loaded too, the one with the strictly higher expected
// revenue is shown (the interstitial at location + "_inter"; it counts as watched when its
// close brings revenue data), the rewarded video on a tie. When only the rewarded video is
// loaded and no interstitial revenue arrives within InterstitialRevenueWaitSeconds, the
// rewarded video is shown. The revenues compared are those known at that moment.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/PlixEvent.h"
#include "modules/ads/AdInfoPaid.h"
#include "modules/ads/AdsManagerSettings.h"
#include "modules/ads/EAdFormat.h"
#include "modules/ads/QLPILRDData.h"
#include "platform/frame/FrameHost.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace tapcast::modules {

struct AdClosedInfo {
    EAdFormat AdFormat = EAdFormat::Rewarded;
    bool WasPaused = false;

    bool operator==(const AdClosedInfo&) const = default;
};

class AdsManager {
public:
    // Throws std::invalid_argument for settings out of range (see AdsManagerSettings).
    explicit AdsManager(AdsManagerSettings settings = {});
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;
    // Stops a waiting request (its callback is never called) and leaves the SDK.
    ~AdsManager();

    plix::PlixEvent<AdInfoPaid>& EvPaid() { return evPaid_; }
    plix::PlixEvent<EAdFormat>& EvAdBeforeStart() { return evAdBeforeStart_; }
    plix::PlixEvent<AdClosedInfo>& EvAdClosed() { return evAdClosed_; }

    // Subscribes to the SDK: the interstitial revenue-paid event, its loaded-revenue callback,
    // the rewarded revenue-paid event, its loaded-revenue callback. Once only
    // (std::logic_error on a second call); needs a running frame host.
    void Init();

    // Starts a rewarded request and returns true. onResultAction is called at most once,
    // later, with true when the player earned the reward. A request already waiting is
    // stopped first (its callback is never called): one request is pending at a time.
    bool TryStartRewarded(std::string location, std::function<void(bool)> onResultAction);
    // True when a request was waiting for loaded ads and is now stopped (its callback is never
    // called); false when none waits, also once its ad has been asked to show.
    bool TryStopRewarded();
    // Shows an interstitial now; true only when it started.
    bool TryShowLoadedInterstitial(std::string_view location);
    bool IsInterReady() const;

    bool IsAdShowing() const { return !shows_.empty(); }
    bool HasPendingRewarded() const { return pending_ != nullptr; }
    std::optional<double> InterstitialLoadedRevenue() const { return interstitialAdLoadedAdRevenue_; }
    std::optional<double> RewardedLoadedRevenue() const { return rewardedAdLoadedAdRevenue_; }
    const AdsManagerSettings& Settings() const { return settings_; }

private:
    struct Show;
    struct PaidQueue;
    class PauseWatch;

    platform::Task<> RunRewarded(std::string location, std::function<void(bool)> onResultAction, std::uint64_t request,
                                 platform::CancellationToken token);
    bool ReadyToChoose(std::optional<double>& rewardedSince) const;
    // One SDK show; onClosed(watched) runs once the ad closed, or at once when it did not start.
    bool ShowAd(EAdFormat format, std::string_view location, std::function<void(bool)> onClosed);
    void FinishShow(const std::shared_ptr<Show>& show, bool watched, const std::function<void(bool)>& onClosed);
    void DrainPaid();
    void OnAppPause(bool paused);

    AdsManagerSettings settings_;
    plix::PlixEvent<AdInfoPaid> evPaid_;
    plix::PlixEvent<EAdFormat> evAdBeforeStart_;
    plix::PlixEvent<AdClosedInfo> evAdClosed_;

    std::optional<double> interstitialAdLoadedAdRevenue_;
    std::optional<double> rewardedAdLoadedAdRevenue_;
    std::unique_ptr<platform::CancellationSource> pending_;
    std::uint64_t pendingRequest_ = 0;
    std::uint64_t lastRequest_ = 0;
    std::vector<std::shared_ptr<Show>> shows_;

    platform::FrameHost* host_ = nullptr;
    std::unique_ptr<PauseWatch> pauseWatch_;
    std::shared_ptr<PaidQueue> paid_;
    std::uint64_t interPaidId_ = 0, interLoadedId_ = 0, rewardedPaidId_ = 0, rewardedLoadedId_ = 0;
    // SDK callbacks and posted calls check it: they may come after the manager is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace tapcast::modules

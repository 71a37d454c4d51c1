/*
 * Carries ads from request to result on the main thread. A rewarded request becomes a coroutine
 * that polls ReadyToChoose, then clears pending_ and calls ShowAd; interstitial requests go to
 * ShowAd directly. ShowAd keeps a Show record in shows_ from before the SDK call until FinishShow,
 * which ends closed and failed shows alike. Paid impressions cross threads through PaidQueue,
 * filled by the SDK's callback and emptied by DrainPaid. Callbacks that could outlive the manager
 * hold a weak reference to alive_ and test it before they use its members.
 */
#include "modules/ads/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "modules/ads/QLPAds.h"
#include "modules/logger/ModulesLogger.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Numbers.h"

namespace tapcast::modules {

namespace {

// Absorbs floating-point rounding in the elapsed time, which could otherwise land just under the
// wait and cost one more poll.
constexpr double kTimeSlack = 1e-9;

bool IsAdUnitId(std::string_view id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void Verbose(std::string_view text) { ModulesLogger::Verbose(ELogTag::Ads, text); }

}  // namespace

// One show call of the SDK, from the call to the close.
struct AdsManager::Show {
    EAdFormat format = EAdFormat::Rewarded;
    bool inCall = true;         // the SDK's show call has not returned yet
    bool started = false;
    bool wasPaused = false;
    // Set together with watchedInCall, which keeps the result until ShowAd can deliver it after
    // EvAdBeforeStart.
    bool closedInCall = false;  // the SDK answered inside its show call
    bool watchedInCall = false;
    // Makes FinishShow act once, even if the close is reported twice.
    bool finished = false;
};

// Paid impressions handed over from the SDK's thread to the main thread, in arrival order.
struct AdsManager::PaidQueue {
    std::mutex mutex;
    std::deque<AdInfoPaid> items;
    // True while a posted drain has not yet taken the items; guarded by the mutex, like the items.
    bool drainPosted = false;
};

// The app's pauses, to tell whether one happened during an ad.
class AdsManager::PauseWatch final : public platform::IFrameComponent {
public:
    // Never active, and so never changing: pauses reach every component, frame steps only
    // active ones.
    explicit PauseWatch(AdsManager& owner) : owner_(owner) { ReportActivityChanges(); }
    bool IsActiveAndEnabled() const override { return false; }
    void OnApplicationPause(bool paused) override { owner_.OnAppPause(paused); }

private:
    AdsManager& owner_;
};

AdsManager::AdsManager(AdsManagerSettings settings) : settings_(std::move(settings)) {
    if (!IsAdUnitId(settings_.InterstitialAdUnitId))
        throw std::invalid_argument("AdsManager: InterstitialAdUnitId must be 16 lower-case hexadecimal digits");
    if (!IsAdUnitId(settings_.RewardedAdUnitId))
        throw std::invalid_argument("AdsManager: RewardedAdUnitId must be 16 lower-case hexadecimal digits");
    // The finite test is needed besides the sign test: NaN < 0 is false, and an infinite wait
    // would never run out.
    if (!std::isfinite(settings_.InterstitialRevenueWaitSeconds) || settings_.InterstitialRevenueWaitSeconds < 0)
        throw std::invalid_argument("AdsManager: InterstitialRevenueWaitSeconds must be a finite number >= 0");
}

AdsManager::~AdsManager() {
    // The waiting task sees the cancellation before it would test its condition again.
    if (pending_) pending_->Cancel();
    // A null host_ means that Init never got as far as subscribing, so there is nothing to undo.
    if (host_ == nullptr) return;
    QLPInterstitials::RemoveOnRevenuePaidEvent(interPaidId_);
    QLPInterstitials::RemoveOnAdRevenueReceivedCallback(interLoadedId_);
    QLPRewardedAds::RemoveOnRevenuePaidEvent(rewardedPaidId_);
    QLPRewardedAds::RemoveOnAdRevenueReceivedCallback(rewardedLoadedId_);
    host_->Remove(*pauseWatch_);
}

void AdsManager::Init() {
    if (host_ != nullptr) throw std::logic_error("AdsManager is already inited.");
    host_ = &platform::FrameHost::Require();
    pauseWatch_ = std::make_unique<PauseWatch>(*this);
    host_->Add(*pauseWatch_);
    paid_ = std::make_shared<PaidQueue>();

    const std::weak_ptr<char> alive = alive_;
    // Takes a pointer to member so that one factory serves both formats: the handler it returns
    // stores the value in whichever revenue field it was given.
    const auto loaded = [this, alive](std::optional<double> AdsManager::*revenue) {
        return [this, alive, revenue](double value) {
            if (!alive.expired()) this->*revenue = value;
        };
    };
    const auto paid = [this, alive](EAdFormat format) {
        // Runs on the SDK's thread: it touches only the queue and posts the drain.
        std::string adId = format == EAdFormat::Interstitial ? settings_.InterstitialAdUnitId : settings_.RewardedAdUnitId;
        // The handler owns a share of the queue and copies of the host pointer and ad unit id, so
        // the SDK's thread reads no member of the manager. It only passes `this` on to the posted
        // call, which tests alive on the main thread.
        return [this, alive, format, adId = std::move(adId), queue = paid_, host = host_](const std::optional<QLPILRDData>& data) {
            if (!data) return;
            AdInfoPaid info;
            info.Network = data->network;
            info.AdIdentifier = adId;
            info.Placement = "NA";
            info.Revenue = data->revenue;
            info.Platform = AdInfoPaid::EPlatform::Max;
            info.AdFormat = format;
            bool post = false;
            {
                std::lock_guard lock(queue->mutex);
                queue->items.push_back(std::move(info));
                // Only the record that finds the flag false posts a drain. If three impressions
                // arrive before the drain runs, the first posts and the other two just join the
                // queue, so one drain delivers all three.
                post = !std::exchange(queue->drainPosted, true);
            }
            // Posted after the lock is released, so the queue's mutex is not held during the
            // host's call.
            if (post) host->PostToMainThread([this, alive] {
                if (!alive.expired()) DrainPaid();
            });
        };
    };
    // The returned ids are kept for the destructor, which must give each one back to the same
    // facade and the same kind of subscription.
    interPaidId_ = QLPInterstitials::AddOnRevenuePaidEvent(paid(EAdFormat::Interstitial));
    interLoadedId_ = QLPInterstitials::AddOnAdRevenueReceivedCallback(loaded(&AdsManager::interstitialAdLoadedAdRevenue_));
    rewardedPaidId_ = QLPRewardedAds::AddOnRevenuePaidEvent(paid(EAdFormat::Rewarded));
    rewardedLoadedId_ = QLPRewardedAds::AddOnAdRevenueReceivedCallback(loaded(&AdsManager::rewardedAdLoadedAdRevenue_));
}

bool AdsManager::TryStartRewarded(std::string location, std::function<void(bool)> onResultAction) {
    Verbose("TryStartRewarded: " + location);
    if (pending_) {
        // Its single handle would be lost and the request could never be stopped.
        ModulesLogger::Warning(ELogTag::Ads, "TryStartRewarded: a rewarded request was still waiting; it is stopped");
        TryStopRewarded();
    }
    pending_ = std::make_unique<platform::CancellationSource>();
    // Set before the coroutine is started, because RunRewarded compares its own number with this
    // one when its wait ends.
    pendingRequest_ = ++lastRequest_;
    RunRewarded(std::move(location), std::move(onResultAction), pendingRequest_, pending_->Token()).Forget();
    return true;
}

bool AdsManager::TryStopRewarded() {
    if (!pending_ || pending_->IsCancellationRequested()) return false;
    pending_->Cancel();
    pending_->Dispose();
    // Cleared here and not when the task resumes, so HasPendingRewarded turns false at once and a
    // new request can take the slot.
    pending_.reset();
    Verbose("TryStopRewarded: the waiting rewarded request is stopped");
    return true;
}

bool AdsManager::TryShowLoadedInterstitial(std::string_view location) { return ShowAd(EAdFormat::Interstitial, location, nullptr); }

bool AdsManager::IsInterReady() const { return QLPInterstitials::IsReady(); }

platform::Task<> AdsManager::RunRewarded(std::string location, std::function<void(bool)> onResultAction, std::uint64_t request,
                                         platform::CancellationToken token) {
    std::optional<double> rewardedSince;
    co_await platform::WaitUntil([this, &rewardedSince] { return ReadyToChoose(rewardedSince); }, std::move(token));
    // The number tells a replaced request from the current one. If request 1 is stopped and
    // request 2 starts before 1 gets here, pending_ is set again but pendingRequest_ is 2, so 1
    // leaves without touching 2's handle.
    if (!pending_ || pendingRequest_ != request || pending_->IsCancellationRequested()) co_return;
    // Released before the show, so a new request made from an ad event or the result callback does
    // not find this one still waiting.
    pending_->Dispose();
    pending_.reset();

    const std::optional<double> inter = interstitialAdLoadedAdRevenue_;
    const std::optional<double> rewarded = rewardedAdLoadedAdRevenue_;
    // With 0.02 against 0.015 the interstitial is shown; with 0.02 against 0.02 the comparison
    // fails and the rewarded video is shown.
    if (inter && rewarded && *inter > *rewarded) {
        if (ModulesLogger::IsOn(ELogLevel::Verbose))
            Verbose(fmt::format("Rewarded request {}: the interstitial pays more ({} > {}), shown in its place", location,
                                platform::Numbers::ToString(*inter), platform::Numbers::ToString(*rewarded)));
        ShowAd(EAdFormat::Interstitial, location + "_inter", onResultAction);
        co_return;
    }
    if (!inter)
        Verbose(fmt::format("Rewarded request {}: no interstitial revenue within {}s, the rewarded video is shown", location,
                            platform::Numbers::ToString(settings_.InterstitialRevenueWaitSeconds)));
    ShowAd(EAdFormat::Rewarded, location, onResultAction);
}

bool AdsManager::ReadyToChoose(std::optional<double>& rewardedSince) const {
    if (!rewardedAdLoadedAdRevenue_) {
        // Restarts the wait: if the rewarded revenue disappears, for example because that ad was
        // shown, time counted for it must not shorten the wait of the next one.
        rewardedSince.reset();
        return false;
    }
    if (interstitialAdLoadedAdRevenue_) return true;
    const platform::FrameHost* host = host_ != nullptr ? host_ : platform::FrameHost::Current();
    const double now = host != nullptr ? host->UnscaledTime() : 0.0;
    if (!rewardedSince) rewardedSince = now;
    // With a wait of 3 and the rewarded video first seen at 10.0, polls give false at 12.9 and
    // true at 13.0. A wait of 0 is over at the first poll that sees the rewarded video.
    return now - *rewardedSince + kTimeSlack >= settings_.InterstitialRevenueWaitSeconds;
}

bool AdsManager::ShowAd(EAdFormat format, std::string_view location, std::function<void(bool)> onClosed) {
    auto show = std::make_shared<Show>();
    show->format = format;
    // Listed before the SDK is called, so that a pause arriving during the call is recorded too.
    shows_.push_back(show);

    const auto closed = [this, alive = std::weak_ptr<char>(alive_), show, onClosed](bool watched) {
        if (alive.expired()) return;
        // A close reported inside the show call is only noted. Finishing it here would raise
        // EvAdClosed before EvAdBeforeStart, and before it is known whether the ad started.
        if (show->inCall) {
            show->closedInCall = true;
            show->watchedInCall = watched;
            return;
        }
        FinishShow(show, watched, onClosed);
    };
    bool started = false;
    if (format == EAdFormat::Interstitial) {
        started = QLPInterstitials::ShowWithILRD(location, [closed](const std::optional<QLPILRDData>& data) { closed(data.has_value()); });
    } else {
        started = QLPRewardedAds::ShowWithILRD(location, [closed](bool shouldReward, const std::optional<QLPILRDData>&) { closed(shouldReward); });
    }
    show->inCall = false;
    show->started = started;

    // The shown ad is used up, so its revenue is forgotten before subscribers run; otherwise a
    // later request could choose by the value of an ad that is gone.
    if (started) {
        (format == EAdFormat::Interstitial ? interstitialAdLoadedAdRevenue_ : rewardedAdLoadedAdRevenue_).reset();
        Verbose(fmt::format("{} ad started at {}", plix::EnumToString(format), location));
        evAdBeforeStart_.Raise(format);
        if (show->closedInCall) FinishShow(show, show->watchedInCall, onClosed);
    } else {
        // The caller always hears back; an ad that did not start earned nothing.
        Verbose(fmt::format("{} ad did not start at {}", plix::EnumToString(format), location));
        // Since started is false, FinishShow raises no EvAdClosed and only calls back. A close
        // noted during the failed call is not replayed, so the requester hears false once.
        FinishShow(show, false, onClosed);
    }
    return started;
}

void AdsManager::FinishShow(const std::shared_ptr<Show>& show, bool watched, const std::function<void(bool)>& onClosed) {
    if (show->finished) return;
    show->finished = true;
    // Removed before the event and the callback, so both see IsAdShowing without this ad and may
    // start another. The caller holds its own shared_ptr, which keeps the record alive after the
    // erase.
    std::erase(shows_, show);
    if (show->started) evAdClosed_.Raise(AdClosedInfo{show->format, show->wasPaused});
    if (onClosed) onClosed(watched);
}

void AdsManager::DrainPaid() {
    std::deque<AdInfoPaid> items;
    {
        std::lock_guard lock(paid_->mutex);
        items.swap(paid_->items);
        // Must be cleared under the same lock as the swap. If it were cleared later, a record
        // pushed in between would see true, post no drain and lie in the queue until another
        // impression came.
        paid_->drainPosted = false;
    }
    // Works on the swapped-out batch with the mutex free, so slow subscribers do not hold up the
    // SDK's thread.
    for (const AdInfoPaid& info : items) {
        if (ModulesLogger::IsOn(ELogLevel::Verbose)) Verbose(info.ToString());
        try {
            evPaid_.Raise(info);
        } catch (const std::exception& e) {
            // One failing subscriber must not lose the impressions queued behind it.
            ModulesLogger::Error(ELogTag::Ads, std::string("EvPaid subscriber failed: ") + e.what());
        }
    }
}

void AdsManager::OnAppPause(bool paused) {
    // A resume leaves the flag set: wasPaused records that a pause happened during the show, not
    // that the app is paused now.
    if (!paused) return;
    for (const auto& show : shows_) show->wasPaused = true;
}

}  // namespace tapcast::modules

#pragma once
// The stand-in for the publisher SDK's ad network: one rewarded and one interstitial ad unit
// that load over frame time, report the expected revenue of each loaded ad, and show ads the
// way a phone does.
//
// Loading: a load takes its delay in unscaled frame time (counted from the frame after it
// began) and ends loaded, with a revenue, or not loaded, which starts the next attempt.
// Loaded-revenue handlers run on the main thread, in the input phase of the frame.
//
// Showing (Show): with nothing loaded, or a show scripted to fail, the close handler runs at
// once with no data and Show returns false. Otherwise the ad starts: the paid-impression
// report goes out (by default from the network's own thread), the app is paused
// (FrameHost::Pause(true)), and after the ad's length the app resumes and the close handler
// runs on the main thread in the routines phase of the next frame. In simulated time the
// pause is applied at once and ended after the current frame step, with the simulated clocks
// moved on by the ad's length (time spent in the ad is time away from the app); in real
// time the network's thread resumes the app once the length has passed. An ad scripted for
// a manual close stays shown, the app paused, until CloseShownAd. An ad scripted not to pause
// the app (an overlay) closes after its length in frame time, in the input phase.
//
// The SDK stand-in's pause-music event is raised with true when an ad starts and with false
// when it ends (platform/sdk).
//
// Every outcome can be scripted per format: queued load and show scripts are used in order,
// the format's settings when none is queued. Records() lists what happened.
//
// A network becomes current when none is; the SDK facades use the current one. Revenue-paid
// subscriptions are refused once the SDK is set up (MarkSetUp). Everything except the
// revenue-paid subscriptions is main-thread only. The frame host must outlive the network.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdNetworkTypes.h"
#include "platform/ads/AdNetworkWorker.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::platform {

class SimulatedAdNetwork {
public:
    using HandlerId = std::uint64_t;
    using RevenuePaidHandler = std::function<void(const std::optional<AdImpressionData>&)>;
    using LoadedRevenueHandler = std::function<void(double)>;
    // (rewarded, data): rewarded only for a watched rewarded ad; data only for a watched ad.
    using CloseHandler = std::function<void(bool, const std::optional<AdImpressionData>&)>;

    explicit SimulatedAdNetwork(FrameHost& host, AdNetworkSettings settings = {});
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;
    ~SimulatedAdNetwork();

    static SimulatedAdNetwork* Current();
    void MakeCurrent();

    // The SDK's set-up: later revenue-paid subscriptions are refused.
    void MarkSetUp() { setUp_.store(true, std::memory_order_release); }
    bool IsSetUp() const { return setUp_.load(std::memory_order_acquire); }

    // 0 when refused (after set-up), with an error line on the console. Thread-safe.
    HandlerId SubscribeRevenuePaid(AdFormat format, RevenuePaidHandler handler);
    bool UnsubscribeRevenuePaid(AdFormat format, HandlerId id);
    HandlerId SubscribeLoadedRevenue(AdFormat format, LoadedRevenueHandler handler);
    bool UnsubscribeLoadedRevenue(AdFormat format, HandlerId id);

    bool IsReady(AdFormat format) const;
    bool IsShowing(AdFormat format) const;
    // True when the ad started; see the header comment.
    bool Show(AdFormat format, std::string_view location, CloseHandler onClose);

    // ---- scripting and inspection ----
    void ScriptLoad(AdFormat format, AdLoadScript script);
    void ScriptShow(AdFormat format, AdShowScript script);
    AdUnitSettings& Settings(AdFormat format);
    // Begins a load when the unit has no ad and none is loading (for autoLoad off, or after
    // loads ran out of fill).
    void StartLoading(AdFormat format);
    // Ends a shown ad now (the app resumes; the close handler runs next frame). False when
    // that format is not showing or its end is already on the way.
    bool CloseShownAd(AdFormat format);
    // Waits until the network's thread has delivered every report due by now.
    void FlushWorker() { worker_.Flush(); }
    std::vector<AdNetworkRecord> Records() const;
    std::vector<AdNetworkRecord> Records(AdNetworkEventKind kind) const;
    void ClearRecords();

private:
    enum class UnitState { Idle, Loading, Loaded, Showing };
    struct Shown {
        AdShowOutcome outcome = AdShowOutcome::Watched;
        std::string location;
        CloseHandler onClose;
        AdImpressionData data;
        bool ending = false;
        bool pausesApp = true;
        std::optional<double> overlayRemaining;  // an ad that does not pause the app: its time left
        std::uint64_t overlayStartFrame = 0;
    };
    struct Unit {
        AdFormat format;
        AdUnitSettings settings;
        UnitState state = UnitState::Idle;
        AdLoadScript load;
        double loadElapsed = 0;
        std::uint64_t loadStartFrame = 0;  // the delay counts from the frame after this one
        double loadedRevenue = 0;
        Shown shown;
        std::deque<AdLoadScript> loadScripts;
        std::deque<AdShowScript> showScripts;
        std::vector<std::pair<HandlerId, LoadedRevenueHandler>> loadedHandlers;
        std::uint64_t impressions = 0;
    };
    struct PaidHandlers {
        std::vector<std::pair<HandlerId, RevenuePaidHandler>> rewarded;
        std::vector<std::pair<HandlerId, RevenuePaidHandler>> interstitial;
    };

    Unit& UnitOf(AdFormat format) { return format == AdFormat::Rewarded ? rewarded_ : interstitial_; }
    const Unit& UnitOf(AdFormat format) const { return format == AdFormat::Rewarded ? rewarded_ : interstitial_; }
    void Tick();
    void BeginLoad(Unit& unit);
    void EndLoad(Unit& unit);
    void ReportPaid(AdFormat format, AdPaidReport how, const AdImpressionData& data);
    void RaisePaid(AdFormat format, const std::optional<AdImpressionData>& data);
    void ScheduleEnd(AdFormat format, double lengthSeconds);
    void EndShow(AdFormat format, double advanceSeconds);
    void DeliverClose(AdFormat format);
    void Record(AdNetworkEventKind kind, AdFormat format, std::string_view location = {}, double revenue = 0);

    FrameHost& host_;
    bool autoLoad_;
    bool pauseGameMusic_;
    Unit rewarded_;
    Unit interstitial_;
    FrameHost::HookId tickHook_ = 0;
    std::atomic<HandlerId> lastHandlerId_{0};
    std::atomic<bool> setUp_{false};
    mutable std::mutex paidMutex_;
    PaidHandlers paid_;
    std::vector<AdNetworkRecord> records_;
    // Calls posted to the main thread or after the step check it: the network may be gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    AdNetworkWorker worker_;  // last: joined first, while the handlers it calls still exist
};

}  // namespace tapcast::platform

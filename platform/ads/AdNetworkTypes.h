#pragma once
// The values the simulated ad network works with: the two formats, the data of one paid
// impression, the per-format settings, the scripts that decide one load or one show, and the
// record of what happened.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tapcast::platform {

enum class AdFormat { Rewarded, Interstitial };

std::string_view AdFormatName(AdFormat format);

// One paid impression as the SDK reports it (impression-level revenue data).
struct AdImpressionData {
    double revenue = 0;
    std::string currency;
    std::string precision;
    std::string responseId;
    std::string network;
    std::string adUnitID;

    bool operator==(const AdImpressionData&) const = default;
};

enum class AdLoadOutcome { Loaded, NotLoaded };

// One load attempt. Unset fields take the format's settings.
struct AdLoadScript {
    AdLoadOutcome outcome = AdLoadOutcome::Loaded;
    std::optional<double> delaySeconds;
    std::optional<double> revenue;  // expected revenue reported when loaded
};

enum class AdShowOutcome {
    Watched,   // shown to its end: rewarded result true with data, interstitial continue with data
    Skipped,   // closed early: rewarded result false, no data on close
    Failed,    // could not start: the close callback comes at once with no data, show returns false
    NoAnswer,  // shown, the app resumes, but the close callback never comes
};

// Where and whether the paid-impression report comes when an ad starts.
enum class AdPaidReport {
    WorkerThread,        // from the network's own thread, as the SDK does
    MainThread,          // at once, inside the show call
    WorkerThreadNoData,  // from the network's thread, with no data
    None,
};

// One show. Unset fields take the format's settings.
struct AdShowScript {
    AdShowOutcome outcome = AdShowOutcome::Watched;
    std::optional<double> lengthSeconds;   // time the app stays paused
    std::optional<AdPaidReport> paidReport;
    std::optional<double> paidRevenue;     // the impression's revenue; the loaded revenue when unset
    bool manualClose = false;              // stays shown (app paused) until CloseShownAd
    bool pausesApp = true;                 // false: an overlay that leaves the app running
};

struct AdUnitSettings {
    std::string adUnitId;
    std::string network = "SimNetwork";
    bool fills = true;                 // an unscripted load succeeds
    double loadDelaySeconds = 2.0;     // unscaled frame time from the load's start
    double revenue = 0.01;             // expected revenue of an unscripted load
    double lengthSeconds = 30.0;       // a watched ad
    double skippedLengthSeconds = 5.0; // a skipped ad
    AdPaidReport paidReport = AdPaidReport::WorkerThread;
};

struct AdNetworkSettings {
    AdUnitSettings rewarded{.adUnitId = "sim-rewarded"};
    AdUnitSettings interstitial{.adUnitId = "sim-interstitial", .lengthSeconds = 15.0};
    // A new load starts at creation and after every close.
    bool autoLoad = true;
    // The SDK stand-in's pause-music event: true when an ad starts, false when it ends.
    bool pauseGameMusic = true;
};

enum class AdNetworkEventKind {
    LoadStarted,
    Loaded,
    NotLoaded,
    ShowRefused,  // asked to show with nothing loaded, or scripted to fail
    Started,
    PaidReported,
    Closed,       // the close callback was delivered
    ClosedSilently,  // NoAnswer: the ad ended without a close callback
};

std::string_view AdNetworkEventKindName(AdNetworkEventKind kind);

struct AdNetworkRecord {
    AdNetworkEventKind kind = AdNetworkEventKind::LoadStarted;
    AdFormat format = AdFormat::Rewarded;
    std::string location;   // of a show
    double revenue = 0;     // of a load or a paid report
    std::uint64_t frame = 0;

    bool operator==(const AdNetworkRecord&) const = default;
};

}  // namespace tapcast::platform

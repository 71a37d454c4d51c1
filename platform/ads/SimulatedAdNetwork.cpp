/*
 * Moves each ad unit through Idle, Loading, Loaded and Showing and back to Idle, driven by frame
 * time and by calls from outside. Tick counts a load's delay, EndLoad announces its revenue, and
 * Show takes the loaded ad, sends the paid report and hands the ending to ScheduleEnd. However a
 * started ad ends, DeliverClose is the one place that frees the unit, calls the close handler and,
 * with autoLoad on, starts the next load. Unit state and records belong to the main thread and
 * have no lock; the paid handlers are also read on the worker, so a mutex guards them.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/console/Console.h"
#include "platform/sdk/SdkStandIn.h"

namespace tapcast::platform {

namespace {

std::atomic<SimulatedAdNetwork*> g_current{nullptr};

// Frame times are added up in doubles: ten frames of 0.1 give 0.9999999999999999, which this slack
// still counts as a full second.
constexpr double kTimeSlack = 1e-9;

void CheckSeconds(double seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument(fmt::format("SimulatedAdNetwork: {} must be a finite number of seconds >= 0", what));
}

void CheckSettings(const AdUnitSettings& s) {
    CheckSeconds(s.loadDelaySeconds, "loadDelaySeconds");
    CheckSeconds(s.lengthSeconds, "lengthSeconds");
    CheckSeconds(s.skippedLengthSeconds, "skippedLengthSeconds");
    if (!std::isfinite(s.revenue)) throw std::invalid_argument("SimulatedAdNetwork: revenue must be finite");
}

template <class List>
bool EraseHandler(List& list, std::uint64_t id) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == id; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::Interstitial: return "Interstitial";
    }
    return "Unknown";
}

std::string_view AdNetworkEventKindName(AdNetworkEventKind kind) {
    switch (kind) {
        case AdNetworkEventKind::LoadStarted: return "LoadStarted";
        case AdNetworkEventKind::Loaded: return "Loaded";
        case AdNetworkEventKind::NotLoaded: return "NotLoaded";
        case AdNetworkEventKind::ShowRefused: return "ShowRefused";
        case AdNetworkEventKind::Started: return "Started";
        case AdNetworkEventKind::PaidReported: return "PaidReported";
        case AdNetworkEventKind::Closed: return "Closed";
        case AdNetworkEventKind::ClosedSilently: return "ClosedSilently";
    }
    return "Unknown";
}

SimulatedAdNetwork::SimulatedAdNetwork(FrameHost& host, AdNetworkSettings settings)
    : host_(host),
      autoLoad_(settings.autoLoad),
      pauseGameMusic_(settings.pauseGameMusic),
      rewarded_{.format = AdFormat::Rewarded, .settings = std::move(settings.rewarded)},
      interstitial_{.format = AdFormat::Interstitial, .settings = std::move(settings.interstitial)} {
    // Checked before the hook is added: a constructor that throws runs no destructor, so a hook
    // added earlier would stay behind with a dangling this.
    CheckSettings(rewarded_.settings);
    CheckSettings(interstitial_.settings);
    tickHook_ = host_.AddHook(FrameHook::Input, [this] { Tick(); });
    SimulatedAdNetwork* none = nullptr;
    // Takes the current place only when it is empty; a later network must call MakeCurrent to
    // replace the first.
    g_current.compare_exchange_strong(none, this, std::memory_order_acq_rel);
    if (autoLoad_) {
        BeginLoad(rewarded_);
        BeginLoad(interstitial_);
    }
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    host_.RemoveHook(tickHook_);
    SimulatedAdNetwork* self = this;
    // Clears the pointer only if it still names this network, so destroying one that was replaced
    // leaves its successor current.
    g_current.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

SimulatedAdNetwork* SimulatedAdNetwork::Current() { return g_current.load(std::memory_order_acquire); }

void SimulatedAdNetwork::MakeCurrent() { g_current.store(this, std::memory_order_release); }

SimulatedAdNetwork::HandlerId SimulatedAdNetwork::SubscribeRevenuePaid(AdFormat format, RevenuePaidHandler handler) {
    if (!handler) return 0;
    if (IsSetUp()) {
        Console::LogError(fmt::format("Ads: {} revenue-paid subscription refused: the SDK is already set up", AdFormatName(format)));
        return 0;
    }
    // Ids start at 1, as 0 means no subscription. One atomic counter serves both formats and both
    // handler kinds, so an id used with the wrong format finds nothing and unsubscribing returns
    // false.
    const HandlerId id = ++lastHandlerId_;
    std::lock_guard lock(paidMutex_);
    (format == AdFormat::Rewarded ? paid_.rewarded : paid_.interstitial).emplace_back(id, std::move(handler));
    return id;
}

bool SimulatedAdNetwork::UnsubscribeRevenuePaid(AdFormat format, HandlerId id) {
    std::lock_guard lock(paidMutex_);
    return EraseHandler(format == AdFormat::Rewarded ? paid_.rewarded : paid_.interstitial, id);
}

SimulatedAdNetwork::HandlerId SimulatedAdNetwork::SubscribeLoadedRevenue(AdFormat format, LoadedRevenueHandler handler) {
    if (!handler) return 0;
    const HandlerId id = ++lastHandlerId_;
    UnitOf(format).loadedHandlers.emplace_back(id, std::move(handler));
    return id;
}

bool SimulatedAdNetwork::UnsubscribeLoadedRevenue(AdFormat format, HandlerId id) {
    return EraseHandler(UnitOf(format).loadedHandlers, id);
}

bool SimulatedAdNetwork::IsReady(AdFormat format) const { return UnitOf(format).state == UnitState::Loaded; }

bool SimulatedAdNetwork::IsShowing(AdFormat format) const { return UnitOf(format).state == UnitState::Showing; }

bool SimulatedAdNetwork::Show(AdFormat format, std::string_view location, CloseHandler onClose) {
    Unit& unit = UnitOf(format);
    AdShowScript script;
    // A queued script is used up by this call even when the show is then refused, so scripts match
    // calls to Show one to one, in order.
    if (!unit.showScripts.empty()) {
        script = std::move(unit.showScripts.front());
        unit.showScripts.pop_front();
    }
    if (unit.state != UnitState::Loaded || script.outcome == AdShowOutcome::Failed) {
        Record(AdNetworkEventKind::ShowRefused, format, location);
        if (onClose) onClose(false, std::nullopt);
        return false;
    }

    const AdUnitSettings& s = unit.settings;
    Shown& shown = unit.shown;
    shown = Shown{};
    shown.outcome = script.outcome;
    shown.location = std::string(location);
    shown.onClose = std::move(onClose);
    // A scripted revenue replaces the one announced at load time, for this impression only. The id
    // counts started shows per format, so the first rewarded ad gets sim-Rewarded-1 and the second
    // sim-Rewarded-2.
    shown.data = AdImpressionData{
        .revenue = script.paidRevenue.value_or(unit.loadedRevenue),
        .currency = "USD",
        .precision = "estimated",
        .responseId = fmt::format("sim-{}-{}", AdFormatName(format), ++unit.impressions),
        .network = s.network,
        .adUnitID = s.adUnitId,
    };
    // Set before the callbacks below, so a handler that asks sees the ad showing and a nested Show
    // for this format is refused.
    unit.state = UnitState::Showing;
    Record(AdNetworkEventKind::Started, format, location, shown.data.revenue);

    // The ad's activity covers the game: the app pauses first, then the impression is paid.
    if (pauseGameMusic_) SdkStandIn::Current().RaisePauseGameMusic(true);
    shown.pausesApp = script.pausesApp;
    if (shown.pausesApp) host_.Pause(true);
    ReportPaid(format, script.paidReport.value_or(s.paidReport), shown.data);
    if (!script.manualClose) {
        const double length = script.lengthSeconds.value_or(script.outcome == AdShowOutcome::Skipped ? s.skippedLengthSeconds
                                                                                                    : s.lengthSeconds);
        CheckSeconds(length, "lengthSeconds");
        ScheduleEnd(format, length);
    }
    return true;
}

void SimulatedAdNetwork::ScriptLoad(AdFormat format, AdLoadScript script) {
    if (script.delaySeconds) CheckSeconds(*script.delaySeconds, "delaySeconds");
    UnitOf(format).loadScripts.push_back(std::move(script));
}

void SimulatedAdNetwork::ScriptShow(AdFormat format, AdShowScript script) {
    if (script.lengthSeconds) CheckSeconds(*script.lengthSeconds, "lengthSeconds");
    UnitOf(format).showScripts.push_back(std::move(script));
}

AdUnitSettings& SimulatedAdNetwork::Settings(AdFormat format) { return UnitOf(format).settings; }

void SimulatedAdNetwork::StartLoading(AdFormat format) {
    Unit& unit = UnitOf(format);
    // Only from Idle: BeginLoad overwrites the state, so calling it on a loaded or showing unit
    // would lose that ad.
    if (unit.state == UnitState::Idle) BeginLoad(unit);
}

bool SimulatedAdNetwork::CloseShownAd(AdFormat format) {
    Unit& unit = UnitOf(format);
    // The ending flag guards against closing one ad twice: it is set here and in ScheduleEnd, so
    // an ad with a scheduled end cannot be closed by hand.
    if (unit.state != UnitState::Showing || unit.shown.ending) return false;
    unit.shown.ending = true;
    EndShow(format, 0);
    return true;
}

std::vector<AdNetworkRecord> SimulatedAdNetwork::Records() const { return records_; }

std::vector<AdNetworkRecord> SimulatedAdNetwork::Records(AdNetworkEventKind kind) const {
    std::vector<AdNetworkRecord> out;
    for (const auto& r : records_)
        if (r.kind == kind) out.push_back(r);
    return out;
}

void SimulatedAdNetwork::ClearRecords() { records_.clear(); }

void SimulatedAdNetwork::Tick() {
    for (Unit* unit : {&rewarded_, &interstitial_}) {
        Shown& shown = unit->shown;
        // The frame in which the ad started is not counted. With a length of 1 second and frames
        // of 0.25 the ad closes in the fourth frame after it started.
        if (unit->state == UnitState::Showing && shown.overlayRemaining && host_.FrameCount() > shown.overlayStartFrame) {
            *shown.overlayRemaining -= host_.UnscaledDeltaTime();
            if (*shown.overlayRemaining <= kTimeSlack) DeliverClose(unit->format);
            continue;
        }
        if (unit->state != UnitState::Loading) continue;
        if (host_.FrameCount() <= unit->loadStartFrame) continue;
        unit->loadElapsed += host_.UnscaledDeltaTime();
        // A delay left out of the script is read from the settings each frame, so a change made
        // through Settings also reaches a load under way. A delay of 0 ends in the first frame
        // after the load began.
        if (unit->loadElapsed + kTimeSlack >= unit->load.delaySeconds.value_or(unit->settings.loadDelaySeconds)) EndLoad(*unit);
    }
}

void SimulatedAdNetwork::BeginLoad(Unit& unit) {
    if (!unit.loadScripts.empty()) {
        unit.load = std::move(unit.loadScripts.front());
        unit.loadScripts.pop_front();
    } else {
        unit.load = AdLoadScript{.outcome = unit.settings.fills ? AdLoadOutcome::Loaded : AdLoadOutcome::NotLoaded};
    }
    unit.state = UnitState::Loading;
    unit.loadElapsed = 0;
    unit.loadStartFrame = host_.FrameCount();
    Record(AdNetworkEventKind::LoadStarted, unit.format);
}

void SimulatedAdNetwork::EndLoad(Unit& unit) {
    if (unit.load.outcome == AdLoadOutcome::NotLoaded) {
        Record(AdNetworkEventKind::NotLoaded, unit.format);
        unit.state = UnitState::Idle;
        // The retry records the current frame as its start, so Tick counts nothing for it before
        // the next frame; a unit that never fills makes at most one attempt per frame instead of
        // looping here.
        if (autoLoad_) BeginLoad(unit);
        return;
    }
    unit.state = UnitState::Loaded;
    unit.loadedRevenue = unit.load.revenue.value_or(unit.settings.revenue);
    Record(AdNetworkEventKind::Loaded, unit.format, {}, unit.loadedRevenue);
    // Iterates over a copy, since a handler may subscribe or unsubscribe and so change the list.
    // The state is already Loaded, so a handler may call Show at once.
    const auto handlers = unit.loadedHandlers;
    for (const auto& [id, handler] : handlers) handler(unit.loadedRevenue);
}

void SimulatedAdNetwork::ReportPaid(AdFormat format, AdPaidReport how, const AdImpressionData& data) {
    switch (how) {
        case AdPaidReport::None: return;
        case AdPaidReport::MainThread:
            Record(AdNetworkEventKind::PaidReported, format, {}, data.revenue);
            RaisePaid(format, data);
            return;
        case AdPaidReport::WorkerThread:
            // Recorded here and not in the job, because records_ has no lock. The job takes its
            // own copy of the data, as the shown ad may be over before it runs.
            Record(AdNetworkEventKind::PaidReported, format, {}, data.revenue);
            worker_.Post([this, format, data] { RaisePaid(format, data); });
            return;
        case AdPaidReport::WorkerThreadNoData:
            Record(AdNetworkEventKind::PaidReported, format);
            worker_.Post([this, format] { RaisePaid(format, std::nullopt); });
            return;
    }
}

void SimulatedAdNetwork::RaisePaid(AdFormat format, const std::optional<AdImpressionData>& data) {
    std::vector<std::pair<HandlerId, RevenuePaidHandler>> handlers;
    {
        std::lock_guard lock(paidMutex_);
        // Copied so that handlers run without paidMutex_: one that unsubscribes would otherwise
        // lock it twice on the same thread.
        handlers = format == AdFormat::Rewarded ? paid_.rewarded : paid_.interstitial;
    }
    for (const auto& [id, handler] : handlers) handler(data);
}

// Picks how the end comes about: an overlay is counted down by Tick, a real-time pause is timed by
// the worker, and in simulated time EndShow runs at once, or after the step when one is under way.
void SimulatedAdNetwork::ScheduleEnd(AdFormat format, double lengthSeconds) {
    Shown& shown = UnitOf(format).shown;
    shown.ending = true;
    if (!shown.pausesApp) {
        // The app keeps running under an overlay: its frames count the ad's length.
        shown.overlayRemaining = lengthSeconds;
        shown.overlayStartFrame = host_.FrameCount();
        return;
    }
    if (host_.Mode() == FrameMode::RealTime) {
        const auto due = AdNetworkWorker::Clock::now() +
                         std::chrono::duration_cast<AdNetworkWorker::Clock::duration>(std::chrono::duration<double>(lengthSeconds));
        worker_.PostAt(due, [this, format] {
            host_.RequestPause(false);
            // The worker can read alive_ because worker_ is destroyed, and so joined, before it.
            // The posted call may run later than that, hence the weak pointer.
            host_.PostToMainThread([this, format, alive = std::weak_ptr<char>(alive_)] {
                if (!alive.expired()) DeliverClose(format);
            });
        });
        return;
    }
    if (!host_.InStep()) {
        EndShow(format, lengthSeconds);
        return;
    }
    // Waiting for the end of the step keeps the clock from jumping within the frame that called
    // Show.
    host_.CallAfterStep([this, format, lengthSeconds, alive = std::weak_ptr<char>(alive_)] {
        if (!alive.expired()) EndShow(format, lengthSeconds);
    });
}

void SimulatedAdNetwork::EndShow(AdFormat format, double advanceSeconds) {
    if (UnitOf(format).shown.pausesApp) {
        // The clock moves while the app is still paused, so the ad's length falls inside the
        // pause. CloseShownAd passes 0 and moves nothing; an overlay skips both steps, as it never
        // paused the app.
        if (SimulatedClock* clock = host_.SimClock(); clock != nullptr && advanceSeconds > 0) clock->AdvanceSeconds(advanceSeconds);
        host_.Pause(false);
    }
    host_.PostToMainThread([this, format, alive = std::weak_ptr<char>(alive_)] {
        if (!alive.expired()) DeliverClose(format);
    });
}

void SimulatedAdNetwork::DeliverClose(AdFormat format) {
    Unit& unit = UnitOf(format);
    if (unit.state != UnitState::Showing) return;
    // The ad's data is moved out and the unit freed before the handler runs, so the handler finds
    // the unit Idle or already loading and may call into the network again.
    Shown shown = std::move(unit.shown);
    unit.shown = Shown{};
    unit.state = UnitState::Idle;
    const bool silent = shown.outcome == AdShowOutcome::NoAnswer;
    Record(silent ? AdNetworkEventKind::ClosedSilently : AdNetworkEventKind::Closed, format, shown.location, shown.data.revenue);
    if (autoLoad_) BeginLoad(unit);
    if (pauseGameMusic_) SdkStandIn::Current().RaisePauseGameMusic(false);
    if (silent || !shown.onClose) return;
    if (shown.outcome == AdShowOutcome::Watched) shown.onClose(format == AdFormat::Rewarded, shown.data);
    else shown.onClose(false, std::nullopt);
}

void SimulatedAdNetwork::Record(AdNetworkEventKind kind, AdFormat format, std::string_view location, double revenue) {
    records_.push_back(AdNetworkRecord{kind, format, std::string(location), revenue, host_.FrameCount()});
}

}  // namespace tapcast::platform

/*
 * Works out the seconds away as the network time now, minus the stored network time of the last
 * pause, minus the seconds spent waiting for the answer. Init and OnGameResume start a coroutine
 * that fetches the time, refreshes the delta and queues a positive result. OnGamePause uses that
 * delta to store a new moment without a request, so until a first answer has come a pause stores
 * nothing. The coroutines work on the shared Core and not on the manager, which lets them outlast
 * it.
 */
#include "modules/time/OfflineManager.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <utility>

#include "modules/logger/ModulesLogger.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Numbers.h"

namespace tapcast::modules {

using platform::Numbers;

namespace {

constexpr ELogTag TAG = ELogTag::Offline;

std::string Text(double value) { return Numbers::ToString(value); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Folds only the letters A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Decimal number with an optional sign, point and exponent, digits on at least one side of
// the point ("12.5", "+1.5E3", ".5", "5."); the whole text must be the number.
std::optional<double> ParseDecimal(std::string_view text) {
    text = TrimBlanks(text);
    // The sign is taken off first because std::from_chars accepts a minus but no leading plus:
    // "+1.5E3" is converted as "1.5E3", and a minus is put back at the end.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The scan checks the whole shape before the conversion, so words that std::from_chars would
    // accept, such as "inf" and "nan", fail here for want of digits.
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    std::size_t mantissaDigits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    // Digits on both sides of the point are added up: "5." and ".5" count one each and pass, while
    // "." and an empty text count none.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent mark needs digits after it; "5e+" is refused as a whole instead of being
        // read as 5.
        if (digits() == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // A well-formed number can still fail here: "1e999" does not fit a double and comes back as a
    // range error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

// State owned jointly by the manager and its running coroutines; each of them holds a shared_ptr,
// so it stays alive while a request or a wait is pending.
struct OfflineManager::Core {
    OfflineManagerSettings settings;
    std::optional<HttpClientProvider> webProvider;
    std::deque<double> offlinePassedSecs;
    // Stays true from the first answer on, so a pause may use a delta measured by an earlier start
    // or resume.
    bool isLocalToNetDeltaSet = false;
    // Cleared by every pause and set again by the next usable answer; TryGetNetTime depends on
    // this flag, not on the one above.
    bool isLocalToNetDeltaUpdated = false;
    // Network time minus device time in seconds. Network 1000 at device 990 gives 10, so a later
    // device reading of 1005 means network time 1015.
    double localToNetDelta = 0;
    std::uint64_t measuredAbsences = 0;
    int retryTimeoutMillisecs = DEFAULT_RETRY_TIMEOUT_MILLISECONDS;
    // Cancelled when the manager goes: its requests and waits then end quietly.
    platform::CancellationSource stop;
};

OfflineManager::OfflineManager(OfflineManagerSettings settings, platform::Preferences& prefs)
    : _core(std::make_shared<Core>()), _prefs(prefs) {
    _core->settings = std::move(settings);
}

OfflineManager::~OfflineManager() { _core->stop.Cancel(); }

void OfflineManager::Init(int retryTimeoutMilliseconds) {
    // GetNetTimeAsync uses the provider unchecked, so Init has to come before OnGameResume unless
    // the device clock is in use.
    _core->webProvider.emplace(REQUEST_TIMEOUT_SEC, _core->settings.transport);
    _core->retryTimeoutMillisecs = retryTimeoutMilliseconds == -1 ? DEFAULT_RETRY_TIMEOUT_MILLISECONDS : retryTimeoutMilliseconds;
    ModulesLogger::Verbose(TAG, "Initializing");
    if (IsLastOnlineNetTimeSet()) {
        ModulesLogger::Verbose(TAG, "Last online time was set before");
        if (const std::optional<double> last = StoredLastOnlineNetTime()) {
            StartAddPassedSecs(*last);
            return;
        }
        // A flag without a usable time: measure the delta only, rather than count from 1970.
    }
    // This path counts no absence, but the delta it sets lets the next pause store a moment.
    RetrieveLocalToNetDeltaAsync(_core).Forget();
}

bool OfflineManager::IsAnyOfflinePassedSecs() const { return !_core->offlinePassedSecs.empty(); }

std::uint64_t OfflineManager::MeasuredAbsencesCount() const { return _core->measuredAbsences; }

bool OfflineManager::TryPopOfflinePassedSecs(double& secs) {
    if (_core->offlinePassedSecs.empty()) {
        secs = 0;
        ModulesLogger::Verbose(TAG, "Queue is empty");
        return false;
    }
    secs = _core->offlinePassedSecs.front();
    _core->offlinePassedSecs.pop_front();
    ModulesLogger::Verbose(TAG, "Passed secs: " + Text(secs));
    return true;
}

bool OfflineManager::TryGetNetTime(double& netTime) const {
    if (!_core->isLocalToNetDeltaUpdated) {
        netTime = 0;
        return false;
    }
    netTime = GetLocalTime() + _core->localToNetDelta;
    return true;
}

void OfflineManager::OnGamePause() {
    // Cleared even when nothing gets stored below: the device clock may be changed while the game
    // is in the background, which would make the old delta wrong.
    _core->isLocalToNetDeltaUpdated = false;
    if (!_core->isLocalToNetDeltaSet) {
        ModulesLogger::Verbose(TAG, "_isLocalToNetDeltaSet was not set");
        return;
    }
    const double now = GetLocalTime() + _core->localToNetDelta;
    if (IsLastOnlineNetTimeSet()) {
        const std::optional<double> stored = StoredLastOnlineNetTime();
        // With 1000 stored and a network time of 940, 1000 stays. If the clock reads 1060 at the
        // next resume, about 60 seconds are paid; storing 940 would have paid 120.
        if (stored && *stored > now) {
            // The network clock stands before the stored moment: keep it, so the time between
            // the two is never paid when the clock comes forward again.
            ModulesLogger::Verbose(TAG, "LastOnlineNetTime kept: " + Text(*stored) + ", network time " + Text(now) +
                                            " is before it");
            return;
        }
    }
    // The time is written before the flag, so the flag does not announce a moment that has not
    // been stored yet.
    SetLastOnlineNetTime(now);
    SetIsLastOnlineNetTimeSet(true);
    ModulesLogger::Verbose(TAG, "LastOnlineNetTime: " + Text(LastOnlineNetTime()));
}

void OfflineManager::OnGameResume() {
    // Without a stored moment no new request starts here; one begun by Init keeps retrying on its
    // own until it has set the delta.
    if (!IsLastOnlineNetTimeSet()) return;
    if (const std::optional<double> last = StoredLastOnlineNetTime()) StartAddPassedSecs(*last);
}

void OfflineManager::StartAddPassedSecs(double lastNetTime) {
    // The monotonic start is taken before the request goes out, so the waiting time later
    // subtracted covers every retry as well.
    AddPassedSecsAsync(_core, lastNetTime, platform::Clock::MonotonicNow()).Forget();
}

bool OfflineManager::IsLastOnlineNetTimeSet() const {
    if (!_prefs.HasKey(PREFS_IS_LAST_ONLINE_TIME_SET_KEY)) return false;
    const std::string text = _prefs.GetString(PREFS_IS_LAST_ONLINE_TIME_SET_KEY);
    // Blanks and letter case do not matter, so " true" counts as set. Other text than the two
    // words logs an error, while a missing key is silently false.
    const std::string_view flag = TrimBlanks(text);
    if (EqualsIgnoringCase(flag, "True")) return true;
    if (!EqualsIgnoringCase(flag, "False")) ModulesLogger::Error(TAG, "Saved last online time flag is not a boolean: " + text);
    return false;
}

void OfflineManager::SetIsLastOnlineNetTimeSet(bool value) {
    _prefs.SetString(PREFS_IS_LAST_ONLINE_TIME_SET_KEY, value ? "True" : "False");
}

double OfflineManager::LastOnlineNetTime() const {
    if (!_prefs.HasKey(PREFS_LAST_ONLINE_TIME_KEY)) {
        ModulesLogger::Error(TAG, "There is no saved last online time");
        return 0;
    }
    const std::string text = _prefs.GetString(PREFS_LAST_ONLINE_TIME_KEY);
    if (const std::optional<double> value = Numbers::Parse<double>(text)) return *value;
    ModulesLogger::Error(TAG, "Saved last online time is not a number: " + text);
    return 0;
}

void OfflineManager::SetLastOnlineNetTime(double value) {
    _prefs.SetString(PREFS_LAST_ONLINE_TIME_KEY, Numbers::ToString(value));
}

std::optional<double> OfflineManager::StoredLastOnlineNetTime() const {
    const double last = LastOnlineNetTime();
    // LastOnlineNetTime returns 0 for a missing or unreadable value, so this one test catches
    // those along with negative, infinite and NaN times.
    if (std::isfinite(last) && last > 0) return last;
    ModulesLogger::Error(TAG, "Saved last online time is not a time, nothing is counted from it: " + Text(last));
    return std::nullopt;
}

int OfflineManager::RetryTimeoutMillisecs() const { return _core->retryTimeoutMillisecs; }

const OfflineManagerSettings& OfflineManager::Settings() const { return _core->settings; }

double OfflineManager::GetLocalTime() {
    return std::chrono::duration<double>(platform::Clock::UtcNow().time_since_epoch()).count();
}

std::optional<double> OfflineManager::ParseNetTime(std::string_view text) {
    const std::optional<double> value = ParseDecimal(text);
    if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
    return value;
}

// Loops until it has a usable time, so callers need no failure branch. The shared_ptr is taken by
// value because a coroutine keeps its parameters in its frame, which holds the Core across the
// waits.
platform::Task<double> OfflineManager::GetNetTimeAsync(std::shared_ptr<Core> core) {
    const platform::CancellationToken stopped = core->stop.Token();
    for (;;) {
        if (core->settings.useDeviceClock) {
            const double local = GetLocalTime();
            ModulesLogger::Verbose(TAG, "Parsed secs: " + Text(local));
            core->isLocalToNetDeltaUpdated = true;
            co_return local;
        }
        const WebProviderResponse response = co_await core->webProvider->Get(core->settings.url);
        // The manager may have gone during the request; throwing here ends the coroutine before it
        // writes to the Core, and the awaiting coroutine stops with it.
        stopped.ThrowIfCancellationRequested();
        if (response.IsSuccessful) {
            if (const std::optional<double> secs = ParseNetTime(response.Message)) {
                ModulesLogger::Verbose(TAG, "Parsed secs: " + Text(*secs));
                core->isLocalToNetDeltaUpdated = true;
                co_return *secs;
            }
            ModulesLogger::Error(TAG, "Parse secs fail from response message: " + response.Message);
        }
        ModulesLogger::Verbose(TAG, "wait for " + Numbers::ToString(static_cast<std::int32_t>(core->retryTimeoutMillisecs)) +
                                        " millisecs");
        // A failed request and an unusable answer both end up at this wait, and the token cuts it
        // short when the manager goes.
        co_await platform::DelayMs(core->retryTimeoutMillisecs, stopped);
    }
}

platform::Task<> OfflineManager::RetrieveLocalToNetDeltaAsync(std::shared_ptr<Core> core) {
    const double net = co_await GetNetTimeAsync(core);
    // With useDeviceClock both readings come from the same clock, so the delta is about 0.
    core->localToNetDelta = net - GetLocalTime();
    core->isLocalToNetDeltaSet = true;
    ModulesLogger::Verbose(TAG, "netTime: " + Text(net) + ",\n localTime: " + Text(GetLocalTime()) + ",\n " +
                                    "delta: " + Text(core->localToNetDelta));
}

platform::Task<> OfflineManager::AddPassedSecsAsync(std::shared_ptr<Core> core, double lastNetTime,
                                                    platform::MonotonicTime sentAt) {
    const double net = co_await GetNetTimeAsync(core);
    // Refreshed even when the absence comes to nothing, since the next pause and TryGetNetTime
    // work from it.
    core->localToNetDelta = net - GetLocalTime();
    core->isLocalToNetDeltaSet = true;
    // The game ran while the answer was awaited: those seconds were played, not away.
    const double whileWaiting = std::chrono::duration<double>(platform::Clock::MonotonicNow() - sentAt).count();
    // Stored 1000, answer 1100 and 4 seconds of waiting give 96. An answer of 990 gives a negative
    // amount, which is not queued, so the queue holds only amounts above 0, but the measurement
    // still counts.
    const double passed = net - lastNetTime - whileWaiting;
    if (passed > 0) core->offlinePassedSecs.push_back(passed);
    ++core->measuredAbsences;
    ModulesLogger::Verbose(TAG, "passedSecs: " + Text(passed) + ",\n netTime: " + Text(net) + ",\n " +
                                    "lastNetTime: " + Text(lastNetTime));
    ModulesLogger::Verbose(TAG, "secsWhileWaiting: " + Text(whileWaiting));
}

}  // namespace tapcast::modules

#pragma once
// Measures how long the game was away (closed or in the background) against network time
// rather than the device clock, and queues those seconds for the game's offline system.
//
// It keeps network time minus device time (the delta), stores the network time of the last
// pause in the stored preferences, and on every start or resume asks the network again and
// queues the seconds since the stored moment. Seconds played while an answer was awaited are
// not counted (they are measured on the monotonic clock from the start or resume that sent
// the request); an answer that is not a positive finite number of seconds is refused and
// asked again, as a failed request is, every retry period, for ever. Without an answer
// nothing is measured and nothing is queued. The device clock stands in for the network
// only behind the debug setting `useDeviceClock`.
//
// The stored last online time never moves backwards: a network clock that was set back
// measures no absence (an answer before the stored moment queues nothing) and a pause then
// leaves the stored moment as it is, so a clock that goes back and forward again pays only
// the time that passed after the stored moment. Every finished measurement is counted, also
// one that came to nothing, so the game can tell that an absence was measured.
//
//   OfflineManager offline;            // endpoint and transport from the settings
//   offline.Init(1000);                // on the frame loop from here on
//   ... OnGamePause() / OnGameResume() from the application's pause hook ...
//   double secs; while (offline.TryPopOfflinePassedSecs(secs)) away += secs;
//
// Main thread. Requests still under way when the manager goes end without touching it.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "modules/http/HttpClientProvider.h"
#include "platform/http/HttpTransport.h"
#include "platform/prefs/Preferences.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/time/Clock.h"

namespace tapcast::modules {

struct OfflineManagerSettings {
    // The bundled time server (app/timeserver) started on its default port.
    static constexpr std::string_view DEFAULT_URL = "http://127.0.0.1:47600/";

    // The network-time endpoint: a plain GET answers Unix seconds as decimal text.
    std::string url = std::string(DEFAULT_URL);
    // Debug only: take the device clock as network time, with no request at all.
    bool useDeviceClock = false;
    // Null: the platform's default transport.
    std::shared_ptr<platform::IHttpTransport> transport;
};

class OfflineManager {
public:
    static constexpr int DEFAULT_RETRY_TIMEOUT_MILLISECONDS = 1000;
    static constexpr float REQUEST_TIMEOUT_SEC = 30;
    static constexpr std::string_view PREFS_LAST_ONLINE_TIME_KEY = "zemtar_modules_last_online_time";
    static constexpr std::string_view PREFS_IS_LAST_ONLINE_TIME_SET_KEY = "zemtar_modules_is_last_online_time_net_set";

    explicit OfflineManager(OfflineManagerSettings settings = {},
                            platform::Preferences& prefs = platform::Preferences::Instance());
    OfflineManager(const OfflineManager&) = delete;
    OfflineManager& operator=(const OfflineManager&) = delete;
    ~OfflineManager();

    // -1 gives DEFAULT_RETRY_TIMEOUT_MILLISECONDS. Returns at once; the network work runs on
    // the frame loop.
    void Init(int retryTimeoutMilliseconds);

    bool IsAnyOfflinePassedSecs() const;
    // How many absences were measured since the manager was made, those that came to zero or
    // less (and queued nothing) included.
    std::uint64_t MeasuredAbsencesCount() const;
    // The oldest amount away, or false and 0 when there is none. Every amount is above 0.
    bool TryPopOfflinePassedSecs(double& secs);
    // Device time corrected by the delta, while the delta was measured since the last pause.
    bool TryGetNetTime(double& netTime) const;

    void OnGamePause();
    void OnGameResume();

    // The stored flag; missing or unreadable reads as false.
    bool IsLastOnlineNetTimeSet() const;
    void SetIsLastOnlineNetTimeSet(bool value);
    // The stored time; missing or unreadable logs an error and reads as 0.
    double LastOnlineNetTime() const;
    void SetLastOnlineNetTime(double value);

    int RetryTimeoutMillisecs() const;
    const OfflineManagerSettings& Settings() const;

    // Unix seconds of the device clock, with its full fraction.
    static double GetLocalTime();
    // A network answer as Unix seconds: blanks around it, a sign, a decimal point and an
    // exponent allowed; no group separators. Only a positive finite number is a time.
    static std::optional<double> ParseNetTime(std::string_view text);

private:
    struct Core;

    static platform::Task<double> GetNetTimeAsync(std::shared_ptr<Core> core);
    static platform::Task<> RetrieveLocalToNetDeltaAsync(std::shared_ptr<Core> core);
    static platform::Task<> AddPassedSecsAsync(std::shared_ptr<Core> core, double lastNetTime,
                                               platform::MonotonicTime sentAt);
    // The stored time when the flag says there is one and it is a usable time.
    std::optional<double> StoredLastOnlineNetTime() const;
    void StartAddPassedSecs(double lastNetTime);

    std::shared_ptr<Core> _core;
    platform::Preferences& _prefs;
};

}  // namespace tapcast::modules

#pragma once
// The publisher SDK as this machine has it: a local stand-in that keeps what the game sends
// and answers what the game asks, so the game runs headless and a person can watch it.
//
// - Analytics events, user properties, attribution and mission events, and the other
//   recorded calls go as JSON lines (one object per line) to the events file in the data
//   folder, "sdk_events.jsonl" (`tail -f` shows the game talking); the last ones are also
//   kept in memory (Records) for tests.
// - Remote configuration: Setup starts a fetch that ends after a short delay of unscaled
//   frame time, whether or not the values file exists: it reads "remote_config.json" in the
//   data folder (one JSON object; string, number and boolean members are the keys' values)
//   and then tells the listener. Before that no key has a value.
// - The country answer (geo code) is a setting, given after its own delay.
// - Crash breadcrumbs are kept in a bounded ring.
// - The privacy dialog, the rate popup and the pause-music event are recorded calls that
//   tests drive; the dialog closes by itself on the next frame unless told not to.
// - URLs are checked (platform/sdk/WebUrl.h) and logged; a browser is started only when the
//   settings allow it, without a shell.
// Ads and billing are not here: the simulated ad network and store sit beside it.
//
// One stand-in is current for the process (a default one unless a test installs its own).
// Timed answers need a current frame host and come in its routines phase (the main thread).
// Main thread only, except AddBreadcrumb and Breadcrumbs.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/Files.h"
#include "platform/sdk/ISdkListener.h"
#include "platform/sdk/WebUrl.h"
#include "platform/tasks/CancellationToken.h"

namespace tapcast::platform {

struct SdkStandInSettings {
    static constexpr std::string_view EVENTS_FILE_NAME = "sdk_events.jsonl";
    static constexpr std::string_view REMOTE_VALUES_FILE_NAME = "remote_config.json";

    std::filesystem::path eventsFile;        // empty: the data folder's EVENTS_FILE_NAME
    std::filesystem::path remoteValuesFile;  // empty: the data folder's REMOTE_VALUES_FILE_NAME
    double remoteFetchDelaySeconds = 0.3;
    std::optional<bool> remoteFetchResult;   // the flag reported; empty: whether the file was read
    bool remoteFetchNeverEnds = false;
    std::string geoCode;                     // the country answer ("" and "NONE" are answers too)
    double geoCodeDelaySeconds = 0.3;
    bool geoCodeNeverAnswers = false;
    bool privacyShouldShow = false;
    bool privacyClosesByItself = true;       // false: a test closes it (ClosePrivacySettings)
    std::size_t breadcrumbCapacity = 200;
    std::size_t breadcrumbMaxBytes = 1024;   // a longer text is cut
    bool writeBreadcrumbsToFile = false;     // the log file already holds them
    bool openUrlsInBrowser = false;          // xdg-open, started without a shell
    std::size_t recordCapacity = 1000;
};

struct SdkRecord {
    std::string kind;  // "event", "user_properties", "attribution", "mission_started", ...
    std::string name;  // the event name, token, URL ... (empty when the kind has none)
    std::string line;  // the JSON line as written, without the line break
};

enum class ESdkUrlResult { Refused, Logged, Opened, OpenFailed };

class SdkStandIn {
public:
    // The analytics target the game's events go to.
    static constexpr int FIREBASE_TARGET = 4;

    explicit SdkStandIn(SdkStandInSettings settings = {});
    SdkStandIn(const SdkStandIn&) = delete;
    SdkStandIn& operator=(const SdkStandIn&) = delete;
    // Answers still pending are dropped.
    ~SdkStandIn();

    static SdkStandIn& Current();
    // nullptr puts the process default back. The installed stand-in must outlive its use.
    static void Install(SdkStandIn* standIn);
    static void SetListener(ISdkListener* listener);

    SdkStandInSettings& Settings() { return settings_; }
    const SdkStandInSettings& Settings() const { return settings_; }
    std::filesystem::path EventsFile() const;
    std::filesystem::path RemoteValuesFile() const;

    // Starts the remote fetch. False (and nothing happens) when already set up.
    bool Setup();
    bool IsSetup() const { return setup_; }

    // ---- analytics ----
    // `paramsJson` is one JSON object; other text is kept as a string member instead.
    // `typesJson`, when given, is the JSON array of the parameters' types (SdkParamTypesToJson),
    // written as "types".
    void LogEvent(std::string_view name, std::string_view paramsJson, int target, bool timed, bool internal,
                  std::string_view typesJson = {});
    void SetUserProperties(const std::vector<std::pair<std::string, std::string>>& properties);
    void LogAttribution(std::string_view token, std::string_view paramsJson, std::string_view typesJson = {});
    void LogMissionStarted(std::int32_t missionId, std::string_view paramsJson, std::string_view typesJson = {});
    void LogMissionComplete(std::string_view paramsJson, std::string_view typesJson = {});

    // ---- remote configuration ----
    std::optional<std::string> GetRemoteValue(std::string_view key) const;
    // As if a fetch had brought these values (no completion is raised).
    void SetRemoteValues(std::map<std::string, std::string, std::less<>> values);
    bool IsRemoteFetchCompleted() const { return fetchCompleted_; }
    // Values of a remote values file: text of string members as they are, numbers as
    // locale-free text, booleans as "true"/"false"; null members are left out. Nothing when
    // the text is not one JSON object (`error` says why).
    static std::optional<std::map<std::string, std::string, std::less<>>> ParseRemoteValues(
        std::string_view json, std::string* error = nullptr);

    // ---- country ----
    void RequestGeoCode(std::function<void(const std::string&)> callback);

    // ---- dialogs, links, crash report ----
    bool ShouldShowPrivacySettings() const { return settings_.privacyShouldShow; }
    void ShowPrivacySettings(std::function<void()> onClosed);
    // Closes the oldest open privacy dialog; false when none is open.
    bool ClosePrivacySettings();
    int PrivacyShownCount() const { return privacyShown_; }
    void ShowRatePopup();
    int RatePopupCount() const { return ratePopups_; }
    ESdkUrlResult OpenUrl(std::string_view url);
    // Thread-safe.
    void AddBreadcrumb(std::string_view text);
    std::vector<std::string> Breadcrumbs() const;

    // ---- music (ads pause it) ----
    void RaisePauseGameMusic(bool paused);

    std::vector<SdkRecord> Records() const;
    std::vector<SdkRecord> Records(std::string_view kind) const;
    void ClearRecords();

private:
    // `members` continues the JSON object after the common members (",..." or empty).
    void Record(std::string_view kind, std::string_view name, std::string_view members);
    void CompleteFetch();
    void RunAfter(double seconds, std::function<void()> call);

    SdkStandInSettings settings_;
    bool setup_ = false;
    bool fetchCompleted_ = false;
    std::map<std::string, std::string, std::less<>> remoteValues_;
    int privacyShown_ = 0;
    int ratePopups_ = 0;
    std::deque<std::function<void()>> privacyOpen_;

    mutable std::mutex recordsMutex_;
    std::deque<SdkRecord> records_;
    std::uint64_t sequence_ = 0;
    bool fileWarned_ = false;
    AppendingFile eventsOut_;  // under recordsMutex_

    mutable std::mutex breadcrumbsMutex_;
    std::vector<std::string> breadcrumbs_;  // a ring: the oldest entry at breadcrumbsHead_
    std::size_t breadcrumbsHead_ = 0;

    CancellationSource pending_;
};

}  // namespace tapcast::platform

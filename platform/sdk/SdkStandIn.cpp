/*
 * Plays the part of an SDK inside the process. Requests become JSON lines that Record appends to
 * the events file and keeps in a bounded list, while delayed answers go through RunAfter. Setup
 * starts the remote fetch, and CompleteFetch ends it by reading a local file and telling the
 * process-wide listener. Records and breadcrumbs have a mutex each; remoteValues_ and privacyOpen_
 * have none, so their use must stay on one thread.
 */
#include "platform/sdk/SdkStandIn.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/console/Console.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"
#include "platform/frame/FrameHost.h"
#include "platform/sdk/SdkParams.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Numbers.h"
#include "platform/time/CivilTime.h"
#include "platform/time/Clock.h"

// POSIX leaves this declaration to the program; SpawnBrowser passes it on so the child gets this
// process's environment.
extern char** environ;

namespace tapcast::platform {

namespace {

// Null means none is installed, and Current then falls back to the default one.
std::atomic<SdkStandIn*> installed{nullptr};
// Shared by all instances and not owned: whoever sets it must clear it before the listener dies.
std::atomic<ISdkListener*> listener{nullptr};

// Built on the first call; the language makes that initialization happen once even when threads
// race.
SdkStandIn& DefaultStandIn() {
    static SdkStandIn standIn;
    return standIn;
}

// All parameters are by value because the coroutine frame must keep them after RunAfter has
// returned; references could dangle during the wait.
Task<> AnswerAfter(double seconds, CancellationToken token, std::function<void()> answer) {
    co_await DelayUnscaled(seconds, token);
    answer();
}

std::string UtcText() {
    const CivilTime t = ToCivil(Clock::UtcNow());
    // Whole milliseconds, cut and not rounded: 987,654,321 ns is written as 987.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", t.year, t.month, t.day, t.hour, t.minute, t.second,
                       t.nanosecond / 1'000'000);
}

// A params text that is one JSON object goes in as it is; anything else as a string.
void AppendParams(std::string& out, std::string_view paramsJson) {
    // accept alone would also pass arrays and bare numbers, hence the look at the first character.
    // So [1] goes in as the string "[1]", and an empty text as an empty string.
    const auto first = paramsJson.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && paramsJson[first] == '{' && nlohmann::json::accept(paramsJson)) {
        out += ",\"params\":";
        out += paramsJson;
        return;
    }
    out += ",\"params_text\":";
    AppendJsonQuoted(out, paramsJson);
}

void AppendTypes(std::string& out, std::string_view typesJson) {
    // No types means no member at all, unlike empty params, which still leave a params_text.
    if (typesJson.empty()) return;
    if (!nlohmann::json::accept(typesJson)) {
        out += ",\"types_text\":";
        AppendJsonQuoted(out, typesJson);
        return;
    }
    out += ",\"types\":";
    out += typesJson;
}

// Cuts at most `maxBytes` without splitting a UTF-8 sequence.
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Steps back while the byte at the cut is a continuation byte (10xxxxxx). For the bytes 61 C3
    // A9 and a limit of 2, A9 moves the cut to 1, where C3 starts a sequence, so only 61 is kept.
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

bool SpawnBrowser(const std::string& url) {
    pid_t pid = 0;
    // argv needs writable char pointers, so both texts are held in local strings that outlive the
    // spawn call.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // Returns an error number instead of setting errno. Zero says that the program was started,
    // not that a page was shown.
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // Someone has to wait for the child or it stays a zombie; the detached thread does so without
    // blocking the caller.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace

SdkStandIn::SdkStandIn(SdkStandInSettings settings) : settings_(std::move(settings)) {}

SdkStandIn::~SdkStandIn() {
    // Waiting answers capture this, so they are cancelled before the members go away.
    pending_.Cancel();
    SdkStandIn* self = this;
    // Clears the slot only if it still holds this instance; one installed since then stays.
    installed.compare_exchange_strong(self, nullptr);
}

SdkStandIn& SdkStandIn::Current() {
    if (SdkStandIn* standIn = installed.load(std::memory_order_acquire)) return *standIn;
    return DefaultStandIn();
}

void SdkStandIn::Install(SdkStandIn* standIn) { installed.store(standIn, std::memory_order_release); }

void SdkStandIn::SetListener(ISdkListener* newListener) { listener.store(newListener, std::memory_order_release); }

std::filesystem::path SdkStandIn::EventsFile() const {
    return settings_.eventsFile.empty() ? DataDirectory() / SdkStandInSettings::EVENTS_FILE_NAME : settings_.eventsFile;
}

std::filesystem::path SdkStandIn::RemoteValuesFile() const {
    return settings_.remoteValuesFile.empty() ? DataDirectory() / SdkStandInSettings::REMOTE_VALUES_FILE_NAME
                                              : settings_.remoteValuesFile;
}

void SdkStandIn::RunAfter(double seconds, std::function<void()> call) {
    // The delay needs a frame host, so a missing one fails here, at the caller, with
    // std::logic_error.
    if (FrameHost::Current() == nullptr) throw std::logic_error("SdkStandIn: no frame host to answer on");
    AnswerAfter(seconds, pending_.Token(), std::move(call)).Forget();
}

bool SdkStandIn::Setup() {
    // A second call records nothing and starts no second fetch; false tells the caller so.
    if (setup_) return false;
    setup_ = true;
    Record("setup", {}, {});
    if (!settings_.remoteFetchNeverEnds) RunAfter(settings_.remoteFetchDelaySeconds, [this] { CompleteFetch(); });
    return true;
}

// `members` is raw JSON text, either empty or starting with a comma, since it lands right behind
// the kind. `kind` is not escaped and must be plain text. `name` goes into the memory record only;
// a caller that wants it in the line puts it in `members`.
void SdkStandIn::Record(std::string_view kind, std::string_view name, std::string_view members) {
    // Held over numbering, file append and list, so all three keep the same order.
    std::lock_guard lock(recordsMutex_);
    std::string line = fmt::format("{{\"seq\":{},\"time\":\"{}\",\"kind\":\"{}\"", ++sequence_, UtcText(), kind);
    line += members;
    line += '}';

    const std::filesystem::path file = EventsFile();
    // The newline goes out in the same append as the record, then is taken off again so the line
    // in memory has none.
    line += '\n';
    const bool written = eventsOut_.Append(file, line);
    line.pop_back();
    // Warns on the first failure only; later records still try the file.
    if (!written && !fileWarned_) {
        fileWarned_ = true;
        Console::LogWarning(fmt::format("SdkStandIn: cannot append to {}; records stay in memory only", file.string()));
    }

    // The trim follows the push, so with a capacity of 3 the fourth record drops the first, and a
    // capacity of 0 keeps none. Lines in the file are not trimmed.
    records_.push_back({std::string(kind), std::string(name), std::move(line)});
    while (records_.size() > settings_.recordCapacity) records_.pop_front();
}

void SdkStandIn::LogEvent(std::string_view name, std::string_view paramsJson, int target, bool timed, bool internal,
                          std::string_view typesJson) {
    std::string members = ",\"name\":";
    AppendJsonQuoted(members, name);
    members += fmt::format(",\"target\":{},\"timed\":{},\"internal\":{}", target, timed, internal);
    AppendParams(members, paramsJson);
    AppendTypes(members, typesJson);
    Record("event", name, members);
}

void SdkStandIn::SetUserProperties(const std::vector<std::pair<std::string, std::string>>& properties) {
    std::string members = ",\"properties\":{";
    bool first = true;
    // The order of the list is kept, and a key given twice is written twice.
    for (const auto& [key, value] : properties) {
        if (!first) members += ',';
        first = false;
        AppendJsonQuoted(members, key);
        members += ':';
        AppendJsonQuoted(members, value);
    }
    members += '}';
    Record("user_properties", {}, members);
}

void SdkStandIn::LogAttribution(std::string_view token, std::string_view paramsJson, std::string_view typesJson) {
    std::string members = ",\"token\":";
    AppendJsonQuoted(members, token);
    AppendParams(members, paramsJson);
    AppendTypes(members, typesJson);
    // The token also serves as the record's name.
    Record("attribution", token, members);
}

void SdkStandIn::LogMissionStarted(std::int32_t missionId, std::string_view paramsJson, std::string_view typesJson) {
    std::string members = fmt::format(",\"mission\":{}", missionId);
    AppendParams(members, paramsJson);
    AppendTypes(members, typesJson);
    Record("mission_started", {}, members);
}

void SdkStandIn::LogMissionComplete(std::string_view paramsJson, std::string_view typesJson) {
    std::string members;
    AppendParams(members, paramsJson);
    AppendTypes(members, typesJson);
    Record("mission_complete", {}, members);
}

std::optional<std::string> SdkStandIn::GetRemoteValue(std::string_view key) const {
    // The map's std::less<> lets find take the string_view without building a string.
    const auto it = remoteValues_.find(key);
    if (it == remoteValues_.end()) return std::nullopt;
    return it->second;
}

void SdkStandIn::SetRemoteValues(std::map<std::string, std::string, std::less<>> values) {
    remoteValues_ = std::move(values);
}

// Flattens one JSON object to texts: {"a":true,"b":null,"c":[1,2]} gives a = "true" and c =
// "[1,2]", with no entry for b. On failure the result is empty and `error`, which may be null,
// gets the reason.
std::optional<std::map<std::string, std::string, std::less<>>> SdkStandIn::ParseRemoteValues(std::string_view json,
                                                                                               std::string* error) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    if (!root.is_object()) {
        if (error) *error = "the text is not one JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : root.items()) {
        switch (value.type()) {
            case nlohmann::json::value_t::null: break;
            case nlohmann::json::value_t::string: values[key] = value.get<std::string>(); break;
            case nlohmann::json::value_t::boolean: values[key] = value.get<bool>() ? "true" : "false"; break;
            case nlohmann::json::value_t::number_integer: values[key] = Numbers::ToString(value.get<std::int64_t>()); break;
            // The parser stores non-negative integers as unsigned, so values above the signed
            // 64-bit maximum keep their digits; negative ones take the case above.
            case nlohmann::json::value_t::number_unsigned: values[key] = fmt::format("{}", value.get<std::uint64_t>()); break;
            case nlohmann::json::value_t::number_float: values[key] = Numbers::ToString(value.get<double>()); break;
            default: values[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); break;
        }
    }
    return values;
}

void SdkStandIn::CompleteFetch() {
    const std::filesystem::path file = RemoteValuesFile();
    bool read = false;
    std::map<std::string, std::string, std::less<>> values;
    // A missing file is no cause for a warning: the values become empty and `read` stays false. A
    // file that cannot be read or parsed does warn.
    if (FileExists(file)) {
        std::string error;
        if (const auto text = ReadAllText(file, &error)) {
            if (auto parsed = ParseRemoteValues(*text, &error)) {
                values = std::move(*parsed);
                read = true;
            }
        }
        if (!read) Console::LogWarning(fmt::format("SdkStandIn: remote values file {} not used: {}", file.string(), error));
    }
    // Replaces the whole map, including values from SetRemoteValues, and does so before the
    // listener is called, so it can read the new ones.
    remoteValues_ = std::move(values);
    fetchCompleted_ = true;
    // The setting overrides only the reported result; the values are still those that were read.
    const bool success = settings_.remoteFetchResult.value_or(read);
    Record("remote_fetch", {}, fmt::format(",\"success\":{},\"values\":{}", success, remoteValues_.size()));
    if (ISdkListener* l = listener.load(std::memory_order_acquire)) l->OnRemoteFetchCompleted(success);
}

void SdkStandIn::RequestGeoCode(std::function<void(const std::string&)> callback) {
    Record("geo_code_asked", {}, {});
    if (settings_.geoCodeNeverAnswers) return;
    RunAfter(settings_.geoCodeDelaySeconds, [this, callback = std::move(callback)] {
        // Read when the delay ends, not when asked, and copied so the callback's reference holds
        // even if the setting changes during the call.
        const std::string answer = settings_.geoCode;
        Record("geo_code", answer, ",\"answer\":" + JsonQuoted(answer));
        if (callback) callback(answer);
    });
}

void SdkStandIn::ShowPrivacySettings(std::function<void()> onClosed) {
    ++privacyShown_;
    // Several may be open at once; each close takes the oldest.
    privacyOpen_.push_back(std::move(onClosed));
    Record("privacy_shown", {}, {});
    if (settings_.privacyClosesByItself) RunAfter(0, [this] { ClosePrivacySettings(); });
}

bool SdkStandIn::ClosePrivacySettings() {
    if (privacyOpen_.empty()) return false;
    // Taken out of the queue before it is called, so onClosed may itself show or close the
    // settings without meeting this entry again.
    std::function<void()> onClosed = std::move(privacyOpen_.front());
    privacyOpen_.pop_front();
    Record("privacy_closed", {}, {});
    if (onClosed) onClosed();
    return true;
}

void SdkStandIn::ShowRatePopup() {
    ++ratePopups_;
    Record("rate_popup", {}, {});
}

ESdkUrlResult SdkStandIn::OpenUrl(std::string_view url) {
    const EWebUrlVerdict verdict = CheckWebUrl(url);
    if (verdict != EWebUrlVerdict::Ok) {
        // A refused address never reaches the browser, and its text is cut to 256 bytes to bound
        // the record.
        Record("open_url_refused", {}, fmt::format(",\"reason\":\"{}\",\"url\":{}", WebUrlVerdictName(verdict),
                                                   JsonQuoted(CutUtf8(url, 256))));
        return ESdkUrlResult::Refused;
    }
    // Stays Logged when the browser setting is off: the address is then only recorded.
    ESdkUrlResult result = ESdkUrlResult::Logged;
    if (settings_.openUrlsInBrowser) result = SpawnBrowser(std::string(url)) ? ESdkUrlResult::Opened : ESdkUrlResult::OpenFailed;
    const std::string_view how = result == ESdkUrlResult::Opened ? "opened" : result == ESdkUrlResult::OpenFailed ? "open_failed" : "logged";
    Record("open_url", url, fmt::format(",\"url\":{},\"result\":\"{}\"", JsonQuoted(url), how));
    return result;
}

// Keeps the newest texts in a ring whose head is the oldest slot once full. With capacity 3,
// adding a, b, c, d leaves the slots d, b, c and head 1, read back as b, c, d.
void SdkStandIn::AddBreadcrumb(std::string_view text) {
    const std::string_view kept = CutUtf8(text, settings_.breadcrumbMaxBytes);
    {
        std::lock_guard lock(breadcrumbsMutex_);
        const std::size_t capacity = settings_.breadcrumbCapacity;
        if (capacity == 0) {
            breadcrumbs_.clear();
            breadcrumbsHead_ = 0;
        } else if (breadcrumbs_.size() < capacity) {
            // Still filling, or the capacity grew: the oldest entry moves to the front first.
            std::rotate(breadcrumbs_.begin(), breadcrumbs_.begin() + static_cast<std::ptrdiff_t>(breadcrumbsHead_),
                        breadcrumbs_.end());
            // Index 0 is now the oldest, so appending puts the new text behind the newest.
            breadcrumbsHead_ = 0;
            breadcrumbs_.emplace_back(kept);
        } else {
            if (breadcrumbs_.size() > capacity) {
                // The capacity shrank: keep the newest entries.
                std::rotate(breadcrumbs_.begin(), breadcrumbs_.begin() + static_cast<std::ptrdiff_t>(breadcrumbsHead_),
                            breadcrumbs_.end());
                // With b, c, d in order and a new capacity of 2, b is erased; the new text then
                // overwrites c, leaving d as the oldest.
                breadcrumbs_.erase(breadcrumbs_.begin(),
                                   breadcrumbs_.begin() + static_cast<std::ptrdiff_t>(breadcrumbs_.size() - capacity));
                breadcrumbsHead_ = 0;
            }
            // Full: the oldest entry's text is overwritten in place, keeping its buffer.
            breadcrumbs_[breadcrumbsHead_].assign(kept);
            breadcrumbsHead_ = (breadcrumbsHead_ + 1) % capacity;
        }
    }
    // Done after the lock is released, so file writing does not hold up other users of the
    // breadcrumbs.
    if (settings_.writeBreadcrumbsToFile) Record("breadcrumb", {}, ",\"text\":" + JsonQuoted(kept));
}

std::vector<std::string> SdkStandIn::Breadcrumbs() const {
    std::lock_guard lock(breadcrumbsMutex_);
    std::vector<std::string> inOrder;
    inOrder.reserve(breadcrumbs_.size());
    // An empty ring never enters the loop, so the modulo cannot divide by zero.
    for (std::size_t i = 0; i < breadcrumbs_.size(); ++i)
        inOrder.push_back(breadcrumbs_[(breadcrumbsHead_ + i) % breadcrumbs_.size()]);
    return inOrder;
}

void SdkStandIn::RaisePauseGameMusic(bool paused) {
    // Recorded even when no listener is set.
    Record("pause_music", {}, fmt::format(",\"paused\":{}", paused));
    if (ISdkListener* l = listener.load(std::memory_order_acquire)) l->OnPauseGameMusic(paused);
}

std::vector<SdkRecord> SdkStandIn::Records() const {
    std::lock_guard lock(recordsMutex_);
    // A copy made under the lock, so the caller can walk it while new records arrive.
    return {records_.begin(), records_.end()};
}

std::vector<SdkRecord> SdkStandIn::Records(std::string_view kind) const {
    std::lock_guard lock(recordsMutex_);
    std::vector<SdkRecord> out;
    for (const SdkRecord& r : records_)
        if (r.kind == kind) out.push_back(r);
    return out;
}

void SdkStandIn::ClearRecords() {
    std::lock_guard lock(recordsMutex_);
    // Empties the memory list only: the file stays, and sequence_ goes on counting from where it
    // was.
    records_.clear();
}

}  // namespace tapcast::platform

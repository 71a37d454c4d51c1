/*
 * Keeps notification channels, scheduled notifications and the permission state in memory and
 * mirrors them to one JSON file. The first call that needs this state loads it through
 * EnsureLoaded, and changes to it rewrite the whole file through WriteThrough. Initialize must
 * run, and the channel must exist, before SendNotification accepts anything. Permission requests
 * get a scripted answer, which takes effect when the status is read at or after its due frame.
 * Loading and settling happen inside const methods, so reading can change the state and write the
 * file.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/console/Console.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"
#include "platform/frame/FrameHost.h"
#include "platform/text/Numbers.h"
#include "platform/time/CivilTime.h"

namespace tapcast::platform {

namespace {

using Json = nlohmann::json;

// Maps enum values to the names used in the file, in both directions, by linear search. Of gives
// an empty view for a value without a row, and Parse accepts exact, case-sensitive matches only.
template <class E, std::size_t N>
struct Names {
    std::array<std::pair<E, std::string_view>, N> entries;

    std::string_view Of(E value) const {
        for (const auto& [e, name] : entries)
            if (e == value) return name;
        return {};
    }
    std::optional<E> Parse(std::string_view name) const {
        for (const auto& [e, n] : entries)
            if (n == name) return e;
        return std::nullopt;
    }
};

// These names are stored in the file, so renaming one makes existing files unreadable to
// EnsureLoaded. A new enumerator needs a row here and a larger count.
constexpr Names<NotificationPermissionStatus, 6> kPermissionNames{{{
    {NotificationPermissionStatus::NotRequested, "NotRequested"},
    {NotificationPermissionStatus::Allowed, "Allowed"},
    {NotificationPermissionStatus::Denied, "Denied"},
    {NotificationPermissionStatus::DeniedDontAskAgain, "DeniedDontAskAgain"},
    {NotificationPermissionStatus::RequestPending, "RequestPending"},
    {NotificationPermissionStatus::NotificationsBlocked, "NotificationsBlocked"},
}}};

constexpr Names<NotificationImportance, 5> kImportanceNames{{{
    {NotificationImportance::None, "None"},
    {NotificationImportance::Min, "Min"},
    {NotificationImportance::Low, "Low"},
    {NotificationImportance::Default, "Default"},
    {NotificationImportance::High, "High"},
}}};

constexpr Names<LockScreenVisibility, 3> kVisibilityNames{{{
    {LockScreenVisibility::Secret, "Secret"},
    {LockScreenVisibility::Private, "Private"},
    {LockScreenVisibility::Public, "Public"},
}}};

constexpr Names<NotificationStyle, 2> kStyleNames{{{
    {NotificationStyle::None, "None"},
    {NotificationStyle::BigText, "BigText"},
}}};

// No fire time was set: the epoch of the local clock or anything before it.
bool IsValidFireTime(LocalTime time) { return time.time_since_epoch() > LocalTime::duration::zero(); }

// "2025-01-01T20:10:00.000": device-local, to the millisecond.
std::string TimeText(LocalTime time) {
    // Whole division drops everything below a millisecond: 123'999'999 ns is written as "123". A
    // time read back can therefore be slightly earlier than the one scheduled.
    const CivilTime c = ToCivil(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", c.year, c.month, c.day, c.hour, c.minute,
                       c.second, c.nanosecond / 1'000'000);
}

std::optional<LocalTime> ParseTime(std::string_view text) {
    // Fixed positions of "yyyy-MM-ddTHH:mm:ss.fff".
    if (text.size() != 23 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.')
        return std::nullopt;
    // Reads a fixed-width number and insists that all of it is consumed: a month written "1-"
    // stops after one character and is rejected.
    const auto field = [&](std::size_t at, std::size_t len) -> std::optional<int> {
        int value = 0;
        const char* first = text.data() + at;
        const auto [end, ec] = std::from_chars(first, first + len, value);
        if (ec != std::errc{} || end != first + len) return std::nullopt;
        return value;
    };
    const auto year = field(0, 4), month = field(5, 2), day = field(8, 2), hour = field(11, 2),
               minute = field(14, 2), second = field(17, 2), millis = field(20, 3);
    if (!year || !month || !day || !hour || !minute || !second || !millis) return std::nullopt;
    CivilTime c;
    c.year = *year;
    c.month = *month;
    c.day = *day;
    c.hour = *hour;
    c.minute = *minute;
    c.second = *second;
    // Undoes the division in TimeText: "123" becomes 123'000'000 ns.
    c.nanosecond = static_cast<std::int64_t>(*millis) * 1'000'000;
    if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 || c.hour > 23 || c.minute > 59 || c.second > 59)
        return std::nullopt;
    return LocalFromCivil(c);
}

// A float as the shortest decimal that reads back as it, so 0.65f is written 0.65.
double Plain(float value) { return Numbers::Parse<double>(Numbers::ToString(value)).value_or(value); }

// Without a frame host the frame counts as 0, so a request with a delay of 0 can still be settled,
// while one with a longer delay waits until a host reaches its frame.
std::int64_t CurrentFrame() {
    const FrameHost* host = FrameHost::Current();
    return host != nullptr ? static_cast<std::int64_t>(host->FrameCount()) : 0;
}

Json ChannelJson(const NotificationChannel& c) {
    // A list of pairs that each start with a string becomes a JSON object. ParseChannel requires
    // every one of these keys, so add or rename a field in both places.
    return {{"id", c.Id},
            {"name", c.Name},
            {"description", c.Description},
            {"group", c.Group},
            {"importance", kImportanceNames.Of(c.Importance)},
            {"canBypassDnd", c.CanBypassDnd},
            {"canShowBadge", c.CanShowBadge},
            {"enableLights", c.EnableLights},
            {"enableVibration", c.EnableVibration},
            {"lockScreenVisibility", kVisibilityNames.Of(c.Visibility)}};
}

Json NotificationJson(const ScheduledNotification& s) {
    const PlatformNotification& n = s.Notification;
    // Stays null when no colour is set, which ParseNotification reads back as no colour. Otherwise
    // the four components are written in their stored order.
    Json color = nullptr;
    if (n.Color) color = Json::array({Plain((*n.Color)[0]), Plain((*n.Color)[1]), Plain((*n.Color)[2]), Plain((*n.Color)[3])});
    // The counterpart of ParseNotification, which needs each key to be present; the optional
    // colour and repeat interval are written as null rather than left out.
    return {{"id", s.Id},
            {"channel", s.ChannelId},
            {"fireTime", TimeText(n.FireTime)},
            {"title", n.Title},
            {"text", n.Text},
            {"smallIcon", n.SmallIcon},
            {"largeIcon", n.LargeIcon},
            {"style", kStyleNames.Of(n.Style)},
            {"autoCancel", n.ShouldAutoCancel},
            {"intentData", n.IntentData},
            {"color", color},
            {"repeatIntervalSecs", n.RepeatInterval ? Json(n.RepeatInterval->count()) : Json(nullptr)},
            {"group", n.Group},
            {"number", n.Number},
            {"showTimestamp", n.ShowTimestamp}};
}

// Throws nlohmann's exceptions (or std::invalid_argument) for anything malformed.
NotificationChannel ParseChannel(const Json& j) {
    NotificationChannel c;
    c.Id = j.at("id").get<std::string>();
    c.Name = j.at("name").get<std::string>();
    c.Description = j.at("description").get<std::string>();
    c.Group = j.at("group").get<std::string>();
    const auto importance = kImportanceNames.Parse(j.at("importance").get<std::string>());
    const auto visibility = kVisibilityNames.Parse(j.at("lockScreenVisibility").get<std::string>());
    // Parse reports an unknown name with an empty optional, so it is turned into an exception here
    // to join the library's own errors in EnsureLoaded's single handler.
    if (!importance || !visibility) throw std::invalid_argument("channel enum");
    c.Importance = *importance;
    c.Visibility = *visibility;
    c.CanBypassDnd = j.at("canBypassDnd").get<bool>();
    c.CanShowBadge = j.at("canShowBadge").get<bool>();
    c.EnableLights = j.at("enableLights").get<bool>();
    c.EnableVibration = j.at("enableVibration").get<bool>();
    return c;
}

// Throws on a missing key, a wrong type or an unknown name. One bad notification therefore rejects
// the whole file, not just itself.
ScheduledNotification ParseNotification(const Json& j) {
    ScheduledNotification s;
    s.Id = j.at("id").get<int>();
    s.ChannelId = j.at("channel").get<std::string>();
    PlatformNotification& n = s.Notification;
    const auto fireTime = ParseTime(j.at("fireTime").get<std::string>());
    const auto style = kStyleNames.Parse(j.at("style").get<std::string>());
    // Both optionals are checked before either is dereferenced below.
    if (!fireTime || !style) throw std::invalid_argument("notification field");
    n.FireTime = *fireTime;
    n.Style = *style;
    n.Title = j.at("title").get<std::string>();
    n.Text = j.at("text").get<std::string>();
    n.SmallIcon = j.at("smallIcon").get<std::string>();
    n.LargeIcon = j.at("largeIcon").get<std::string>();
    n.ShouldAutoCancel = j.at("autoCancel").get<bool>();
    n.IntentData = j.at("intentData").get<std::string>();
    // The key itself is required; only its value may be null. The same holds for the repeat
    // interval.
    if (const Json& color = j.at("color"); !color.is_null()) n.Color = color.get<NotificationColor>();
    if (const Json& repeat = j.at("repeatIntervalSecs"); !repeat.is_null())
        n.RepeatInterval = std::chrono::seconds(repeat.get<std::int64_t>());
    n.Group = j.at("group").get<std::string>();
    n.Number = j.at("number").get<int>();
    n.ShowTimestamp = j.at("showTimestamp").get<bool>();
    return s;
}

}  // namespace

std::string_view NotificationPermissionStatusName(NotificationPermissionStatus status) {
    return kPermissionNames.Of(status);
}

// Asks the service on each call instead of keeping a result, so polling this is enough to see a
// pending request settle. The service must outlive the request object.
NotificationPermissionStatus NotificationPermissionRequest::Status() const { return _service->PermissionStatus(); }

// Only stores the path; the file is read on first use.
LocalNotifications::LocalNotifications(std::filesystem::path file) : _file(std::move(file)) {}

// Created on the first call, which is when the data directory is looked up; later calls return the
// same object.
LocalNotifications& LocalNotifications::Instance() {
    static LocalNotifications instance(DataDirectory() / FILE_NAME);
    return instance;
}

// Opens the gate that SendNotification checks. The flag is not saved, so this is needed in each
// run, even when the file already holds channels.
void LocalNotifications::Initialize() {
    EnsureLoaded();
    _isInitialized = true;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    EnsureLoaded();
    // A known id is overwritten in place, so channels keep their order and ids stay unique when
    // the same channel is registered at every start.
    const auto it = std::ranges::find(_channels, channel.Id, &NotificationChannel::Id);
    if (it != _channels.end())
        *it = channel;
    else
        _channels.push_back(channel);
    WriteThrough();
}

// Returns a copy, so the result stays usable after later registrations.
std::optional<NotificationChannel> LocalNotifications::GetChannel(std::string_view id) const {
    EnsureLoaded();
    const auto it = std::ranges::find(_channels, id, &NotificationChannel::Id);
    if (it == _channels.end()) return std::nullopt;
    return *it;
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() const {
    EnsureLoaded();
    return _channels;
}

// Answers the new id, or -1 after logging why nothing was scheduled. Only the first failing check
// is reported, in the order service, channel, fire time; a refusal uses up no id and writes
// nothing.
int LocalNotifications::SendNotification(const PlatformNotification& notification, std::string_view channelId) {
    EnsureLoaded();
    const char* refusal = nullptr;
    if (!_isInitialized)
        refusal = "the service is not initialised";
    else if (!GetChannel(channelId))
        refusal = "no such channel";
    else if (!IsValidFireTime(notification.FireTime))
        refusal = "no valid fire time";
    if (refusal != nullptr) {
        Console::LogError(
            fmt::format("Notification '{}' on channel '{}' not scheduled: {}", notification.IntentData, channelId, refusal));
        return -1;
    }
    // The counter is saved with the list and is not reset by CancelAllNotifications, so ids from a
    // loaded file are followed by fresh ones: with a saved nextId of 8, the next notification gets
    // 8 and 9 is stored.
    const int id = _nextId++;
    _notifications.push_back({id, std::string(channelId), notification});
    WriteThrough();
    return id;
}

void LocalNotifications::CancelAllNotifications() {
    EnsureLoaded();
    // Counts calls, not removals, so it rises even when the list is empty; the file is then left
    // alone.
    ++_cancelAllCount;
    if (_notifications.empty()) return;
    _notifications.clear();
    WriteThrough();
}

const std::vector<ScheduledNotification>& LocalNotifications::Notifications() const {
    EnsureLoaded();
    return _notifications;
}

// Filters by fire time and removes nothing, so a notification stays in the result for any later
// time until it is cancelled. A fire time equal to now counts as shown. The repeat interval plays
// no part, and the order is that of scheduling.
std::vector<ScheduledNotification> LocalNotifications::Shown(LocalTime now) const {
    EnsureLoaded();
    std::vector<ScheduledNotification> shown;
    for (const auto& n : _notifications)
        if (n.Notification.FireTime <= now) shown.push_back(n);
    return shown;
}

// Held in memory only; Encode does not write it.
void LocalNotifications::SetOpenedByNotification(std::string intentData) { _openedBy = std::move(intentData); }

// Settles a due request as a side effect, since nothing else applies the answer. A request made at
// frame 120 with a delay of 30 is due at 150: a read at 149 still says pending, the first read
// from 150 on stores the answer and saves it.
NotificationPermissionStatus LocalNotifications::PermissionStatus() const {
    EnsureLoaded();
    // A due frame of -1 marks a request that is never answered by itself.
    if (_pendingDueFrame && *_pendingDueFrame >= 0 && CurrentFrame() >= *_pendingDueFrame) {
        _pendingDueFrame.reset();
        _permission = _pendingAnswer;
        WriteThrough();
    }
    return _permission;
}

NotificationPermissionRequest LocalNotifications::RequestPermission() {
    ++_permissionRequestCount;
    // Read through PermissionStatus, not the field, so that the file is loaded and an overdue
    // answer is applied before deciding whether to ask again.
    const NotificationPermissionStatus status = PermissionStatus();
    const bool isFinal = status == NotificationPermissionStatus::Allowed ||
                         status == NotificationPermissionStatus::DeniedDontAskAgain ||
                         status == NotificationPermissionStatus::NotificationsBlocked;
    // NotRequested and Denied start a new request. A final status is kept, and a pending request
    // keeps its original answer and due frame.
    if (!isFinal && status != NotificationPermissionStatus::RequestPending) {
        _permission = NotificationPermissionStatus::RequestPending;
        // Copied now, so a later SetPermissionAnswer affects the next request and not this one.
        _pendingAnswer = _scriptedAnswer;
        _pendingDueFrame = _scriptedAfterFrames < 0 ? -1 : CurrentFrame() + _scriptedAfterFrames;
        WriteThrough();
    }
    return NotificationPermissionRequest(*this);
}

// Sets the script for requests still to come. A delay of 0 lets the next status read give the
// answer; a negative one leaves the request pending until SetPermissionStatus overrides it.
void LocalNotifications::SetPermissionAnswer(NotificationPermissionStatus answer, int afterFrames) {
    _scriptedAnswer = answer;
    _scriptedAfterFrames = afterFrames;
}

void LocalNotifications::SetPermissionStatus(NotificationPermissionStatus status) {
    // Loading must come first, or a later load would overwrite the status set here.
    EnsureLoaded();
    // Drops a waiting answer, which would otherwise replace this status when its frame came.
    _pendingDueFrame.reset();
    _permission = status;
    WriteThrough();
}

void LocalNotifications::EnsureLoaded() const {
    if (_loaded) return;
    // Set before reading, so a failed load is not tried again on each call; the service then goes
    // on with its initial values.
    _loaded = true;
    if (!FileExists(_file)) return;

    std::string error;
    const auto text = ReadAllText(_file, &error);
    if (text) {
        try {
            const Json root = Json::parse(*text);
            // Parsed into locals and moved to the members only once all of it is valid, so an
            // error halfway through does not leave a mix of file content and defaults.
            std::vector<NotificationChannel> channels;
            for (const Json& c : root.at("channels")) channels.push_back(ParseChannel(c));
            std::vector<ScheduledNotification> notifications;
            for (const Json& n : root.at("notifications")) notifications.push_back(ParseNotification(n));
            const auto permission = kPermissionNames.Parse(root.at("permission").get<std::string>());
            const int nextId = root.at("nextId").get<int>();
            if (!permission) throw std::invalid_argument("permission");
            _channels = std::move(channels);
            _notifications = std::move(notifications);
            _nextId = nextId;
            // A request the player had not answered when the app ended is asked again.
            _permission = *permission == NotificationPermissionStatus::RequestPending
                              ? NotificationPermissionStatus::NotRequested
                              : *permission;
            return;
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    // Reached when the file cannot be read or parsed. It is renamed first because the next
    // WriteThrough would put a new file in its place.
    const auto moved = MoveAside(_file, ".corrupt-" + CompactUtcStamp(std::chrono::system_clock::now()));
    Console::LogError(fmt::format("Notifications '{}' unreadable ({}); starting empty; {}", _file.string(), error,
                                  moved ? "moved to '" + moved->string() + "'" : std::string("could not be moved aside")));
}

// Takes the whole state each time, so the result does not depend on what the file held before. A
// pending permission is written as such and turned back into NotRequested on load.
std::string LocalNotifications::Encode() const {
    Json channels = Json::array();
    for (const auto& c : _channels) channels.push_back(ChannelJson(c));
    Json notifications = Json::array();
    for (const auto& n : _notifications) notifications.push_back(NotificationJson(n));
    const Json root = {{"permission", kPermissionNames.Of(_permission)},
                       {"nextId", _nextId},
                       {"channels", std::move(channels)},
                       {"notifications", std::move(notifications)}};
    return root.dump(2) + "\n";
}

// Failures are logged and not passed on: the caller's change stands in memory, and the next change
// tries to write the full state again.
void LocalNotifications::WriteThrough() const {
    // A bare file name has no parent folder, so there is nothing to create.
    if (const auto folder = _file.parent_path(); !folder.empty()) {
        if (const auto made = CreateDirectories(folder); !made) {
            Console::LogError(fmt::format("Notifications '{}' not written: {}", _file.string(), made.error));
            return;
        }
    }
    if (const auto written = WriteFileAtomic(_file, Encode()); !written)
        Console::LogError(fmt::format("Notifications '{}' not written: {}", _file.string(), written.error));
}

}  // namespace tapcast::platform

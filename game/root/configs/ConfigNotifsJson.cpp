/*
 * Turns the notification JSON into a ConfigNotifs, throwing at the first bad member.
 * ConfigNotifsFromJson reads the scalars, then passes each element of "Notifications" to Kind,
 * which picks the concrete class by its "Kind" string and uses Text for localized members. The
 * finished object is validated as a whole before it is returned, so a caller never gets a
 * half-read config.
 */
#include "game/root/configs/ConfigNotifsJson.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/root/notifications/ConfigNotificationAdMultiRv.h"
#include "game/root/notifications/ConfigNotificationAreaRelocate.h"
#include "game/root/notifications/ConfigNotificationOfflineIncome.h"
#include "game/root/notifications/ConfigNotificationStatic.h"
#include "game/root/notifications/ConfigNotificationStuffUpgrade.h"
#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::root {

namespace {

using features::ConfigNotificationBase;
using shell::ConfigJsonReader;

// Accepts both forms of a text. A plain string "abc" sets Entry to "abc" and leaves Table at its
// default; an object must have "Entry" and may override Table.
LocalizedText Text(const ConfigJsonReader& r, const char* name) {
    const nlohmann::json& value = r.Member(name);
    LocalizedText text;
    if (value.is_string()) {
        text.Entry = value.get<std::string>();
    } else if (value.is_object()) {
        const ConfigJsonReader inner = r.Object(name);
        if (inner.Has("Table")) text.Table = inner.String("Table");
        text.Entry = inner.String("Entry");
    } else {
        r.Fail(name, "a key or {\"Table\", \"Entry\"} is expected");
    }
    // Checked after both branches, so "" and {"Entry": ""} are refused alike.
    if (text.Entry.empty()) r.Fail(name, "an empty key");
    return text;
}

// The shared fields are read first, then the kind's own members. Names are compared exactly, so
// "static" is not "Static" and ends in the failure at the bottom. A new kind needs its branch
// here.
std::shared_ptr<const ConfigNotificationBase> Kind(const ConfigJsonReader& item) {
    ConfigNotificationBase::Common common;
    common.Id = item.String("Id");
    // Absent "IsEnabled" and "Priority" fall back to enabled and the lowest priority, while a
    // present member of the wrong type goes to the reader and is not replaced by the default.
    common.IsEnabled = item.Has("IsEnabled") ? item.Bool("IsEnabled") : true;
    common.Priority = item.Has("Priority") ? item.Int("Priority") : ConfigNotificationBase::MinPriority;
    const std::string& kind = item.String("Kind");
    // Moving `common` in the same call that reads `item` is fine: the move happens inside the
    // constructor, after the arguments are evaluated, and each branch returns, so it is moved at
    // most once.
    if (kind == "Static")
        return std::make_shared<features::ConfigNotificationStatic>(std::move(common), item.Int("Hours"),
                                                                    Text(item, "NotificationText"));
    if (kind == "OfflineIncome")
        return std::make_shared<features::ConfigNotificationOfflineIncome>(std::move(common), item.Int("Hours"),
                                                                           item.String("NotificationTextFormat"));
    if (kind == "AreaRelocate")
        return std::make_shared<features::ConfigNotificationAreaRelocate>(std::move(common),
                                                                          Text(item, "NotificationText"));
    if (kind == "StuffUpgrade")
        return std::make_shared<features::ConfigNotificationStuffUpgrade>(
            std::move(common), Text(item, "NotificationText"), item.String("StuffLocalizationStringFormat"));
    if (kind == "AdAvailable")
        return std::make_shared<features::ConfigNotificationAdAvailable>(std::move(common),
                                                                         Text(item, "NotificationText"));
    if (kind == "AdRefreshed")
        return std::make_shared<features::ConfigNotificationAdRefreshed>(std::move(common),
                                                                         Text(item, "NotificationText"));
    // The function has no value to return past this point, so it relies on Fail throwing.
    item.Fail("Kind", fmt::format("unknown kind \"{}\"", kind));
}

}  // namespace

std::shared_ptr<features::ConfigNotifs> ConfigNotifsFromJson(const nlohmann::json& json, std::string_view file) {
    // Tested before the reader is built, so an array or a number at the top level gives a message
    // with the file's name.
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: an object is expected", file));
    const ConfigJsonReader r(json, file);
    auto config = std::make_shared<features::ConfigNotifs>();
    config->SecsBeforeGiftWithRequest = r.Float("SecsBeforeGiftWithRequest");
    config->SecsAfterGiftWithRequest = r.Float("SecsAfterGiftWithRequest");
    config->HourMin = r.Int("HourMin");
    config->HourMax = r.Int("HourMax");
    config->NotificationsInterval = r.Int("NotificationsInterval");
    config->MinimalAllowedScheduleTime = r.Int("MinimalAllowedScheduleTime");
    const nlohmann::json& list = r.Array("Notifications");
    // Array order is kept in the config. Each element is wrapped in its own reader because Kind
    // needs typed access and failure messages for that element.
    for (std::size_t i = 0; i < list.size(); ++i) config->Notifications.push_back(Kind(r.Entry("Notifications", i)));
    // The first word of the fault is taken as the member's name: a text starting "HourMin is"
    // would be reported under "HourMin". Without a space, find gives npos and the whole text is
    // used. Rules that span several members are best tested here, once all are set.
    if (const std::string invalid = config->Invalid(); !invalid.empty()) r.Fail(invalid.substr(0, invalid.find(' ')), invalid);
    return config;
}

}  // namespace tapcast::root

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

namespace tapcast::root {

namespace {

using features::ConfigNotificationBase;

[[noreturn]] void Fail(std::string_view file, std::string_view member, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: field \"{}\": {}", file, member, what));
}

template <class T>
T Member(const nlohmann::json& object, std::string_view file, const std::string& path, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) Fail(file, path + name, "missing");
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        Fail(file, path + name, "wrong type");
    }
}

template <class T>
T MemberOr(const nlohmann::json& object, std::string_view file, const std::string& path, const char* name, T fallback) {
    return object.contains(name) ? Member<T>(object, file, path, name) : fallback;
}

LocalizedText Text(const nlohmann::json& object, std::string_view file, const std::string& path, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) Fail(file, path + name, "missing");
    LocalizedText text;
    if (it->is_string()) {
        text.Entry = it->get<std::string>();
    } else if (it->is_object()) {
        const std::string inner = path + name + ".";
        text.Table = MemberOr<std::string>(*it, file, inner, "Table", text.Table);
        text.Entry = Member<std::string>(*it, file, inner, "Entry");
    } else {
        Fail(file, path + name, "a key or {\"Table\", \"Entry\"} is expected");
    }
    if (text.Entry.empty()) Fail(file, path + name, "an empty key");
    return text;
}

std::shared_ptr<const ConfigNotificationBase> Kind(const nlohmann::json& item, std::string_view file, const std::string& path) {
    if (!item.is_object()) Fail(file, path, "an object is expected");
    ConfigNotificationBase::Common common;
    common.Id = Member<std::string>(item, file, path, "Id");
    common.IsEnabled = MemberOr<bool>(item, file, path, "IsEnabled", true);
    common.Priority = MemberOr<int>(item, file, path, "Priority", ConfigNotificationBase::MinPriority);
    const std::string kind = Member<std::string>(item, file, path, "Kind");
    if (kind == "Static")
        return std::make_shared<features::ConfigNotificationStatic>(std::move(common), Member<int>(item, file, path, "Hours"),
                                                                    Text(item, file, path, "NotificationText"));
    if (kind == "OfflineIncome")
        return std::make_shared<features::ConfigNotificationOfflineIncome>(
            std::move(common), Member<int>(item, file, path, "Hours"),
            Member<std::string>(item, file, path, "NotificationTextFormat"));
    if (kind == "AreaRelocate")
        return std::make_shared<features::ConfigNotificationAreaRelocate>(std::move(common),
                                                                          Text(item, file, path, "NotificationText"));
    if (kind == "StuffUpgrade")
        return std::make_shared<features::ConfigNotificationStuffUpgrade>(
            std::move(common), Text(item, file, path, "NotificationText"),
            Member<std::string>(item, file, path, "StuffLocalizationStringFormat"));
    if (kind == "AdAvailable")
        return std::make_shared<features::ConfigNotificationAdAvailable>(std::move(common),
                                                                         Text(item, file, path, "NotificationText"));
    if (kind == "AdRefreshed")
        return std::make_shared<features::ConfigNotificationAdRefreshed>(std::move(common),
                                                                         Text(item, file, path, "NotificationText"));
    Fail(file, path + "Kind", fmt::format("unknown kind \"{}\"", kind));
}

}  // namespace

std::shared_ptr<features::ConfigNotifs> ConfigNotifsFromJson(const nlohmann::json& json, std::string_view file) {
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: an object is expected", file));
    auto config = std::make_shared<features::ConfigNotifs>();
    config->SecsBeforeGiftWithRequest = Member<float>(json, file, "", "SecsBeforeGiftWithRequest");
    config->SecsAfterGiftWithRequest = Member<float>(json, file, "", "SecsAfterGiftWithRequest");
    config->HourMin = Member<int>(json, file, "", "HourMin");
    config->HourMax = Member<int>(json, file, "", "HourMax");
    config->NotificationsInterval = Member<int>(json, file, "", "NotificationsInterval");
    config->MinimalAllowedScheduleTime = Member<int>(json, file, "", "MinimalAllowedScheduleTime");
    const auto list = json.find("Notifications");
    if (list == json.end()) Fail(file, "Notifications", "missing");
    if (!list->is_array()) Fail(file, "Notifications", "an array is expected");
    for (std::size_t i = 0; i < list->size(); ++i)
        config->Notifications.push_back(Kind((*list)[i], file, fmt::format("Notifications[{}].", i)));
    if (const std::string invalid = config->Invalid(); !invalid.empty()) Fail(file, invalid.substr(0, invalid.find(' ')), invalid);
    return config;
}

}  // namespace tapcast::root

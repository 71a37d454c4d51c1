#pragma once
// The JSON form of the notification configs: the scalar fields by name and "Notifications",
// an array of kinds, each {"Kind", "Id", "IsEnabled", "Priority", ...} with the kind's own
// members: Static {"Hours", "NotificationText"}, OfflineIncome {"Hours",
// "NotificationTextFormat"}, AreaRelocate {"NotificationText"}, StuffUpgrade
// {"NotificationText", "StuffLocalizationStringFormat"}, AdAvailable and AdRefreshed
// {"NotificationText"}. A text is {"Table", "Entry"} or just the entry's key (table
// "TextTable").

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/root/notifications/ConfigNotifs.h"

namespace tapcast::root {

// Throws std::runtime_error naming `file` and the member; the result passes Invalid().
std::shared_ptr<features::ConfigNotifs> ConfigNotifsFromJson(const nlohmann::json& json, std::string_view file);

}  // namespace tapcast::root

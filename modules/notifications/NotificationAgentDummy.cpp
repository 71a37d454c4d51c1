/*
 * Replaces the device service with log lines; its one piece of state is the permission request.
 * RequestPermission stores 1 under REQUEST_STATUS_PREFS_KEY and IsPermissionRequestDone reads it
 * back, so the game's permission flow can run without a device prompt.
 */
#include "modules/notifications/NotificationAgentDummy.h"

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "platform/time/CivilTime.h"

namespace tapcast::modules {

namespace {

// The invariant culture's general date and time: "01/31/2025 20:10:00".
std::string DateTimeText(platform::LocalTime time) {
    const platform::CivilTime c = platform::ToCivil(time);
    // Zero padding keeps the widths fixed: 5 March 2025, 7:04:09 gives "03/05/2025 07:04:09".
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour, c.minute, c.second);
}

}  // namespace

NotificationAgentDummy::NotificationAgentDummy() : NotificationAgentDummy(platform::Preferences::Instance()) {}

void NotificationAgentDummy::ScheduleNotif(std::string_view id, std::string_view text, platform::LocalTime fireTime) {
    plix::PlixLogger::Info(plix::ELogTag::Notifications, "notif \"{}\" scheduled,\ntext: {}\nfire at {}", id, text,
                           DateTimeText(fireTime));
}

bool NotificationAgentDummy::IsPermissionRequestDone() {
    // A missing key reads as 0, which counts as not yet asked.
    const int status = _prefs->GetInt(REQUEST_STATUS_PREFS_KEY, 0);
    plix::PlixLogger::Info(plix::ELogTag::Notifications, "notif permission is checked: {}", status);
    return status == 1;
}

void NotificationAgentDummy::RequestPermission() {
    _prefs->SetInt(REQUEST_STATUS_PREFS_KEY, 1);
    plix::PlixLogger::Info(plix::ELogTag::Notifications, "notif permission is requested");
}

}  // namespace tapcast::modules

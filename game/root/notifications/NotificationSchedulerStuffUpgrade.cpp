/*
 * Turns each pending equipment upgrade into its own reminder, naming the item and timed to the end
 * of its wait.
 */
#include "game/root/notifications/NotificationSchedulerStuffUpgrade.h"

#include <cctype>
#include <string>

#include "framework/values/PlixEnum.h"
#include "game/root/notifications/NotificationTimes.h"
#include "platform/text/Numbers.h"

namespace tapcast::root {

namespace {

std::string LowerName(shell::EStuffId id) {
    std::string name(plix::EnumToString(id));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void NotificationSchedulerStuffUpgrade::QueueNotifications(std::vector<modules::Notification>& notifications) {
    _reads.GetPendingStuffUpgrades(_pending);
    // Resolved once, as every item shares this format; each item's name is put in below.
    const std::string textFormat = NotificationTexts::Resolve(_text);
    for (const auto& [id, upgrade] : _pending) {
        const std::string stuffName =
            NotificationTexts::GetString(NotificationTexts::Format(_stuffKeyFormat, LowerName(id)));
        // The numeric id keeps the reminders of different items apart. With no pending upgrades
        // nothing is appended.
        notifications.emplace_back(
            NotificationTexts::Format(_common.Id, platform::Numbers::ToString(static_cast<std::int32_t>(id))),
            _common.Priority, NotificationTexts::Format(textFormat, stuffName),
            NotificationTimes::FromNow(static_cast<double>(upgrade.UpgradeTimer.count())));
    }
    _pending.clear();
}

}  // namespace tapcast::root

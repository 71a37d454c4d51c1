/*
 * Picks a text variant, works out the money for the configured hours and queues one reminder
 * quoting it.
 */
#include "game/root/notifications/NotificationSchedulerOfflineIncome.h"

#include <string>

#include "game/root/notifications/NotificationTexts.h"
#include "game/root/notifications/NotificationTimes.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/text/Numbers.h"

namespace tapcast::root {

void NotificationSchedulerOfflineIncome::QueueNotifications(std::vector<modules::Notification>& notifications) {
    // Area 2 gets variant 4, which the draw never yields; other areas draw from 0 to 3. The one
    // result serves both the text key and the id, so the two match.
    const int variant =
        _modelGame->Area == AreaWithOwnVariant ? OwnVariant : _random->Range(0, RandomVariants);
    const std::string variantText = platform::Numbers::ToString(variant);
    // Both the money and the fire time come from this value, so 8 hours quote and wait 28800
    // seconds.
    const double secs = _hours * 3600.0;
    const std::string money =
        shell::StrNumbExtension::StrNumb(_reads.GetMoneyRewardForSecs(static_cast<float>(secs)), 1, true);
    std::string text = NotificationTexts::ReplaceAll(
        NotificationTexts::GetString(NotificationTexts::Format(_textKeyFormat, variantText)), "{VAL}",
        money);
    notifications.emplace_back(NotificationTexts::Format(_common.Id, variantText), _common.Priority,
                               std::move(text), NotificationTimes::FromNow(secs));
}

}  // namespace tapcast::root

#pragma once

#include <functional>
#include <string>

#include "game/root/notifications/ConfigNotificationBase.h"
#include "game/root/notifications/INotificationScheduler.h"
#include "game/root/notifications/NotificationTexts.h"
#include "game/shell/models/ModelGame.h"
#include "platform/random/Random.h"

namespace tapcast::root {

// What the offline-income reminder reads, asked at every pause.
struct OfflineIncomeReads {
    // The money the player would earn offline over the given seconds.
    std::function<float(float secs)> GetMoneyRewardForSecs;
};

class NotificationSchedulerOfflineIncome final : public INotificationScheduler {
public:
    // The area the variant depends on is the saved one; the variant is drawn from `random`.
    static constexpr int AreaWithOwnVariant = 2;
    static constexpr int OwnVariant = 4;
    static constexpr int RandomVariants = 4;  // 0 to 3

    // `textKeyFormat`: the text's key, with "{0}" for the variant; the text may hold "{VAL}".
    NotificationSchedulerOfflineIncome(features::ConfigNotificationBase::Common common, int hours,
                                       std::string textKeyFormat, const shell::ModelGame& modelGame,
                                       OfflineIncomeReads reads, platform::Random& random = platform::Random::Shared())
        : _common(std::move(common)),
          _hours(hours),
          _textKeyFormat(std::move(textKeyFormat)),
          _modelGame(&modelGame),
          _reads(std::move(reads)),
          _random(&random) {}

    bool IsActive() override { return _common.IsEnabled; }
    // One: id and text key of the variant, "{VAL}" replaced by the money, now + the hours.
    void QueueNotifications(std::vector<modules::Notification>& notifications) override;

private:
    features::ConfigNotificationBase::Common _common;
    int _hours;
    std::string _textKeyFormat;
    const shell::ModelGame* _modelGame;
    OfflineIncomeReads _reads;
    platform::Random* _random;
};

}  // namespace tapcast::root

#pragma once

#include <functional>

#include "game/root/notifications/ConfigNotificationOfflineIncome.h"
#include "game/root/notifications/INotificationScheduler.h"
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

    NotificationSchedulerOfflineIncome(const features::ConfigNotificationOfflineIncome& config,
                                       const shell::ModelGame& modelGame, OfflineIncomeReads reads,
                                       platform::Random& random = platform::Random::Shared())
        : _config(&config), _modelGame(&modelGame), _reads(std::move(reads)), _random(&random) {}

    bool IsActive() override { return _config->IsEnabled(); }
    // One: id and text key of the variant, "{VAL}" replaced by the money, now + the hours.
    void QueueNotifications(std::vector<modules::Notification>& notifications) override;

private:
    const features::ConfigNotificationOfflineIncome* _config;
    const shell::ModelGame* _modelGame;
    OfflineIncomeReads _reads;
    platform::Random* _random;
};

}  // namespace tapcast::root

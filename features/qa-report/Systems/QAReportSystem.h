#pragma once
// Counts the frame's earnings, spending, ads, tasks, supplies, gifts and purchases into the
// QA report's counters and, in the frame of a relocation, logs the report of the area that
// ended (under QaReport) and starts counting the new one. Runs just before the time system,
// so the relocation frame's own events count into the area that ended and the report reads
// the area's times before they restart. Does nothing unless the report is on.

#include <memory>
#include <string>
#include <vector>

#include "features/ad-stuff/Events/AdStuffAppliedEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/donate/Events/DonateStatusEvent.h"
#include "features/money-bubble/Events/MoneyBubbleCatchEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/supplies/Events/SupplyAppliedEvent.h"
#include "features/supplies/Events/SupplyPurchasedEvent.h"
#include "features/tasks/Events/TaskCompletedEvent.h"
#include "features/tasks/Events/TaskRewardTakenEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"

namespace tapcast::shell {
class TimeService;
}

namespace tapcast::features {

class AreaService;
class ConfigDonates;
class ConfigDonatesProducts;
class QAReportService;
class StuffsCostService;
class TasksService;
class UpgradesService;

class QAReportSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // Logs the report of the area that ended.
    void LogReport();

private:
    void CountRewards();
    void CountGold();
    void CountMoney();

    plix::Pool<shell::AreaRelocatedEvent> _areaRelocatedEvent{this};
    plix::Pool<RewardAppliedEvent> _rewardAppliedEvent{this};
    plix::Pool<shell::GoldChangedEvent> _goldChangedEvent{this};
    plix::Pool<shell::MoneyChangedEvent> _moneyChangedEvent{this};
    plix::Pool<TaskRewardTakenEvent> _taskRewardTakenEvent{this};
    plix::Pool<SupplyPurchasedEvent> _supplyPurchasedEvent{this};
    plix::Pool<SupplyAppliedEvent> _supplyAppliedEvent{this};
    plix::Pool<AdStuffAppliedEvent> _adStuffAppliedEvent{this};
    plix::Pool<MoneyBubbleCatchEvent> _moneyBubbleCatchEvent{this};
    plix::Pool<TaskCompletedEvent> _taskCompletedEvent{this};
    plix::Pool<AdWatchedEvent> _adWatchedEvent{this};
    plix::Pool<DonateStatusEvent> _donateStatusEvent{this};

    bool _shouldRun = false;
    std::unique_ptr<std::string> _text;  // made only while the report is on; its room is kept
    std::vector<int> _upgradeLvls;
    const ConfigDonates* _configDonates = nullptr;
    const ConfigDonatesProducts* _configDonatesProducts = nullptr;
    QAReportService* _service = nullptr;
    shell::TimeService* _timeService = nullptr;
    UpgradesService* _upgradesService = nullptr;
    AreaService* _areaService = nullptr;
    TasksService* _tasksService = nullptr;
    StuffsCostService* _stuffsCostService = nullptr;
};

}  // namespace tapcast::features

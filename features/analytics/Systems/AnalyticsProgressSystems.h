/*
 * Declares small independent systems that share no state directly: what they have in common passes
 * through AnalyticsService and the signal pools. Each pool is a member built with its owning
 * system. The raw pointers are not owned and stay null until Init fills them, so Init must come
 * before the first Run and the services must outlive the system. Systems without a Run do all
 * their work in Init and hold no service pointers.
 */
#pragma once
// The progress and habit reports of the Main group: taps per minute, area progress and
// relocation, game-time milestones, the app version and the economy at start, sessions,
// onboarding, story, notifications, switches, bulk buying, equipment, upgrade and supply
// purchases, subscriber rewards, tasks and long holds.
//
// The version, state-at-start and notifications systems act at init only (once per start and
// after each restart). The others keep only what their report needs between frames (tap
// batches, thresholds, noted times), rebuilt at init from the saved counters and clocks.
// Frame time is the frame host's (scaled, frozen while paused); game seconds TimeService's.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/analytics/AnalyticsManager.h"
#include "features/analytics/AnalyticsShownNotifications.h"
#include "features/area/Events/AreaMissionStartedEvent.h"
#include "features/area/Events/AreaPostponedRelocateEvent.h"
#include "features/narrative/Events/NarrativeFrameStartedEvent.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/settings/Events/SettingsOptionChangedEvent.h"
#include "features/stuffs/Commands/StuffPostponedUpgradeCmd.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/stuffs/Events/StuffsBulkModeSwitchedEvent.h"
#include "features/supplies/Events/SuppliesBulkModeSwitchedEvent.h"
#include "features/supplies/Events/SupplyPurchasedEvent.h"
#include "features/supplies/Events/SupplyUsedEvent.h"
#include "features/tasks/Events/TaskCompletedEvent.h"
#include "features/tasks/Events/TaskCreatedEvent.h"
#include "features/tasks/Events/TaskRewardTakenEvent.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/NarrativeEndedEvent.h"
#include "game/shell/signals/NarrativeStartedEvent.h"
#include "game/shell/signals/TapHoldEndedEvent.h"
#include "game/shell/signals/TapHoldStartedEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"

namespace tapcast::shell {
class IContextForSystems;
class TimeService;
}  // namespace tapcast::shell

namespace tapcast::features {

// Named here without their headers, which is enough for the pointers below; the source file
// includes the full types.
class AnalyticsService;
class AreaService;
class ConfigArea;
class GoldService;
class SettingsService;
class StuffsPurchasingStateService;
class StuffsService;
class SubsService;
class SuppliesService;
class TasksService;

// Keeps no fields: the version and mode reported last live in AnalyticsService, which is how an
// update is noticed at the next start.
class AnalyticsGameVersionSystem final : public plix::IPlixInitSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
};

// Gathers taps in batches of a minute and reports their rounded mean every ten minutes. Taps since
// the last report live only here and are lost if the system goes away.
class AnalyticsApmSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Seconds. The report interval is ten times this one; a change to either also changes how many
    // batches the reserved storage must hold.
    static constexpr double BATCH_INTERVAL = 60.0;
    static constexpr double REPORT_INTERVAL = 600.0;
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    // Sends the mean, then starts a fresh batch and both intervals from the given time.
    void Report(double now);

    // One entry per minute's batch; the last is the open one. Ten batches and the open one
    // fit without growing.
    std::vector<int> _tapsCountByBatch;
    // Frame times in seconds at which the open batch closes and the next report is due.
    double _nextBatchTime = 0;
    double _nextReportTime = 0;
    AnalyticsManager* _manager = nullptr;
};

// Two separate switches, each with its own signal and its own service to read the mode from; one
// frame can report both.
class AnalyticsBulkSwitchSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<StuffsBulkModeSwitchedEvent> _stuffsBulkModeSwitchedEvent{this};
    plix::Pool<SuppliesBulkModeSwitchedEvent> _suppliesBulkModeSwitchedEvent{this};
    StuffsPurchasingStateService* _stuffsPurchasingStateService = nullptr;
    SuppliesService* _suppliesService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

// Sends one summary of area, progress, levels and subscriber stage on a repeat launch; on other
// launches it does nothing.
class AnalyticsExistStateSystem final : public plix::IPlixInitSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
};

// The service pointer is needed because the signal names the option that changed, while the new
// value is read from the settings.
class AnalyticsSettingsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<SettingsOptionChangedEvent> _settingsOptionChangedEvent{this};
    SettingsService* _settingsService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

// Listens to all applied rewards and keeps those whose source is the subscriber stage.
class AnalyticsSubsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<RewardAppliedEvent> _rewardAppliedEvent{this};
    AnalyticsService* _analyticsService = nullptr;
    SubsService* _subsService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

// Holds a single upcoming milestone, recounted from the game clock after each report, so nothing
// has to be saved about those already sent.
class AnalyticsTimeSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    // Reads _timeService, so Init may call it only once that pointer is set.
    void NextMilestone();

    // The milestone in minutes, as reported, and below it the same moment in seconds, as compared
    // each frame. They are always set together: minute 15 goes with 900.
    int _nextReportMinute = 0;
    double _nextReportSecs = 0;
    AnalyticsService* _analyticsService = nullptr;
    AreaService* _areaService = nullptr;
    shell::TimeService* _timeService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

class AnalyticsNotificationsSystem final : public plix::IPlixInitSystem {
public:
    // Takes over the callable that lists the shown notifications. It may be empty, in which case
    // only a pressed one is reported.
    explicit AnalyticsNotificationsSystem(AnalyticsShownNotifications shown) : _shown(std::move(shown)) {}
    void Init(plix::IPlixSystemsInitData& initData) override;

private:
    AnalyticsShownNotifications _shown;
};

// Counts a new session once the time away in a frame reaches the threshold. It logs nothing
// itself; the area progress report reads the count.
class AnalyticsSessionsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Seconds, inclusive: 300 s away counts as a new session, 299 s does not.
    static constexpr double THRESHOLD_TIME = 300.0;
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::OfflineTimePassedEvent> _offlineTimePassedEvent{this};
    AnalyticsService* _analyticsService = nullptr;
};

// Passes each purchase on with the level it reached; it needs no counter.
class AnalyticsUpgradesSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<UpgradePurchasedEvent> _upgradePurchasedEvent{this};
    AnalyticsManager* _manager = nullptr;
};

// Purchases raise the saved totals, uses are only logged.
class AnalyticsSuppliesSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<SupplyPurchasedEvent> _supplyPurchasedEvent{this};
    plix::Pool<SupplyUsedEvent> _supplyUsedEvent{this};
    AnalyticsService* _analyticsService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

// Follows one area at a time: progress steps while it is played, then the relocation, which sets
// the threshold back to 0 for the next one.
class AnalyticsAreaSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void NextThreshold();

    plix::Pool<shell::AreaRelocatedEvent> _areaRelocatedEvent{this};
    plix::Pool<AreaPostponedRelocateEvent> _areaPostponedRelocateEvent{this};
    plix::Pool<AreaMissionStartedEvent> _areaMissionStartedEvent{this};
    // The next step as a fraction, compared with the cached progress; the field below holds the
    // same step in whole percent for the report. Changing one without the other would send a step
    // that was not reached.
    float _nextReportProgress = 0;
    int _nextReportProgressFormatted = 0;
    // Empty until relocation is first seen as available, and emptied again by the move and by
    // Init. It is not saved, so the wait starts over after a restart.
    std::optional<double> _relocateBecomeAvailableTime;
    const ConfigArea* _configArea = nullptr;
    AnalyticsService* _analyticsService = nullptr;
    AreaService* _areaService = nullptr;
    GoldService* _goldService = nullptr;
    shell::TimeService* _timeService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

// Walks a fixed row of steps, the first part driven by story frames and the rest by equipment
// purchases. The step itself is saved in AnalyticsService; the flags here only mirror it.
class AnalyticsOnBoardSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr int STEPS_COUNT = 20;
    // The first step that purchases drive. It must not exceed STEPS_COUNT, or purchases would
    // drive none.
    static constexpr int STEPS_FOR_NARRATIVE = 10;
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    // Logs and advances one step if the kind of signal still fits; otherwise it does nothing.
    void TryStep(bool isNarrativeStep);
    void Follow(int step);

    plix::Pool<NarrativeFrameStartedEvent> _narrativeFrameStartedEvent{this};
    plix::Pool<StuffPurchasedEvent> _stuffPurchasedEvent{this};
    // False once all steps are done, which turns every later signal away.
    bool _shouldRun = false;
    bool _isNarrativeSteps = false;
    AnalyticsService* _analyticsService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

// Reports the begin of a scene without a duration and its end with the seconds between. It takes
// one signal of each kind a frame, so it expects one scene at a time.
class AnalyticsNarrativeSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::NarrativeStartedEvent> _narrativeStartedEvent{this};
    plix::Pool<shell::NarrativeEndedEvent> _narrativeEndedEvent{this};
    double _sceneStartTime = 0;
    AnalyticsManager* _manager = nullptr;
};

// Times one hold at a time from its start signal to its end signal and reports the long ones.
class AnalyticsTapHoldSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kLongHoldSecs = 5.0;
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::TapHoldStartedEvent> _tapHoldStartedEvent{this};
    plix::Pool<shell::TapHoldEndedEvent> _tapHoldEndedEvent{this};
    double _startTime = 0;
    AnalyticsManager* _manager = nullptr;
};

// Reports a task when given, completed and rewarded, in that order within a frame. Counts go with
// the completion alone.
class AnalyticsTasksSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<TaskCreatedEvent> _taskCreatedEvent{this};
    plix::Pool<TaskCompletedEvent> _taskCompletedEvent{this};
    plix::Pool<TaskRewardTakenEvent> _taskRewardTakenEvent{this};
    AnalyticsService* _analyticsService = nullptr;
    TasksService* _tasksService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

// Reports each level within the first tier and only tier boundaries beyond it, which keeps bulk
// buying at high levels from flooding the log.
class AnalyticsStuffsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<StuffPurchasedEvent> _stuffPurchasedEvent{this};
    plix::Pool<StuffPostponedUpgradeCmd> _stuffPostponedUpgradeCmd{this};
    const ConfigArea* _configArea = nullptr;
    StuffsService* _stuffsService = nullptr;
    AnalyticsManager* _manager = nullptr;
};

}  // namespace tapcast::features

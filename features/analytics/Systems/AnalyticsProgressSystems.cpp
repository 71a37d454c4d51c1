/*
 * Turns the frame's signals, the saved counters and two clocks into calls on AnalyticsManager. A
 * system's Init looks up what it needs and works out the first threshold or time; Run then walks
 * the signals or compares the clock, and logs. The supply, task and subscriber totals are raised
 * in AnalyticsService first and read back for the report, so the order of those lines decides what
 * is sent. Waits, holds and tap batches are measured with Now(), game and area time with
 * TimeService, and the two are never mixed in one difference.
 */
#include "features/analytics/Systems/AnalyticsProgressSystems.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "features/analytics/AnalyticsValues.h"
#include "features/analytics/Services/AnalyticsService.h"
#include "features/analytics/Systems/AnalyticsSystemsAccess.h"
#include "features/area/Services/AreaService.h"
#include "features/gold/Services/GoldService.h"
#include "features/income/Services/IncomeService.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/settings/Services/SettingsService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/tasks/Services/TasksService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/texts/MathExtension.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "modules/notifications/NotificationManager.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"

namespace tapcast::features {

namespace {

using shell::MathExtension;
using analytics_access::kNotCarried;
using analytics_access::ManagerOf;
using analytics_access::ServiceOf;

// Unwraps a shared config into a reference. The caller gets no share in the ownership: the area
// and equipment systems keep the address, so the context must hold the same config for as long as
// they run.
template <class T>
const T& ConfigOf(const std::shared_ptr<T>& config, const char* name) {
    // A missing config stops the init with a logic_error that names it, instead of a null
    // dereference in some later frame.
    if (!config) throw std::logic_error(fmt::format("the analytics need {}", name));
    return *config;
}

// Frame time in seconds. Values are compared only with others noted since the same Init, which
// sets or clears each noted time, so none may be saved and used after a restart.
double Now() { return platform::FrameHost::Require().Time(); }

// The accept rate as a whole percent; 0 / 0 before any offer was shown gives 0.
int AcceptRatePercents(const AnalyticsService& analytics) { return MathExtension::IntPercents(analytics.OffersAcceptRate()); }

// The area's progress step: 5 % in the first area, 10 % later.
int ProgressStep(int area) { return area == 0 ? 5 : 10; }

// Takes a duration of any unit, so config and actual durations need not share a type.
template <class Duration>
int WholeMinutes(Duration d) {
    // The cast cuts toward zero and does not round: 119 s gives 1 minute, 59 s gives 0.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(d).count());
}

}  // namespace

// ---- app version ----

void AnalyticsGameVersionSystem::Init(plix::IPlixSystemsInitData& initData) {
    // Compares the running version with the one reported last. An empty stored version means a
    // first launch, a different one an update, and an equal one logs nothing.
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    AnalyticsService& analytics = context.Services().Get<AnalyticsService>();
    AnalyticsManager& manager = context.AnalyticsManager();
    const std::string version = manager.AppVersion();
    const shell::EAbMode mode = context.AbMode();
    // Taken as a copy before the store below, since the update report needs the old version beside
    // the new one.
    const std::string reported = analytics.ReportGameVersion();
    if (reported.empty()) {
        manager.LogGameFirstLaunch(version, mode);
    } else if (reported != version) {
        manager.LogGameUpdate(version, reported, mode, analytics.ReportedAbMode());
    }
    // Must stay last: the update report reads the old A/B mode from the service, and this call
    // replaces it. It also runs when nothing was logged, so a mode that changed without a version
    // change is still stored.
    analytics.SetReportedGameVersionAndAbMode(version, mode);
}

// ---- taps per minute ----

void AnalyticsApmSystem::Init(plix::IPlixSystemsInitData& initData) {
    _manager = &ManagerOf(initData);
    // A report holds ten batches and the open one: no growing between reports.
    _tapsCountByBatch.reserve(16);
    // Run adds taps to the last entry, so the list must hold one open batch before the first
    // frame.
    _tapsCountByBatch.push_back(0);
    const double now = Now();
    // Both times count from this init: the first batch closes after 60 s and the first report goes
    // out after 600 s, whatever was counted before a restart.
    _nextBatchTime = now + BATCH_INTERVAL;
    _nextReportTime = now + REPORT_INTERVAL;
}

void AnalyticsApmSystem::Run() {
    const double now = Now();
    // Counted before the time checks, so a tap in the frame of a report still belongs to that
    // report. At most one tap is added per frame.
    if (platform::scene::Scene::Require().GetInput().PointerDown()) ++_tapsCountByBatch.back();
    // The report comes before the batch check. At 600 s both are due; Report moves the batch time
    // on, so the check below fails and no empty eleventh batch lowers the mean or follows the
    // fresh one.
    if (now >= _nextReportTime) Report(now);
    if (now >= _nextBatchTime) {
        // Set from the current time, not from the time that was due: after a long frame one batch
        // opens, not one for each missed minute.
        _nextBatchTime = now + BATCH_INTERVAL;
        _tapsCountByBatch.push_back(0);
    }
}

void AnalyticsApmSystem::Report(double now) {
    // The mean is taken over the batches, the open one included with the same weight even if it is
    // shorter than a minute.
    long long sum = 0;
    for (const int taps : _tapsCountByBatch) sum += taps;
    // The divisor is never 0, because Init and every report leave one open batch behind.
    const double mean = static_cast<double>(sum) / static_cast<double>(_tapsCountByBatch.size());
    // A half goes to the even neighbour: 25 taps in 10 batches give 2.5 and report 2, while 35
    // taps give 3.5 and report 4.
    _manager->LogApm(AnalyticsValues::WholeNumber(MathExtension::RoundHalfEven(mean)));
    // Clearing keeps the vector's capacity, so the batches after a report reuse the storage
    // reserved in Init.
    _tapsCountByBatch.clear();
    _tapsCountByBatch.push_back(0);
    _nextBatchTime = now + BATCH_INTERVAL;
    _nextReportTime = now + REPORT_INTERVAL;
}

// ---- bulk mode ----

void AnalyticsBulkSwitchSystem::Init(plix::IPlixSystemsInitData& initData) {
    _stuffsPurchasingStateService = &ServiceOf<StuffsPurchasingStateService>(initData);
    _suppliesService = &ServiceOf<SuppliesService>(initData);
    _manager = &ManagerOf(initData);
}

void AnalyticsBulkSwitchSystem::Run() {
    // The signal only says that something switched; the mode is read from the service. Several
    // switches in one frame therefore give one report, with the mode they ended on.
    if (!_stuffsBulkModeSwitchedEvent->IsEmpty())
        _manager->LogBulkSwitcher(AnalyticsManager::EBulkSwitchType::Stuffs, _stuffsPurchasingStateService->IsBulkMode());
    if (!_suppliesBulkModeSwitchedEvent->IsEmpty())
        _manager->LogBulkSwitcher(AnalyticsManager::EBulkSwitchType::Supplies, _suppliesService->IsBulkPurchaseMode());
}

// ---- the economy at a repeat start ----

void AnalyticsExistStateSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    // A launch of any other type leaves before a service or config is touched.
    if (context.GameLaunchType() != shell::EGameLaunchType::Repeat) return;
    shell::ServicesContext& services = context.Services();
    StuffsService& stuffs = services.Get<StuffsService>();
    AreaService& area = services.Get<AreaService>();

    // A save whose items are all at level 0 has no cheapest item to count from: the report
    // goes out without that count and the start goes on.
    int secsTillFiveLvls = kNotCarried;
    // Only runtime_error is caught. A missing ConfigMoney throws logic_error, which is not derived
    // from it, so that failure still stops the init.
    try {
        const auto [id, lvl] = stuffs.GetStuffWithLowestLvl();
        (void)id;
        StuffsCostService& costs = services.Get<StuffsCostService>();
        float sum = 0;
        // Adds up the next five levels of the lowest item: from level 3 these are the costs of
        // levels 4 to 8.
        for (int l = lvl + 1; l <= lvl + 5; ++l) sum += costs.GetLvlCost(l);
        const float passive = services.Get<IncomeService>().PassiveFull();
        const float period = ConfigOf(context.Configs().Money, "ConfigMoney").SecsBetweenPassive;
        secsTillFiveLvls = AnalyticsValues::WholeNumber(static_cast<double>(sum / passive / period));
    } catch (const std::runtime_error& e) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "AnalyticsExistStateSystem: {}; exit_state goes without time_to_5lvls",
                               e.what());
    }
    // Sums the levels of all items for the average; items still at level 0 count in the divisor
    // and pull it down.
    long long lvls = 0;
    // Ids are made from the loop number, so the enum must run without gaps from 0 to IdsCount - 1.
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) lvls += stuffs.GetStuffLvl(static_cast<shell::EStuffId>(i));
    const int average = AnalyticsValues::WholeNumber(static_cast<double>(lvls) / shell::StuffIdAndTypeExt::IdsCount);
    context.AnalyticsManager().LogExitState(area.Area(), MathExtension::IntPercents(area.CachedProgress()), secsTillFiveLvls,
                                            average, services.Get<SubsService>().Stage());
}

// ---- settings ----

void AnalyticsSettingsSystem::Init(plix::IPlixSystemsInitData& initData) {
    _settingsService = &ServiceOf<SettingsService>(initData);
    _manager = &ManagerOf(initData);
}

void AnalyticsSettingsSystem::Run() {
    using EAction = AnalyticsManager::ESettingsScreenAction;
    // Each change is a report of its own, but the value is the setting as it stands now: two flips
    // of one option in a frame log the same final value twice.
    for (const SettingsOptionChangedEvent& e : _settingsOptionChangedEvent) {
        switch (e.SettingType) {
            case ESettingType::Vibro: _manager->LogSettingsScreenAction(EAction::Vibro, _settingsService->IsVibroOn()); break;
            case ESettingType::Music: _manager->LogSettingsScreenAction(EAction::Music, _settingsService->IsMusicOn()); break;
            case ESettingType::Sound: _manager->LogSettingsScreenAction(EAction::Sounds, _settingsService->IsSoundsOn()); break;
            default:
                // The throw leaves the loop, so later changes of this frame are not logged. A new
                // setting type needs its own case above before it is signalled.
                throw std::invalid_argument(fmt::format("{} is not supported", plix::EnumToString(e.SettingType)));
        }
    }
}

// ---- subscriber-stage rewards ----

void AnalyticsSubsSystem::Init(plix::IPlixSystemsInitData& initData) {
    _analyticsService = &ServiceOf<AnalyticsService>(initData);
    _subsService = &ServiceOf<SubsService>(initData);
    _manager = &ManagerOf(initData);
}

void AnalyticsSubsSystem::Run() {
    for (const RewardAppliedEvent& e : _rewardAppliedEvent) {
        // The pool carries the applied rewards of every source; those from elsewhere must not
        // raise the subscriber count.
        if (e.Source != shell::ESource::SubsStageReward) continue;
        // Raised before the log, so the count sent includes this reward. Two rewards in one frame
        // send two successive counts.
        _analyticsService->AddSubsTakenReward();
        _manager->LogSubsRewardTaken(_subsService->Stage(), _analyticsService->SubsRewardsTakenCount());
    }
}

// ---- game-time milestones ----

void AnalyticsTimeSystem::Init(plix::IPlixSystemsInitData& initData) {
    _analyticsService = &ServiceOf<AnalyticsService>(initData);
    _areaService = &ServiceOf<AreaService>(initData);
    _timeService = &ServiceOf<shell::TimeService>(initData);
    _manager = &ManagerOf(initData);
    // Starts from the saved game clock, so milestones already passed are not reported again after
    // a restart.
    NextMilestone();
}

void AnalyticsTimeSystem::NextMilestone() {
    // Whole minutes played, cut down, so the part of a minute already begun is dropped.
    const int minutes = MathExtension::FloorToMinutes(static_cast<float>(_timeService->GameSecsFromGameStart()));
    // Every minute up to the tenth, then every fifth: at 7.5 minutes the next is 8, at 12 it is
    // 15. The step must land beyond the current minute, otherwise the same milestone would be due
    // again in the next frame.
    _nextReportMinute = minutes < 10 ? minutes + 1 : MathExtension::CeilToStep(minutes, 5);
    _nextReportSecs = static_cast<double>(_nextReportMinute) * 60.0;
}

void AnalyticsTimeSystem::Run() {
    if (_timeService->GameSecsFromGameStart() < _nextReportSecs) return;
    const int area = _areaService->Area();
    // Progress is lowered to the area's step: 37 % is sent as 35 in the first area and as 30 in
    // later ones.
    const int progress = MathExtension::FloorToStep(MathExtension::IntPercents(_areaService->CachedProgress()), ProgressStep(area));
    // Sends the milestone that was due, not the minute reached, so all players report the same set
    // of minutes.
    _manager->LogTimePassed(_nextReportMinute, area, progress, _analyticsService->WatchedAdsCountTotal(),
                            AcceptRatePercents(*_analyticsService));
    // Counted anew from the clock, so milestones jumped over are dropped: with 15 due and the
    // clock at 27, 15 is reported and 30 comes next.
    NextMilestone();
}

// ---- local notifications ----

void AnalyticsNotificationsSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    AnalyticsManager& manager = context.AnalyticsManager();
    const std::optional<std::string> pressed = context.NotificationManager().GetLastPressedNotifId();
    // No press and an empty id both mean there is nothing to report.
    if (pressed && !pressed->empty()) manager.LogNotif(*pressed, AnalyticsManager::ENotifAction::Pressed);
    // The source of shown notifications is optional; without it only the press is reported.
    if (!_shown) return;
    for (const std::string& id : _shown(context)) manager.LogNotif(id, AnalyticsManager::ENotifAction::Shown);
}

// ---- sessions ----

void AnalyticsSessionsSystem::Init(plix::IPlixSystemsInitData& initData) { _analyticsService = &ServiceOf<AnalyticsService>(initData); }

void AnalyticsSessionsSystem::Run() {
    if (_offlineTimePassedEvent->IsEmpty()) return;
    // The gaps of one frame are added up before the test: 200 s and 150 s make 350 s and count as
    // one session, though neither would alone.
    double secs = 0;
    for (const shell::OfflineTimePassedEvent& e : _offlineTimePassedEvent) secs += e.Secs;
    if (secs >= THRESHOLD_TIME) _analyticsService->AddSession();
}

// ---- upgrades and supplies ----

void AnalyticsUpgradesSystem::Init(plix::IPlixSystemsInitData& initData) { _manager = &ManagerOf(initData); }

void AnalyticsUpgradesSystem::Run() {
    for (const UpgradePurchasedEvent& e : _upgradePurchasedEvent) _manager->LogUpgradePurchased(e.Id, e.LvlAfter);
}

void AnalyticsSuppliesSystem::Init(plix::IPlixSystemsInitData& initData) {
    _analyticsService = &ServiceOf<AnalyticsService>(initData);
    _manager = &ManagerOf(initData);
}

void AnalyticsSuppliesSystem::Run() {
    for (const SupplyPurchasedEvent& e : _supplyPurchasedEvent) {
        // Adds the whole bought count before both totals are read, so the report includes this
        // purchase. A count of 5 raises the totals once and goes out as one bulk report.
        _analyticsService->AddSupplyPurchase(e.Id, e.Count);
        _manager->LogSupplyPurchased(e.Id, _analyticsService->GetSupplyPurchasesCount(e.Id),
                                     _analyticsService->SuppliesPurchasesCountTotal(), e.Count > 1);
    }
    // Runs after the purchases, so a supply bought and used in one frame is logged in that order.
    for (const SupplyUsedEvent& e : _supplyUsedEvent) _manager->LogSupplyUseAfterPurchase(e.Id);
}

// ---- area progress and relocation ----

void AnalyticsAreaSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _configArea = &ConfigOf(context.Configs().Area, "ConfigArea");
    _analyticsService = &ServiceOf<AnalyticsService>(initData);
    _areaService = &ServiceOf<AreaService>(initData);
    _goldService = &ServiceOf<GoldService>(initData);
    _timeService = &ServiceOf<shell::TimeService>(initData);
    _manager = &ManagerOf(initData);
    _relocateBecomeAvailableTime.reset();
    // Needs _areaService, set above. Starting from the saved progress keeps steps already passed
    // from being reported again.
    NextThreshold();
}

void AnalyticsAreaSystem::NextThreshold() {
    // The next step above the current progress: 12 % gives 15 in the first area and 20 in a later
    // one. As with the milestones, the result must lie beyond the progress just reported.
    _nextReportProgressFormatted =
        MathExtension::CeilToStep(MathExtension::IntPercents(_areaService->CachedProgress()), ProgressStep(_areaService->Area()));
    // Progress is kept as a fraction, so 15 becomes 0.15 for the comparison while the whole number
    // goes into the report.
    _nextReportProgress = static_cast<float>(_nextReportProgressFormatted) / 100.0f;
}

void AnalyticsAreaSystem::Run() {
    const int area = _areaService->Area();
    // One report a run, even if several steps were passed: with 15 due and progress at 31 % in the
    // first area, 15 is sent and 35 is next.
    if (_areaService->CachedProgress() >= _nextReportProgress) {
        _manager->LogAreaProgress(area, _nextReportProgressFormatted,
                                  MathExtension::FloorToMinutes(static_cast<float>(_timeService->GameSecsFromAreaStart())),
                                  _analyticsService->WatchedAdsCountTotal(), _analyticsService->WatchedAdsCountArea(),
                                  AcceptRatePercents(*_analyticsService), _analyticsService->SessionsCountArea());
        NextThreshold();
    }
    // Notes the first frame in which relocation is seen as available. Later frames leave the time
    // alone, so the wait runs from the first offer until the move.
    if (_areaService->IsRelocAvailable() && !_relocateBecomeAvailableTime) _relocateBecomeAvailableTime = Now();
    // Handled after the progress check, so a step reached in this same frame is still sent with
    // the ad and session counts read before SetNewArea.
    if (!_areaRelocatedEvent->IsEmpty()) {
        _manager->LogAreaRelocated(_areaService->Area(), _goldService->Gold(), _configArea->Count);
        if (_relocateBecomeAvailableTime) {
            // Seconds from the first offer to the move, lowered to a step of 5: 47 s is sent as
            // 45. With no time noted, this report is left out.
            const int secs = AnalyticsValues::WholeNumber(Now() - *_relocateBecomeAvailableTime);
            _manager->LogAreaRelocButtonIgnore(MathExtension::FloorToStep(secs, 5));
        }
        _analyticsService->SetNewArea();
        _relocateBecomeAvailableTime.reset();
        // The next run reports the new area at 0 %, then goes on from its first step.
        _nextReportProgress = 0;
        // Set together with the fraction, since this is the number sent. Zero is met by any
        // progress that is not negative, so the next run reports and then calls NextThreshold for
        // the new area.
        _nextReportProgressFormatted = 0;
    }
    for (const AreaPostponedRelocateEvent& e : _areaPostponedRelocateEvent)
        _manager->LogAreaPostponedRelocate(e.Area, e.IsActive, WholeMinutes(e.UpgradeDurationConfig),
                                           WholeMinutes(e.UpgradeDurationActual), e.RVsCount);
    // One report a frame, however many start signals there are; area and count come from the
    // service and the config.
    if (!_areaMissionStartedEvent->IsEmpty()) _manager->LogAreaAsMissionStarted(_areaService->Area(), _configArea->Count);
}

// ---- onboarding ----

void AnalyticsOnBoardSystem::Init(plix::IPlixSystemsInitData& initData) {
    _analyticsService = &ServiceOf<AnalyticsService>(initData);
    _manager = &ManagerOf(initData);
    // Resumes at the saved step, so a restart goes on with the onboarding instead of starting it
    // over.
    Follow(_analyticsService->OnBoardStep());
}

// Steps 0 to 9 follow story frames, 10 to 19 equipment purchases, and from 20 on nothing is
// reported. Both flags must be refreshed whenever the step changes.
void AnalyticsOnBoardSystem::Follow(int step) {
    _shouldRun = step < STEPS_COUNT;
    _isNarrativeSteps = step < STEPS_FOR_NARRATIVE;
}

void AnalyticsOnBoardSystem::Run() {
    if (_isNarrativeSteps) {
        // A narrative run counts nothing else, not even the frame's purchases.
        for (const NarrativeFrameStartedEvent& e : _narrativeFrameStartedEvent) {
            (void)e;
            // Each story frame tries one step. At step 9 with two signals, the first logs 9 and
            // ends the story part, and the second is turned away inside TryStep.
            TryStep(true);
        }
        return;
    }
    for (const StuffPurchasedEvent& e : _stuffPurchasedEvent) {
        (void)e;
        // One step for each purchase signal, however many levels it bought.
        TryStep(false);
    }
}

void AnalyticsOnBoardSystem::TryStep(bool isNarrativeStep) {
    // Checked again for each signal, because an earlier one in the same loop may have finished the
    // story part or the whole onboarding.
    if (!_shouldRun || (isNarrativeStep && !_isNarrativeSteps)) return;
    const int step = _analyticsService->OnBoardStep();
    // Logs the step being completed, before the service moves on; step 19 carries the last-step
    // mark.
    _manager->LogOnBoarding(step, step == STEPS_COUNT - 1);
    _analyticsService->SetNextOnBoardStep();
    // Takes the saved step to have moved by exactly one, so the flags match it without another
    // read.
    Follow(step + 1);
}

// ---- narrative scenes ----

void AnalyticsNarrativeSystem::Init(plix::IPlixSystemsInitData& initData) {
    _manager = &ManagerOf(initData);
    _sceneStartTime = 0;
}

void AnalyticsNarrativeSystem::Run() {
    using EAction = AnalyticsManager::ENarrativeAction;
    // Begin is handled before end, so a scene that starts and ends in one frame logs both in
    // order, with a duration of 0.
    if (!_narrativeStartedEvent->IsEmpty()) {
        _manager->LogNarrative(_narrativeStartedEvent->GetAny().SceneIdx, EAction::Begin, kNotCarried);
        _sceneStartTime = Now();
    }
    if (!_narrativeEndedEvent->IsEmpty())
        _manager->LogNarrative(_narrativeEndedEvent->GetAny().SceneIdx, EAction::End,
                               AnalyticsValues::WholeNumber(Now() - _sceneStartTime));
}

// ---- long holds ----

void AnalyticsTapHoldSystem::Init(plix::IPlixSystemsInitData& initData) {
    _manager = &ManagerOf(initData);
    _startTime = 0;
}

void AnalyticsTapHoldSystem::Run() {
    // The start is noted first: a hold that begins and ends in the same frame measures 0 and is
    // not reported.
    if (!_tapHoldStartedEvent->IsEmpty()) _startTime = Now();
    if (_tapHoldEndedEvent->IsEmpty()) return;
    const double held = Now() - _startTime;
    // The limit is inclusive: 5.0 s is logged, 4.9 s is not.
    if (held >= kLongHoldSecs) _manager->LogTapHoldTime(static_cast<float>(held));
}

// ---- tasks ----

void AnalyticsTasksSystem::Init(plix::IPlixSystemsInitData& initData) {
    _analyticsService = &ServiceOf<AnalyticsService>(initData);
    _tasksService = &ServiceOf<TasksService>(initData);
    _manager = &ManagerOf(initData);
}

void AnalyticsTasksSystem::Run() {
    using EAction = AnalyticsManager::ETaskAction;
    // The signals carry a slot, not a type. The type is looked up at the time of the report, so
    // the slot must still hold that task when this system runs.
    for (const TaskCreatedEvent& e : _taskCreatedEvent)
        _manager->LogTask(_tasksService->GetTaskType(e.Slot), EAction::Given, kNotCarried, kNotCarried);
    for (const TaskCompletedEvent& e : _taskCompletedEvent) {
        const shell::ETaskType type = _tasksService->GetTaskType(e.Slot);
        // Raised before the log, so both the count for the type and the overall count include this
        // task.
        _analyticsService->AddCompletedTask(type);
        _manager->LogTask(type, EAction::Completed, _analyticsService->GetCompletedTaskCount(type),
                          _analyticsService->CompletedTasksCountTotal());
    }
    for (const TaskRewardTakenEvent& e : _taskRewardTakenEvent)
        _manager->LogTask(_tasksService->GetTaskType(e.Slot), EAction::RewardTaken, kNotCarried, kNotCarried);
}

// ---- equipment ----

void AnalyticsStuffsSystem::Init(plix::IPlixSystemsInitData& initData) {
    _configArea = &ConfigOf(shell::AsContextForSystems(initData).Configs().Area, "ConfigArea");
    _stuffsService = &ServiceOf<StuffsService>(initData);
    _manager = &ManagerOf(initData);
}

void AnalyticsStuffsSystem::Run() {
    // Read anew each frame from the config whose address Init kept.
    const int tier = _configArea->LvlsInTier;
    for (const StuffPurchasedEvent& e : _stuffPurchasedEvent) {
        // The item's present level picks the branch, not the one in the signal. A tier size of 0
        // or less falls to the level-by-level branch, which also keeps the divisions below from
        // dividing by zero.
        if (tier > 0 && _stuffsService->GetStuffLvl(e.Id) > tier) {
            // Past the first tier each crossed tier boundary is one report.
            for (int k = e.LvlBefore / tier + 1; k <= e.LvlAfter / tier; ++k) _manager->LogStuffPurchased(e.Id, k * tier);
        } else {
            // Up to and including the first tier's last level every level is reported: from 3 to 6
            // gives 4, 5 and 6.
            for (int lvl = e.LvlBefore + 1; lvl <= e.LvlAfter; ++lvl) _manager->LogStuffPurchased(e.Id, lvl);
        }
    }
    // The command is read here and left in its pool; both durations are cut down to whole minutes.
    for (const StuffPostponedUpgradeCmd& c : _stuffPostponedUpgradeCmd)
        _manager->LogStuffPostponedUpgrade(c.Id, c.IsActive, c.LvlMilestone, WholeMinutes(c.UpgradeDurationConfig),
                                           WholeMinutes(c.UpgradeDurationActual), c.RVsCount);
}

}  // namespace tapcast::features

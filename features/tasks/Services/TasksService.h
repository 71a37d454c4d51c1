#pragma once
// The three task slots (saved ModelGame.Tasks), the level and repeat countdown of each task
// kind (saved TasksLvlsMap, TasksRepeatsMap), the look-ups of the kind draw, progress and the
// amount a reward pays. A slot operation expects a filled slot; no operation checks its
// arguments beyond what keeps memory safe.
//
// A slot is "awaiting set-up" from SetupNew until its kind system calls
// SetTargProgressAndReward (later in the same frame, or never when the set-up failed): it
// has target 0 and no reward then, and must not be paid. The flag is not saved.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"
#include "game/shell/types/ETaskType.h"

namespace tapcast::shell {
struct ModelGame;
struct ModelTask;
class RewardBase;
}  // namespace tapcast::shell

namespace tapcast::features {

class ConfigArea;
class ConfigTasks;
class NarrativeService;
class NoAdsFullService;
class UpgradesService;

class TasksService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "TasksService";
    static constexpr int kSlotsCount = 3;
    static constexpr int kTypesCount = 14;

    int SlotsCount() const { return kSlotsCount; }
    bool IsSlotFilled(int slot) const;
    shell::ETaskType GetTaskType(int slot) const;
    float GetProgress(int slot) const;
    float GetTargetProgress(int slot) const;
    bool IsCompleted(int slot) const;
    int GetCompletedTasksCount() const;
    // Between SetupNew and SetTargProgressAndReward.
    bool IsAwaitingSetup(int slot) const { return _awaitingSetup.at(static_cast<std::size_t>(slot)); }

    // Makes the slot's record if needed; progress and target 0, no reward, the kind's
    // countdown restarted; the slot awaits its set-up.
    void SetupNew(int slot, shell::ETaskType kind);
    // Target and a copy of the reward; ends the slot's wait for set-up.
    void SetTargProgressAndReward(int slot, float targProgress, const shell::RewardBase& reward);
    // Adds progress up to the target; true on the call that completes the task.
    bool TryAddProgress(int slot, float delta);
    // What taking the reward pays now: money scaled by the TaskReward upgrade, gold as it is.
    void GetRewardUpgraded(int slot, bool& isGold, float& money, int& gold);
    bool HasReward(int slot) const;

    shell::EStuffId GetAdditionalInfoStuffId(int slot) const;
    void SetAdditionalInfoStuffId(int slot, shell::EStuffId id);
    shell::EStuffType GetAdditionalInfoStuffType(int slot) const;
    void SetAdditionalInfoStuffType(int slot, shell::EStuffType type);
    float GetAdditionalInfoRecordedIncome(int slot) const;
    void SetAdditionalInfoRecordedIncome(int slot, float income);

    int GetTaskLvl(shell::ETaskType kind) const;
    void IncreaseTaskLvl(shell::ETaskType kind);
    // Lowers the kind's countdown; true when it is 0 or less.
    bool PopRepeatMap(shell::ETaskType kind);

    bool IsPossible(shell::ETaskType kind);
    bool IsStuffCanBeInUpStuffTask(int lvl) const;
    // The lowest item (first id on equal levels) whose level leaves a whole tier in its area.
    bool TryGetStuffForUpStuffTask(shell::EStuffId& id) const;
    // The first item still at level 0.
    bool TryGetStuffForUnlockStuffTask(shell::EStuffId& id) const;
    // The type with the most levels left in the area (the earlier on a tie) and that count.
    bool TryGetCountForUpStuffOfTypeTask(int& countToUp, shell::EStuffType& stuffType);
    // Levels the type's items can still gain in the current area under the story's locks.
    int GetStuffTypePossibleUpCount(shell::EStuffType stuffType);

protected:
    // Creates missing slots and maps, fits them to 3 slots and 14 kinds, and empties a saved
    // slot that could not be played (numbers not finite, a reward that is not fixed money or
    // gold, ids outside their enums): such a slot is filled anew in the first frame.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelTask& Task(int slot);
    const shell::ModelTask& Task(int slot) const;
    static std::size_t Kind(shell::ETaskType kind) { return static_cast<std::size_t>(kind); }

    const ConfigTasks* _configTasks = nullptr;
    const ConfigArea* _configArea = nullptr;
    shell::ModelGame* _modelGame = nullptr;
    std::array<bool, kSlotsCount> _awaitingSetup{};
    Lazy<UpgradesService> _upgradesService;
    Lazy<NarrativeService> _narrativeService;
    Lazy<NoAdsFullService> _noAdsFullService;
};

}  // namespace tapcast::features

/*
 * Keeps the state of the task slots and kinds inside the game model, so it is saved along with it.
 * InitImpl first repairs what was loaded, and the other methods rely on the sizes it sets. A new
 * task goes through SetupNew, then SetTargProgressAndReward, then TryAddProgress until the target
 * is reached; GetRewardUpgraded tells what it pays. The item and type look-ups serve twice: for
 * IsPossible, and again for the kind systems at set-up.
 */
#include "features/tasks/Services/TasksService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>
#include <stdexcept>

#include "features/narrative/Services/NarrativeService.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/tasks/Configs/ConfigTasks.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/texts/MathExtension.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

namespace {

using plix::ELogTag;
using plix::PlixLogger;

// Why a saved task cannot be played, or empty when it can.
std::string_view SavedTaskFault(const shell::ModelTask& task) {
    // The first fault found is reported. Numbers must be finite: with a NaN progress or target the
    // >= test for completion is false, so the task could not be finished.
    if (!plix::EnumIsDefined(task.Type)) return "its kind is no task kind";
    if (!std::isfinite(task.CurrProgress) || !std::isfinite(task.TargProgress)) return "its progress or target is not a number";
    if (task.Reward.As<shell::RewardMoneyFixed>() == nullptr && task.Reward.As<shell::RewardGoldFixed>() == nullptr)
        return "its reward is not fixed money or gold";
    if (const auto* money = task.Reward.As<shell::RewardMoneyFixed>(); money != nullptr && !std::isfinite(money->Amount))
        return "its money reward is not a number";
    if (!plix::EnumIsDefined(task.AdditionalInfoStuffId) || !plix::EnumIsDefined(task.AdditionalInfoStuffType))
        return "its item or item type is out of range";
    if (!std::isfinite(task.AdditionalInfoRecordedIncome)) return "its recorded income is not a number";
    return {};
}

// Brings a saved per-kind list to one entry per kind and keeps what fits: a list of 12 gains two
// zeros, one of 16 loses its last two.
void FitMap(std::vector<int32_t>& map, std::string_view name) {
    if (map.size() == static_cast<std::size_t>(TasksService::kTypesCount)) return;
    PlixLogger::Warn(ELogTag::Mixed, "saved {} holds {} entries, not one per task kind ({}); fitted", name, map.size(),
                     TasksService::kTypesCount);
    map.resize(TasksService::kTypesCount, 0);
}

}  // namespace

void TasksService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) {
    if (configs.Tasks == nullptr) throw std::logic_error("TasksService needs ConfigTasks");
    if (configs.Area == nullptr) throw std::logic_error("TasksService needs ConfigArea");
    if (!models.Game) throw std::logic_error("TasksService needs a game model");
    // The methods use these raw pointers without a null check, so the throws above must come
    // first.
    _configTasks = configs.Tasks.get();
    _configArea = configs.Area.get();
    _modelGame = &*models.Game;
    _awaitingSetup = {};

    auto& tasks = _modelGame->Tasks;
    if (!tasks.empty() && tasks.size() != static_cast<std::size_t>(kSlotsCount))
        PlixLogger::Warn(ELogTag::Mixed, "saved Tasks holds {} slots, not {}; fitted", tasks.size(), kSlotsCount);
    // Missing slots are added empty and surplus ones dropped. Later code relies on this size:
    // IsSlotFilled checks a slot only against kSlotsCount before indexing.
    tasks.resize(kSlotsCount);
    for (std::size_t slot = 0; slot < tasks.size(); ++slot) {
        if (!tasks[slot]) continue;
        const std::string_view fault = SavedTaskFault(*tasks[slot]);
        if (fault.empty()) continue;
        PlixLogger::Warn(ELogTag::Mixed, "saved task of slot {} is emptied and made anew: {}", slot, fault);
        tasks[slot].reset();
    }
    // An empty map is filled without a warning, as it holds nothing that could be lost.
    if (_modelGame->TasksRepeatsMap.empty()) _modelGame->TasksRepeatsMap.assign(kTypesCount, 0);
    else FitMap(_modelGame->TasksRepeatsMap, "TasksRepeatsMap");
    if (_modelGame->TasksLvlsMap.empty()) _modelGame->TasksLvlsMap.assign(kTypesCount, 0);
    else FitMap(_modelGame->TasksLvlsMap, "TasksLvlsMap");

    _upgradesService = Lazy<UpgradesService>(services);
    _narrativeService = Lazy<NarrativeService>(services);
    _noAdsFullService = Lazy<NoAdsFullService>(services);
}

// at() throws for a slot number out of range, but an empty slot is not checked before it is
// dereferenced. Callers must know from IsSlotFilled that it holds a task.
shell::ModelTask& TasksService::Task(int slot) { return *_modelGame->Tasks.at(static_cast<std::size_t>(slot)); }
const shell::ModelTask& TasksService::Task(int slot) const {
    return *_modelGame->Tasks.at(static_cast<std::size_t>(slot));
}

bool TasksService::IsSlotFilled(int slot) const {
    return slot >= 0 && slot < kSlotsCount && _modelGame->Tasks[static_cast<std::size_t>(slot)].has_value();
}

shell::ETaskType TasksService::GetTaskType(int slot) const { return Task(slot).Type; }
float TasksService::GetProgress(int slot) const { return Task(slot).CurrProgress; }
float TasksService::GetTargetProgress(int slot) const { return Task(slot).TargProgress; }

// Also true for a target of 0, so a slot between SetupNew and SetTargProgressAndReward reads as
// completed (0 >= 0); IsAwaitingSetup tells the two apart.
bool TasksService::IsCompleted(int slot) const {
    const shell::ModelTask& task = Task(slot);
    return task.CurrProgress >= task.TargProgress;
}

int TasksService::GetCompletedTasksCount() const {
    int count = 0;
    for (int slot = 0; slot < kSlotsCount; ++slot)
        if (IsSlotFilled(slot) && IsCompleted(slot)) ++count;
    return count;
}

// Reuses the record of a filled slot. The AdditionalInfo fields are not cleared; they hold the
// previous task's values until a kind system overwrites them.
void TasksService::SetupNew(int slot, shell::ETaskType kind) {
    auto& record = _modelGame->Tasks.at(static_cast<std::size_t>(slot));
    if (!record) record.emplace();
    record->CurrProgress = 0;
    record->TargProgress = 0;
    record->Type = kind;
    // The previous task's reward must not be paid for the new one.
    record->Reward.Reset();
    // PopRepeatMap works this down: with CountBeforeRepeat 3 its next calls leave 2, 1 and 0, and
    // the third returns true.
    _modelGame->TasksRepeatsMap[Kind(kind)] = _configTasks->CountBeforeRepeat;
    _awaitingSetup[static_cast<std::size_t>(slot)] = true;
}

void TasksService::SetTargProgressAndReward(int slot, float targProgress, const shell::RewardBase& reward) {
    shell::ModelTask& task = Task(slot);
    task.TargProgress = targProgress;
    task.Reward = shell::RewardHolder::CopyOf(reward);
    _awaitingSetup[static_cast<std::size_t>(slot)] = false;
}

// With progress 8 and target 10, adding 5 stores 10 and returns true; a further call returns false
// and changes nothing, so completion is reported once. A slot awaiting set-up has target 0 and
// takes no progress. Deltas are expected to be positive, as there is no lower clamp.
bool TasksService::TryAddProgress(int slot, float delta) {
    shell::ModelTask& task = Task(slot);
    if (task.CurrProgress >= task.TargProgress) return false;
    const float sum = task.CurrProgress + delta;
    if (sum >= task.TargProgress) {
        task.CurrProgress = task.TargProgress;
        return true;
    }
    task.CurrProgress = sum;
    return false;
}

bool TasksService::HasReward(int slot) const { return static_cast<bool>(Task(slot).Reward); }

// The outputs are zeroed first, so a slot without a reward yields nothing. The upgrade is read at
// each call: a fixed 200 with an upgrade value of 1.5 gives 300, and the stored amount stays 200.
void TasksService::GetRewardUpgraded(int slot, bool& isGold, float& money, int& gold) {
    isGold = false;
    money = 0;
    gold = 0;
    const shell::RewardHolder& reward = Task(slot).Reward;
    if (const auto* fixed = reward.As<shell::RewardMoneyFixed>()) {
        money = _upgradesService.Inst().GetValue(shell::EUpgradeId::TaskReward) * fixed->Amount;
    } else if (const auto* fixedGold = reward.As<shell::RewardGoldFixed>()) {
        isGold = true;
        gold = shell::MathExtension::RoundToIntHalfEven(static_cast<float>(fixedGold->Amount));
    }
}

shell::EStuffId TasksService::GetAdditionalInfoStuffId(int slot) const { return Task(slot).AdditionalInfoStuffId; }
void TasksService::SetAdditionalInfoStuffId(int slot, shell::EStuffId id) { Task(slot).AdditionalInfoStuffId = id; }
shell::EStuffType TasksService::GetAdditionalInfoStuffType(int slot) const { return Task(slot).AdditionalInfoStuffType; }
void TasksService::SetAdditionalInfoStuffType(int slot, shell::EStuffType type) { Task(slot).AdditionalInfoStuffType = type; }
float TasksService::GetAdditionalInfoRecordedIncome(int slot) const { return Task(slot).AdditionalInfoRecordedIncome; }
void TasksService::SetAdditionalInfoRecordedIncome(int slot, float income) {
    Task(slot).AdditionalInfoRecordedIncome = income;
}

int TasksService::GetTaskLvl(shell::ETaskType kind) const { return _modelGame->TasksLvlsMap.at(Kind(kind)); }
void TasksService::IncreaseTaskLvl(shell::ETaskType kind) { ++_modelGame->TasksLvlsMap.at(Kind(kind)); }

// Each call changes the saved countdown, so asking twice in one draw would count twice.
bool TasksService::PopRepeatMap(shell::ETaskType kind) {
    int32_t& countdown = _modelGame->TasksRepeatsMap.at(Kind(kind));
    // Kinds never given count down forever; stop at the int's end rather than wrap.
    if (countdown > std::numeric_limits<int32_t>::min()) --countdown;
    return countdown <= 0;
}

// The ids and counts found are thrown away. Set-up repeats the look-up and throws if it fails, so
// a true answer holds only while the items stay as they are.
bool TasksService::IsPossible(shell::ETaskType kind) {
    shell::EStuffId id{};
    switch (kind) {
        case shell::ETaskType::UpStuff: return TryGetStuffForUpStuffTask(id);
        case shell::ETaskType::UnlockStuff: return TryGetStuffForUnlockStuffTask(id);
        case shell::ETaskType::AdPassiveBoost:
        case shell::ETaskType::AdTapBoost: return !_noAdsFullService.Inst().IsPurchased();
        case shell::ETaskType::UpStuffOfType: {
            int count = 0;
            shell::EStuffType type{};
            return TryGetCountForUpStuffOfTypeTask(count, type);
        }
        default: return true;
    }
}

// The modulo gives the level within the area. With 100 levels per area and 25 per tier, level 74
// passes (74 + 25 = 99), 75 does not (100 is not below 100), and 160 counts as 60 and passes.
// Level 0 is left to the unlock task.
bool TasksService::IsStuffCanBeInUpStuffTask(int lvl) const {
    return lvl != 0 && lvl % _configArea->LvlsInArea + _configArea->LvlsInTier < _configArea->LvlsInArea;
}

bool TasksService::TryGetStuffForUpStuffTask(shell::EStuffId& id) const {
    id = shell::EStuffId{};
    const shell::ModelStuff* best = nullptr;
    for (const shell::ModelStuff& stuff : _modelGame->Stuffs) {
        if (!IsStuffCanBeInUpStuffTask(stuff.Lvl)) continue;
        if (best == nullptr || stuff.Lvl < best->Lvl) best = &stuff;
    }
    if (best == nullptr) return false;
    id = best->Id;
    return true;
}

bool TasksService::TryGetStuffForUnlockStuffTask(shell::EStuffId& id) const {
    id = shell::EStuffId{};
    for (const shell::ModelStuff& stuff : _modelGame->Stuffs) {
        if (stuff.Lvl != 0) continue;
        id = stuff.Id;
        return true;
    }
    return false;
}

// The cap is the last level before the next area: with 100 levels per area and Area 1 it is 199.
// Two items at 150 and 170, the second locked at 180, give 49 + 10 = 59.
int TasksService::GetStuffTypePossibleUpCount(shell::EStuffType stuffType) {
    const int cap = _configArea->LvlsInArea * (_modelGame->Area + 1) - 1;
    const auto [first, last] = shell::StuffIdAndTypeExt::GetRange(stuffType);
    int sum = 0;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        // An item's id is its index in Stuffs; ids past the end of a shorter list are skipped.
        if (i >= static_cast<int>(_modelGame->Stuffs.size())) break;
        const auto id = static_cast<shell::EStuffId>(i);
        int limit = cap;
        int locked = 0;
        if (_narrativeService.Inst().TryGetStuffLockedLvl(id, locked)) limit = std::min(cap, locked);
        sum += limit - _modelGame->Stuffs[static_cast<std::size_t>(i)].Lvl;
    }
    return sum;
}

bool TasksService::TryGetCountForUpStuffOfTypeTask(int& countToUp, shell::EStuffType& stuffType) {
    countToUp = 0;
    stuffType = shell::EStuffType{};
    for (int t = 0; t < shell::StuffIdAndTypeExt::TypesCount; ++t) {
        const auto type = static_cast<shell::EStuffType>(t);
        const int count = GetStuffTypePossibleUpCount(type);
        // Only a count above the best so far is taken, starting from 0, so a type with nothing
        // left is not picked.
        if (count > countToUp) {
            countToUp = count;
            stuffType = type;
        }
    }
    return countToUp > 0;
}

}  // namespace tapcast::features

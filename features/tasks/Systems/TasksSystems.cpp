/*
 * Carries a task slot through its life: a create command draws a kind and fills the slot, progress
 * commands move the task towards its target, and a taken reward pays it out and requests the next
 * task. The three systems share no fields; they meet in the tasks service, which holds the slots,
 * and in the command and event pools. Target and reward are not set here: the created event tells
 * the system of the drawn kind to do that.
 */
#include "features/tasks/Systems/TasksSystems.h"

#include <array>

#include <fmt/format.h>

#include "features/gold/Services/GoldService.h"
#include "features/money/Services/MoneyService.h"
#include "features/tasks/Configs/ConfigTasks.h"
#include "features/tasks/Services/TasksService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/ArraysHelper.h"
#include "game/shell/helpers/RandomHelper.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/ESource.h"

namespace tapcast::features {

using plix::ELogTag;
using plix::PlixLogger;
using shell::ETaskType;

// ---- creation ----

void TasksCreateSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Tasks.get();
    _tasks = &context.Services().Get<TasksService>();
    // Slots that are already filled at this point keep their tasks; only the empty ones are
    // requested.
    for (int slot = 0; slot < _tasks->SlotsCount(); ++slot)
        if (!_tasks->IsSlotFilled(slot)) _createCmd->Add().Slot = slot;
}

void TasksCreateSystem::Run() {
    for (const TaskCreateCmd& cmd : _createCmd) {
        if (cmd.Slot < 0 || cmd.Slot >= _tasks->SlotsCount()) {
            PlixLogger::Err(ELogTag::Mixed, "task create command for slot {} outside the {} slots, dropped", cmd.Slot,
                            _tasks->SlotsCount());
            continue;
        }
        const ETaskType kind = GetNextTaskType();
        // The slot is filled before the next command is read, because the draw finds the held
        // kinds by looking through the slots.
        _tasks->SetupNew(cmd.Slot, kind);
        _createdEvent->Add().Slot = cmd.Slot;
    }
}

ETaskType TasksCreateSystem::GetNextTaskType() {
    constexpr int kKinds = TasksService::kTypesCount;
    std::array<float, kKinds> weights{};
    // Stops at the shorter of the two lengths: kinds beyond the end of the config list keep weight
    // 0, and surplus config entries are not read.
    for (int i = 0; i < kKinds && i < static_cast<int>(_config->ChancesByTypes.size()); ++i)
        weights[static_cast<std::size_t>(i)] = _config->ChancesByTypes[static_cast<std::size_t>(i)];
    std::array<bool, kKinds> held{};
    // The slot being refilled is not excepted: if it still holds its finished task, that kind
    // counts as held too and is kept out of this draw.
    for (int slot = 0; slot < _tasks->SlotsCount(); ++slot) {
        if (!_tasks->IsSlotFilled(slot)) continue;
        const auto kind = static_cast<std::size_t>(_tasks->GetTaskType(slot));
        if (kind < held.size()) held[kind] = true;
    }
    std::array<bool, kKinds> possible{};
    for (std::size_t i = 0; i < weights.size(); ++i) {
        possible[i] = _tasks->IsPossible(static_cast<ETaskType>(i));
        if (held[i] || !possible[i]) weights[i] = 0;
    }
    std::array<float, kKinds> fresh = weights;
    // Asked for each kind, even one whose weight is already 0, because the call also lowers the
    // kind's repeat countdown. For example, with weights 3, 0, 5 and only the first kind's
    // countdown run out, fresh becomes 3, 0, 0 and the first kind is certain. Had none run out,
    // fresh would be all 0 and the draw below would use 3, 0, 5.
    for (std::size_t i = 0; i < fresh.size(); ++i)
        if (!_tasks->PopRepeatMap(static_cast<ETaskType>(i))) fresh[i] = 0;

    if (shell::ArraysHelper::IsAnyNonZero(fresh))
        return static_cast<ETaskType>(shell::RandomHelper::GetRandomIdxByChances(fresh, *_random));
    if (shell::ArraysHelper::IsAnyNonZero(weights))
        return static_cast<ETaskType>(shell::RandomHelper::GetRandomIdxByChances(weights, *_random));

    // No weight is left: an even draw among what can be done and no slot holds.
    std::array<float, kKinds> open{};
    // The configured weights play no part here: each open kind gets 1, so with four open kinds
    // each has a chance of one in four.
    for (std::size_t i = 0; i < open.size(); ++i) open[i] = possible[i] && !held[i] ? 1.0f : 0.0f;
    if (shell::ArraysHelper::IsAnyNonZero(open)) {
        PlixLogger::Verb(ELogTag::Mixed, "every task weight is 0; the kind is drawn evenly");
        return static_cast<ETaskType>(shell::RandomHelper::GetRandomIdxByChances(open, *_random));
    }
    PlixLogger::Warn(ELogTag::Mixed, "no task kind is left to draw; GetMoney is given");
    // Given even when another slot already holds GetMoney, so a valid request always ends with a
    // filled slot.
    return ETaskType::GetMoney;
}

// ---- reward ----

void TasksRewardSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _tasks = &context.Services().Get<TasksService>();
    _money = &context.Services().Get<MoneyService>();
    _gold = &context.Services().Get<GoldService>();
}

void TasksRewardSystem::Run() {
    if (_takeRewardCmd->IsEmpty()) return;
    // Only the frame's first command is looked at.
    const int slot = _takeRewardCmd->GetAny().Slot;
    if (!_tasks->IsSlotFilled(slot)) {
        PlixLogger::Verb(ELogTag::Mixed, "take-reward of slot {}, which holds no task, ignored", slot);
        return;
    }
    // A task counts as payable only after its kind system has given it a reward, so this test
    // stands before the completion test and the payment.
    if (_tasks->IsAwaitingSetup(slot) || !_tasks->HasReward(slot)) {
        PlixLogger::Verb(ELogTag::Mixed, "take-reward of slot {}, whose task is not set up, ignored", slot);
        return;
    }
    if (!_tasks->IsCompleted(slot)) return;
    bool isGold = false;
    float money = 0;
    int gold = 0;
    // Fills all three variables; isGold then decides which of the two amounts is paid, and the
    // other is left unused.
    _tasks->GetRewardUpgraded(slot, isGold, money, gold);
    if (isGold) _gold->Change(gold, shell::ESource::Task, *_goldChangedEvent);
    else _money->Change(money, true, shell::ESource::Task, *_moneyChangedEvent);
    const ETaskType kind = _tasks->GetTaskType(slot);
    _tasks->IncreaseTaskLvl(kind);
    PlixLogger::Info(ELogTag::Mixed, "task {} of slot {} rewarded: {}", plix::EnumToString(kind), slot,
                     isGold ? fmt::format("{} gold", gold) : fmt::format("{} money", money));
    _rewardTakenEvent->Add().Slot = slot;
    // Creation runs before payment within a frame, so the request goes into the next frame's pool.
    // The finished task is then replaced before the next payment pass looks at this slot.
    _createCmd->AddNextFrame().Slot = slot;
}

// ---- progress ----

void TasksProgressSystem::Init(plix::IPlixSystemsInitData& initData) {
    _tasks = &shell::AsContextForSystems(initData).Services().Get<TasksService>();
}

void TasksProgressSystem::Run() {
    for (const TaskChangeProgressCmd& cmd : _changeProgressCmd) {
        if (!_tasks->IsSlotFilled(cmd.Slot)) {
            PlixLogger::Err(ELogTag::Mixed, "progress command for slot {}, which holds no task, dropped", cmd.Slot);
            continue;
        }
        // Raised once per command, before the amount is applied. Two commands for one slot give
        // two of these events, while the completed event follows only the command for which
        // TryAddProgress returns true.
        _progressChangedEvent->Add().Slot = cmd.Slot;
        if (_tasks->TryAddProgress(cmd.Slot, cmd.ProgressDelta)) _completedEvent->Add().Slot = cmd.Slot;
    }
}

}  // namespace tapcast::features

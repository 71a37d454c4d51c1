#pragma once
// The texts and icon of a task as its widgets show them: the name and description keys of the
// "TextTable" string table, the description's value, the reward text, and the icon with its
// marks. The screen and the panel's short list read them.

#include <string>
#include <string_view>

#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"
#include "game/shell/types/ETaskType.h"

namespace tapcast::platform {
class LocalizedTextComponent;
}

namespace tapcast::features {

class StuffsAssets;
class TasksAssets;

class TasksHelper {
public:
    // "task_upstuffoftype_<type number>_name" for UpStuffOfType, else "task_<kind>_name".
    static std::string GetNameKey(shell::ETaskType kind, shell::EStuffType stuffType);
    // "task_<kind>_desc"; its variables are "VAL" (GetTaskDescription) and "gold_icon".
    static std::string GetDescKey(shell::ETaskType kind);
    // The description's value: an idle number of the money and income targets, the item's
    // name, the type's head, or the whole target.
    static std::string GetTaskDescription(shell::ETaskType kind, float target, shell::EStuffId stuffId,
                                          shell::EStuffType stuffType);
    // Sets the description entry of the kind on `text` with its "VAL" and "gold_icon" filled.
    static void SetDescription(platform::LocalizedTextComponent& text, shell::ETaskType kind, float target,
                               shell::EStuffId stuffId, shell::EStuffType stuffType);
    // The localised head of the type's stuffs screen ("style_head" for Style).
    static std::string GetUpStuffOfTypeDesc(shell::EStuffType stuffType);
    // The money or gold sprite tag followed by the amount.
    static std::string GetRewardText(bool isGold, float money, int gold);

    // The sprite: the item's for UpStuff and UnlockStuff, the type's for UpStuffOfType, else
    // the kind's.
    static const std::string& GetIcon(shell::ETaskType kind, shell::EStuffId stuffId, shell::EStuffType stuffType,
                                      const StuffsAssets& stuffs, const TasksAssets& tasks);
    // The marks on the icon: unlock for UnlockStuff, level up for UpStuff; the plus never.
    static bool HasUnlockMark(shell::ETaskType kind) { return kind == shell::ETaskType::UnlockStuff; }
    static bool HasUpMark(shell::ETaskType kind) { return kind == shell::ETaskType::UpStuff; }
    static bool HasPlusMark(shell::ETaskType) { return false; }

    // The bar's fill: progress over the target, full for a target of 0 or less (a task without
    // a target counts as complete).
    static float GetProgressFill(float progress, float target);
};

}  // namespace tapcast::features

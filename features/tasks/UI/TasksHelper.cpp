/*
 * Turns a task's kind, target and stuff into string keys, texts, a sprite and a bar fill, keeping
 * no state between calls. SetDescription joins the pieces: it sets the entry from GetDescKey, then
 * fills its variables, taking "VAL" from GetTaskDescription. What the target and the stuff
 * arguments mean depends on the kind, so each switch reads just the ones its case needs.
 */
#include "features/tasks/UI/TasksHelper.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "framework/values/PlixEnum.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string KindName(shell::ETaskType kind) { return Lower(plix::EnumToString(kind)); }

}  // namespace

std::string TasksHelper::GetNameKey(shell::ETaskType kind, shell::EStuffType stuffType) {
    // The key holds the enumerator's number, not its name: a type of value 2 gives
    // "task_upstuffoftype_2_name". Renumbering EStuffType would therefore change which string is
    // found.
    if (kind == shell::ETaskType::UpStuffOfType) return fmt::format("task_upstuffoftype_{}_name", static_cast<int>(stuffType));
    return fmt::format("task_{}_name", KindName(kind));
}

std::string TasksHelper::GetDescKey(shell::ETaskType kind) { return fmt::format("task_{}_desc", KindName(kind)); }

void TasksHelper::SetDescription(platform::LocalizedTextComponent& text, shell::ETaskType kind, float target,
                                 shell::EStuffId stuffId, shell::EStuffType stuffType) {
    text.SetEntry(GetDescKey(kind));
    shell::LocalizationExtensions::SetString(text, "VAL", GetTaskDescription(kind, target, stuffId, stuffType));
    shell::LocalizationExtensions::SetString(text, "gold_icon", std::string(shell::StrHelper::GoldIcon));
}

std::string TasksHelper::GetTaskDescription(shell::ETaskType kind, float target, shell::EStuffId stuffId,
                                            shell::EStuffType stuffType) {
    switch (kind) {
        case shell::ETaskType::GetMoney:
        case shell::ETaskType::SpendMoney:
        case shell::ETaskType::UpIncomePassive:
        case shell::ETaskType::UpIncomeTap: return shell::StrNumbExtension::StrNumbLength3(target, 2);
        case shell::ETaskType::UpStuff:
        case shell::ETaskType::UnlockStuff:
            return shell::LocalizationHelper::GetString("stuff_" + Lower(plix::EnumToString(stuffId)));
        case shell::ETaskType::UpStuffOfType: return GetUpStuffOfTypeDesc(stuffType);
        // Other kinds show a plain number without decimals, rounded rather than cut: 5.0 gives "5"
        // and 2.6 gives "3".
        default: return fmt::format("{:.0f}", target);
    }
}

std::string TasksHelper::GetUpStuffOfTypeDesc(shell::EStuffType stuffType) {
    switch (stuffType) {
        case shell::EStuffType::Property: return shell::LocalizationHelper::GetString("properties_head");
        case shell::EStuffType::Equipment: return shell::LocalizationHelper::GetString("equipments_head");
        case shell::EStuffType::Style: return shell::LocalizationHelper::GetString("style_head");
        case shell::EStuffType::Skill: return shell::LocalizationHelper::GetString("skills_head");
    }
    // Reached by a type without a case above; its enum name, in its own letter case, then serves
    // as the key.
    return shell::LocalizationHelper::GetString(plix::EnumToString(stuffType));
}

// Just one amount is read, chosen by isGold; the other is ignored.
std::string TasksHelper::GetRewardText(bool isGold, float money, int gold) {
    if (isGold) return std::string(shell::StrHelper::GoldIcon) + shell::StrNumbExtension::StrNumbLength3(gold, 2);
    return std::string(shell::StrHelper::MoneyIcon) + shell::StrNumbExtension::StrNumbLength3(money, 2);
}

const std::string& TasksHelper::GetIcon(shell::ETaskType kind, shell::EStuffId stuffId, shell::EStuffType stuffType,
                                        const StuffsAssets& stuffs, const TasksAssets& tasks) {
    switch (kind) {
        case shell::ETaskType::UpStuff:
        case shell::ETaskType::UnlockStuff: return stuffs.GetStuffIcon(stuffId);
        case shell::ETaskType::UpStuffOfType: return stuffs.GetStuffTypeIcon(stuffType);
        default: return tasks.GetIcon(kind);
    }
}

float TasksHelper::GetProgressFill(float progress, float target) {
    // Written as a negated test so that a NaN target also gives a full bar instead of reaching the
    // division.
    if (!(target > 0)) return 1;
    // Progress 3 of 4 gives 0.75; 6 of 4 is held at 1, and negative progress at 0.
    return std::clamp(progress / target, 0.0f, 1.0f);
}

}  // namespace tapcast::features

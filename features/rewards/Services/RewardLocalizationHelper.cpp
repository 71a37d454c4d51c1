/*
 * Builds the text for a reward that stands for a supply. GetSupply maps the display id to a
 * supply, which yields both the string key and the variables, taken from the configuration or, for
 * rewinds, from the supplies service; GetDisplayText then fills the localized string with them. A
 * display id without a supply gives an empty result at each step instead of an error. Nothing is
 * kept between calls.
 */
#include "features/rewards/Services/RewardLocalizationHelper.h"

#include <cctype>

#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/Services/SuppliesService.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/localization/LocalizedString.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

using shell::ERewardDisplayId;
using shell::ESupplyId;

std::optional<ESupplyId> RewardLocalizationHelper::GetSupply(ERewardDisplayId rewardDisplayId) {
    switch (rewardDisplayId) {
        case ERewardDisplayId::UnlimitedHold: return ESupplyId::UnlimitedHold;
        case ERewardDisplayId::IncomeTapMult: return ESupplyId::TapIncomeBoost;
        case ERewardDisplayId::IncomePassiveMult: return ESupplyId::PassiveIncomeBoost;
        case ERewardDisplayId::Fireboost: return ESupplyId::Fireboost;
        case ERewardDisplayId::Rewind0: return ESupplyId::Rewind0;
        case ERewardDisplayId::Rewind1: return ESupplyId::Rewind1;
        case ERewardDisplayId::Rewind2: return ESupplyId::Rewind2;
        default: return std::nullopt;
    }
}

std::optional<std::string> RewardLocalizationHelper::GetLocalizationKey(ERewardDisplayId rewardDisplayId) {
    const std::optional<ESupplyId> supply = GetSupply(rewardDisplayId);
    if (!supply) return std::nullopt;
    std::string name = plix::EnumToString(*supply);
    // The cast to unsigned char is needed because tolower is undefined for negative values. The
    // name "Rewind0" gives the key "supply_rewind0_info".
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "supply_" + name + "_info";
}

std::string RewardLocalizationHelper::GetLocalizedString(std::string_view key) {
    return shell::LocalizationHelper::GetString(key);
}

RewardVariables RewardLocalizationHelper::SupplyVariables(ESupplyId id, float duration, float value) {
    RewardVariables v;
    // One duration in seconds fills all three time variables, so a translation can use the unit
    // that suits it.
    v.SECS = platform::Numbers::ToString(duration);
    v.MINS = shell::StrHelper::StrTimeMins(duration);
    v.HOURS = shell::StrHelper::StrTimeHours(duration);
    v.VAL = shell::IsRewind(id) ? shell::StrNumbExtension::StrNumbLength3(value, 2) : platform::Numbers::ToString(value);
    return v;
}

std::optional<RewardVariables> RewardLocalizationHelper::GetRewardVariables(ERewardDisplayId rewardDisplayId,
                                                                            const ConfigSupplies& config,
                                                                            const SuppliesService& supplies) {
    const std::optional<ESupplyId> supply = GetSupply(rewardDisplayId);
    // The supply's number serves as its index in the configuration, so one at or past Count has no
    // entry and must not reach Get.
    if (!supply || static_cast<int>(*supply) >= config.Count()) return std::nullopt;
    // A rewind takes its value from the service, not from its configuration entry, and has no
    // duration, so its time variables are made from 0.
    if (shell::IsRewind(*supply)) return SupplyVariables(*supply, 0, supplies.GetValueForShop(*supply));
    const ConfigSupply& entry = config.Get(*supply);
    return SupplyVariables(*supply, entry.DurationSecs, entry.Value);
}

std::string RewardLocalizationHelper::GetDisplayText(ERewardDisplayId rewardDisplayId, const RewardVariables& variables) {
    const std::optional<std::string> key = GetLocalizationKey(rewardDisplayId);
    if (!key) return {};
    platform::LocalizedString text(std::string(shell::LocalizationHelper::kStringTable), *key);
    // All four variables are set whatever the text uses, as the code does not know which of them a
    // translation contains.
    text.SetString("VAL", variables.VAL);
    text.SetString("MINS", variables.MINS);
    text.SetString("SECS", variables.SECS);
    text.SetString("HOURS", variables.HOURS);
    return text.GetLocalizedString();
}

std::string RewardLocalizationHelper::GetDisplayText(ERewardDisplayId rewardDisplayId, const ConfigSupplies& config,
                                                     const SuppliesService& supplies) {
    const std::optional<RewardVariables> variables = GetRewardVariables(rewardDisplayId, config, supplies);
    // Also covers a supply that has a key but no configuration entry: the text stays empty rather
    // than showing unfilled variables.
    if (!variables) return {};
    return GetDisplayText(rewardDisplayId, *variables);
}

}  // namespace tapcast::features

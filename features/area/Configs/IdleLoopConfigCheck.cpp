/*
 * Checks the loaded idle loop configs against each other and reports only the first fault it
 * meets. The rules run in a fixed order: area, equipment, money, then the hold battery, so later
 * ones can rely on what earlier ones have established. RequireIdleLoopConfigs turns the fault line
 * into an exception. Around remote tuning, IdleLoopTunedValues::Take has to run before the remote
 * values are written and DropFailing after them, since the second falls back on what the first
 * stored. With the HoldMax upgrade loaded, both paths apply the same battery rules.
 */
#include "features/area/Configs/IdleLoopConfigCheck.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

#include <fmt/format.h>

#include "features/money/Configs/ConfigMoney.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/tap-hold/Configs/TapHoldConfigCheck.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"

namespace tapcast::features {

namespace {

// "Field: reason" as the configs' own checks give it, under its file.
std::string InFile(std::string_view file, const std::string& fault) {
    // Only the first colon splits, so a reason may hold further colons. The blank after it stays
    // with the reason, which is why the format has none: "X: is 0" in file F becomes `F: field
    // "X": is 0`. Text without a colon is passed on whole.
    const auto colon = fault.find(':');
    if (colon == std::string::npos) return fmt::format("{}: {}", file, fault);
    return fmt::format("{}: field \"{}\":{}", file, fault.substr(0, colon), fault.substr(colon + 1));
}

// The match is exact, so a table that is too long fails just like one that is too short. The count
// must already be known to be positive: a negative one would turn into a huge unsigned number in
// the comparison.
template <class T>
std::optional<std::string> CountFault(std::string_view file, const char* name, const std::vector<T>& values, int count) {
    if (values.size() == static_cast<std::size_t>(count)) return std::nullopt;
    return fmt::format("{}: field \"{}\": {} entries, one per area ({}) is expected", file, name, values.size(), count);
}

// The order matters: Count is proved positive before the tables are measured against it, and
// LvlsInArea before it bounds ReqLvlOffset.
std::optional<std::string> AreaFault(const ConfigArea& area) {
    const std::string_view file = ConfigArea::kFileName;
    if (area.Count <= 0) return fmt::format("{}: field \"Count\": must be positive, is {}", file, area.Count);
    if (area.LvlsInArea <= 0) return fmt::format("{}: field \"LvlsInArea\": must be positive, is {}", file, area.LvlsInArea);
    if (area.LvlsInTier <= 0) return fmt::format("{}: field \"LvlsInTier\": must be positive, is {}", file, area.LvlsInTier);
    // With LvlsInArea 25 the offset may be 0 to 24. An offset of 25 would leave AreaService no
    // level to sum for an area's price, and the progress is divided by that price.
    if (area.ReqLvlOffset < 0 || area.ReqLvlOffset >= area.LvlsInArea)
        return fmt::format("{}: field \"ReqLvlOffset\": must be at least 0 and below LvlsInArea ({}), is {}", file,
                           area.LvlsInArea, area.ReqLvlOffset);
    if (auto f = CountFault(file, "RewardForAreaChangeStuffMinCostCountByArea",
                            area.RewardForAreaChangeStuffMinCostCountByArea, area.Count))
        return f;
    if (auto f = CountFault(file, "IncomeMults", area.IncomeMults(), area.Count)) return f;
    if (auto f = CountFault(file, "AreaRelocateDurations", area.AreaRelocateDurations, area.Count)) return f;
    if (auto f = CountFault(file, "RelocateDurationDecreaseAmountPerRV", area.RelocateDurationDecreaseAmountPerRV, area.Count))
        return f;
    return std::nullopt;
}

// Guards the lookups of HoldMax: the id is used as an index, so a shorter upgrade list counts as
// not having it.
bool HasHoldMax(const shell::ConfigsContext& configs) {
    return configs.Upgrades != nullptr && static_cast<int>(shell::EUpgradeId::HoldMax) < configs.Upgrades->Count();
}

// NaN and the infinities fail too; a plain v >= 0 would let positive infinity through.
bool IsNotNegative(float v) { return std::isfinite(v) && v >= 0; }

}  // namespace

std::optional<std::string> FindIdleLoopConfigFault(const shell::ConfigsContext& configs) {
    if (configs.Area != nullptr) {
        if (auto f = AreaFault(*configs.Area)) return f;
        if (configs.Stuffs != nullptr) {
            // The equipment check gets an area config that has already passed its own rules. It
            // signals success with an empty string, and its text is returned as it comes, without
            // InFile.
            if (std::string f = configs.Stuffs->Validate(*configs.Area); !f.empty()) return f;
        }
    }
    if (configs.Money != nullptr) {
        if (auto f = configs.Money->FindFault()) return InFile(ConfigMoney::kFileName, *f);
        if (HasHoldMax(configs)) {
            if (auto f = FindTapHoldConfigFault(*configs.Money, *configs.Upgrades)) return InFile(ConfigMoney::kFileName, *f);
            // The hold hint waits for this much battery: a full one must give it.
            if (configs.Tutorial != nullptr) {
                // The capacity is taken at the upgrade's base value: a HoldDurationMax of 10 and a
                // ValueBase of 1.5 give 15.
                const float full = configs.Money->HoldDurationMax * configs.Upgrades->Get(shell::EUpgradeId::HoldMax).ValueBase;
                if (auto f = configs.Tutorial->FindHoldBatteryFault(full)) return InFile(ConfigTutorial::kFileName, *f);
            }
        }
    }
    return std::nullopt;
}

void RequireIdleLoopConfigs(const shell::ConfigsContext& configs) {
    if (auto fault = FindIdleLoopConfigFault(configs)) throw std::runtime_error(*fault);
}

// The two flags record what was really taken, so a stored 0 is not mistaken for a value of a
// config that was absent.
IdleLoopTunedValues IdleLoopTunedValues::Take(const shell::ConfigsContext& configs) {
    IdleLoopTunedValues v;
    if (configs.Money != nullptr) {
        v._hasMoney = true;
        v._holdDurationMax = configs.Money->HoldDurationMax;
        v._batteryDrainSpeedMultiplier = configs.Money->BatteryDrainSpeedMultiplier;
        v._globalIncomeMultiplier = configs.Money->GlobalIncomeMultiplier;
    }
    if (HasHoldMax(configs)) {
        const ConfigUpgrade& holdMax = configs.Upgrades->Get(shell::EUpgradeId::HoldMax);
        v._hasHoldMax = true;
        v._holdMaxValueBase = holdMax.ValueBase;
        v._holdMaxValueDelta = holdMax.ValueDelta;
    }
    return v;
}

std::vector<std::string> IdleLoopTunedValues::DropFailing(shell::ConfigsContext& configs) const {
    std::vector<std::string> dropped;
    // Without money values on both sides nothing is checked, the HoldMax values included.
    if (!_hasMoney || configs.Money == nullptr) return dropped;
    ConfigMoney& money = *configs.Money;
    // The upgrade takes part only if it was there both when the values were taken and now;
    // otherwise there is nothing to go back to.
    ConfigUpgrade* holdMax = _hasHoldMax && HasHoldMax(configs) ? &configs.Upgrades->Get(shell::EUpgradeId::HoldMax) : nullptr;

    // The battery's rule is over all three of its values; the tuned ones join one by one, so
    // a good tuned value is kept beside a bad one.
    const float tunedHoldDurationMax = money.HoldDurationMax;
    const float tunedBase = holdMax != nullptr ? holdMax->ValueBase : 0;
    const float tunedDelta = holdMax != nullptr ? holdMax->ValueDelta : 0;
    money.HoldDurationMax = _holdDurationMax;
    if (holdMax != nullptr) {
        holdMax->ValueBase = _holdMaxValueBase;
        holdMax->ValueDelta = _holdMaxValueDelta;
    }
    // Reads the live configs at each call, so it judges whatever mix of earlier and tuned values
    // is in place at that moment.
    const auto batteryFault = [&]() -> std::optional<std::string> {
        if (!std::isfinite(money.HoldDurationMax)) return "must be a finite number";
        if (holdMax == nullptr) {
            // Without the upgrade the duration is checked alone, with 1 as the second value, and
            // the hold hint's rule is left out.
            if (auto f = ConfigMoney::FindHoldMaxFault(money.HoldDurationMax, 1)) return f;
            return std::nullopt;
        }
        if (auto f = FindTapHoldConfigFault(money, *configs.Upgrades)) return f;
        // A battery that no longer gives the hold hint its dismissing hold.
        if (configs.Tutorial != nullptr) return configs.Tutorial->FindHoldBatteryFault(money.HoldDurationMax * holdMax->ValueBase);
        return std::nullopt;
    };
    // Tries one field twice, with its earlier value and then with the tuned one. With an earlier
    // 10 and a tuned NaN, the first try passes and the second fails, so 10 is put back and the
    // name is listed. Both values are passed by copy, because the slot is overwritten before the
    // tuned one is used.
    const auto join = [&](const char* field, float& slot, float before, float tuned, const auto& fault) {
        slot = before;
        const bool failedBefore = fault().has_value();
        slot = tuned;
        const std::optional<std::string> f = fault();
        // An asset that already failed was refused at load; only a change made here is undone.
        if (!f || failedBefore) return;
        slot = before;
        dropped.emplace_back(field);
        plix::PlixLogger::Warn(plix::ELogTag::AbMode, "remote tuning: {} = {} dropped ({}); the asset's {} is kept", field,
                               tuned, *f, before);
    };
    // Each value is tried with the accepted ones before it in place and the later ones still at
    // their earlier values, so changing the order of these calls can change what is dropped.
    join("ConfigMoney.HoldDurationMax", money.HoldDurationMax, _holdDurationMax, tunedHoldDurationMax, batteryFault);
    if (holdMax != nullptr) {
        join("ConfigUpgrades.HoldMax.ValueBase", holdMax->ValueBase, _holdMaxValueBase, tunedBase, batteryFault);
        join("ConfigUpgrades.HoldMax.ValueDelta", holdMax->ValueDelta, _holdMaxValueDelta, tunedDelta, batteryFault);
    }
    const auto notNegative = [](const float& slot) {
        // Holds a reference to the config's own field, so it sees the value that join has just
        // written there; a copy would give the same answer on both tries.
        return [&slot]() -> std::optional<std::string> {
            if (IsNotNegative(slot)) return std::nullopt;
            return std::string("must not be negative");
        };
    };
    // These two fields were not reset above, so their current value is still the tuned one. Their
    // rule looks at the field alone and needs no common starting point.
    join("ConfigMoney.BatteryDrainSpeedMultiplier", money.BatteryDrainSpeedMultiplier, _batteryDrainSpeedMultiplier,
         money.BatteryDrainSpeedMultiplier, notNegative(money.BatteryDrainSpeedMultiplier));
    join("ConfigMoney.GlobalIncomeMultiplier", money.GlobalIncomeMultiplier, _globalIncomeMultiplier, money.GlobalIncomeMultiplier,
         notNegative(money.GlobalIncomeMultiplier));
    return dropped;
}

}  // namespace tapcast::features

#include "features/tutorial/Configs/ConfigTutorial.h"

#include <fmt/format.h>

#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

std::shared_ptr<ConfigTutorial> ConfigTutorial::FromJson(const nlohmann::json& json, std::string_view file) {
    const shell::ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigTutorial>();
    c->UseHoldTutorial = r.Bool("UseHoldTutorial");
    c->HoldPurchasesCount = r.NotNegativeInt("HoldPurchasesCount");
    c->HoldSecsFromStart = r.NotNegativeFloat("HoldSecsFromStart");
    c->HoldSecsToPurchase = r.NotNegativeFloat("HoldSecsToPurchase");
    // Zero or less would dismiss the hint in the frame it shows.
    c->HoldSecsToDisappear = r.PositiveFloat("HoldSecsToDisappear");
    c->UseStuffsBulkSwitchTutorial = r.Bool("UseStuffsBulkSwitchTutorial");
    // A trigger below one purchase would fire without any purchase; a window of no length
    // would never hold two.
    c->StuffsBulkSwitchTriggerLvlsCount = r.Int("StuffsBulkSwitchTriggerLvlsCount");
    if (c->StuffsBulkSwitchTriggerLvlsCount < 1) r.Fail("StuffsBulkSwitchTriggerLvlsCount", "must be at least 1");
    c->StuffsBulkSwitchTriggerSecs = r.PositiveFloat("StuffsBulkSwitchTriggerSecs");
    c->UseStuffsPurchaseButtonPulse = r.Bool("UseStuffsPurchaseButtonPulse");
    c->StuffAllPurchasedCount = r.NotNegativeInt("StuffAllPurchasedCount");
    c->UseStuffsOpenButtonsAnim = r.Bool("UseStuffsOpenButtonsAnim");
    return c;
}

std::optional<std::string> ConfigTutorial::FindHoldBatteryFault(float fullBatterySecs) const {
    if (HoldSecsToDisappear <= fullBatterySecs) return std::nullopt;
    return fmt::format("HoldSecsToDisappear: {} s is more than the full hold battery ({} s), so the hold hint could never show",
                       HoldSecsToDisappear, fullBatterySecs);
}

}  // namespace tapcast::features

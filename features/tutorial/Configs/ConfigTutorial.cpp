#include "features/tutorial/Configs/ConfigTutorial.h"

#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

std::shared_ptr<ConfigTutorial> ConfigTutorial::FromJson(const nlohmann::json& json, std::string_view file) {
    const shell::ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigTutorial>();
    c->UseHoldTutorial = r.Bool("UseHoldTutorial");
    c->HoldPurchasesCount = r.NotNegativeInt("HoldPurchasesCount");
    c->HoldSecsFromStart = r.NotNegativeFloat("HoldSecsFromStart");
    c->HoldSecsToPurchase = r.NotNegativeFloat("HoldSecsToPurchase");
    c->HoldSecsToDisappear = r.NotNegativeFloat("HoldSecsToDisappear");
    c->UseStuffsBulkSwitchTutorial = r.Bool("UseStuffsBulkSwitchTutorial");
    c->StuffsBulkSwitchTriggerLvlsCount = r.NotNegativeInt("StuffsBulkSwitchTriggerLvlsCount");
    c->StuffsBulkSwitchTriggerSecs = r.NotNegativeFloat("StuffsBulkSwitchTriggerSecs");
    c->UseStuffsPurchaseButtonPulse = r.Bool("UseStuffsPurchaseButtonPulse");
    c->StuffAllPurchasedCount = r.NotNegativeInt("StuffAllPurchasedCount");
    c->UseStuffsOpenButtonsAnim = r.Bool("UseStuffsOpenButtonsAnim");
    return c;
}

}  // namespace tapcast::features

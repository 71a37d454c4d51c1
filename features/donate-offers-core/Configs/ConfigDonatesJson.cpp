#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/gold/Configs/PiggyConfigCheck.h"
#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

using shell::ConfigJsonReader;

namespace {

int NotNegativeInt(const ConfigJsonReader& r, const char* name) {
    const int v = r.Int(name);
    if (v < 0) r.Fail(name, "must not be negative");
    return v;
}

float NotNegativeFloat(const ConfigJsonReader& r, const char* name) {
    const float v = r.Float(name);
    if (v < 0) r.Fail(name, "must not be negative");
    return v;
}

ConfigDonates::ConfigPiggy ReadPiggy(const ConfigJsonReader& r) {
    ConfigDonates::ConfigPiggy p;
    p.GoldBase = NotNegativeInt(r, "GoldBase");
    p.IsGoldMaxIncremental = r.Bool("IsGoldMaxIncremental");
    p.GoldMaxBase = NotNegativeInt(r, "GoldMaxBase");
    p.GoldMaxStepPerArea = NotNegativeInt(r, "GoldMaxStepPerArea");
    p.PurchsBetweenFill = r.Int("PurchsBetweenFill");
    p.FillExtraGoldPerNumber = NotNegativeInt(r, "FillExtraGoldPerNumber");
    const std::size_t areas = r.Array("FillGoldsAndChancesByArea").size();
    for (std::size_t a = 0; a < areas; ++a) {
        const ConfigJsonReader area = r.Entry("FillGoldsAndChancesByArea", a);
        auto& fills = p.FillGoldsAndChancesByArea.emplace_back();
        const std::size_t pairs = area.Array("GoldAndChancePairs").size();
        for (std::size_t i = 0; i < pairs; ++i) {
            const ConfigJsonReader pair = area.Entry("GoldAndChancePairs", i);
            auto& entry = fills.GoldAndChancePairs.emplace_back();
            entry.Gold = NotNegativeInt(pair, "Gold");
            entry.Chance = NotNegativeFloat(pair, "Chance");
        }
    }
    p.GoldMultsByNumber = r.Floats("GoldMultsByNumber");
    for (std::size_t i = 0; i < p.GoldMultsByNumber.size(); ++i)
        if (p.GoldMultsByNumber[i] < 0) r.Fail(fmt::format("GoldMultsByNumber[{}]", i), "must not be negative");
    p.FillsBetweenNotif = NotNegativeInt(r, "FillsBetweenNotif");
    p.PurchsBetweenNotifFull = NotNegativeInt(r, "PurchsBetweenNotifFull");
    return p;
}

}  // namespace

std::shared_ptr<ConfigDonates> ConfigDonates::FromJson(const nlohmann::json& json, std::string_view file, int areasCount) {
    const ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigDonates>();
    c->EnableDonateShopIcon = r.Bool("EnableDonateShopIcon");
    c->Piggy = ReadPiggy(r.Object("Piggy"));
    c->UseExtendedAdSkipTicketDonateShop = r.Bool("UseExtendedAdSkipTicketDonateShop");
    c->AdSkipTicketIAP = r.Bool("AdSkipTicketIAP");
    c->GoldKPerArea = NotNegativeFloat(r, "GoldKPerArea");
    c->GoldKPerPiggyNumber = NotNegativeFloat(r, "GoldKPerPiggyNumber");
    c->GoldKPiggyCountMax = NotNegativeFloat(r, "GoldKPiggyCountMax");
    c->UseNoAdsFull = r.Bool("UseNoAdsFull");
    if (const std::string fault = CheckPiggyConfig(*c, areasCount); !fault.empty())
        throw std::runtime_error(fmt::format("{}: {}", file, fault));
    return c;
}

}  // namespace tapcast::features

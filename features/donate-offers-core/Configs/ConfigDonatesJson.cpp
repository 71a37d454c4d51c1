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

ConfigDonates::ConfigPiggy ReadPiggy(const ConfigJsonReader& r) {
    ConfigDonates::ConfigPiggy p;
    p.GoldBase = r.NotNegativeInt("GoldBase");
    p.IsGoldMaxIncremental = r.Bool("IsGoldMaxIncremental");
    p.GoldMaxBase = r.NotNegativeInt("GoldMaxBase");
    p.GoldMaxStepPerArea = r.NotNegativeInt("GoldMaxStepPerArea");
    p.PurchsBetweenFill = r.Int("PurchsBetweenFill");
    p.FillExtraGoldPerNumber = r.NotNegativeInt("FillExtraGoldPerNumber");
    const std::size_t areas = r.Array("FillGoldsAndChancesByArea").size();
    for (std::size_t a = 0; a < areas; ++a) {
        const ConfigJsonReader area = r.Entry("FillGoldsAndChancesByArea", a);
        auto& fills = p.FillGoldsAndChancesByArea.emplace_back();
        const std::size_t pairs = area.Array("GoldAndChancePairs").size();
        for (std::size_t i = 0; i < pairs; ++i) {
            const ConfigJsonReader pair = area.Entry("GoldAndChancePairs", i);
            auto& entry = fills.GoldAndChancePairs.emplace_back();
            entry.Gold = pair.NotNegativeInt("Gold");
            entry.Chance = pair.NotNegativeFloat("Chance");
        }
    }
    p.GoldMultsByNumber = r.Floats("GoldMultsByNumber");
    for (std::size_t i = 0; i < p.GoldMultsByNumber.size(); ++i)
        if (p.GoldMultsByNumber[i] < 0) r.Fail(fmt::format("GoldMultsByNumber[{}]", i), "must not be negative");
    p.FillsBetweenNotif = r.NotNegativeInt("FillsBetweenNotif");
    p.PurchsBetweenNotifFull = r.NotNegativeInt("PurchsBetweenNotifFull");
    return p;
}

// The ad skip ticket packs: a known id, a positive cost and ticket count.
std::vector<ConfigAdSkipTicket> ReadShopAdSkipTickets(const ConfigJsonReader& r) {
    std::vector<ConfigAdSkipTicket> packs;
    const std::size_t count = r.Array("_shopAdSkipTickets").size();
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigJsonReader entry = r.Entry("_shopAdSkipTickets", i);
        ConfigAdSkipTicket& pack = packs.emplace_back();
        pack.AdSkipTicketId = plix::SafeEnum<shell::EAdSkipTicketId>(entry.Enum<shell::EAdSkipTicketId>("AdSkipTicketId"));
        pack.Discount = entry.NotNegativeFloat("Discount");
        if (pack.Discount >= 1) entry.Fail("Discount", "must be below 1");
        pack.Cost = entry.Int("Cost");
        if (pack.Cost <= 0) entry.Fail("Cost", "must be positive");
        const ConfigJsonReader reward = entry.Object("Reward");
        pack.Reward.TicketCount = reward.Int("TicketCount");
        if (pack.Reward.TicketCount <= 0) reward.Fail("TicketCount", "must be positive");
    }
    return packs;
}

}  // namespace

std::shared_ptr<ConfigDonates> ConfigDonates::FromJson(const nlohmann::json& json, std::string_view file, int areasCount) {
    const ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigDonates>();
    c->EnableDonateShopIcon = r.Bool("EnableDonateShopIcon");
    c->Piggy = ReadPiggy(r.Object("Piggy"));
    c->UseExtendedAdSkipTicketDonateShop = r.Bool("UseExtendedAdSkipTicketDonateShop");
    c->AdSkipTicketIAP = r.Bool("AdSkipTicketIAP");
    c->GoldKPerArea = r.NotNegativeFloat("GoldKPerArea");
    c->GoldKPerPiggyNumber = r.NotNegativeFloat("GoldKPerPiggyNumber");
    c->GoldKPiggyCountMax = r.NotNegativeFloat("GoldKPiggyCountMax");
    c->UseNoAdsFull = r.Bool("UseNoAdsFull");
    c->_shopAdSkipTickets = ReadShopAdSkipTickets(r);
    if (const std::string fault = CheckPiggyConfig(*c, areasCount); !fault.empty())
        throw std::runtime_error(fmt::format("{}: {}", file, fault));
    return c;
}

}  // namespace tapcast::features

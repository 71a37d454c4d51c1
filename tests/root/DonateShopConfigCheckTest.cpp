// The start-up's reader of ConfigDonates over the shipped file and over copies with one shop
// value broken: the shipped shop reads, and a broken value stops the reading with one line
// naming the file and the field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/root/configs/ConfigReaders.h"
#include "game/shell/configs/ConfigsContext.h"

namespace tapcast::root::test {

// The shipped data folder of the sources (tests/root/IdleLoopHarness.cpp).
std::filesystem::path SourceData();

namespace {

constexpr const char* kFile = "ConfigDonates.json";

nlohmann::json Shipped(const char* file) {
    std::ifstream in(SourceData() / "configs" / "Ab18Main" / file);
    return nlohmann::json::parse(in);
}

// The reader's failure line, or "" when it read the values. The donates reader needs the
// areas and the reward assets, read first as start-up reads them.
std::string ReadDonates(const nlohmann::json& donates) {
    ConfigReaders readers;
    RegisterConfigReaders(readers);
    shell::ConfigsContext configs;
    for (const ConfigReader& entry : readers.Entries()) {
        if (!entry.Read) continue;
        const bool isDonates = entry.Field == "Donates";
        try {
            entry.Read(configs, isDonates ? donates : Shipped((std::string(entry.ClassName) + ".json").c_str()),
                       isDonates ? kFile : entry.ClassName);
        } catch (const std::runtime_error& e) {
            if (isDonates) return e.what();
            throw;
        }
        if (isDonates) return "";
    }
    return "no donates reader";
}

TEST(DonateShopConfigCheckTest, TheShippedShopReadsAndABrokenValueIsNamed) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> breakIt;
        const char* field;  // named in the line, or empty when the reading succeeds
    };
    const Case cases[] = {
        {"shipped", [](nlohmann::json&) {}, ""},
        {"a gold pack discount of 1", [](nlohmann::json& j) { j["_shopGolds"][1]["Discount"] = 1; }, "Discount"},
        {"a negative gold pack discount", [](nlohmann::json& j) { j["_shopGolds"][0]["Discount"] = -0.1; }, "Discount"},
        {"a ticket pack discount of 1", [](nlohmann::json& j) { j["_shopAdSkipTickets"][2]["Discount"] = 1; }, "Discount"},
        {"ticket packs out of place",
         [](nlohmann::json& j) { std::swap(j["_shopAdSkipTickets"][0], j["_shopAdSkipTickets"][1]); },
         "_shopAdSkipTickets[0].AdSkipTicketId"},
        {"a money gift without cooldown", [](nlohmann::json& j) { j["ShopGiftMoneyCdSecs"] = 0; }, "ShopGiftMoneyCdSecs"},
        {"a gold gift without cooldown", [](nlohmann::json& j) { j["ShopGiftGoldCdSecs"] = 0; }, "ShopGiftGoldCdSecs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json donates = Shipped(kFile);
        c.breakIt(donates);
        const std::string line = ReadDonates(donates);
        if (std::string(c.field).empty()) {
            EXPECT_EQ(line, "");
            continue;
        }
        EXPECT_NE(line.find(kFile), std::string::npos) << line;
        EXPECT_NE(line.find(c.field), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace tapcast::root::test

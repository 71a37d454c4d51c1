// The start-up's reader of ConfigExtra over the shipped file and over copies with one value
// broken: the shipped rating values come through, and a broken one stops the reading with one
// line naming the file and the field.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/root/configs/ConfigReaders.h"
#include "game/shell/types/ConfigExtra.h"
#include "platform/sdk/WebUrl.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root::test {
namespace {

constexpr const char* kFile = "ConfigExtra.json";

nlohmann::json ShippedExtra() {
    std::ifstream in(SourceData() / "configs" / "Ab18Main" / kFile);
    return nlohmann::json::parse(in);
}

// The reader's failure line, or "" when it read the values.
std::string Read(const nlohmann::json& json, shell::ConfigsContext& configs) {
    ConfigReaders readers;
    RegisterConfigReaders(readers);
    for (const ConfigReader& entry : readers.Entries()) {
        if (entry.Field != "Extra") continue;
        try {
            entry.Read(configs, json, kFile);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
    return "no reader";
}

TEST(ConfigExtraCheckTest, TheShippedRatingValuesAreReadAsTheyStand) {
    shell::ConfigsContext configs;
    ASSERT_EQ(Read(ShippedExtra(), configs), "");
    ASSERT_NE(configs.Extra, nullptr);
    EXPECT_EQ(configs.Extra->RateSecsAfterAreaStart, 30);
    EXPECT_EQ(configs.Extra->RateTillArea, 3);
    EXPECT_TRUE(configs.Extra->RateStoreURL.starts_with("https://example.invalid/"));
    EXPECT_TRUE(platform::IsOpenableWebUrl(configs.Extra->RateStoreURL));
    // The promo is on, with its placeholder link.
    EXPECT_TRUE(configs.Extra->UsePromo);
    EXPECT_TRUE(configs.Extra->PromoUrl.starts_with("https://example.invalid/"));
    EXPECT_TRUE(platform::IsOpenableWebUrl(configs.Extra->PromoUrl));
}

TEST(ConfigExtraCheckTest, ANegativeWaitOrAStoreAddressTheGameWouldNotOpenStopsTheReadingNamingTheField) {
    const struct Case {
        const char* field;
        nlohmann::json value;
    } cases[] = {
        {"RateSecsAfterAreaStart", -1},
        {"RateSecsAfterAreaStart", -0.5},
        {"RateStoreURL", ""},
        {"RateStoreURL", "market://details?id=game"},
        {"RateStoreURL", "javascript:alert(1)"},
        {"RateStoreURL", "https://example.invalid/a b"},
        {"PromoUrl", ""},
        {"PromoUrl", "http://example.invalid/promo"},
        {"PromoUrl", "file:///etc/passwd"},
        {"PromoUrl", "https://example.invalid/$(reboot)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        nlohmann::json json = ShippedExtra();
        json[c.field] = c.value;
        shell::ConfigsContext configs;
        const std::string line = Read(json, configs);
        EXPECT_TRUE(line.starts_with(std::string(kFile) + ": field \"" + c.field + "\": ")) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_EQ(configs.Extra, nullptr) << "a refused config was kept";
    }
    // A wait of 0 prompts at once and is allowed.
    nlohmann::json json = ShippedExtra();
    json["RateSecsAfterAreaStart"] = 0;
    shell::ConfigsContext configs;
    EXPECT_EQ(Read(json, configs), "");
    // Without the promo its link is never opened, so none is needed.
    json["UsePromo"] = false;
    json["PromoUrl"] = "";
    shell::ConfigsContext withoutPromo;
    EXPECT_EQ(Read(json, withoutPromo), "");
}

}  // namespace
}  // namespace tapcast::root::test

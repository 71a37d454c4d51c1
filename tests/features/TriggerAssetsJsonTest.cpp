// Trigger assets written in place in a client's config: each kind, a nested And-of-Or, and the
// one line each refused value gives.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "features/triggers/Configs/ConfigTriggerKinds.h"
#include "features/triggers/Configs/TriggerAssets.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "tests/features/ConfigJsonTestSupport.h"

namespace tapcast::features::test {
namespace {

using nlohmann::json;

// Handed to the reader as the file name, which is why each expected error below begins with it.
constexpr const char* kFile = "ConfigRace.json";

// Wraps the asset in a one-field config, so error paths start at "Trigger". The config and the
// reader are gone when this returns, while the tests go on using the asset.
std::shared_ptr<ConfigTrigger> Read(const json& asset) {
    const json config = {{"Trigger", asset}};
    const shell::ConfigJsonReader reader(config, kFile);
    return TriggerAssets::ReadAssetField(reader, "Trigger");
}

// A braced list made up only of pairs that start with a string becomes a JSON object, so
// {{"Progress", 0.5}} arrives as {"Progress": 0.5}. A braced list of assets has no such pairs and
// becomes an array, which is what the "_configs" fields need.
json Asset(const char* kind, json fields) { return {{"AssetKind", kind}, {"_trigger", std::move(fields)}}; }

// The debug text holds the kind, the comparison and, for most kinds, the target, so one string
// checks them together. Cases without CompareType expect the default >=, and the number 2 must
// read as < just as a name would.
TEST(TriggerAssetsJsonTest, EachKindIsReadWithItsFieldsAndComparison) {
    const struct {
        json asset;
        const char* debugStr;
    } cases[] = {
        {Asset("ConfigTriggerAreaProgress", {{"CompareType", "GreaterOrEqual"}, {"Progress", 0.5}}), "(AreaProgress >= 0.500)"},
        {Asset("ConfigTriggerAreaProgress", {{"Progress", 0.25}}), "(AreaProgress >= 0.250)"},
        {Asset("ConfigTriggerAreaProgress", {{"CompareType", 2}, {"Progress", 1}}), "(AreaProgress < 1.000)"},
        {Asset("ConfigTriggerAreaSecs", {{"CompareType", "Greater"}, {"Secs", 90}}), "(AreaSecs > 90.00)"},
        {Asset("ConfigTriggerRealSecs", {{"Secs", 3600.5}}), "(RealSecs >= 3600.50)"},
        {Asset("ConfigTriggerOfferShown", {{"Id", "DonateStarterPack"}}), "(OfferShown >= DonateStarterPack)"},
        {Asset("ConfigTriggerDonatePurchased", {{"Id", "Welcome"}}), "(DonatePurchased >= Welcome)"},
        {Asset("ConfigTriggerAdWatchedCount", {{"CompareType", "Equal"}, {"Count", 3}}), "(AdsWatchedCount == 3)"},
        {Asset("ConfigTriggerDonatedSum", {{"UsdSum", 9.99}}), "(DonatedSum >= 9.99)"},
        {Asset("ConfigTriggerItemUpgrade", {{"StuffId", "Car"}, {"ItemUnlockLevel", 5}}), "(ItemUpgrade >= )"},
        {Asset("ConfigTriggerAnd", json::object()), "(And >= )"},
        {Asset("ConfigTriggerOr", {{"_configs", json::array()}}), "(Or >= )"},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<ConfigTrigger> asset = Read(c.asset);
        // Stops the test here on a null asset, because the next lines dereference it.
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->Inst().DebugStr(), c.debugStr) << c.asset.dump();
        // Repeated calls must give the same object, not equal copies; the composite test below
        // relies on this when it compares nested pointers.
        EXPECT_EQ(&asset->Inst(), &asset->Inst()) << "an asset hands out one object";
    }
    // The item's debug text leaves the target blank, so the table cannot show whether the fields
    // were read. They are checked directly here, with the id given as the number 1 where the table
    // used the name "Car".
    const auto item = Read(Asset("ConfigTriggerItemUpgrade", {{"StuffId", 1}, {"ItemUnlockLevel", 5}}));
    // A cast to a reference throws when the rule is of another kind, which fails the test before
    // the fields are read.
    const auto& upgrade = dynamic_cast<const TriggerItemUpgrade&>(item->Inst());
    EXPECT_EQ(upgrade.StuffId, shell::EStuffId::Car);
    EXPECT_EQ(upgrade.ItemUnlockLevel, 5);
    EXPECT_NE(std::dynamic_pointer_cast<ConfigTriggerItemUpgrade>(item), nullptr);
}

TEST(TriggerAssetsJsonTest, ACompositeHoldsItsNestedAssetsInPlace) {
    // Builds the inner rule first. The whole tree is And[AreaProgress, Or[ItemUpgrade,
    // AdWatchedCount]], so a composite has to be read inside another one.
    const json orAsset = Asset("ConfigTriggerOr", {{"_configs",
                                                    {Asset("ConfigTriggerItemUpgrade", {{"StuffId", "House"}, {"ItemUnlockLevel", 5}}),
                                                     Asset("ConfigTriggerAdWatchedCount", {{"Count", 2}})}}});
    const auto asset = Read(Asset("ConfigTriggerAnd", {{"_configs", {Asset("ConfigTriggerAreaProgress", {{"Progress", 0.5}}), orAsset}}}));
    const auto& both = dynamic_cast<const TriggerAnd&>(asset->Inst());
    // Must hold before the indexing below, and the positions matter too: nested rules keep the
    // order of the "_configs" array.
    ASSERT_EQ(both.Nesteds().size(), 2u);
    EXPECT_EQ(both.Nesteds()[0]->DebugStr(), "(AreaProgress >= 0.500)");
    const auto& either = dynamic_cast<const TriggerOr&>(*both.Nesteds()[1]);
    ASSERT_EQ(either.Nesteds().size(), 2u);
    EXPECT_EQ(either.Nesteds()[1]->DebugStr(), "(AdsWatchedCount >= 2)");
    // The parent shares ownership of what the child asset hands out, so both pointers must be
    // equal.
    EXPECT_EQ(both.Nesteds()[1].get(), &both._configs[1]->Inst()) << "the nested rule is the asset's own object";
}

// Each case breaks one rule, and the path in the message follows the nesting: a bad share in the
// second child is reported at "Trigger._trigger._configs[1]._trigger.Progress", not at the parent.
TEST(TriggerAssetsJsonTest, EachRefusedValueGivesOneLineNamingTheFileAndField) {
    // NaN is neither below 0 nor above 1, so a plain range test would let it through. Infinity
    // likewise passes a test for negative values, which is why both expect the message about a
    // finite number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A valid sibling placed at index 0, so that the error has to name index 1 and not simply the
    // first element.
    const json ok = Asset("ConfigTriggerAreaProgress", {{"Progress", 0.5}});
    const struct {
        json asset;
        const char* error;
    } cases[] = {
        {Asset("ConfigTriggerArea", {{"Progress", 0.5}}),
         "ConfigRace.json: field \"Trigger.AssetKind\": unknown trigger asset kind \"ConfigTriggerArea\""},
        {Asset("ConfigTriggerAreaProgress", {{"CompareType", 6}, {"Progress", 0.5}}),
         "ConfigRace.json: field \"Trigger._trigger.CompareType\": not a member of ECompareType: 6"},
        {Asset("ConfigTriggerAreaProgress", {{"CompareType", "AtLeast"}, {"Progress", 0.5}}),
         "ConfigRace.json: field \"Trigger._trigger.CompareType\": not a member of ECompareType: \"AtLeast\""},
        {Asset("ConfigTriggerAreaProgress", {{"Progress", 1.5}}),
         "ConfigRace.json: field \"Trigger._trigger.Progress\": a share of the area must lie in 0..1"},
        {Asset("ConfigTriggerAreaProgress", {{"Progress", -0.1}}),
         "ConfigRace.json: field \"Trigger._trigger.Progress\": a share of the area must lie in 0..1"},
        {Asset("ConfigTriggerAreaProgress", {{"Progress", nan}}),
         "ConfigRace.json: field \"Trigger._trigger.Progress\": a finite number is expected"},
        {Asset("ConfigTriggerAreaSecs", {{"Secs", -1}}), "ConfigRace.json: field \"Trigger._trigger.Secs\": must not be negative"},
        {Asset("ConfigTriggerRealSecs", {{"Secs", inf}}), "ConfigRace.json: field \"Trigger._trigger.Secs\": a finite number is expected"},
        {Asset("ConfigTriggerDonatedSum", {{"UsdSum", -4.99}}),
         "ConfigRace.json: field \"Trigger._trigger.UsdSum\": must not be negative"},
        {Asset("ConfigTriggerAdWatchedCount", {{"Count", -3}}), "ConfigRace.json: field \"Trigger._trigger.Count\": must not be negative"},
        {Asset("ConfigTriggerItemUpgrade", {{"StuffId", "House"}, {"ItemUnlockLevel", -1}}),
         "ConfigRace.json: field \"Trigger._trigger.ItemUnlockLevel\": must not be negative"},
        {Asset("ConfigTriggerItemUpgrade", {{"StuffId", 17}, {"ItemUnlockLevel", 1}}),
         "ConfigRace.json: field \"Trigger._trigger.StuffId\": not a member of EStuffId: 17"},
        {Asset("ConfigTriggerOfferShown", {{"Id", "DonateNothing"}}),
         "ConfigRace.json: field \"Trigger._trigger.Id\": not a member of EOfferId: \"DonateNothing\""},
        {Asset("ConfigTriggerDonatePurchased", {{"Id", 999}}),
         "ConfigRace.json: field \"Trigger._trigger.Id\": not a member of EDonateId: 999"},
        {Asset("ConfigTriggerAnd", {{"_configs", {ok, nullptr}}}),
         "ConfigRace.json: field \"Trigger._trigger._configs[1]\": a trigger asset object is expected"},
        {Asset("ConfigTriggerOr", {{"_configs", {3}}}),
         "ConfigRace.json: field \"Trigger._trigger._configs[0]\": a trigger asset object is expected"},
        {Asset("ConfigTriggerAnd", {{"_configs", {ok, Asset("ConfigTriggerAreaProgress", {{"Progress", 2}})}}}),
         "ConfigRace.json: field \"Trigger._trigger._configs[1]._trigger.Progress\": a share of the area must lie in 0..1"},
        {Asset("ConfigTriggerAdWatchedCount", json::array()),
         "ConfigRace.json: field \"Trigger._trigger\": an object is expected"},
    };
    for (const auto& c : cases) {
        // The asset itself is dropped; only the error text counts here.
        const std::string error = ErrorOf([&] { Read(c.asset); });
        // Not fatal, so the remaining cases still run. The dump identifies the case, though JSON
        // has no NaN or infinity and the library prints both as null.
        EXPECT_EQ(error, c.error) << c.asset.dump();
        // States the one-line rule on its own, so it still holds if an expected text is ever
        // edited to contain a line break.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace tapcast::features::test

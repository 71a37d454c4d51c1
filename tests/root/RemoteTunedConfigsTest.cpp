/*
 * Checks how RemoteTunedConfigs turns remote texts into typed config fields, forces a set of
 * switches on and reports the tuned values as text. The fixture joins an SDK test bed, which
 * supplies the remote values and collects log lines, with a fresh set of configs. Apply sets the
 * values first and then runs the tuner over them. One table of keys, texts, field readers and
 * expected values serves both the test that sends all its keys and the one that sends none. The
 * other tests cover refused texts, rules that span two fields, null configs and a tier table that
 * is too short.
 */
#include "game/root/remote/RemoteTunedConfigs.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "modules/remote/DM_RemoteConfigHelper.h"
#include "tests/modules/SdkTestSupport.h"
#include "tests/root/RemoteTestConfigs.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::root {
namespace {

using modules::ELogLevel;
using shell::ConfigsContext;
using shell::EUpgradeId;
using testing::MakeTunedConfigs;
using testing::TriggerProgress;

class RemoteTunedConfigsTest : public ::testing::Test {
protected:
    // The values must be in place before ApplyRemoteKeys runs, since it reads them through the
    // helper singleton. The tuner is a temporary, yet its writes last, because they go into the
    // objects that the shared pointers of configs_ refer to.
    void Apply(std::map<std::string, std::string, std::less<>> values) {
        bed_.Sdk().SetRemoteValues(std::move(values));
        RemoteTunedConfigs(configs_).ApplyRemoteKeys(modules::DM_RemoteConfigHelper::Instance());
    }

    testing::SdkTestBed bed_;
    // Built anew with each fixture, so what one test writes or sets to null does not reach the
    // next.
    ConfigsContext configs_ = MakeTunedConfigs();
};

// One field the table writes: its key, the remote text, and the value the field then holds.
struct KeyRow {
    const char* key;
    const char* text;
    // Reads the field as a double, so that one table can hold switches, integers and fractions:
    // false reads as 0 and true as 1. The expected numbers in the table are exact in binary, such
    // as 0.625 and 12.5, which lets the tests compare them without a tolerance.
    std::function<double(const ConfigsContext&)> field;
    double expected;
};

// Gives 39 rows for 38 keys: timersUpgrade_tobrin appears twice, because it switches both the
// postponed area relocate and the delayed upgrades. A new key needs a row here and a new count in
// the test that sends them all.
std::vector<KeyRow> AllKeys() {
    using C = const ConfigsContext&;
    // Makes a reader for one end of a bot tier's range: rows 0 to 3 are easy, mid, challenging and
    // rival, x is the minimum and y the maximum. For example, tier(1, true) reads y of row 1,
    // which sc_bot_mid_max_tobrin sets to 1.25. The inner lambda copies row and max because it is
    // used after this function has returned.
    const auto tier = [](std::size_t row, bool max) {
        return [row, max](C c) {
            const auto& range = c.StreamerCompetition->BotDifficultyTiers[row].ProgressionRateRange;
            return static_cast<double>(max ? range.y : range.x);
        };
    };
    return {
        {"adSkip_tobrin", "false", [](C c) { return c.Donates->UseExtendedAdSkipTicketDonateShop; }, 0},
        {"goldenTip_tobrin", "false", [](C c) { return c.MoneyBubble->IsGoldenBubbleEnabled; }, 0},
        {"timersUpgrade_tobrin", "true", [](C c) { return c.Area->IsPostponedAreaRelocateEnabled; }, 1},
        {"timersUpgrade_tobrin", "true", [](C c) { return c.Stuffs->IsDelayedUpgradesFeatureEnabled; }, 1},
        {"holdDurationMax_tobrin", "12.5", [](C c) { return c.Money->HoldDurationMax; }, 12.5},
        {"holdMax_valueBase_tobrin", "7.25", [](C c) { return c.Upgrades->Get(EUpgradeId::HoldMax).ValueBase; }, 7.25},
        {"holdMax_valueDelta_tobrin", "0.75", [](C c) { return c.Upgrades->Get(EUpgradeId::HoldMax).ValueDelta; }, 0.75},
        {"batteryDrainSpeedMultiplier_tobrin", "1.5", [](C c) { return c.Money->BatteryDrainSpeedMultiplier; }, 1.5},
        {"offlineSubs_tobrin", "1", [](C c) { return c.Offline->EnableOfflineSubs; }, 1},
        {"piggy_goldBase_tobrin", "25", [](C c) { return c.Donates->Piggy.GoldBase; }, 25},
        {"piggy_purchaseBetweenFill_tobrin", "4", [](C c) { return c.Donates->Piggy.PurchsBetweenFill; }, 4},
        {"piggy_goldMaxBase_tobrin", "150", [](C c) { return c.Donates->Piggy.GoldMaxBase; }, 150},
        {"piggy_goldMaxStepPerArea_tobrin", "5", [](C c) { return c.Donates->Piggy.GoldMaxStepPerArea; }, 5},
        {"piggy_isGoldMaxIncremental_tobrin", "True", [](C c) { return c.Donates->Piggy.IsGoldMaxIncremental; }, 1},
        {"race_isEnabled_tobrin", "true", [](C c) { return c.Race->IsEnabled; }, 1},
        {"race_triggerArea_tobrin", "3", [](C c) { return c.Race->RaceTriggerArea; }, 3},
        {"race_triggerAreaMax_tobrin", "12", [](C c) { return c.Race->RaceTriggerAreaMax; }, 12},
        {"race_triggerAreaMaxProgress_tobrin", "0.625", [](C c) { return c.Race->RaceTriggerAreaMaxProgress; }, 0.625},
        {"race_triggerAreaProgress_tobrin", "0.875", [](C c) { return TriggerProgress(c.Race->RaceTrigger); }, 0.875},
        {"race_durationSec_tobrin", "900", [](C c) { return c.Race->RaceDurationSeconds; }, 900},
        {"race_cooldownSec_tobrin", "1800", [](C c) { return c.Race->RaceCooldownSeconds; }, 1800},
        {"shopIconEnabled_tobrin", "0", [](C c) { return c.Donates->EnableDonateShopIcon; }, 0},
        {"adSkipIAP_tobrin", "true", [](C c) { return c.Donates->AdSkipTicketIAP; }, 1},
        {"global_income_multiplier_tobrin", "2.5", [](C c) { return c.Money->GlobalIncomeMultiplier; }, 2.5},
        {"ads_disable_only_on_no_ads_iap_tobrin", "true", [](C c) { return c.Extra->AdsDisableOnlyOnNoAdsIAP; }, 1},
        {"sc_enabled_tobrin", "true", [](C c) { return c.StreamerCompetition->IsEnabled; }, 1},
        {"sc_bot_easy_min_tobrin", "0.5", tier(0, false), 0.5},
        {"sc_bot_easy_max_tobrin", "0.75", tier(0, true), 0.75},
        {"sc_bot_mid_min_tobrin", "1", tier(1, false), 1},
        {"sc_bot_mid_max_tobrin", "1.25", tier(1, true), 1.25},
        {"sc_bot_challenging_min_tobrin", "1.5", tier(2, false), 1.5},
        {"sc_bot_challenging_max_tobrin", "1.75", tier(2, true), 1.75},
        {"sc_bot_rival_min_tobrin", "2", tier(3, false), 2},
        {"sc_bot_rival_max_tobrin", "2.25", tier(3, true), 2.25},
        {"sc_duration_sec_tobrin", "3600", [](C c) { return c.StreamerCompetition->CompetitionDurationSeconds; }, 3600},
        {"sc_cooldown_sec_tobrin", "7200", [](C c) { return c.StreamerCompetition->CompetitionCooldownSeconds; }, 7200},
        {"sc_trigger_area_tobrin", "4", [](C c) { return c.StreamerCompetition->CompetitionTriggerArea; }, 4},
        {"sc_area_progress_tobrin", "0.125", [](C c) { return TriggerProgress(c.StreamerCompetition->CompetitionTrigger); }, 0.125},
        {"sc_enableSubsRewardOnTimeLeap_tobrin", "true", [](C c) { return c.StreamerCompetition->EnableSubsRewardOnTimeLeap; }, 1},
    };
}

TEST_F(RemoteTunedConfigsTest, EveryKeyWritesItsFieldWithItsTypedValue) {
    // The table sends these three switches a false, and they are false already in fresh configs.
    // Setting them to true first makes a key that was never written show up as a failure.
    configs_.Donates->UseExtendedAdSkipTicketDonateShop = true;
    configs_.MoneyBubble->IsGoldenBubbleEnabled = true;
    configs_.Donates->EnableDonateShopIcon = true;
    std::map<std::string, std::string, std::less<>> values;
    // The two timersUpgrade_tobrin rows carry the same text, so the second assignment changes
    // nothing and both fields are checked against one remote value.
    for (const KeyRow& row : AllKeys()) values[row.key] = row.text;
    EXPECT_EQ(values.size(), 38u) << "38 keys, one of them for two fields";
    Apply(values);
    for (const KeyRow& row : AllKeys()) EXPECT_EQ(row.field(configs_), row.expected) << row.key;
    EXPECT_TRUE(bed_.Lines(ELogLevel::Warning).empty());
}

TEST_F(RemoteTunedConfigsTest, KeysWithoutValueKeepTheAssetValues) {
    // A second set of objects, not a copy of configs_: a copy would share the pointers, and an
    // unwanted write would then change both sides of the comparison.
    const ConfigsContext before = MakeTunedConfigs();
    Apply({});
    for (const KeyRow& row : AllKeys()) EXPECT_EQ(row.field(configs_), row.field(before)) << row.key;
    // A missing key is the normal case, so it must leave no log line of any level, not just no
    // warning.
    EXPECT_TRUE(bed_.AllLines().empty());
}

// Applies one key at a time and checks the field together with the number of warnings. An integer
// takes "true" as 1 and "false" as 0 but refuses a fraction, and a switch takes "0" but refuses
// "no". A refused text leaves the field as it was and gives one warning that names the key.
TEST_F(RemoteTunedConfigsTest, TheReadersRulesDecideEachKey) {
    struct Case {
        const char* key;
        const char* text;
        std::function<double(const ConfigsContext&)> field;
        // For a refused text this is the value from MakeTunedConfigs, or the switch value set in
        // the loop below.
        double expected;
        bool warned;
    };
    using C = const ConfigsContext&;
    const auto goldBase = [](C c) { return c.Donates->Piggy.GoldBase; };
    const auto golden = [](C c) { return c.MoneyBubble->IsGoldenBubbleEnabled; };
    // The progress keys accept 0 to 1 with the upper end included: "1" is written, while "1.5",
    // "2" and "-0.25" are refused. "1e300" is a valid number but lies beyond the range of a float,
    // and "99999999999" lies above 2147483647, the largest 32-bit integer. "1,5" is refused
    // because of its comma, so the 0.5 stays.
    const std::vector<Case> cases = {
        {"piggy_goldBase_tobrin", "true", goldBase, 1, false},
        {"piggy_goldBase_tobrin", "false", goldBase, 0, false},
        {"piggy_goldBase_tobrin", "12.5", goldBase, 20, true},  // a fraction leaves the asset's value
        {"goldenTip_tobrin", "0", golden, 0, false},
        {"goldenTip_tobrin", "no", golden, 1, true},
        {"holdDurationMax_tobrin", "NaN", [](C c) { return c.Money->HoldDurationMax; }, 10, true},
        {"global_income_multiplier_tobrin", "Infinity", [](C c) { return c.Money->GlobalIncomeMultiplier; }, 1, true},
        {"batteryDrainSpeedMultiplier_tobrin", "1e300", [](C c) { return c.Money->BatteryDrainSpeedMultiplier; }, 1, true},
        {"holdMax_valueDelta_tobrin", "1,5", [](C c) { return c.Upgrades->Get(EUpgradeId::HoldMax).ValueDelta; }, 0.5, true},
        {"race_triggerAreaMaxProgress_tobrin", "1.5", [](C c) { return c.Race->RaceTriggerAreaMaxProgress; }, 0.5, true},
        {"race_triggerAreaProgress_tobrin", "-0.25", [](C c) { return TriggerProgress(c.Race->RaceTrigger); }, 0.4f, true},
        {"sc_area_progress_tobrin", "2", [](C c) { return TriggerProgress(c.StreamerCompetition->CompetitionTrigger); }, 0.25,
         true},
        {"sc_area_progress_tobrin", "1", [](C c) { return TriggerProgress(c.StreamerCompetition->CompetitionTrigger); }, 1,
         false},
        {"piggy_purchaseBetweenFill_tobrin", "0", [](C c) { return c.Donates->Piggy.PurchsBetweenFill; }, 3, true},
        {"race_durationSec_tobrin", "99999999999", [](C c) { return c.Race->RaceDurationSeconds; }, 600, true},
        // A race or a cooldown of no length would never end.
        {"race_durationSec_tobrin", "0", [](C c) { return c.Race->RaceDurationSeconds; }, 600, true},
        {"race_cooldownSec_tobrin", "-30", [](C c) { return c.Race->RaceCooldownSeconds; }, 1200, true},
    };
    for (const Case& c : cases) {
        // Without fresh configs an accepted value would become the next case's starting point. The
        // first two cases write 1 and 0 into GoldBase, and the third expects the asset's 20 after
        // its refused "12.5".
        configs_ = MakeTunedConfigs();
        // Starting from true makes "0" a visible change, and lets the refused "no" be seen to keep
        // 1.
        configs_.MoneyBubble->IsGoldenBubbleEnabled = true;
        // The bed collects lines across the cases, so those of the previous one must go before the
        // warnings are counted.
        bed_.ClearLines();
        Apply({{c.key, c.text}});
        EXPECT_EQ(c.field(configs_), c.expected) << c.key << " = " << c.text;
        const auto warnings = bed_.Lines(ELogLevel::Warning);
        // Has to stop the test on a wrong count, because the next check reads warnings[0].
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.key << " = " << c.text;
        if (c.warned) {
            EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];
        }
    }
}

// The piggy bank's tuned integers fit the asset's ranges one by one (a key out of range keeps
// the asset's value), and together its rule that the base is not above the maximum (both
// keep the asset's values).
TEST_F(RemoteTunedConfigsTest, PiggyIntegersAreHeldToTheAssetsRules) {
    struct Case {
        const char* name;
        std::map<std::string, std::string, std::less<>> values;
        // What the three fields hold afterwards, whether they were written or kept.
        int goldBase, goldMaxBase, step;
        // Null where each text is in range by itself; the rule for the pair may still refuse it.
        const char* warnedKey;  // a range warning of the remote values' reader
        bool dropped;           // the pair dropped by the rule
    };
    // All cases start from base 20, maximum 100 and step 10. A base of 150 sent alone is above the
    // maximum of 100, so both keep the asset's values. Sent with a maximum of 200, the same 150 is
    // written, so the rule has to look at the pair after both keys are read. Zero is allowed for
    // the base and the step.
    const Case cases[] = {
        {"negative base", {{"piggy_goldBase_tobrin", "-1"}}, 20, 100, 10, "piggy_goldBase_tobrin", false},
        {"negative maximum", {{"piggy_goldMaxBase_tobrin", "-100"}}, 20, 100, 10, "piggy_goldMaxBase_tobrin", false},
        {"negative step", {{"piggy_goldMaxStepPerArea_tobrin", "-5"}}, 20, 100, 10, "piggy_goldMaxStepPerArea_tobrin", false},
        {"base above the asset's maximum", {{"piggy_goldBase_tobrin", "150"}}, 20, 100, 10, nullptr, true},
        {"maximum below the asset's base", {{"piggy_goldMaxBase_tobrin", "10"}}, 20, 100, 10, nullptr, true},
        {"both raised together", {{"piggy_goldBase_tobrin", "150"}, {"piggy_goldMaxBase_tobrin", "200"}}, 150, 200, 10, nullptr,
         false},
        {"zeros", {{"piggy_goldBase_tobrin", "0"}, {"piggy_goldMaxStepPerArea_tobrin", "0"}}, 0, 100, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two kinds of refusal are logged in different places: the range warnings are read
        // from bed_, the dropped pair from this capture. It is made anew in each pass and before
        // Apply, so it holds the lines of one case.
        shell::testing::LogCapture log;
        configs_ = MakeTunedConfigs();
        configs_.Donates->Piggy.GoldMultsByNumber = {0};  // the asset fits the piggy bank's rules
        bed_.ClearLines();
        Apply(c.values);
        const auto& piggy = configs_.Donates->Piggy;
        EXPECT_EQ(piggy.GoldBase, c.goldBase);
        EXPECT_EQ(piggy.GoldMaxBase, c.goldMaxBase);
        EXPECT_EQ(piggy.GoldMaxStepPerArea, c.step);
        const auto warnings = bed_.Lines(ELogLevel::Warning);
        ASSERT_EQ(warnings.size(), c.warnedKey != nullptr ? 1u : 0u);
        if (c.warnedKey != nullptr) {
            EXPECT_NE(warnings[0].find(c.warnedKey), std::string::npos) << warnings[0];
        }
        std::vector<std::string> dropped;
        // Picks out the drop message among whatever else was logged. It names
        // piggy_goldBase_tobrin even when only the maximum was sent, as in the case with a maximum
        // of 10.
        for (const std::string& line : log.Take())
            if (line.starts_with("Warning|") && line.find("remote tuning: piggy_goldBase_tobrin") != std::string::npos)
                dropped.push_back(line);
        ASSERT_EQ(dropped.size(), c.dropped ? 1u : 0u);
        if (c.dropped) {
            // The search is case-sensitive, so the goldBase inside the key does not satisfy it:
            // the message must also name the field.
            EXPECT_NE(dropped[0].find("GoldBase"), std::string::npos) << dropped[0];
        }
    }
}

TEST_F(RemoteTunedConfigsTest, TriggerKeysAreReadOnlyForAreaProgressTriggers) {
    configs_.Race->RaceTrigger = testing::RealSecsTriggerAsset();
    // With no trigger at all, the competition's area key is skipped along with its progress key,
    // although the area is a separate integer field.
    configs_.StreamerCompetition->CompetitionTrigger = nullptr;
    // Texts that would be refused with a warning if the keys were read.
    Apply({{"race_triggerAreaProgress_tobrin", "x"}, {"sc_trigger_area_tobrin", "x"}, {"sc_area_progress_tobrin", "x"}});
    EXPECT_TRUE(bed_.Lines(ELogLevel::Warning).empty());
    EXPECT_EQ(configs_.StreamerCompetition->CompetitionTriggerArea, 2);
    // Unlike the texts above, "9" is a valid area. That it stays 2 shows that the key is not read,
    // rather than read and refused.
    Apply({{"sc_trigger_area_tobrin", "9"}});
    EXPECT_EQ(configs_.StreamerCompetition->CompetitionTriggerArea, 2);
    // The dump keeps its progress line for a trigger of another kind and prints 1 there, not the
    // asset's 30 seconds. The line break at the end of the searched text keeps longer numbers that
    // start with 1 from matching.
    EXPECT_NE(RemoteTunedConfigs(configs_).Dump().find("\n Race.Trigger.Progress = 1\n"), std::string::npos);
}

TEST_F(RemoteTunedConfigsTest, ForcedSwitchesAreTheSixAndTheWarningNamesFourOfThem) {
    RemoteTunedConfigs tuned(configs_);
    // The six switches checked as true below are false in fresh configs, so each of those checks
    // proves a write.
    tuned.ForceSwitchesOn();
    EXPECT_TRUE(configs_.MoneyBubble->IsGoldenBubbleEnabled);
    EXPECT_TRUE(configs_.Area->IsPostponedAreaRelocateEnabled);
    EXPECT_TRUE(configs_.Stuffs->IsDelayedUpgradesFeatureEnabled);
    EXPECT_TRUE(configs_.Donates->UseExtendedAdSkipTicketDonateShop);
    EXPECT_TRUE(configs_.Race->IsEnabled);
    EXPECT_TRUE(configs_.Donates->EnableDonateShopIcon);
    EXPECT_FALSE(configs_.StreamerCompetition->IsEnabled) << "not one of the forced switches";
    EXPECT_FALSE(configs_.Offline->EnableOfflineSubs);
    // Race.IsEnabled and Donates.EnableDonateShopIcon were forced as well but do not appear in
    // this text. The comparison is exact, so the order of the lines and the capital in True count
    // too.
    EXPECT_EQ(tuned.ForcedSwitchesWarning(),
              "Warning: These settings are hardcoded for AB test winners (v224). Changes in the Inspector won't take effect: "
              "\n configs.MoneyBubble.IsGoldenBubbleEnabled = True"
              "\n configs.Area.IsPostponedAreaRelocateEnabled = True"
              "\n configs.Stuffs.IsDelayedUpgradesFeatureEnabled = True"
              "\n configs.Donates.UseExtendedAdSkipTicketDonateShop = True");
}

TEST_F(RemoteTunedConfigsTest, DumpListsTheTunedValuesInOrder) {
    // Compared as one string, which fixes the order, the spacing and the number format: 10 has no
    // decimals and 0.4f prints as 0.4. Each entry starts with a line break and none follows the
    // last. Values that MakeTunedConfigs does not set, such as the competition's 172800 seconds
    // and the four tier ranges, are the defaults of the config types, so changing a default breaks
    // this test.
    EXPECT_EQ(RemoteTunedConfigs(configs_).Dump(),
              "\n UseExtendedAdSkipTicketDonateShop = False"
              "\n IsGoldenBubbleEnabled = False"
              "\n IsPostponedAreaRelocateEnabled = False"
              "\n IsDelayedUpgradesFeatureEnabled = False"
              "\n HoldDurationMax = 10"
              "\n HoldMax_ValueBase = 5"
              "\n HoldMax_ValueDelta = 0.5"
              "\n BatteryDrainSpeedMultiplier = 1"
              "\n EnableOfflineSubs = False"
              "\n Piggy.GoldBase = 20"
              "\n Piggy.PurchsBetweenFill = 3"
              "\n Piggy.GoldMaxBase = 100"
              "\n Piggy.GoldMaxStepPerArea = 10"
              "\n Piggy.IsGoldMaxIncremental = False"
              "\n Race.IsEnabled = False"
              "\n Race.RaceTriggerArea = 1"
              "\n Race.RaceTriggerAreaMax = 8"
              "\n Race.RaceTriggerAreaMaxProgress = 0.5"
              "\n Race.Trigger.Progress = 0.4"
              "\n Race.RaceDurationSeconds = 600"
              "\n Race.RaceCooldownSeconds = 1200"
              "\n Donates.EnableDonateShopIcon = False"
              "\n Donates.AdSkipTicketIAP = False"
              "\n Money.GlobalIncomeMultiplier = 1"
              "\n Extra.AdsDisableOnlyOnNoAdsIAP = False"
              "\n StreamerCompetition.IsEnabled = False"
              "\n StreamerCompetition.CompetitionDurationSeconds = 172800"
              "\n StreamerCompetition.CompetitionCooldownSeconds = 172800"
              "\n StreamerCompetition.CompetitionTriggerArea = 2"
              "\n StreamerCompetition.BotEasy.ProgressionRateRange = (0.6, 0.9)"
              "\n StreamerCompetition.BotMid.ProgressionRateRange = (0.9, 1.1)"
              "\n StreamerCompetition.BotChallenging.ProgressionRateRange = (1.1, 1.3)"
              "\n StreamerCompetition.BotRival.ProgressionRateRange = (1.3, 1.4)"
              "\n StreamerCompetition.EnableSubsRewardOnTimeLeap = False");
}

TEST_F(RemoteTunedConfigsTest, AbsentConfigsAreLeftOutAndTheRestIsTuned) {
    configs_.MoneyBubble = nullptr;
    configs_.Race = nullptr;
    configs_.StreamerCompetition = nullptr;
    RemoteTunedConfigs tuned(configs_);
    EXPECT_EQ(tuned.AbsentConfigs(), (std::vector<std::string>{"MoneyBubble", "Race", "StreamerCompetition"}));

    tuned.ForceSwitchesOn();
    EXPECT_TRUE(configs_.Area->IsPostponedAreaRelocateEnabled);
    EXPECT_TRUE(configs_.Donates->EnableDonateShopIcon);
    EXPECT_EQ(tuned.ForcedSwitchesWarning(),
              "Warning: These settings are hardcoded for AB test winners (v224). Changes in the Inspector won't take effect: "
              "\n configs.Area.IsPostponedAreaRelocateEnabled = True"
              "\n configs.Stuffs.IsDelayedUpgradesFeatureEnabled = True"
              "\n configs.Donates.UseExtendedAdSkipTicketDonateShop = True");

    // Three of these keys belong to configs that are null here. They must be passed over without a
    // warning, while the hold duration is still written.
    Apply({{"holdDurationMax_tobrin", "12.5"}, {"race_isEnabled_tobrin", "true"}, {"sc_enabled_tobrin", "true"},
           {"goldenTip_tobrin", "false"}});
    EXPECT_EQ(configs_.Money->HoldDurationMax, 12.5f);
    EXPECT_TRUE(bed_.Lines(ELogLevel::Warning).empty());
    // This tuner was built before Apply, which used one of its own. The 12.5 shows up here because
    // both work on the same Money object.
    const std::string dump = tuned.Dump();
    EXPECT_NE(dump.find("\n HoldDurationMax = 12.5\n"), std::string::npos) << dump;
    for (const char* gone : {"IsGoldenBubbleEnabled", "Race.", "StreamerCompetition."})
        EXPECT_EQ(dump.find(gone), std::string::npos) << gone;

    // Nothing at all to tune: every step is empty, none fails.
    ConfigsContext none;
    RemoteTunedConfigs empty(none);
    // Ten is the number of config pointers that MakeTunedConfigs fills; a further tuned config
    // changes this count.
    EXPECT_EQ(empty.AbsentConfigs().size(), 10u);
    empty.ForceSwitchesOn();
    empty.ApplyRemoteKeys(modules::DM_RemoteConfigHelper::Instance());
    EXPECT_EQ(empty.Dump(), "");
}

TEST_F(RemoteTunedConfigsTest, AShortTierTableIsRefusedBeforeAnyKeyIsRead) {
    // Three rows leave none for the rival tier, whose keys use row 3.
    configs_.StreamerCompetition->BotDifficultyTiers.resize(3);
    // Sends a valid text for a config that has nothing to do with the tiers. HoldDurationMax
    // staying at 10 shows that the table is checked before the first write, so a refusal leaves no
    // half-tuned configs.
    bed_.Sdk().SetRemoteValues({{"holdDurationMax_tobrin", "12.5"}});
    EXPECT_THROW(RemoteTunedConfigs(configs_).ApplyRemoteKeys(modules::DM_RemoteConfigHelper::Instance()),
                 std::invalid_argument);
    EXPECT_EQ(configs_.Money->HoldDurationMax, 10.0f);
}

}  // namespace
}  // namespace tapcast::root

/*
 * Checks that config values the idle loop cannot run with are stopped on both roads into the game.
 * For the shipped JSON files, LoadWith copies the data folder, changes one field, loads the mode
 * and hands back the loader's error text, where an empty string means the mode was accepted. For
 * remote values, the tests put keys into the SDK test bed, apply them over tuned configs and read
 * both the resulting fields and the captured warnings. The outcomes differ: a wrong file value
 * refuses the whole mode, while a wrong remote value is dropped alone and the asset value stays.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "features/money/Configs/ConfigMoney.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "game/root/configs/AbModesLoader.h"
#include "game/root/remote/RemoteTunedConfigs.h"
#include "modules/remote/DM_RemoteConfigHelper.h"
#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"
#include "tests/modules/SdkTestSupport.h"
#include "tests/shell/HelpersLogCapture.h"
#include "tests/root/RemoteTestConfigs.h"

namespace tapcast::root {
namespace {

// The warning lines of the capture.
std::vector<std::string> Warnings(shell::testing::LogCapture& log) {
    std::vector<std::string> out;
    for (const std::string& line : log.Take())
        if (line.starts_with("Warning|")) out.push_back(line);
    return out;
}

std::filesystem::path RepoData() {
    // getenv gives null for an unset variable, and a path cannot be built from null; the fallback
    // is the working directory, which then has to hold the data folder.
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

// The shipped mode with one field of one of the idle loop's files changed.
std::string LoadWith(const char* file, const char* field, const nlohmann::json& value) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("tapcast-idleloop-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A folder left by a run that stopped before the removal below would make the copy fail,
    // because copy without an overwrite option reports files that exist already.
    std::filesystem::remove_all(root);
    std::filesystem::copy(RepoData(), root, std::filesystem::copy_options::recursive);
    const std::filesystem::path path = root / "configs" / "Ab18Main" / file;
    nlohmann::json json;
    // Both file streams are temporaries that close at the end of their statement, so the file is
    // read in full before it is truncated, and written out before the loader opens it.
    std::ifstream(path) >> json;
    // The operator adds the field if the file lacks it, so a misspelt name in a case would not
    // fail here.
    json[field] = value;
    std::ofstream(path) << json.dump(2);

    platform::FrameHost host;
    platform::AssetLoader loader{host, RepoData()};
    loader.MakeCurrent();
    shell::AbModesCollection modes;
    const std::string error = AbModesLoader::LoadMode(modes, shell::EAbMode::Ab18Main, root, loader);
    std::filesystem::remove_all(root);
    // An empty error alone does not prove a load, so a mode count other than one becomes a text of
    // its own and fails the cases that expect an empty string.
    if (error.empty() && modes.Modes.size() != 1) return "mode neither loaded nor refused";
    return error;
}

TEST(IdleLoopConfigLoadTest, AFailingAssetValueRefusesTheModeInOneLine) {
    // The expected text is searched for inside the error, so an entry may give just the file and
    // field and leave the rest of the wording free.
    struct Case {
        const char* file;
        const char* field;
        nlohmann::json value;
        const char* expected;
    };
    const Case cases[] = {
        {"ConfigMoney.json", "SecsBetweenPassive", 0, "ConfigMoney.json: field \"SecsBetweenPassive\": must be positive"},
        {"ConfigMoney.json", "SecsBetweenTapInHold", -1, "ConfigMoney.json: field \"SecsBetweenTapInHold\": must be positive"},
        {"ConfigMoney.json", "GlobalIncomeMultiplier", -2, "ConfigMoney.json: field \"GlobalIncomeMultiplier\": must not be negative"},
        {"ConfigMoney.json", "BatteryDrainSpeedMultiplier", "fast", "ConfigMoney.json: field \"BatteryDrainSpeedMultiplier\""},
        {"ConfigArea.json", "LvlsInTier", 0, "ConfigArea.json: field \"LvlsInTier\": must be positive"},
        {"ConfigArea.json", "ReqLvlOffset", 50, "ConfigArea.json: field \"ReqLvlOffset\""},
        {"ConfigArea.json", "IncomeMults", nlohmann::json::array({1, 2}), "ConfigArea.json: field \"IncomeMults\": 2 entries"},
        {"ConfigStuffs.json", "CostPowKPerArea", nlohmann::json::array({1.1}), "ConfigStuffs.json: field \"CostPowKPerArea\""},
        // The hold hint needs more battery than a full one gives, whichever file says so.
        {"ConfigTutorial.json", "HoldSecsToDisappear", 10.5, "ConfigTutorial.json: field \"HoldSecsToDisappear\": 10.5 s is more than the full hold battery (10 s)"},
        {"ConfigMoney.json", "HoldDurationMax", 1.5, "ConfigTutorial.json: field \"HoldSecsToDisappear\": 2 s is more than the full hold battery (1.5 s)"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadWith(c.file, c.field, c.value);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.field << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    EXPECT_EQ(LoadWith("ConfigMoney.json", "HoldDelayBeforeRestore", 2), "");
    // The limit is inclusive: 10 s against a full battery of 10 s passes, while 10.5 s above is
    // refused.
    EXPECT_EQ(LoadWith("ConfigTutorial.json", "HoldSecsToDisappear", 10), "") << "a full battery is enough";
}

// A remote battery too small for the hold hint's dismissing hold is dropped like any other
// battery fault.
TEST(IdleLoopConfigLoadTest, ARemoteBatteryBelowTheHoldHintsNeedKeepsTheAssetValue) {
    testing::SdkTestBed bed;
    shell::testing::LogCapture log;
    shell::ConfigsContext configs = testing::MakeTunedConfigs();
    configs.Tutorial = std::make_shared<features::ConfigTutorial>();
    configs.Tutorial->HoldSecsToDisappear = 8;  // the battery is HoldDurationMax x 5
    // 1.5 x 5 gives 7.5 s, short of the 8 s the hint needs, so the value is dropped and 10 stays.
    bed.Sdk().SetRemoteValues({{"holdDurationMax_tobrin", "1.5"}});
    RemoteTunedConfigs(configs).ApplyRemoteKeys(modules::DM_RemoteConfigHelper::Instance());
    EXPECT_EQ(configs.Money->HoldDurationMax, 10.f);
    const std::vector<std::string> warnings = Warnings(log);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("ConfigMoney.HoldDurationMax = 1.5 dropped (HoldSecsToDisappear"), std::string::npos) << warnings[0];

    // 4 x 5 gives 20 s, which covers the 8 s.
    bed.Sdk().SetRemoteValues({{"holdDurationMax_tobrin", "4"}});
    RemoteTunedConfigs(configs).ApplyRemoteKeys(modules::DM_RemoteConfigHelper::Instance());
    EXPECT_EQ(configs.Money->HoldDurationMax, 4.f) << "a battery that still gives it stays";
}

// Remote values the idle loop cannot run with are dropped with a warning; good ones stay.
TEST(IdleLoopConfigLoadTest, AFailingRemoteValueKeepsTheAssetValue) {
    testing::SdkTestBed bed;
    shell::testing::LogCapture log;
    shell::ConfigsContext configs = testing::MakeTunedConfigs();
    // Two bad values among two good ones: a drop must not hold back the keys beside it.
    bed.Sdk().SetRemoteValues({{"holdDurationMax_tobrin", "0"},
                               {"holdMax_valueBase_tobrin", "3"},
                               {"batteryDrainSpeedMultiplier_tobrin", "-1"},
                               {"global_income_multiplier_tobrin", "2"}});
    RemoteTunedConfigs(configs).ApplyRemoteKeys(modules::DM_RemoteConfigHelper::Instance());
    EXPECT_EQ(configs.Money->HoldDurationMax, 10.f);
    EXPECT_EQ(configs.Upgrades->Get(shell::EUpgradeId::HoldMax).ValueBase, 3.f);
    EXPECT_EQ(configs.Money->BatteryDrainSpeedMultiplier, 1.f);
    EXPECT_EQ(configs.Money->GlobalIncomeMultiplier, 2.f);
    const std::vector<std::string> warnings = Warnings(log);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("ConfigMoney.HoldDurationMax = 0 dropped"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("ConfigMoney.BatteryDrainSpeedMultiplier = -1 dropped"), std::string::npos) << warnings[1];
}

}  // namespace
}  // namespace tapcast::root

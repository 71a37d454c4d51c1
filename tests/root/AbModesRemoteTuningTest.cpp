/*
 * Runs the remote-tuning start-up step to its end on an SDK test bed and checks what it leaves in
 * the configs, the log, the console and the progress reports. Remote values have to be written,
 * and any fetch setting changed, before the fixture's Run, which creates the helper, the SDK and
 * the mode manager in that order and then steps the host until the task ends. The cases differ in
 * what reaches the step: keys, no server map, a fetch that never ends, absent configs or another
 * locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/root/remote/RemoteTunedConfigs.h"
#include "modules/remote/DM_RemoteConfigHelper.h"
#include "modules/sdk/QLPCore.h"
#include "platform/console/Console.h"
#include "tests/modules/SdkTestSupport.h"
#include "tests/root/RemoteTestConfigs.h"

namespace tapcast::root {
namespace {

using modules::AbModesManager;
using modules::ELogLevel;
using shell::EAbMode;

// Start-up as far as remote tuning goes: the helper exists, the SDK is set up, the step
// runs over the chosen mode's configs until it ends.
class AbModesRemoteTuningTest : public ::testing::Test {
protected:
    bool Run(shell::ConfigsContext* configs, bool useServerMap = true) {
        modules::DM_RemoteConfigHelper::Instance();
        modules::QLPCore::Setup();
        manager_.emplace(AbModesManager<EAbMode>::Config{.FallBackMode = shell::DefaultAbMode, .UseServerMap = useServerMap});
        auto task = RetrieveRemoteTuning(*manager_, configs, [this](float p) { progress_.push_back(p); }, 5.0f);
        task.Start();
        bed_.Host().StepUntil([&] { return task.IsDone(); }, 60 * 20);
        // The step bound above stops an unfinished task from hanging the test. ASSERT_TRUE cannot
        // stand here, because it returns without a value and Run returns a bool.
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    // Members are destroyed in reverse order, so the manager goes first, while the progress vector
    // its callback appends to and the bed still exist.
    testing::SdkTestBed bed_;
    platform::ConsoleRecorder console_;
    shell::ConfigsContext configs_ = testing::MakeTunedConfigs();
    std::vector<float> progress_;
    std::optional<AbModesManager<EAbMode>> manager_;  // lives on: its filler reports the end later
};

TEST_F(AbModesRemoteTuningTest, SwitchesAreForcedOnBeforeTheKeysDecide) {
    // One key holds the string "false" and the other a bare JSON false; both spellings have to be
    // understood.
    bed_.WriteRemoteValues(R"({"race_isEnabled_tobrin": "false", "timersUpgrade_tobrin": false})");
    EXPECT_TRUE(Run(&configs_));
    EXPECT_FALSE(configs_.Race->IsEnabled) << "the key turns the race off although it was forced on";
    EXPECT_FALSE(configs_.Area->IsPostponedAreaRelocateEnabled);
    EXPECT_FALSE(configs_.Stuffs->IsDelayedUpgradesFeatureEnabled);
    // Forced on and no key: on, although the asset has them off.
    EXPECT_TRUE(configs_.MoneyBubble->IsGoldenBubbleEnabled);
    EXPECT_TRUE(configs_.Donates->UseExtendedAdSkipTicketDonateShop);
    EXPECT_TRUE(configs_.Donates->EnableDonateShopIcon);

    ASSERT_EQ(console_.Texts(platform::ConsoleKind::Warning).size(), 1u);
    // rfind with start position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(console_.Texts(platform::ConsoleKind::Warning)[0].rfind("Warning: These settings are hardcoded", 0), 0u);
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "DEFAULT Feature Configs:\n UseExtendedAdSkipTicketDonateShop = True"), 1u);
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "REMOTE Feature Configs:"), 1u);
    // The default dump is written after the forcing and shows the race on, so a single match can
    // come only from the remote dump.
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "\n Race.IsEnabled = False"), 1u) << "only the remote dump";
    bed_.Host().StepFor(0.2);  // the filler's running step ends, then it reports the end
    EXPECT_EQ(progress_.back(), 1.0f);
}

TEST_F(AbModesRemoteTuningTest, WithoutServerMapNothingIsForcedOrRead) {
    bed_.WriteRemoteValues(R"({"race_isEnabled_tobrin": "true"})");
    EXPECT_TRUE(Run(&configs_, false));
    // The key asks for the race and forcing would also switch it on, so a race still off shows
    // that neither happened.
    EXPECT_FALSE(configs_.Race->IsEnabled);
    EXPECT_FALSE(configs_.MoneyBubble->IsGoldenBubbleEnabled);
    EXPECT_TRUE(console_.Texts(platform::ConsoleKind::Warning).empty());
    EXPECT_EQ(bed_.Count(ELogLevel::Info, "Server map is not used, return fallBack: Ab18Main"), 1u);
}

TEST_F(AbModesRemoteTuningTest, NoAnswerInFifteenSecondsKeepsTheAssetValuesAfterForcing) {
    bed_.Sdk().Settings().remoteFetchNeverEnds = true;
    bed_.WriteRemoteValues(R"({"race_isEnabled_tobrin": "false", "holdDurationMax_tobrin": 99})");
    EXPECT_TRUE(Run(&configs_));
    // On is the forced value; the unanswered key would have turned it off. Likewise 10 below
    // stands where the key would give 99.
    EXPECT_TRUE(configs_.Race->IsEnabled);
    EXPECT_EQ(configs_.Money->HoldDurationMax, 10.0f);
    EXPECT_EQ(bed_.Count(ELogLevel::Error, "timed out - 15 seconds"), 1u);
}

TEST_F(AbModesRemoteTuningTest, MissingConfigsEndTheStepWithFalse) {
    EXPECT_FALSE(Run(nullptr));
    EXPECT_EQ(bed_.Count(ELogLevel::Error, "configs is null"), 1u);
}

TEST_F(AbModesRemoteTuningTest, AModeLackingATunedConfigTunesTheOthers) {
    // The duration key now has no config to land in, while the race key must still take effect.
    configs_.Money = nullptr;
    bed_.WriteRemoteValues(R"({"holdDurationMax_tobrin": 99, "race_isEnabled_tobrin": "false"})");
    EXPECT_TRUE(Run(&configs_));
    EXPECT_FALSE(configs_.Race->IsEnabled);
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "HoldDurationMax"), 0u);
}

TEST_F(AbModesRemoteTuningTest, RemoteFloatsAreWrittenAndReadTheSameUnderACommaDecimalLocale) {
    // The floats come as a plain number, a string and an exponent form. A parser following the
    // comma locale would stop at the point and read 12.5 as 12.
    bed_.WriteRemoteValues(R"({"holdDurationMax_tobrin": 12.5, "global_income_multiplier_tobrin": "0.75",
                              "sc_bot_easy_min_tobrin": 5e-1})");
    // Copied into a string because the next setlocale call may overwrite the returned buffer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) FAIL() << "locale de_DE.UTF-8 missing; run: bash scripts/deps.sh";
    const bool done = Run(&configs_);
    // The locale is process-wide, so it is restored before any expectation is checked.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_TRUE(done);
    EXPECT_EQ(configs_.Money->HoldDurationMax, 12.5f);
    EXPECT_EQ(configs_.Money->GlobalIncomeMultiplier, 0.75f);
    EXPECT_EQ(configs_.StreamerCompetition->BotDifficultyTiers[0].ProgressionRateRange.x, 0.5f);
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "\n HoldDurationMax = 12.5\n"), 1u);
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "\n StreamerCompetition.BotEasy.ProgressionRateRange = (0.5, 0.9)"), 1u);
    EXPECT_TRUE(bed_.Lines(ELogLevel::Warning).empty());
}

}  // namespace
}  // namespace tapcast::root

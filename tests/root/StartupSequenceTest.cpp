// The whole start-up sequence headless, from an empty data folder to the Main group.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "features/money/Configs/ConfigMoney.h"
#include "game/root/remote/RemoteTunedConfigs.h"
#include "game/root/startup/ModulesSetup.h"
#include "game/shell/models/ModelsContext.h"
#include "modules/logger/ModulesLogger.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {
namespace {

using shell::EGameLaunchType;
using shell::ESystemsGroupId;

// The splash calls folded into phases: a fixed value, or a run of values within a range.
struct Phase {
    // `{0.6f, 0.6f}` asks for a single 0.6, while `{0.6f, 0.8f}` lets through a run that climbs
    // between the two bounds.
    float from;
    float to;  // == from: one fixed value
};

// Every recorded value falls into the phases in order; fixed phases appear exactly once,
// ranged ones any number of times with values that never go down (a wait may report its
// own end value before the step's fixed value follows).
::testing::AssertionResult FollowsPhases(const std::vector<float>& values, const std::vector<Phase>& phases) {
    // Progress values are compared with a small tolerance, so a float that was computed on the way
    // still matches its literal.
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-5f; };
    std::size_t i = 0;
    for (const Phase& phase : phases) {
        // Exact comparison is enough here: a fixed phase is written with the same literal twice,
        // so the two bounds are identical.
        if (phase.from == phase.to) {
            // The bounds test comes first, so a list that ended too early fails with a message
            // instead of being read past its end. In that message -1 stands for "no value".
            if (i >= values.size() || !same(values[i], phase.from))
                return ::testing::AssertionFailure() << "expected " << phase.from << " at call " << i << ", found " << (i < values.size() ? values[i] : -1.0f) << " after " << (i > 0 ? values[i - 1] : -1.0f);
            ++i;
            continue;
        }
        // Starting from the lower bound lets a run repeat the fixed value before it: a second 0.6
        // after the fixed 0.6 belongs to 0.6..0.8.
        float last = phase.from;
        // True for the last of several equal end values in a row. The loop leaves that one for the
        // fixed phase that follows. With 0.6, 0.7, 0.8, 0.8, 0.9 the range takes 0.7 and the first
        // 0.8, and the fixed 0.8 takes the second. With a single 0.8 the range takes just 0.7.
        const auto lastOfRun = [&](std::size_t k) { return k + 1 == values.size() || !same(values[k + 1], phase.to); };
        // The loop may take nothing at all, so a range with no reported values still passes. A
        // test that needs progress inside a range has to ask for it separately.
        while (i < values.size() && values[i] >= phase.from - 1e-5f && values[i] <= phase.to + 1e-5f &&
               !(same(values[i], phase.to) && lastOfRun(i))) {
            if (values[i] < last) return ::testing::AssertionFailure() << "progress went down at call " << i;
            last = values[i++];
        }
    }
    // Values left over after the last phase fail too, so the phases have to describe the whole
    // list and not just its beginning.
    if (i != values.size()) return ::testing::AssertionFailure() << "unexpected value " << values[i] << " at call " << i;
    return ::testing::AssertionSuccess();
}

class StartupSequenceTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the tests don't see each other's saves.
    // Launches within one test share the folder.
    tapcast::testing::TempDir dir;
};

TEST_F(StartupSequenceTest, AnEmptyFolderStartsANewGameThroughEveryStepToMain) {
    StartupLaunch launch(dir.path());
    launch.sdk.Settings().remoteFetchDelaySeconds = 1.0;  // outlasts the country's answer
    // `RunStartup` also returns true when the sequence fails, since it waits for either ending.
    // That is why `HasFailed` is asserted separately, with the failure text as the message.
    ASSERT_TRUE(launch.RunStartup());
    GameStartup& startup = *launch.startup;
    ASSERT_FALSE(startup.HasFailed()) << startup.Failure();

    EXPECT_TRUE(startup.IsInited());
    EXPECT_EQ(startup.Context().GameLaunchType(), EGameLaunchType::First);
    EXPECT_EQ(startup.Context().Plix().Groups().ActiveGroupId(), ESystemsGroupId::Main);
    EXPECT_EQ(launch.host.TargetFrameRate(), GameStartup::kTargetFrameRate);

    // 0, the detection's 0.1..0.2, 0.4, 0.6, the remote tuning's 0.6..0.8, 0.8, 0.9, 0.99.
    EXPECT_TRUE(FollowsPhases(launch.splash.Values, {{0, 0}, {0.1f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.6f, 0.8f},
                                                      {0.8f, 0.8f}, {0.9f, 0.9f}, {0.99f, 0.99f}}));
    // Guards `front` and `back` below, which are undefined on an empty vector.
    ASSERT_GE(launch.splash.Calls.size(), 2u);
    EXPECT_EQ(launch.splash.Calls.front(), "show");
    EXPECT_EQ(launch.splash.Calls.back(), "hide");
    // Both waits reported progress inside their ranges.
    EXPECT_TRUE(std::any_of(launch.splash.Values.begin(), launch.splash.Values.end(),
                            [](float v) { return v > 0.1f && v <= 0.2f; }));
    // `FollowsPhases` accepts an empty range, so this asks for at least one value strictly between
    // the bounds. The 0.6 and 0.8 of the neighbouring fixed phases must not count as progress.
    EXPECT_TRUE(std::any_of(launch.splash.Values.begin(), launch.splash.Values.end(),
                            [](float v) { return v > 0.6f && v < 0.8f; }));

    // `LogLines` keeps the Info lines of one tag and cuts off their prefix. The whole vector is
    // compared, so an additional line, a lost one or a changed order fails the test.
    const std::vector<std::string> expected = {
        "GameStartup: Start -> SESSION START",
        "GameStartup: Start -> DefaultAbMode = Ab18Main, isNewGame = True, IsSavesOn = True",
        "GameStartup: Start -> FetchRemoteConfig - START",
        "AbModesManager: ModulesSetup: FetchRemoteConfig -> | DefaultAbMode = Ab18Main | UseAbServerMap = True",
        "GameStartup: Start -> FetchRemoteConfig - END",
        "GameStartup: Start -> SetProgress(0.8f)",
        "GameStartup: Start -> END",
    };
    EXPECT_EQ(launch.LogLines("Startup"), expected);
}

// The shipped mode lacks the configs of subsystems not built yet: those are named once and
// left out, and the remote values still reach the configs that are there.
TEST_F(StartupSequenceTest, RemoteTuningOnShippedDataTunesTheConfigsThatAreThere) {
    std::ofstream(dir.path() / "remote_config.json") << R"({"holdDurationMax_tobrin": 12.5})";
    StartupLaunch launch(dir.path());
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    ASSERT_NE(launch.startup->Context().Configs().Money, nullptr);
    // 12.5 has an exact binary form, so plain equality holds after parsing.
    EXPECT_EQ(launch.startup->Context().Configs().Money->HoldDurationMax, 12.5f);

    // The expectation is worked out from the configs the mode holds, so adding a config changes
    // the names without breaking the test. With none absent, no tuning line may appear; otherwise
    // exactly one line lists the names, separated by commas.
    const std::vector<std::string> absent = RemoteTunedConfigs(launch.startup->Context().Configs()).AbsentConfigs();
    std::string names;
    for (const std::string& name : absent) names += (names.empty() ? "" : ", ") + name;
    const std::vector<std::string> expected =
        absent.empty() ? std::vector<std::string>{}
                       : std::vector<std::string>{"ModulesSetup: FetchRemoteConfig -> no remote tuning of " + names +
                                                  ": the A/B mode has no such configs"};
    // Only the tuning's own lines: the loader also names its empty configs under this tag.
    std::vector<std::string> tuning;
    // Lines from other writers under the same tag would break the comparison of the whole vector,
    // so the prefix filters them out.
    for (const std::string& line : launch.LogLines("AbMode"))
        if (line.starts_with("ModulesSetup: FetchRemoteConfig")) tuning.push_back(line);
    EXPECT_EQ(tuning, expected);
}

TEST_F(StartupSequenceTest, WithoutTheServerMapTheSplashGoesFromSixTenthsStraightToEight) {
    // The switch is turned off in `configure`, which runs before the first frame and so before the
    // sequence can read it.
    StartupLaunch launch(dir.path(), [](GameStartup& s) { s.Modules().UseAbServerMap = false; });
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    const auto& v = launch.splash.Values;
    // Finds the first 0.6. With the remote step left out, the very next call has to be 0.8, with
    // no waiting values between them.
    const auto six = std::find(v.begin(), v.end(), 0.6f);
    ASSERT_NE(six, v.end());
    ASSERT_NE(six + 1, v.end());
    EXPECT_EQ(*(six + 1), 0.8f);
    EXPECT_FALSE(launch.Logged("FetchRemoteConfig - START"));
}

TEST_F(StartupSequenceTest, ASavedModeIsReplacedByTheDefaultMode) {
    {
        StartupLaunch first(dir.path());
        ASSERT_TRUE(first.RunStartup());
        // The mode is changed on the live model once start-up has finished, and the host is paused
        // before the launch is torn down. The second launch then runs over the same folder.
        first.startup->Context().Models().Game->AbMode = shell::EAbMode::Ab17Offer;
        first.host.Pause(true);
    }
    StartupLaunch second(dir.path());
    ASSERT_TRUE(second.RunStartup());
    ASSERT_FALSE(second.startup->HasFailed()) << second.startup->Failure();
    EXPECT_EQ(second.startup->Context().Models().Game->AbMode, shell::EAbMode::Ab18Main);
    EXPECT_EQ(second.startup->Context().AbMode(), shell::EAbMode::Ab18Main);
}

TEST_F(StartupSequenceTest, AModeMissingFromTheCollectionStopsTheSequenceWithTheSplashUp) {
    StartupLaunch launch(dir.path(), [](GameStartup& s) { s.Modules().DefaultAbMode = shell::EAbMode::Ab18Reg; });
    // True here means that the sequence ended by failing, not that it succeeded.
    ASSERT_TRUE(launch.RunStartup());
    EXPECT_TRUE(launch.startup->HasFailed());
    EXPECT_EQ(launch.startup->Failure(), "ab mode Ab18Reg data is not found");
    EXPECT_FALSE(launch.startup->IsInited());
    EXPECT_FALSE(launch.startup->Context().HasPlix());
    // The last splash call is a progress value and not "hide", so the splash is still up. Its
    // value, 0.6, places the stop after that step and before 0.8.
    EXPECT_EQ(launch.splash.Calls.back(), "p");
    EXPECT_EQ(launch.splash.Values.back(), 0.6f);
    EXPECT_TRUE(launch.Logged("GameStartup: Start -> FAILED: ab mode Ab18Reg data is not found"));
}

TEST_F(StartupSequenceTest, ModulesLinesReachTheGameLoggerUnderTheModulesTagAtTheirLevel) {
    StartupLaunch launch(dir.path(), [](GameStartup& s) {
        // Both the game logger and the modules have a level of their own. Both are lowered to
        // Verbose, so that neither drops the quietest probe.
        s.Logger().MinimalLogType = plix::ELogType::Verbose;
        s.Modules().ModulesLogLevel = modules::ELogLevel::Verbose;
    });
    ASSERT_TRUE(launch.RunStartup());
    // Start-up's records are cleared first, so the lines looked up below come from the probes.
    launch.sdk.ClearRecords();
    struct Case {
        void (*log)(modules::ELogTag, std::string_view);
        std::string level;
    };
    // `Dummy` has no level name of its own in the game log: its line is expected as Info.
    const Case cases[] = {{&modules::ModulesLogger::Verbose, "Verbose"}, {&modules::ModulesLogger::Info, "Info"},
                          {&modules::ModulesLogger::Warning, "Warning"}, {&modules::ModulesLogger::Error, "Error"},
                          {&modules::ModulesLogger::Dummy, "Info"}};
    int n = 0;
    for (const Case& c : cases) {
        // `Logged` searches for a substring, so each probe carries its own number. Five cases keep
        // the numbers to one digit, and no probe text is the beginning of another.
        const std::string msg = "probe " + std::to_string(n++);
        c.log(modules::ELogTag::Web, msg);
        EXPECT_TRUE(launch.Logged("[" + c.level + "][DM_LOG:: Modules] [Web] " + msg)) << c.level;
    }
}

TEST_F(StartupSequenceTest, TheFailingStepIsTheOneThatThrows) {
    StartupLaunch launch(dir.path(), [](GameStartup& s) {
        // The exception's text becomes `Failure()`, which is how the test tells which step stopped
        // the sequence.
        s.Parts().SetupFonts = [] { throw std::runtime_error("no font asset"); };
    });
    ASSERT_TRUE(launch.RunStartup());
    EXPECT_EQ(launch.startup->Failure(), "no font asset");
    EXPECT_EQ(launch.startup->Saver(), nullptr);  // step 15 never ran
    // The cultures manager exists, so the sequence had got past its creation when the fonts step
    // threw.
    EXPECT_NE(launch.startup->CulturesManager(), nullptr);
}

}  // namespace
}  // namespace tapcast::root::test

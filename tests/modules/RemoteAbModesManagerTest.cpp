/*
 * Tests the start-up step that waits for the remote fetch and then tunes the game's configs,
 * together with the typed readers it hands to them. The test bed plays the SDK and the clock,
 * RecordingConfigs notes which calls the step makes, and log lines show what happened in between.
 * A typical test sets the SDK's behaviour first, calls StartStep, steps frames and then reads the
 * result. That order matters, because StartStep sets up the SDK, which starts the fetch.
 */
#include "modules/remote/AbModesManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/values/PlixEnum.h"
#include "modules/remote/DM_RemoteConfigHelper.h"
#include "modules/sdk/QLPCore.h"
#include "platform/console/Console.h"
#include "tests/modules/SdkTestSupport.h"

namespace tapcast::modules {

// The names matter as well as the values: the fallback's log line prints ModeB as text.
PLIX_ENUM(ETestMode, int32_t, ModeA = 0, ModeB = 1)

namespace {

using testing::SdkTestBed;

// Remembers what the step asked of the configs, in order.
class RecordingConfigs final : public IRemoteTunedConfigs {
public:
    std::vector<std::string> calls;
    // Stands for the built-in default; it stays 1 unless a remote value replaces it.
    float tuned = 1.0f;
    // The call is recorded before the throw, so it shows in the list even when it fails.
    bool throwOnForce = false;

    void ForceSwitchesOn() override {
        calls.push_back("force");
        if (throwOnForce) throw std::runtime_error("broken configs");
    }
    std::string ForcedSwitchesWarning() const override { return "forced: tuned switch = True"; }
    std::string Dump() const override {
        // Dump is const in the interface, yet its place in the order has to be recorded. The cast
        // is valid because the fixture's object is not const.
        const_cast<RecordingConfigs*>(this)->calls.push_back("dump");
        // The text has six decimals, such as 2.500000, so the log checks below look for its
        // beginning, "Tuned = 2.5".
        return "\n Tuned = " + std::to_string(tuned);
    }
    void ApplyRemoteKeys(const DM_RemoteConfigHelper& remote) override {
        calls.push_back("apply");
        // The current value is passed as the default, so a missing or refused key leaves it as it
        // is.
        tuned = remote.GetFloat("tuned_tobrin", tuned);
    }
};

class RemoteAbModesManagerTest : public ::testing::Test {
protected:
    // Steps frames until the task ends (or `maxSeconds` of frame time passed).
    template <class T>
    void RunUntilDone(platform::Task<T>& task, double maxSeconds = 60.0) {
        // StartStep has already started the tasks passed here, so a second Start must leave a
        // running task alone.
        task.Start();
        // Counts 60 frames to a second; the extra frame makes up for the fraction lost in the
        // cast, so 0.5 s gives 31 frames.
        const auto frames = static_cast<std::uint64_t>(maxSeconds * 60.0) + 1;
        bed_.Host().StepUntil([&] { return task.IsDone(); }, frames);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(task.IsDone());
    }

    // The SDK set up with the helper listening, then the step started with the server map on.
    platform::Task<bool> StartStep(IRemoteTunedConfigs* configs, ProgressFiller::ProgressCallback cbProgress = nullptr) {
        // The helper must exist before Setup starts the fetch, or it could miss the end of it.
        DM_RemoteConfigHelper::Instance();
        QLPCore::Setup();
        auto task = manager_.RetrieveModeAsync(configs, std::move(cbProgress), 5.0f);
        task.Start();
        return task;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    SdkTestBed bed_;
    platform::ConsoleRecorder console_;
    RecordingConfigs configs_;
    AbModesManager<ETestMode> manager_{{.FallBackMode = ETestMode::ModeA, .UseServerMap = true}};
};

TEST_F(RemoteAbModesManagerTest, ReadersTakeTypedValuesAndRefuseBadOnesWithAWarning) {
    // The values go straight into the SDK, so the readers can be tested without Setup or a fetch.
    bed_.Sdk().SetRemoteValues({
        {"int_tobrin", " 12 "},
        {"bool_tobrin", "TRUE"},
        {"float_tobrin", "0.75"},
        {"bad_int_tobrin", "12.5"},
        {"bad_bool_tobrin", "no"},
        {"nan_tobrin", "NaN"},
        {"inf_tobrin", "-Infinity"},
        {"huge_tobrin", "1e300"},
        {"share_tobrin", "1.5"},
        {"empty_tobrin", ""},
    });
    const DM_RemoteConfigHelper& remote = DM_RemoteConfigHelper::Instance();
    EXPECT_EQ(remote.GetInt("int_tobrin", 3), 12);
    EXPECT_TRUE(remote.GetBool("bool_tobrin", false));
    EXPECT_EQ(remote.GetFloat("float_tobrin", 2.0f), 0.75f);
    EXPECT_EQ(remote.GetInt("missing_tobrin", 3), 3);
    // An empty text counts as no value: the default comes back without a warning.
    EXPECT_EQ(remote.GetFloat("empty_tobrin", 2.0f), 2.0f);
    EXPECT_TRUE(bed_.Lines(ELogLevel::Warning).empty()) << "no value is not worth a line";

    // From here on every read is refused, keeps its default and logs one warning. The indexes
    // below follow the order of these calls.
    EXPECT_EQ(remote.GetInt("bad_int_tobrin", 3), 3);
    EXPECT_TRUE(remote.GetBool("bad_bool_tobrin", true));
    EXPECT_EQ(remote.GetFloat("nan_tobrin", 2.0f), 2.0f);
    EXPECT_EQ(remote.GetFloat("inf_tobrin", 2.0f), 2.0f);
    EXPECT_EQ(remote.GetFloat("huge_tobrin", 2.0f), 2.0f);
    // 1.5 is a valid float; only the range given for this key, 0 to 1, refuses it.
    EXPECT_EQ(remote.GetFloat("share_tobrin", 0.5f, RemoteRange<float>{0.0f, 1.0f}), 0.5f);

    const auto warnings = bed_.Lines(ELogLevel::Warning);
    ASSERT_EQ(warnings.size(), 6u);
    EXPECT_EQ(warnings[0], "DM_RemoteConfigHelper: GetInt -> key = bad_int_tobrin | value = \"12.5\" rejected: not a value "
                           "of the type | keeps 3");
    EXPECT_EQ(warnings[2], "DM_RemoteConfigHelper: GetFloat -> key = nan_tobrin | value = \"NaN\" rejected: not a finite "
                           "number | keeps 2");
    EXPECT_NE(warnings[4].find("beyond the range of the type"), std::string::npos);
    EXPECT_NE(warnings[5].find("outside the range of the key | keeps 0.5"), std::string::npos);
    for (const testing::ModulesLine& line : bed_.AllLines()) EXPECT_EQ(line.tag, ELogTag::AbModes);
}

TEST_F(RemoteAbModesManagerTest, ServerMapOffEndsAtOnceWithoutTouchingTheConfigs) {
    // The fixture's manager uses the server map, so this test needs its own. Its fallback, ModeB,
    // differs from the fixture's, which shows that the log line reads these settings.
    AbModesManager<ETestMode> manager({.FallBackMode = ETestMode::ModeB, .UseServerMap = false});
    std::vector<float> progress;
    auto task = manager.RetrieveModeAsync(&configs_, [&](float p) { progress.push_back(p); }, 5.0f);
    task.Start();
    // No frame has been stepped yet, so the step must end inside Start.
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result());
    EXPECT_TRUE(configs_.calls.empty());
    EXPECT_EQ(bed_.Count(ELogLevel::Info, "Server map is not used, return fallBack: ModeB"), 1u);
    // The filler ends after its running 0.1 s wait, so the final 1 needs some frames, though far
    // fewer than the 5 s timeout.
    bed_.Host().StepFor(0.5);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(RemoteAbModesManagerTest, WaitsForTheFetchThenForcesDumpsAppliesAndDumps) {
    bed_.Sdk().Settings().remoteFetchDelaySeconds = 0.5;
    bed_.WriteRemoteValues(R"({"tuned_tobrin": 2.5})");
    auto task = StartStep(&configs_);
    // At 0.4 s the fetch of 0.5 s is still running, so the configs must be untouched.
    bed_.Host().StepFor(0.4);
    EXPECT_FALSE(task.IsDone());
    EXPECT_TRUE(configs_.calls.empty());
    RunUntilDone(task, 1.0);

    EXPECT_TRUE(task.Result());
    // The first dump shows the defaults with the switches forced on, the second the values after
    // the remote keys.
    EXPECT_EQ(configs_.calls, (std::vector<std::string>{"force", "dump", "apply", "dump"}));
    EXPECT_EQ(configs_.tuned, 2.5f);
    EXPECT_EQ(console_.Texts(platform::ConsoleKind::Warning), std::vector<std::string>{"forced: tuned switch = True"});
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "AbModesManager: RetrieveModeAsync -> START - timeoutSec = 5"), 1u);
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "AbModesManager: RetrieveModeAsync -> DEFAULT Feature Configs:\n Tuned = 1"), 1u);
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "AbModesManager: RetrieveModeAsync -> REMOTE Feature Configs:\n Tuned = 2.5"), 1u);
    EXPECT_EQ(bed_.Count(ELogLevel::Info, "AbModesManager: RetrieveModeAsync -> completed"), 1u);
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "AbModesManager: WaitForRemoteFetchComplete -> completed"), 1u);
    EXPECT_TRUE(bed_.Lines(ELogLevel::Error).empty());
}

TEST_F(RemoteAbModesManagerTest, TheWaitEndsAfterFifteenSecondsWithoutAnAnswerAndTheTuningGoesOn) {
    bed_.Sdk().Settings().remoteFetchNeverEnds = true;
    bed_.WriteRemoteValues(R"({"tuned_tobrin": 2.5})");
    auto task = StartStep(&configs_);
    bed_.Host().StepFor(14.9);
    EXPECT_FALSE(task.IsDone());
    // The task must end between 14.9 s and about 15.4 s of frame time.
    RunUntilDone(task, 0.5);

    EXPECT_TRUE(task.Result());
    EXPECT_EQ(bed_.Lines(ELogLevel::Error),
              std::vector<std::string>{"AbModesManager: WaitForRemoteFetchComplete -> timed out - 15 seconds"});
    // The SDK never brought values: the defaults stay, but the step still ran.
    EXPECT_EQ(configs_.calls, (std::vector<std::string>{"force", "dump", "apply", "dump"}));
    EXPECT_EQ(configs_.tuned, 1.0f);
    // Fifteen seconds of 0.1 s waits make 150 polls; the bounds allow for rounding to whole
    // frames.
    const std::size_t polls = bed_.Count(ELogLevel::Verbose, "wait 0.1 seconds");
    EXPECT_GE(polls, 149u);
    EXPECT_LE(polls, 152u);
    // Readiness is looked at once more than it is waited for. The text stops before the seconds
    // because they change from poll to poll.
    EXPECT_EQ(bed_.Count(ELogLevel::Verbose, "remote not ready | DateTime.UtcNow = 01/01/2025 00:00:"), polls + 1);
}

TEST_F(RemoteAbModesManagerTest, MissingConfigsEndWithFalseAfterTheWait) {
    std::vector<float> progress;
    auto task = StartStep(nullptr, [&](float p) { progress.push_back(p); });
    RunUntilDone(task, 2.0);
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(bed_.Lines(ELogLevel::Error), std::vector<std::string>{"AbModesManager: RetrieveModeAsync -> configs is null"});
    // At most about 2.5 s have passed by the end of this wait, so a final 1 can only come from
    // stopping the 5 s filler early.
    bed_.Host().StepFor(0.5);
    EXPECT_EQ(progress.back(), 1.0f) << "the filler is stopped";
}

TEST_F(RemoteAbModesManagerTest, AFailureInsideTheStepEndsTheTaskWithIt) {
    configs_.throwOnForce = true;
    auto task = StartStep(&configs_);
    RunUntilDone(task, 2.0);
    // The task counts as done after an exception, which Result then throws to whoever asks for it.
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(RemoteAbModesManagerTest, ReadyIsSetOnceByTheFetchWhateverItsOutcome) {
    // Even a failed fetch makes the helper ready; otherwise the step would wait its full fifteen
    // seconds for values that will not come.
    bed_.Sdk().Settings().remoteFetchResult = false;
    const DM_RemoteConfigHelper& remote = DM_RemoteConfigHelper::Instance();
    EXPECT_FALSE(remote.IsRemoteReady());
    QLPCore::Setup();
    bed_.Host().StepFor(1.0);
    EXPECT_TRUE(remote.IsRemoteReady());
}

}  // namespace
}  // namespace tapcast::modules

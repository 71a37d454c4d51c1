// The rating prompt inside the game's own Main group over the shipped configs: whether a run
// prompts at all, the frame the publisher SDK's popup is asked for (the first one after the
// configured game seconds in the area with no screen shown and no fireboost going), one
// request per area, and the next prompting area kept by the saver.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "features/fireboost/Commands/FireboostStartCmd.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/rate/Services/RateService.h"
#include "features/rate/Systems/RateSystem.h"
#include "features/rate/UI/UiRateScreen.h"
#include "features/settings/UI/UiSettingsScreen.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/ConfigExtra.h"
#include "platform/sdk/SdkStandIn.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/root/TriggersTestSupport.h"

namespace tapcast::root::test {
namespace {

// Any screen of the game that is not the rating one.
constexpr shell::ScreenType kOtherScreen = shell::ScreenType::Of<features::UiSettingsScreen>();

// A run of the Main group with the SDK stand-in counting the popups.
class RateRun {
public:
    struct Start {
        int area = 0;
        int rateNextArea = 0;
        int rateTillArea = 3;
        bool isRated = false;
    };

    explicit RateRun(const Start& start) {
        platform::SdkStandIn::Install(&sdk);
        shell::ModelGame& game = h.Game();
        game.Area = start.area;
        game.IsRelocateRewardGiven = true;  // no reward screen for the way there
        game.RateNextArea = start.rateNextArea;
        game.IsRated = start.isRated;
        h.Configs().Extra->RateTillArea = start.rateTillArea;
        Begin();
    }
    // Over a save as it is.
    explicit RateRun(const shell::ModelsContext& save) {
        platform::SdkStandIn::Install(&sdk);
        h.UseModels(save);
        Begin();
    }
    ~RateRun() { platform::SdkStandIn::Install(nullptr); }
    RateRun(const RateRun&) = delete;

    void Begin() {
        h.Start();
        h.RunUntilStartupSwitchEnded();
    }

    double AreaSecs() { return h.Service<shell::TimeService>().GameSecsFromAreaStart(); }
    double Wait() { return h.Configs().Extra->RateSecsAfterAreaStart; }
    int NextArea() { return h.Service<features::RateService>().RateNextArea(); }

    // Frames until a popup was asked for or `secs` more game seconds passed; the area seconds
    // that the frame of the popup saw (the time system adds each frame's time after the rating
    // system has run), or nothing.
    std::optional<double> StepUntilPopup(double secs) {
        const int before = sdk.RatePopupCount();
        const double until = AreaSecs() + secs;
        while (AreaSecs() < until) {
            const double seen = AreaSecs();
            h.Step();
            if (sdk.RatePopupCount() != before) return seen;
        }
        return std::nullopt;
    }

    platform::SdkStandIn sdk;
    IdleLoopHarness h;
};

TEST(RatePromptTest, OnePopupAtTheFirstFrameAfterTheWaitInAPromptingAreaAndNoneElsewhere) {
    const struct Case {
        const char* name;
        RateRun::Start start;
        bool prompts;
        int nextAreaAfter;
    } cases[] = {
        {"area 3 of a run prompting to area 2", {.area = 3, .rateNextArea = 0, .rateTillArea = 2}, false, 0},
        {"area 1, prompting from area 1", {.area = 1, .rateNextArea = 1}, true, 2},
        {"a new game in area 0", {}, true, 1},
        {"the last prompting area", {.area = 3, .rateNextArea = 3, .rateTillArea = 3}, true, 4},
        {"area 1 done already", {.area = 1, .rateNextArea = 2}, false, 2},
        {"a later area than the next one", {.area = 2, .rateNextArea = 1}, true, 3},
        {"rated", {.area = 1, .rateNextArea = 1, .isRated = true}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateRun run(c.start);
        ASSERT_EQ(run.h.Game().Area, c.start.area);
        const std::optional<double> seen = run.StepUntilPopup(run.Wait() + 30);
        EXPECT_EQ(seen.has_value(), c.prompts);
        if (seen) {
            EXPECT_GE(*seen, run.Wait());
            EXPECT_LT(*seen, run.Wait() + run.h.FrameDelta()) << "not the first frame after the wait";
            EXPECT_EQ(run.sdk.RatePopupCount(), 1);
            EXPECT_FALSE(run.StepUntilPopup(120)) << "a second popup in the area";
        }
        EXPECT_EQ(run.NextArea(), c.nextAreaAfter);
    }
}

TEST(RatePromptTest, AScreenShownOrAFireboostGoingWhenTheTimeComesHoldsThePopupBackUntilItEnds) {
    const struct Case {
        const char* name;
        bool screen;
    } cases[] = {{"a screen shown", true}, {"the fireboost going", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateRun run({.area = 1, .rateNextArea = 1});
        const auto& fireboost = run.h.Service<features::FireboostService>();
        run.h.Add([&c](plix::PlixSignalsContext& s) {
            if (c.screen) {
                s.Get<shell::ScreenShowCmd>().Add().ScreenType = kOtherScreen;
            } else {
                auto& start = s.Get<features::FireboostStartCmd>().Add();
                start.Mult = 2;
                start.Duration = 60;
            }
        });
        run.h.Step();
        ASSERT_TRUE(c.screen ? run.h.Screens().IsAnyScreenShown() : fireboost.IsGoing());
        EXPECT_FALSE(run.StepUntilPopup(run.Wait() + 10)) << "asked for while it lasted";
        EXPECT_EQ(run.NextArea(), 1);

        // The popup comes at the first frame after the screen or the fireboost ended.
        if (c.screen) {
            run.h.CloseShownScreen();
        } else {
            for (int i = 0; i < 32 * 60 && fireboost.IsGoing(); ++i) {
                run.h.Step();
                ASSERT_EQ(run.sdk.RatePopupCount(), 0) << "asked for while the fireboost went";
            }
            ASSERT_FALSE(fireboost.IsGoing());
        }
        run.h.Step();
        EXPECT_EQ(run.sdk.RatePopupCount(), 1);
        EXPECT_EQ(run.NextArea(), 2);
    }
}

TEST(RatePromptTest, TheRatingScreenShownMarksTheAreaDoneWithoutAPopup) {
    RateRun run({.area = 1, .rateNextArea = 1});
    run.h.Add([](plix::PlixSignalsContext& s) {
        s.Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiRateScreen>();
    });
    run.h.Step(2);
    EXPECT_EQ(run.NextArea(), 2);
    run.h.CloseShownScreen();
    EXPECT_FALSE(run.StepUntilPopup(run.Wait() + 10));
}

TEST(RatePromptTest, TheNextPromptingAreaComesBackFromTheSaverAndTheAreaIsNotAskedAgain) {
    std::optional<shell::ModelsContext> saved;
    {
        RateRun run({.area = 1, .rateNextArea = 1});
        ASSERT_TRUE(run.StepUntilPopup(run.Wait() + 5));
        saved = SavedAndLoaded(run.h.Models());
    }
    ASSERT_TRUE(saved->Game);
    EXPECT_EQ(saved->Game->RateNextArea, 2);
    RateRun again(*saved);
    EXPECT_EQ(again.NextArea(), 2);
    EXPECT_FALSE(again.StepUntilPopup(again.Wait() + 30));
}

}  // namespace
}  // namespace tapcast::root::test

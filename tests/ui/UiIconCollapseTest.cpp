// The collapsing icon's frame grid: when each part starts and stops moving and where it ends
// for both operations, a cancel that freezes the parts; and the info label's slides.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/SceneObject.h"
#include "tests/ui/WidgetsTestSupport.h"
#include "ui/icons/UIIconAnimCollapse.h"
#include "ui/icons/UiIconInfo.h"

namespace tapcast::ui::test {
namespace {

namespace sc = platform::scene;
using sc::Vector3;

// The grid times used below are multiples of 0.025 s, so each of them falls on a whole number of
// frames, five to a grid unit.
constexpr double kFrame = 0.005;

class UiIconCollapseTest : public ::testing::Test {
protected:
    UiIconCollapseTest() {
        // The scaled parts start at 0.5, which is neither of the end values 0 and 1. Both
        // operations therefore have to move each part, and Watch can see when it starts. The
        // timer's height of 10 and width of 100 are chosen the same way.
        for (auto* field : {&anim._backRT, &anim._iconRT, &anim._valueRT, &anim._iconMiniRT, &anim._valueMiniRT}) {
            sc::RectTransform* rt = world.Ui("part", &root).GetRectTransform();
            rt->SetLocalScale({0.5f, 0.5f, 0.5f});
            *field = rt;
        }
        anim._timerRT = world.Ui("timer", &root).GetRectTransform();
        anim._timerRT->SetPosition({0, 10, 0});
        anim._timerTextRT = world.Ui("timerText", &root).GetRectTransform();
        anim._timerTextRT->SetSizeDelta({100, 30});
    }

    // One watched number of a part.
    struct Track {
        std::string name;
        std::function<float()> read;
        // Seconds since Watch began; -1 means the number has not moved.
        double firstChange = -1;
        double lastChange = -1;
    };

    std::vector<Track> Tracks() {
        // The returned reader holds a reference to the part itself, so it gives the current scale
        // whenever it is called. The parts must be set, since they are dereferenced here.
        const auto scale = [](sc::RectTransform& rt) { return [&rt] { return rt.LocalScale().x; }; };
        return {
            {"back", scale(*anim._backRT)},
            {"icon", scale(*anim._iconRT)},
            {"value", scale(*anim._valueRT)},
            {"iconMini", scale(*anim._iconMiniRT)},
            {"valueMini", scale(*anim._valueMiniRT)},
            {"timer y", [this] { return anim._timerRT->Position().y; }},
            {"timerText width", [this] { return anim._timerTextRT->SizeDelta().x; }},
        };
    }

    // Steps 0.6 s of frames noting when each number first and last moved.
    std::vector<Track> Watch() {
        std::vector<Track> tracks = Tracks();
        std::vector<float> last;
        for (const Track& t : tracks) last.push_back(t.read());
        const double start = world.host.Time();
        // The last step of either operation ends at 0.5 s, so 120 frames leave 0.1 s in which a
        // late move would be noticed.
        for (int frame = 0; frame < 120; ++frame) {
            world.host.Step();
            for (std::size_t i = 0; i < tracks.size(); ++i) {
                const float now = tracks[i].read();
                // The comparison is exact on purpose: the smallest change counts as movement, so
                // slow starts and ends of an easing are not missed.
                if (now == last[i]) continue;
                if (tracks[i].firstChange < 0) tracks[i].firstChange = world.host.Time() - start;
                tracks[i].lastChange = world.host.Time() - start;
                last[i] = now;
            }
        }
        return tracks;
    }

    // Start and end times are in seconds from the beginning of Watch. Rows are matched to tracks
    // by index, so they must follow the order in Tracks().
    struct Expected {
        double from;
        double to;
        float end;
    };

    void ExpectGrid(const std::vector<Track>& tracks, const std::vector<Expected>& expected) {
        ASSERT_EQ(tracks.size(), expected.size());
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            SCOPED_TRACE(tracks[i].name);
            // Each step's moves show in the frame after the grid line they begin or end on.
            EXPECT_GE(tracks[i].firstChange, expected[i].from - 1e-6);
            // A start at 0.1 s may show from 0.1 to 0.11 s, two frames of slack. The 1e-6 absorbs
            // rounding in the summed frame times.
            EXPECT_LE(tracks[i].firstChange, expected[i].from + 2 * kFrame + 1e-6);
            EXPECT_GE(tracks[i].lastChange, expected[i].to - 1e-6);
            EXPECT_LE(tracks[i].lastChange, expected[i].to + 2 * kFrame + 1e-6);
            // The reader gives the value at this moment, so the grid has to be checked before
            // anything else moves the parts.
            EXPECT_FLOAT_EQ(tracks[i].read(), expected[i].end);
        }
    }

    UiWorld world{kFrame};
    sc::SceneObject& root = world.Ui("icon");
    UIIconAnimCollapse& anim = root.AddComponent<UIIconAnimCollapse>();
};

TEST_F(UiIconCollapseTest, CollapseRunsOnTheFrameGridToTheMiniLook) {
    anim.Collapse();
    const std::vector<Track> tracks = Watch();
    // The full value goes first, then the background and icon; the mini value and mini icon grow
    // in from 0.225 s and 0.325 s, overlapping the end of the shrink.
    ExpectGrid(tracks, {{0.1, 0.3, 0},
                        {0.15, 0.3, 0},
                        {0, 0.2, 0},
                        {0.325, 0.5, 1},
                        {0.225, 0.4, 1},
                        {0.2, 0.4, 40},
                        {0.2, 0.4, 86}});
    EXPECT_EQ(anim._backRT->LocalScale(), (Vector3{0, 0, 0}));
    // Full size here is 1, 1, 0: the tweens drive z to 0 along with the rest of the scale vector.
    EXPECT_EQ(anim._iconMiniRT->LocalScale(), (Vector3{1, 1, 0}));
    EXPECT_FLOAT_EQ(anim._timerTextRT->SizeDelta().y, 30);  // height kept
    // Twelve fits two tweens for each of the five scaled parts and one for each of the two timer
    // parts: 5 * 2 + 2.
    EXPECT_EQ(anim.Tweens().size(), 12u);
}

TEST_F(UiIconCollapseTest, ExpandRunsOnTheFrameGridBackToTheFullLook) {
    // No collapse comes first, so this also shows that Expand works from whatever values the parts
    // hold. The mini parts leave before the full ones grow.
    anim.Expand();
    const std::vector<Track> tracks = Watch();
    ExpectGrid(tracks, {{0.2, 0.4, 1},
                        {0.2, 0.4, 1},
                        {0.3, 0.5, 1},
                        {0, 0.175, 0},
                        {0.1, 0.275, 0},
                        {0.1, 0.3, 0},
                        {0.1, 0.3, 140}});
    EXPECT_EQ(anim._valueRT->LocalScale(), (Vector3{1, 1, 0}));
    EXPECT_EQ(anim._valueMiniRT->LocalScale(), (Vector3{0, 0, 0}));
}

TEST_F(UiIconCollapseTest, PartsOvershootToAFiveHundredthBeforeSettling) {
    anim.Collapse();
    float backX = 0, backY = 0, valueMini = 0;
    for (int frame = 0; frame < 120; ++frame) {
        world.host.Step();
        backX = std::max(backX, anim._backRT->LocalScale().x);
        backY = std::max(backY, anim._backRT->LocalScale().y);
        valueMini = std::max(valueMini, anim._valueMiniRT->LocalScale().x);
    }
    // The background ends at 0 but first widens from 0.5 to 1.05, so the peak is tracked over the
    // whole run and not read at the end.
    EXPECT_NEAR(backX, 1.05f, 1e-3);
    EXPECT_NEAR(backY, 1, 1e-3);  // the background widens only
    EXPECT_NEAR(valueMini, 1.05f, 1e-3);
}

TEST_F(UiIconCollapseTest, ANewOperationOrACancelStopsTheRunningStepsWhereTheyStand) {
    anim.Collapse();
    // At this time the value and background are moving while the mini parts are still waiting for
    // their start. The cancel must stop both kinds, or Watch would record a change.
    world.host.StepFrames(30);  // 0.15 s in
    anim.CancelTweens();
    EXPECT_TRUE(anim.Tweens().empty());
    const std::vector<Track> frozen = Watch();
    for (const Track& t : frozen) EXPECT_LT(t.firstChange, 0) << t.name;

    anim.Collapse();
    world.host.StepFrames(30);
    const float valueHalfway = anim._valueRT->LocalScale().x;
    anim.Expand();  // the value's shrink stops; the expand brings it back from there
    // The expand leaves the value alone until 0.3 s. A surviving shrink would have had 0.05 s left
    // and would have taken it to 0 by now.
    world.host.StepFrames(40);  // 0.2 s: before the value's first expand step
    EXPECT_FLOAT_EQ(anim._valueRT->LocalScale().x, valueHalfway);
    world.host.StepFrames(80);
    EXPECT_FLOAT_EQ(anim._valueRT->LocalScale().x, 1);
}

TEST_F(UiIconCollapseTest, UnsetPartsAreSkipped) {
    anim._iconRT.Reset();
    anim._timerRT.Reset();
    anim.Collapse();
    // The icon accounts for two tweens and the timer for one: 12 - 3 = 9. The background check
    // below shows that the gaps do not stop the other parts.
    EXPECT_EQ(anim.Tweens().size(), 9u);
    world.host.StepFrames(120);
    EXPECT_EQ(anim._backRT->LocalScale(), (Vector3{0, 0, 0}));
}

// The info label beside an icon.

class UiIconInfoTest : public ::testing::Test {
protected:
    // The label starts at the hidden position and inactive, so the scene agrees with a label that
    // is not shown. Its y of 7 would reveal a slide that overwrote the other axis. At 0.01 s a
    // frame, a slide takes 20 frames.
    UiIconInfoTest() {
        info._shownPosX = 120;
        info._hiddenPosX = -40;
        info._animDur = 0.2f;
        info._infoRT = label.GetRectTransform();
        info._textLocalize = &label.AddComponent<platform::LocalizedTextComponent>();
        label.GetRectTransform()->SetAnchoredPosition({-40, 7});
        label.SetActive(false);
    }
    float X() const { return label.GetRectTransform()->AnchoredPosition().x; }

    UiWorld world{0.01};
    sc::SceneObject& icon = world.Ui("icon");
    UiIconInfo& info = icon.AddComponent<UiIconInfo>();
    sc::SceneObject& label = world.Ui("label", &icon);
};

TEST_F(UiIconInfoTest, ShowSlidesOutAndHideSlidesInThenSwitchesTheLabelOff) {
    info.Show();
    EXPECT_TRUE(info.IsShown());
    EXPECT_TRUE(label.ActiveSelf());
    world.host.StepFrames(10);
    // The middle of the way is (-40 + 120) / 2 = 40. Out-quad has covered 0.75 of it at half time:
    // -40 + 160 * 0.75 = 80.
    EXPECT_GT(X(), 40);  // out-quad: past half way at half time
    world.host.StepFrames(10);
    EXPECT_FLOAT_EQ(X(), 120);
    EXPECT_FLOAT_EQ(label.GetRectTransform()->AnchoredPosition().y, 7);

    info.Hide();
    world.host.StepFrames(10);
    // In-quad has covered 0.25 at half time: 120 - 160 * 0.25 = 80, still on the shown side of 40.
    EXPECT_GT(X(), 40);  // in-quad: short of half way at half time
    EXPECT_TRUE(label.ActiveSelf());
    world.host.StepFrames(11);
    EXPECT_FLOAT_EQ(X(), -40);
    EXPECT_FALSE(label.ActiveSelf());
    EXPECT_FALSE(info.IsShown());
}

TEST_F(UiIconInfoTest, AskingForTheStateItIsInDoesNothing) {
    info.Hide();
    EXPECT_FALSE(label.ActiveSelf());
    EXPECT_FLOAT_EQ(X(), -40);
    info.Show();
    world.host.StepFrames(5);
    const float x = X();
    info.Show();  // no restart of the slide
    world.host.StepFrames(1);
    // After 5 frames x is about 30. A slide restarted from -40 would stand near -24 one frame
    // later, so a growing x rules that out.
    EXPECT_GT(X(), x);
    world.host.StepFrames(20);
    EXPECT_FLOAT_EQ(X(), 120);
}

TEST_F(UiIconInfoTest, AShowDuringTheHideKeepsTheLabelOn) {
    info.Show();
    world.host.StepFrames(20);
    info.Hide();
    world.host.StepFrames(10);
    info.Show();
    // Thirty frames outlast both the 10 the hide had left and a full new slide of 20, so a
    // leftover hide callback would have switched the label off by now.
    world.host.StepFrames(30);
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_FLOAT_EQ(X(), 120);
    EXPECT_EQ(&info.TextLocalize(), label.GetComponent<platform::LocalizedTextComponent>());
}

}  // namespace
}  // namespace tapcast::ui::test

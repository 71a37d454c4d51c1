// Icon columns: the stack along the column's line, the pop-in point, first-or-last placing,
// shows and hides that change nothing when the icon already stands so, one slide per icon
// however quick the changes, Free, and the id map of the side columns.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/logger/PlixLogger.h"
#include "platform/console/Console.h"
#include "tests/ui/SideIconsTestSupport.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/icons/UiIconsPanelBase.h"

namespace tapcast::ui::test {
namespace {

namespace sc = platform::scene;
using shell::EIconId;
using shell::ESoundType;

// Shows and hides icons in a column and checks where each one ends up, which slides are running
// and what state it is in. The base panel works on icon references: each change to the shown list
// gives every icon in it a new slide to its place, computed from the sizes and gaps of those
// before it. The second half adds the panel that finds icons by id, whose map is built by Init and
// emptied by Free. Time moves only through host steps of 0.01 s, so a slide can be stopped and
// measured half way.
class IconsPanelBaseTest : public ::testing::Test {
protected:
    // The layout values are set before Init. The appear point lies far from the column's line, so
    // a slide covers a distance that can be measured on both axes.
    IconsPanelBaseTest() {
        panel._appearPos = {300, 0};
        panel._startPos = {-20, 500};
        panel._side = -1;
        panel._spaceBetween = 10;
        panel._moveDur = 0.2f;
        panel.Init(world.context);
    }

    void Run(double seconds) {
        // The small margin on the end time keeps rounding in the summed frame times from adding
        // one frame too many.
        const double end = world.host.Time() + seconds;
        while (world.host.Time() < end - 1e-9) world.host.Step();
    }
    static sc::Vector2 Pos(const UiIcon& icon) { return icon.RtMain().AnchoredPosition(); }
    // No test here ends the signal frame, so the sounds pile up and the number is the total since
    // the test began.
    int OfferSounds() {
        int n = 0;
        for (const shell::AudioPlayCmd& cmd : Sounds(world)) n += cmd.SoundType == ESoundType::OfferAppear ? 1 : 0;
        return n;
    }

    // The members below are built in this order and each uses the ones above it: the world makes
    // the column, and the column carries the panel and the icons.
    UiWorld world{0.01};
    sc::SceneObject& column = world.Ui("column");
    UiIconsPanelBase& panel = column.AddComponent<UiIconsPanelBase>();
    UiIcon& a = MakeIcon(world, "a", 100, &column);
    UiIcon& b = MakeIcon(world, "b", 60, &column);
    UiIcon& c = MakeIcon(world, "c", 40, &column);
};

// An icon's centre lies half its size from the running edge, which then moves on by the full size
// plus the gap. Going down from 500: a is at 500 - 50 = 450 and the edge moves to 390, b is at 390
// - 30 = 360 and the edge moves to 320, c is at 320 - 20 = 300.
TEST_F(IconsPanelBaseTest, ColumnsStackHalfAnIconFromTheRunningEdgeOnEitherSide) {
    struct Case {
        float side;
        float startY;
        std::vector<float> centres;  // a (100), b (60), c (40), gap 10
    };
    const Case cases[] = {
        {-1, 500, {450, 360, 300}},
        {+1, 500, {550, 640, 700}},
        {+1, 0, {50, 140, 200}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.side);
        panel._side = k.side;
        panel._startPos = {-20, k.startY};
        for (UiIcon* icon : {&a, &b, &c}) panel.ShowIcon(*icon, false);
        // Longer than the 0.2 s slide, so the icons have come to rest.
        Run(0.3);
        const UiIcon* icons[] = {&a, &b, &c};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(Pos(*icons[i]).x, -20);
            EXPECT_FLOAT_EQ(Pos(*icons[i]).y, k.centres[static_cast<std::size_t>(i)]);
        }
        // Hides all three icons for the next case; an icon that is still showing would ignore the
        // next ShowIcon.
        panel.Free();
    }
}

TEST_F(IconsPanelBaseTest, ANewIconPopsInAtTheAppearPointThenSlidesWithTheInOutQuad) {
    panel.ShowIcon(a, false);
    EXPECT_EQ(Pos(a), (sc::Vector2{300, 0}));
    EXPECT_EQ(a.State(), EIconState::Showing);
    Run(0.1);  // half way: the in-out quad is half way too
    // The middle between the appear point (300, 0) and the icon's place (-20, 450) is (140, 225).
    EXPECT_NEAR(Pos(a).x, 140, 0.01);
    EXPECT_NEAR(Pos(a).y, 225, 0.01);
    Run(0.1);
    EXPECT_NEAR(Pos(a).x, -20, 1e-3);
    EXPECT_NEAR(Pos(a).y, 450, 1e-3);
}

TEST_F(IconsPanelBaseTest, OnTopGoesNearestTheStartAndTheOthersSlideOnePlaceOn) {
    panel.ShowIcon(a, false);
    panel.ShowIcon(b, false);
    Run(0.3);
    panel.ShowIcon(c, true);
    // The list order is the stacking order: c in front moves a from 450 to 400, that is 500 - 40 -
    // 10 - 50.
    EXPECT_EQ(panel.ShownIcons(), (std::vector<UiIcon*>{&c, &a, &b}));
    Run(0.3);
    EXPECT_FLOAT_EQ(Pos(c).y, 480);
    EXPECT_FLOAT_EQ(Pos(a).y, 400);
    EXPECT_FLOAT_EQ(Pos(b).y, 310);
}

// Takes one icon through all its states and repeats each call in a state where it must do nothing.
TEST_F(IconsPanelBaseTest, AnIconShowsOnceAndHidesOnce) {
    panel.ShowIcon(a, false);
    EXPECT_EQ(OfferSounds(), 1);
    Run(0.1);
    const sc::Vector2 midway = Pos(a);
    // Keeping the tween handles shows whether a repeated show restarts the slide: equal handles
    // mean the same slide is still running.
    const std::vector<platform::Tween> slides = panel.MoveTweens();

    panel.ShowIcon(a, true);  // already showing: no sound, no restack
    EXPECT_EQ(OfferSounds(), 1);
    EXPECT_EQ(panel.MoveTweens(), slides);
    EXPECT_EQ(Pos(a), midway);
    EXPECT_EQ(panel.ShownIcons().size(), 1u);

    panel.HideIcon(a);
    EXPECT_EQ(a.State(), EIconState::Hiding);
    EXPECT_TRUE(panel.ShownIcons().empty());
    EXPECT_FALSE(panel.IsShown(a));
    panel.HideIcon(a);  // hiding: nothing
    Run(0.6);
    EXPECT_EQ(a.State(), EIconState::Hidden);
    panel.HideIcon(a);  // hidden: nothing
    EXPECT_EQ(a.State(), EIconState::Hidden);
    // Hiding also ends the icon's own slide; otherwise it would have reached its place at 450
    // during the 0.6 s.
    EXPECT_EQ(Pos(a), midway);  // the leaving icon shrank where it stood

    panel.ShowIcon(a, false);  // and it can come again
    EXPECT_EQ(OfferSounds(), 2);
    EXPECT_TRUE(panel.IsShown(a));
}

TEST_F(IconsPanelBaseTest, AHideRestacksTheRest) {
    for (UiIcon* icon : {&a, &b, &c}) panel.ShowIcon(*icon, false);
    Run(0.3);
    panel.HideIcon(a);
    EXPECT_EQ(panel.ShownIcons(), (std::vector<UiIcon*>{&b, &c}));
    // Only the two icons left in the column get a slide; the leaving one has none.
    EXPECT_EQ(panel.MoveTweens().size(), 2u);
    Run(0.3);
    // With a gone, b is at 500 - 30 = 470 and c at 500 - 60 - 10 - 20 = 410.
    EXPECT_FLOAT_EQ(Pos(b).y, 470);
    EXPECT_FLOAT_EQ(Pos(c).y, 410);
}

TEST_F(IconsPanelBaseTest, QuickShowsLeaveOneSlidePerIcon) {
    panel.ShowIcon(a, false);
    Run(0.05);
    panel.ShowIcon(b, true);
    Run(0.05);
    panel.ShowIcon(c, true);
    // Each restack ends the earlier slides before it starts new ones. Without that, the three
    // shows would leave 1 + 2 + 3 = 6 slides pulling the icons to different places.
    EXPECT_EQ(panel.MoveTweens().size(), 3u);
    EXPECT_EQ(world.engine.ActiveCount(), 3u + 3u * 3u);  // slides + each icon's pop-in, press and wiggle
    // The final order is c, b, a, since the last icon shown on top comes first: 500 - 20 = 480,
    // then 450 - 30 = 420, then 380 - 50 = 330.
    Run(0.3);
    EXPECT_FLOAT_EQ(Pos(c).y, 480);
    EXPECT_FLOAT_EQ(Pos(b).y, 420);
    EXPECT_FLOAT_EQ(Pos(a).y, 330);
}

TEST_F(IconsPanelBaseTest, ShakeOnlyMovesAShowingIcon) {
    // The icon is still hidden, so no shake tween may be started at all.
    panel.ShakeIcon(a);
    EXPECT_FALSE(a.Anim().ShakeTween().IsActive());
    panel.ShowIcon(a, false);
    Run(0.6);
    panel.ShakeIcon(a);
    world.host.Step();
    EXPECT_TRUE(a.Anim().ShakeTween().IsPlaying());
}

// Free cuts everything short: the icons are hidden and inactive in the same call, without passing
// through the hiding animation that HideIcon plays.
TEST_F(IconsPanelBaseTest, FreeStopsTheSlidesAndHidesEveryShownIcon) {
    panel.ShowIcon(a, false);
    panel.ShowIcon(b, false);
    Run(0.05);
    panel.Free();
    EXPECT_TRUE(panel.MoveTweens().empty());
    EXPECT_TRUE(panel.ShownIcons().empty());
    for (UiIcon* icon : {&a, &b}) {
        EXPECT_EQ(icon->State(), EIconState::Hidden);
        EXPECT_FALSE(icon->Owner().ActiveSelf());
    }
}

// The side columns by id.

struct SupplyIcon final : UiIcon {};
// Two empty types are enough to test the typed lookup: asking for one where the other is stored
// must fail.
struct RaceIcon final : UiIcon {};

// Throws in place of the normal clean-up, to give the panel's Free an error from one of its icons.
class FailingIcon final : public UiIcon {
public:
    void Free() override { throw std::runtime_error("boom"); }
};

// The id list is filled here but Init is left to the tests, so that they can add an entry before
// the map is built.
class IconsPanelTest : public ::testing::Test {
protected:
    IconsPanelTest() {
        panel._moveDur = 0.1f;
        // The icons are declared after the panel, but this body runs once all members exist, so
        // their addresses can be taken.
        panel._iconDatas = {{EIconId::SupplyUnlimitedHold, &hold}, {EIconId::Race, &race}};
    }

    UiWorld world{0.01};
    sc::SceneObject& column = world.Ui("supplies");
    UiIconsPanel& panel = column.AddComponent<UiIconsPanel>();
    SupplyIcon& hold = MakeIcon<SupplyIcon>(world, "hold", 100, &column);
    RaceIcon& race = MakeIcon<RaceIcon>(world, "race", 100, &column);
};

TEST_F(IconsPanelTest, InitGivesEachIconItsIdAndTheColumnAnswersByIt) {
    panel.Init(world.context);
    EXPECT_EQ(hold.Id(), EIconId::SupplyUnlimitedHold);
    EXPECT_EQ(race.Id(), EIconId::Race);

    panel.Show(EIconId::Race, false);
    EXPECT_TRUE(panel.IsShown(EIconId::Race));
    EXPECT_FALSE(panel.IsShown(EIconId::SupplyUnlimitedHold));
    Tap(race);
    ASSERT_EQ(Taps(world).Count(), 1);
    // The tap carries the id the panel handed out in Init; the icon had not been given one before.
    for (const IconTappedEvent& e : Taps(world)) EXPECT_EQ(e.Id, EIconId::Race);

    EXPECT_EQ(&panel.Get<RaceIcon>(EIconId::Race), &race);
    EXPECT_EQ(&panel.Get(EIconId::SupplyUnlimitedHold), &hold);
    // The id is known here, so the failure is about the type: a RaceIcon is not a SupplyIcon, and
    // the lookup throws instead of returning a wrong reference.
    EXPECT_THROW(panel.Get<SupplyIcon>(EIconId::Race), std::bad_cast);

    panel.Hide(EIconId::Race);
    EXPECT_EQ(race.State(), EIconState::Hiding);
}

// Every call that takes an id behaves alike for an unknown one: it throws and doesn't quietly do
// nothing.
TEST_F(IconsPanelTest, AnIdTheColumnDoesNotHoldThrows) {
    panel.Init(world.context);
    EXPECT_THROW(panel.Show(EIconId::Promo, true), std::out_of_range);
    EXPECT_THROW(panel.Hide(EIconId::Promo), std::out_of_range);
    EXPECT_THROW(panel.Shake(EIconId::Promo), std::out_of_range);
    EXPECT_THROW((void)panel.IsShown(EIconId::Promo), std::out_of_range);
    EXPECT_THROW(panel.Get(EIconId::Promo), std::out_of_range);
}

TEST_F(IconsPanelTest, ARepeatedIdThrows) {
    // A second entry under the same id makes Init fail, even though it names a different icon;
    // otherwise one of the two could never be reached.
    panel._iconDatas.push_back({EIconId::Race, &hold});
    EXPECT_THROW(panel.Init(world.context), std::invalid_argument);
}

TEST_F(IconsPanelTest, FreeFreesTheIconsAndForgetsTheMap) {
    panel.Init(world.context);
    panel.Show(EIconId::SupplyUnlimitedHold, false);
    panel.Free();
    EXPECT_EQ(hold.State(), EIconState::Hidden);
    EXPECT_FALSE(hold.Anim().ShowTween().IsActive());
    EXPECT_THROW(panel.Get(EIconId::Race), std::out_of_range);
    // The icon is shown directly because the panel no longer knows its id, and it has to be
    // visible for the tap to mean anything.
    race.Show();
    Tap(race);  // unbound
    EXPECT_TRUE(Taps(world).IsEmpty());
}

TEST_F(IconsPanelTest, AnErrorWhileFreeingIsLoggedAndRethrown) {
    FailingIcon& failing = MakeIcon<FailingIcon>(world, "failing", 100, &column);
    // Has to come before Init, which reads the list into the map.
    panel._iconDatas.push_back({EIconId::Promo, &failing});
    panel.Init(world.context);

    platform::ConsoleRecorder console;
    plix::PlixLogger::Init(plix::PlixLoggerConfig{});
    std::vector<std::string> errors;
    const auto id = plix::PlixLogger::EvLog.Subscribe([&](const plix::LogItem& item) {
        if (item.Type == plix::ELogType::Error) errors.push_back(item.Msg);
    });
    // The caller still gets the original exception type; logging the error doesn't swallow it.
    EXPECT_THROW(panel.Free(), std::runtime_error);
    // The handler holds a reference to the local list of errors, so it must be removed before that
    // list goes out of scope.
    plix::PlixLogger::EvLog.Unsubscribe(id);
    EXPECT_EQ(errors, (std::vector<std::string>{"Error during UiIconsPanel.Free(): boom"}));
}

TEST_F(IconsPanelTest, TheWholeColumnGoesThroughItsShower) {
    sc::SceneObject& hud = world.Ui("hud");
    UiMainPanelShower& shower = world.Ui("panel", &hud).AddComponent<UiMainPanelShower>();
    shower.SetType(EAnimType::SuppliesPanel);
    // Set before Init so that the panel has its shower when it is initialised.
    panel._shower = shower;
    panel.Init(world.context);
    panel.HidePanel(false);
    // Without animation the panel jumps: no frame is stepped between the call and the check. Here
    // -170 is the hidden place and 10 the shown one.
    EXPECT_FLOAT_EQ(shower.RT().AnchoredPosition().x, -170);
    panel.ShowPanel(true);
    EXPECT_TRUE(shower.IsAnimating());
    // An instant show during a running animation must win at once and leave the panel at its final
    // place.
    panel.ShowPanel(false);
    EXPECT_FLOAT_EQ(shower.RT().AnchoredPosition().x, 10);
}

}  // namespace
}  // namespace tapcast::ui::test

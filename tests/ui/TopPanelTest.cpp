// The top panel and its system: starting values, the money and gold counters with their
// colours and pulses, the income with hold and fireboost, once per frame however many events,
// and the buttons that open screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/screens/ScreenShowCmd.h"
#include "tests/ui/MainPanelsTestSupport.h"
#include "ui/panels/HudScreenTypes.h"
#include "ui/panels/UiTopPanelSystem.h"

namespace tapcast::ui {
namespace {

// 'n' normal, 'i' rise, 'd' fall: the look of a counter's label.
char Look(UiNumbColor& color) {
    const platform::scene::Color c = color.Base().GetColor();
    if (c == color.ColorInc()) return 'i';
    if (c == color.ColorDec()) return 'd';
    return 'n';
}

class TopPanelTest : public ::testing::Test {
protected:
    // The readings are filled and the panel is initialised before the system starts, because the
    // start already shows these values.
    TopPanelTest() {
        readings.money = 1000;
        readings.gold = 50;
        readings.passive = 10;
        readings.tap = 5;
        readings.areaProgress = 0.25f;
        world.panels.Init(world.context);
        system = world.Start(std::make_unique<UiTopPanelSystem>(
            world.PanelsAccess(),
            [this](shell::IContextForSystems&) { return readings.Bind(); }));
    }

    UiTopPanel& Top() { return *world.panels.TopPanel; }
    UiNumbColor& MoneyColor() { return *Top().MoneyText._moneyColor; }
    UiNumbColor& GoldColor() { return *Top().GoldText._goldColor; }
    UiNumbColor& IncomeColor() { return Top().IncomeText.Color(); }
    bool MoneyPulsing() { return Top().MoneyText._moneyIcon.Tween().IsPlaying(); }

    void Money(float delta, bool isReward = false) {
        auto& e = world.context.signals.Get<shell::MoneyChangedEvent>().Add();
        e.Delta = delta;
        e.IsReward = isReward;
    }
    void Gold(int delta) { world.context.signals.Get<shell::GoldChangedEvent>().Add().Delta = delta; }
    template <class TEvent>
    void Add() {
        world.context.signals.Get<TEvent>().Add();
    }
    // One run of the system reads the events added for this frame, and EndFrame then drops them,
    // so what a test adds counts for one Run.
    void Run() {
        system->Run();
        world.EndFrame();
    }
    // Lets timed colours and pulses run out.
    void Settle() { world.Step(150); }

    // The system is declared last so that it is destroyed first: it works on the world's panels,
    // and its callback reaches the readings through the fixture.
    test::HudWorld world;
    test::FakeReadings readings;
    std::unique_ptr<UiTopPanelSystem> system;
};

TEST_F(TopPanelTest, InitShowsTheStartingValues) {
    EXPECT_EQ(Top().MoneyText.Numb().Targ(), 1000);
    EXPECT_EQ(Look(MoneyColor()), 'n');
    EXPECT_FALSE(MoneyPulsing());
    EXPECT_EQ(Top().GoldText.Numb().Targ(), 50);
    EXPECT_EQ(Look(GoldColor()), 'd');  // the start plays the gold's fall colour
    // This is the passive income alone; the 5 from tapping joins in while a hold is on.
    EXPECT_EQ(Top().IncomeText.Numb().Targ(), 10);
    EXPECT_EQ(world.qaProgress->progress, 0.25f);
    EXPECT_FALSE(world.qaProgress->Owner().ActiveSelf());  // set, but not shown without the debug flag
    EXPECT_EQ(world.secsLabel->Text(), "/");               // no text tables here
    // The start colour is still there after 99 steps and gone after 101, so the 150 steps of
    // Settle are enough to clear it.
    world.Step(99);
    EXPECT_EQ(Look(GoldColor()), 'd');
    world.Step(2);
    EXPECT_EQ(Look(GoldColor()), 'n');
}

TEST_F(TopPanelTest, MoneyColourAndPulseOncePerFrame) {
    struct Delta {
        float delta;
        bool isReward;
    };
    struct Case {
        const char* name;
        std::vector<Delta> events;
        char look;
        bool pulse;
    };
    // The reward flag outranks the spendings before and after it, and it decides even when the
    // delta is 0. Spendings without a reward give the fall colour, and plain increases update the
    // number with neither colour nor pulse.
    const std::vector<Case> cases = {
        {"a reward with a spending: the reward wins", {{-5, false}, {20, true}, {-1, false}}, 'i', true},
        {"spendings only", {{-5, false}, {-7, false}}, 'd', true},
        {"increases that are not rewards only count", {{3, false}, {4, false}}, 'n', false},
        {"a reward of nothing still plays", {{0, true}}, 'i', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Colour and pulse left by the previous case would otherwise show up in this one: the
        // third case expects a normal look right after a fall.
        Settle();
        // The reading moves by 1 whatever the deltas sum to (14 in the first case), so a number
        // built by adding up events would miss the target.
        readings.money += 1;
        const int readsBefore = readings.moneyReads;
        for (const Delta& d : c.events) Money(d.delta, d.isReward);
        Run();
        EXPECT_EQ(readings.moneyReads - readsBefore, 1);
        EXPECT_EQ(Top().MoneyText.Numb().Targ(), readings.money);
        EXPECT_EQ(Look(MoneyColor()), c.look);
        EXPECT_EQ(MoneyPulsing(), c.pulse);
    }
    // No event, no read.
    const int readsBefore = readings.moneyReads;
    Run();
    EXPECT_EQ(readings.moneyReads, readsBefore);
}

TEST_F(TopPanelTest, GoldColourOncePerFrame) {
    struct Case {
        const char* name;
        std::vector<int> deltas;
        char look;
    };
    // One delta of 1 or more is enough for the rise, even where the sum is a loss (-3 + 1 - 2 =
    // -4). Without a gain the look is the fall, for a delta of 0 too.
    const std::vector<Case> cases = {
        {"a gain of one or more", {-3, 1, -2}, 'i'},
        {"losses and nothing", {-3, 0}, 'd'},
        {"nothing only", {0}, 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settle();
        readings.gold += 2;
        const int readsBefore = readings.goldReads;
        for (int d : c.deltas) Gold(d);
        Run();
        EXPECT_EQ(readings.goldReads - readsBefore, 1);
        EXPECT_EQ(Top().GoldText.Numb().Targ(), static_cast<float>(readings.gold));
        EXPECT_EQ(Look(GoldColor()), c.look);
        EXPECT_FALSE(Top().GoldText._goldIcon.Tween().IsActive());  // the gold icon never pulses
    }
}

TEST_F(TopPanelTest, IncomeFollowsHoldsAndIncomeChanges) {
    // Two starts in one frame count as one hold, so a single end later brings the counter back to
    // 0.
    Add<shell::TapHoldStartedEvent>();
    Add<shell::TapHoldStartedEvent>();
    Run();
    EXPECT_EQ(system->TapHoldCounter(), 1);
    EXPECT_EQ(Top().IncomeText.Numb().Targ(), 15);  // passive plus tap while holding
    EXPECT_EQ(Look(IncomeColor()), 'i');

    // The hold is still on, so the new passive income is shown with the tap part: 20 + 5 = 25.
    readings.passive = 20;
    Add<shell::IncomeChangedEvent>();
    Add<shell::IncomeChangedEvent>();
    const int readsBefore = readings.incomeReads;
    Run();
    EXPECT_EQ(readings.incomeReads - readsBefore, 1);
    EXPECT_EQ(Top().IncomeText.Numb().Targ(), 25);

    Add<shell::TapHoldEndedEvent>();
    Run();
    EXPECT_EQ(system->TapHoldCounter(), 0);
    EXPECT_EQ(Top().IncomeText.Numb().Targ(), 20);
    EXPECT_EQ(Look(IncomeColor()), 'n');

    readings.passive = 30;
    Run();  // no event: the number stays
    EXPECT_EQ(Top().IncomeText.Numb().Targ(), 20);
}

TEST_F(TopPanelTest, IncomeRiseColourIsCountedByFireboostAndHolds) {
    struct Frame {
        bool fireboost;        // a fireboost state change this frame
        bool going;            // the fireboost's state read then
        bool start;            // a hold start this frame
        bool end;              // a hold end this frame
        char look;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    // The colour is on while a count of shares is above 0: one for a going fireboost, one for a
    // hold. The first case counts 2, 1, 0. In the second, a stop with no share taken must subtract
    // nothing, or the count would be -2 and the hold start would lift it just to -1. In the
    // fourth, the repeated going change must add nothing: the count runs 1, 2, 1, 0, while a
    // second fireboost share would leave the rise on at the end.
    const std::vector<Case> cases = {
        {"a fireboost going and a hold start in one frame: on",
         {{true, true, true, false, 'i'}, {false, true, false, true, 'i'}, {true, false, false, false, 'n'}}},
        {"two changes in a row that are not going count nothing: a later hold start shows the rise",
         {{true, false, false, false, 'n'}, {true, false, false, false, 'n'}, {false, false, true, false, 'i'}}},
        {"going, paused twice, going again, stopped: the fireboost's share is taken and given back once each",
         {{true, true, false, false, 'i'},
          {true, false, false, false, 'n'},
          {true, false, false, false, 'n'},
          {true, true, false, false, 'i'},
          {true, false, false, false, 'n'},
          {false, false, true, false, 'i'},
          {false, false, false, true, 'n'}}},
        {"a second going change while going keeps one share: a hold ends to the rise still on",
         {{true, true, false, false, 'i'}, {true, true, true, false, 'i'}, {false, true, false, true, 'i'},
          {true, false, false, false, 'n'}}},
        {"a fireboost that stops ends a lone fireboost's colour",
         {{true, true, false, false, 'i'}, {true, false, false, false, 'n'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new world, since the count carries over from frame to frame. system2 is
        // declared after the world and the readings it uses, so it is destroyed before them.
        test::HudWorld world2;
        test::FakeReadings readings2;
        world2.panels.Init(world2.context);
        auto system2 = world2.Start(std::make_unique<UiTopPanelSystem>(
            world2.PanelsAccess(), [&readings2](shell::IContextForSystems&) { return readings2.Bind(); }));
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& f = c.frames[i];
            readings2.fireboostGoing = f.going;
            auto& signals = world2.context.signals;
            if (f.fireboost) signals.Get<shell::FireboostStateChangedEvent>().Add().IsGoing = f.going;
            if (f.start) signals.Get<shell::TapHoldStartedEvent>().Add();
            if (f.end) signals.Get<shell::TapHoldEndedEvent>().Add();
            system2->Run();
            world2.EndFrame();
            EXPECT_EQ(Look(world2.panels.TopPanel->IncomeText.Color()), f.look) << "frame " << i;
            // A count below 0 looks the same as 0 until a later share fails to light the colour,
            // so it is checked after each frame.
            EXPECT_GE(world2.panels.TopPanel->IncomeText.Color().PermanentIncCounter(), 0) << "frame " << i;
        }
    }
}

TEST_F(TopPanelTest, TheIncomeColourStartsAfreshWhenThePanelIsInitialisedAgain) {
    // A restart frees the game mid-fireboost and mid-hold; the new game's panel and system
    // start from nothing, and the fireboost resumed there ends to the normal look.
    readings.fireboostGoing = true;
    world.context.signals.Get<shell::FireboostStateChangedEvent>().Add().IsGoing = true;
    Add<shell::TapHoldStartedEvent>();
    Run();
    // One share comes from the fireboost and one from the hold, and neither is given back before
    // the panel is freed.
    ASSERT_EQ(IncomeColor().PermanentIncCounter(), 2);

    world.panels.Free();
    world.panels.Init(world.context);
    // If the 2 survived, the new game's fireboost would take it to 3 and back to 2, and the rise
    // would stay on after the end.
    EXPECT_EQ(IncomeColor().PermanentIncCounter(), 0);
    EXPECT_EQ(Look(IncomeColor()), 'n');
    // A new system is needed as well: the old one has its fireboost share marked as taken and
    // would add nothing for the next going change. The new one is built and started before the
    // assignment destroys the old.
    system = world.Start(std::make_unique<UiTopPanelSystem>(
        world.PanelsAccess(), [this](shell::IContextForSystems&) { return readings.Bind(); }));
    world.context.signals.Get<shell::FireboostStateChangedEvent>().Add().IsGoing = true;
    Run();
    EXPECT_EQ(Look(IncomeColor()), 'i');
    readings.fireboostGoing = false;
    world.context.signals.Get<shell::FireboostStateChangedEvent>().Add().IsGoing = false;
    Run();
    EXPECT_EQ(Look(IncomeColor()), 'n');
    EXPECT_EQ(IncomeColor().PermanentIncCounter(), 0);
}

TEST_F(TopPanelTest, ButtonsOpenTheirScreens) {
    // The buttons add their commands inside Invoke, so no system runs here, and the commands are
    // read before a frame end can drop them.
    world.settingsButton->OnClick().Invoke();
    world.plusButton->OnClick().Invoke();
    std::vector<shell::ScreenType> opened;
    for (const auto& cmd : world.context.signals.Get<shell::ScreenShowCmd>()) opened.push_back(cmd.ScreenType);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].Name(), "UiSettingsScreen");
    EXPECT_EQ(opened[1].Name(), "UiDonateShopScreen");
}

TEST(TopPanelInitTest, WidgetsInTheirOrderAndTheQaProgressOnlyWhenAsked) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "no debug");
        // Each setting gets its own world because the log gathers the Init calls in order. The
        // flag is set first because Init reads it.
        test::HudWorld world;
        world.panels.TopPanel->ShowAreaProgressDebug = debug;
        world.panels.TopPanel->Init(world.context);
        std::vector<std::string> expected = {"area.Init", "subs.Init", "piggy.Init", "ticket.Init"};
        if (debug) expected.push_back("qa.Init");
        EXPECT_EQ(world.log, expected);
        EXPECT_EQ(world.qaProgress->Owner().ActiveSelf(), debug);
    }
}

TEST(TopPanelInitTest, AnEmptyPlaceIsSkippedAndAWrongWidgetIsAFault) {
    test::HudWorld world;
    world.panels.TopPanel->SubsBar.Widget = nullptr;
    world.panels.TopPanel->Init(world.context);
    EXPECT_EQ(world.log, (std::vector<std::string>{"area.Init", "piggy.Init", "ticket.Init"}));

    test::HudWorld wrong;
    // Unlike a null, which is passed over while the later places are still initialised, a widget
    // of the wrong type is a setup error and makes Init throw.
    wrong.panels.TopPanel->AreaButton.Widget = wrong.settingsButton;
    EXPECT_THROW(wrong.panels.TopPanel->Init(wrong.context), std::logic_error);
}

}  // namespace
}  // namespace tapcast::ui

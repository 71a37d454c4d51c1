// The main panels: init and free orders, and when the whole display shows and hides (hidden
// from the group's start; the start-up switch's end and narrative scenes).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/MainPanelsTestSupport.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "ui/panels/RegisterUiPanels.h"
#include "ui/panels/UiMainPanelsSystem.h"

namespace tapcast::ui {
namespace {

// "TBRLXS" for the shown state of top, bottom, right, left, tasks, supplies: upper case shown,
// lower case hidden.
std::string Shown(test::HudWorld& world) {
    // A shower that was never told to show or hide has no value and counts as hidden. The shown
    // flag is independent of the tween's progress, so it can be read right after a call.
    const auto state = [](UiMainPanelShower& shower, char c) {
        return shower.Shower().IsShown().value_or(false) ? c : static_cast<char>(c + ('a' - 'A'));
    };
    const UiMainPanels& p = world.panels;
    std::string s;
    s += state(*p.TopPanel->_shower, 'T');
    s += state(*p.BotPanel->_shower, 'B');
    s += state(*p.OffersRightPanel->_shower, 'R');
    s += state(*p.OffersLeftPanel->_shower, 'L');
    // The tasks panel is a fake without a shower, so its state is taken from the log: the last
    // tasks.Show or tasks.Hide line wins. The prefix match accepts the animated form with "~" too,
    // and a log without such lines reads as hidden.
    const std::vector<std::string>& log = world.log;
    std::string tasks = "x";
    for (const std::string& line : log)
        if (line.rfind("tasks.Show", 0) == 0) tasks = "X";
        else if (line.rfind("tasks.Hide", 0) == 0) tasks = "x";
    s += tasks;
    s += state(*p.SuppliesPanel->_shower, 'S');
    return s;
}

TEST(MainPanelsTest, InitAndFreeInTheirOrders) {
    test::HudWorld world;
    world.panels.Init(world.context);
    EXPECT_EQ(world.log, (std::vector<std::string>{"area.Init", "subs.Init", "piggy.Init", "ticket.Init",
                                                   "boosters.Init", "donate.Init", "multiRv.Init", "tasks.Init",
                                                   "fireboost.Init", "bubble.Init", "goldBubble.Init"}));
    // Each toggle must be given the stuff type equal to its own index, so the order of the toggle
    // array matters.
    for (std::size_t i = 0; i < world.toggles.size(); ++i) EXPECT_EQ(world.toggles[i]->stuffType, static_cast<int>(i));
    // Clearing the log leaves only what Free does, and only the three effect widgets are expected
    // to be freed.
    world.log.clear();
    world.panels.Free();
    EXPECT_EQ(world.log, (std::vector<std::string>{"fireboost.Free", "bubble.Free", "goldBubble.Free"}));
}

TEST(MainPanelsTest, ShowAndHideEveryPanelInOrder) {
    test::HudWorld world;
    world.panels.Init(world.context);
    world.log.clear();
    // The flag is passed through to the panels: false gives the plain "tasks.Hide", true gives
    // "tasks.Show~".
    world.panels.SetShownNone(false);
    EXPECT_EQ(Shown(world), "tbrlxs");
    world.panels.SetShownAll(true);
    EXPECT_EQ(Shown(world), "TBRLXS");
    EXPECT_EQ(world.log, (std::vector<std::string>{"tasks.Hide", "tasks.Show~"}));
}

// Runs the main panels system over a complete HUD, one simulated group frame at a time.
class MainPanelsSystemTest : public ::testing::Test {
protected:
    MainPanelsSystemTest() {
        world.panels.Init(world.context);
        // The panels are shown before the system starts, so finding them hidden afterwards proves
        // that the system's start did it.
        world.panels.SetShownAll(false);
        system = world.Start(std::make_unique<UiMainPanelsSystem>(
            world.PanelsAccess(), [this](shell::IContextForSystems&) -> std::function<bool()> {
                // The predicate reads the member each time it is called, so a test can change
                // narrativeGoing after the system was built.
                return [this] { return narrativeGoing; };
            }));
    }
    template <class TEvent>
    void Frame() {
        // The event must be added before Run and is gone after EndFrame, so the system sees it for
        // exactly one frame.
        world.context.signals.Get<TEvent>().Add();
        Frame();
    }
    void Frame() {
        system->Run();
        world.EndFrame();
        // 60 frames of 0.01 s make 0.6 s, longer than the slowest panel tween of 0.5 s.
        world.Step(60);  // the panel tweens end
    }

    test::HudWorld world;
    bool narrativeGoing = false;
    // Declared after the world, so the system is destroyed while the panels and signals it uses
    // still exist.
    std::unique_ptr<UiMainPanelsSystem> system;
};

TEST_F(MainPanelsSystemTest, HiddenFromTheStartShownWhenTheStartupSwitchEnds) {
    EXPECT_EQ(Shown(world), "tbrlxs");
    // A frame without events must change nothing; the panels wait for the switch to end.
    Frame();
    EXPECT_EQ(Shown(world), "tbrlxs");
    Frame<shell::StartupSwitchEndedEvent>();
    EXPECT_EQ(Shown(world), "TBRLXS");
    Frame<shell::NarrativeStartedEvent>();
    EXPECT_EQ(Shown(world), "tbrlxs");
    Frame<shell::NarrativeEndedEvent>();
    EXPECT_EQ(Shown(world), "TBRLXS");
}

TEST_F(MainPanelsSystemTest, ASceneRunningAtTheSwitchEndKeepsItHiddenUntilTheSceneEnds) {
    narrativeGoing = true;
    Frame<shell::StartupSwitchEndedEvent>();
    EXPECT_EQ(Shown(world), "tbrlxs");
    // Clearing the flag alone does not show the panels here; the frame that follows also carries
    // the ended event.
    narrativeGoing = false;
    Frame<shell::NarrativeEndedEvent>();
    EXPECT_EQ(Shown(world), "TBRLXS");
}

TEST(MainPanelsRegistrationTest, EachSystemOnceWhatItReadsIsBound) {
    const std::vector<std::string_view> names = {"UiCollectRewardPanelSystem", "UiMainPanelsSystem", "UiTopPanelSystem",
                                                 "UiBotPanelSystem"};
    test::HudWorld world;
    {
        shell::SystemsRegistry registry({names});
        UiPanelsAccess access;
        // With only the main panels bound, the reward panel system is the one that can be
        // registered. The other three stay missing, listed in the order of names.
        access.MainPanels = world.PanelsAccess();
        RegisterUiPanels(registry, access);
        EXPECT_EQ(registry.MissingNames(), (std::vector<std::string_view>{"UiMainPanelsSystem", "UiTopPanelSystem",
                                                                         "UiBotPanelSystem"}));
        EXPECT_NE(registry.Create("UiCollectRewardPanelSystem"), nullptr);
    }
    {
        shell::SystemsRegistry registry({names});
        UiPanelsAccess access;
        access.MainPanels = world.PanelsAccess();
        access.IsNarrativeGoing = [](shell::IContextForSystems&) -> std::function<bool()> { return [] { return false; }; };
        access.HudReadings = [](shell::IContextForSystems&) { return UiHudReadings{}; };
        // This accessor throws when called, so registration passes only if it checks that the
        // accessor is bound and leaves the call for later.
        access.StuffsScreens = [](shell::IContextForSystems&) -> IScreensLookup& { throw std::out_of_range("none"); };
        RegisterUiPanels(registry, access);
        EXPECT_TRUE(registry.MissingNames().empty());
    }
    shell::SystemsRegistry registry({names});
    // Without access to the main panels nothing can be registered, and that is an error instead of
    // a list of missing names.
    EXPECT_THROW(RegisterUiPanels(registry, UiPanelsAccess{}), std::invalid_argument);
}

}  // namespace
}  // namespace tapcast::ui

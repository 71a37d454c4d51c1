// The bottom panel and its system: toggles follow their screens' real state, the tutorial's
// toggle loop, icons by id.

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "tests/ui/MainPanelsTestSupport.h"
#include "ui/panels/HudScreenTypes.h"
#include "ui/panels/UiBotPanelSystem.h"

namespace tapcast::ui {
namespace {

struct UiOtherScreen;

class FlagScreen final : public IUiScreen {
public:
    void Show() override { isShown = true; }
    void Hide() override { isShown = false; }
    bool IsShown() const override { return isShown; }
    bool isShown = false;
};

class StuffsScreens final : public IScreensLookup {
public:
    StuffsScreens() {
        for (shell::ScreenType type : kStuffsScreens) screens[type];
        screens[shell::ScreenType::Of<UiOtherScreen>()];
    }
    IUiScreen& GetScreen(shell::ScreenType type) override { return screens.at(type); }
    std::unordered_map<shell::ScreenType, FlagScreen> screens;
};

// "1010": which toggles are on, by stuffs type.
std::string Toggled(const test::HudWorld& world) {
    std::string s;
    for (const test::FakeToggle* t : world.toggles) s += t->isToggled ? '1' : '0';
    return s;
}

class BotPanelTest : public ::testing::Test {
protected:
    BotPanelTest() {
        world.panels.Init(world.context);
        system = world.Start(std::make_unique<UiBotPanelSystem>(
            world.PanelsAccess(), [this](shell::IContextForSystems&) -> IScreensLookup& { return screens; }));
    }
    // The screen's state now, and an event of either kind for it.
    void Event(shell::ScreenType type, bool shownEvent, bool isShownNow) {
        screens.screens.at(type).isShown = isShownNow;
        if (shownEvent)
            world.context.signals.Get<shell::ScreenShownEvent>().Add().ScreenType = type;
        else
            world.context.signals.Get<shell::ScreenHiddenEvent>().Add().ScreenType = type;
    }
    void Run() {
        system->Run();
        world.EndFrame();
    }
    UiBotPanel& Bot() { return *world.panels.BotPanel; }

    test::HudWorld world;
    StuffsScreens screens;
    std::unique_ptr<UiBotPanelSystem> system;
};

TEST_F(BotPanelTest, TogglesFollowTheScreensRealState) {
    Event(kStuffsScreens[1], true, true);
    Run();
    EXPECT_EQ(Toggled(world), "0100");
    // A hide followed by a show of one screen in a frame leaves it on.
    Event(kStuffsScreens[2], false, true);
    Event(kStuffsScreens[2], true, true);
    Run();
    EXPECT_EQ(Toggled(world), "0110");
    // A shown event of a screen hidden again meanwhile turns its toggle off.
    Event(kStuffsScreens[1], true, false);
    Event(shell::ScreenType::Of<UiOtherScreen>(), true, true);
    Run();
    EXPECT_EQ(Toggled(world), "0010");
}

TEST_F(BotPanelTest, TutorialLoopTogglesEachInTurnUntilStopped) {
    world.context.signals.Get<shell::TutorialStuffsOpenButtonsAnimPlayEvent>().Add();
    Run();
    // One loop is 4 x 0.2 s on plus a 0.5 s rest: sample the middle of each slot, twice over.
    const std::vector<std::pair<int, std::string>> samples = {
        {10, "1000"}, {30, "0100"}, {50, "0010"}, {70, "0001"}, {100, "0000"}, {125, "0000"},
        {140, "1000"}, {160, "0100"}, {230, "0000"}, {270, "1000"}};
    int frame = 0;
    for (const auto& [at, expected] : samples) {
        world.Step(at - frame);
        frame = at;
        EXPECT_EQ(Toggled(world), expected) << "at " << at * 0.01 << " s";
    }
    world.context.signals.Get<shell::TutorialStuffsOpenButtonsAnimStopEvent>().Add();
    Run();
    EXPECT_FALSE(Bot().IsToggleAnimPlaying());
    EXPECT_EQ(Toggled(world), "0000");
    world.Step(200);
    EXPECT_EQ(Toggled(world), "0000");
}

TEST_F(BotPanelTest, IconsById) {
    EXPECT_THROW(Bot().ShowIcon(shell::EIconId::Race, true), std::out_of_range);
    EXPECT_THROW(Bot().GetIcon(shell::EIconId::Race), std::out_of_range);
    EXPECT_THROW((void)Bot().GetToggle(static_cast<shell::EStuffType>(4)), std::out_of_range);
    EXPECT_EQ(Bot().GetToggle(shell::EStuffType::Style), world.toggles[2]);
}

TEST(BotPanelInitTest, ARepeatedIconIdIsRefused) {
    test::HudWorld world;
    platform::scene::SceneObject& a = world.Ui("race", &world.panels.BotPanel->Owner());
    UiIcon& icon = a.AddComponent<UiIcon>();
    icon._button = &a.AddComponent<UiButton>();
    icon._rtMain = a.GetRectTransform();
    world.panels.BotPanel->_iconDatas = {{shell::EIconId::Race, &icon}, {shell::EIconId::Race, &icon}};
    EXPECT_THROW(world.panels.BotPanel->Init(world.context), std::invalid_argument);
}

}  // namespace
}  // namespace tapcast::ui

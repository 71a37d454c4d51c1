// The tutorial's stuffs hints over the game's own scene and its stuffs screens: the bulk-switch
// highlight with the screen locker, the bottom panel's open-buttons loop, the purchase-button
// pulse switched off, and the seven saved fields through the real saver.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "features/money/Configs/ConfigMoney.h"
#include "features/stuffs/Commands/StuffsBulkModeSwitchCmd.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/tutorial/Services/TutorialService.h"
#include "features/tutorial/UI/UiTutorialCustomDarker.h"
#include "features/tutorial/UI/UiTutorialOverlay.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "tests/root/StuffsScreensTestSupport.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/scaling/IScreenHelper.h"
#include "ui/screens/UiScreenLocker.h"

namespace tapcast::root::test {
namespace {

using platform::scene::SceneObject;
using shell::EStuffType;

// Fixture for the stuffs hints, played over a whole game in a temporary folder of its own. A test
// calls Start first and then RestartFresh, which edits the saved model of the game that Start
// made. Purchases, Show and Hide only put events or commands into pools, so nothing happens until
// frames are stepped.
class TutorialStuffsHintsTest : public ::testing::Test {
protected:
    void Start(const std::function<void(shell::ConfigsContext&)>& tune = {}) {
        game = std::make_unique<StuffsGame>(dir.path(), [&](shell::ConfigsContext& c) {
            c.Money->GlobalIncomeMultiplier = 0;  // the money a test gives is all there is
            // Runs after the income is zeroed, so a test's own tuning has the last word.
            if (tune) tune(c);
        });
        ASSERT_TRUE(game->Start());
    }
    // The hints not done, no money, and every hold hint spent (it would show on the main screen).
    void RestartFresh(const std::function<void(shell::ModelGame&)>& edit = {}) {
        ASSERT_TRUE(game->Restart([&](shell::ModelGame& g) {
            g.Money = 0;
            g.IsTutorialHoldAtStartShown = g.IsTutorialHoldSecsFromStartShown = g.IsTutorialHoldPurchaseWaitShown = true;
            // Five purchases finish the last hold condition. A smaller count would let the
            // purchase events of these tests bring up the hold hint on the main screen.
            g.TutorialHoldPurchasesCount = 5;
            g.IsTutorialStuffsBulkSwitchDone = false;
            g.IsTutorialStuffsOpenButtonsAnimShown = false;
            // Runs last, so a test can override the values above; the save test puts the hold
            // count back to 2 this way.
            if (edit) edit(g);
        }));
    }

    features::TutorialService& Tutorial() const { return game->Service<features::TutorialService>(); }
    features::UiTutorialOverlay& Overlay() const { return game->launch.ui->TutorialOverlay(); }
    features::UiTutorialCustomDarker& Custom() const { return Overlay()._darkerCustom.Require(); }
    ui::UiScreenLocker& Locker() const { return *game->launch.ui->ScreenLocker(); }
    SceneObject& Find(std::string_view path) const {
        SceneObject* found = game->launch.scene.Find(path);
        if (found == nullptr) throw std::runtime_error("no object " + std::string(path));
        return *found;
    }
    // Both objects must be on, as the overlay being active alone does not mean the switch is lit.
    bool IsHighlighted() const { return Overlay().Owner().ActiveSelf() && Custom().Owner().ActiveSelf(); }
    bool IsLocked() const { return Locker().Owner().ActiveSelf(); }

    bool Show(EStuffType type) {
        // The table is indexed by the enum's number, so its order must follow EStuffType; at()
        // throws on a value past its end.
        const shell::ScreenType screen = ui::kStuffsScreens.at(static_cast<std::size_t>(type));
        game->Pool<shell::ScreenShowCmd>().Add().ScreenType = screen;
        // Gives the screen at most 30 frames, half a second, to become the shown one, and returns
        // false instead of waiting forever.
        return game->launch.host.StepUntil([&] { return game->ShownScreen() == screen; }, 30);
    }
    void Hide(EStuffType type) {
        game->Pool<shell::ScreenHideCmd>().Add().ScreenType = ui::kStuffsScreens.at(static_cast<std::size_t>(type));
        game->Step(2);
    }
    void Purchases(int count) const {
        // Only the event is raised: no money is taken here and no level is set. All events added
        // before a Step reach the same frame.
        for (int i = 0; i < count; ++i) game->Pool<features::StuffPurchasedEvent>().Add().Id = shell::EStuffId::House;
    }
    // Enough purchases on the properties screen to trigger the highlight.
    void Trigger() {
        // Needs a game whose bulk hint is neither done nor given up since its start. A failed
        // ASSERT here returns from this helper only, and the test body carries on.
        ASSERT_TRUE(Show(EStuffType::Property));
        // The whole count goes into one frame, so the length of the time window plays no part.
        Purchases(game->Configs().Tutorial->StuffsBulkSwitchTriggerLvlsCount);
        game->Step(1);
        ASSERT_TRUE(IsHighlighted());
    }
    platform::scene::RectTransform& Switch() const { return *game->Screen(EStuffType::Property).TutorialGetSwitchRT(); }
    // What a finger at the centre of `object` presses: the topmost hit target.
    SceneObject* HitAt(const SceneObject& object) const {
        const auto point = game->launch.scene.Events().ScreenPointOf(object);
        // Null when the object has no screen point or nothing is hit; IsSelfOrBelow then answers
        // false.
        return point ? game->launch.scene.Events().RaycastTop(*point) : nullptr;
    }
    static bool IsSelfOrBelow(const SceneObject* hit, const SceneObject& object) {
        // Climbs from the hit object to the root, so a label or icon inside a button counts as the
        // button itself.
        for (const SceneObject* o = hit; o != nullptr; o = o->Parent())
            if (o == &object) return true;
        return false;
    }

    // Declared before the game so that it is destroyed after it: the folder outlives the game that
    // uses it.
    tapcast::testing::TempDir dir;
    std::unique_ptr<StuffsGame> game;
};

TEST_F(TutorialStuffsHintsTest, EverythingStartsHiddenAndSwitchingBeforeTheTriggerCompletesTheHintUnseen) {
    Start();
    RestartFresh();
    EXPECT_FALSE(Overlay().Owner().ActiveSelf());
    EXPECT_FALSE(Overlay()._darkerAll->ActiveSelf());
    EXPECT_FALSE(Custom().Owner().ActiveSelf());
    EXPECT_FALSE(IsLocked());
    EXPECT_FALSE(game->launch.ui->HoldHint().IsActive());
    ASSERT_TRUE(Show(EStuffType::Property));
    Purchases(2);
    game->Step(1);
    // The mode is read first and compared afterwards, so the test holds whichever mode the game
    // starts in.
    const bool bulk = game->Service<features::StuffsPurchasingStateService>().IsBulkMode();
    game->Pool<features::StuffsBulkModeSwitchCmd>().Add();
    game->Step(1);
    EXPECT_TRUE(Tutorial().IsStuffsBulkSwitchDone());
    EXPECT_NE(game->Service<features::StuffsPurchasingStateService>().IsBulkMode(), bulk);
    Purchases(10);
    game->Step(2);
    EXPECT_FALSE(Overlay().Owner().ActiveSelf()) << "done before it ever showed";
    EXPECT_FALSE(IsLocked());
}

TEST_F(TutorialStuffsHintsTest, OnlyPurchasesOnAStuffsScreenWithinOneWindowTriggerIt) {
    Start();
    RestartFresh();
    const auto& config = *game->Configs().Tutorial;
    const int needed = config.StuffsBulkSwitchTriggerLvlsCount;
    // Twice the needed count with no stuffs screen shown, so only the missing screen can be what
    // keeps the highlight away.
    Purchases(needed * 2);
    game->Step(2);
    EXPECT_FALSE(IsHighlighted()) << "purchases off the stuffs screens count";
    ASSERT_TRUE(Show(EStuffType::Style));
    // One short of the trigger; these purchases also open the time window.
    Purchases(needed - 1);
    game->Step(1);
    EXPECT_FALSE(IsHighlighted());
    // The window runs out: the next purchase starts a new one.
    game->Step(static_cast<int>(config.StuffsBulkSwitchTriggerSecs * 60) + 6);
    // If the old count had survived, needed - 1 plus this one would reach the trigger and light
    // the switch here.
    Purchases(1);
    game->Step(1);
    EXPECT_FALSE(IsHighlighted()) << "an expired window went on counting";
    // Stops about one second before the window opened by the last purchase ends. With a window of
    // 3 seconds this would be 180 - 60 = 120 frames. The purchases below then make 1 + (needed -
    // 1) = needed inside it.
    game->Step(static_cast<int>(config.StuffsBulkSwitchTriggerSecs * 60) - 60);
    Purchases(needed - 1);
    game->Step(1);
    EXPECT_TRUE(IsHighlighted()) << "purchases within one window";
    EXPECT_FALSE(Tutorial().IsStuffsBulkSwitchDone()) << "saved only when done";
}

TEST_F(TutorialStuffsHintsTest, TheTriggerLightsTheSwitchAndLocksAllAroundIt) {
    Start();
    RestartFresh();
    Trigger();
    const platform::scene::RectTransform& target = Switch();
    ui::IScreenHelper& helper = game->Context().ScreenHelper();
    // The rectangle is in fractions of the screen with y counted from the bottom, which is why the
    // panel sizes below multiply it by the canvas size.
    const platform::scene::Rect r = helper.RectTransformToScreenRect(target);
    EXPECT_FALSE(Overlay()._darkerAll->ActiveSelf());
    // The shader vector packs the rectangle as x, y, width, height.
    const platform::scene::Vector4 lit = Custom().Copy()->GetVector("_TargetRect");
    EXPECT_FLOAT_EQ(lit.x, r.x);
    EXPECT_FLOAT_EQ(lit.y, r.y);
    EXPECT_FLOAT_EQ(lit.z, r.width);
    EXPECT_FLOAT_EQ(lit.w, r.height);
    // Without this, an empty rectangle on both sides would satisfy the comparisons above.
    EXPECT_GT(r.width, 0);
    EXPECT_EQ(Custom()._image->GetMaterial(), Custom().Copy()) << "the darker changes only its own copy";
    const platform::scene::RectTransform& glow = Custom()._glowRT.Require();
    EXPECT_FLOAT_EQ(Custom()._glowOffset.x, 12);
    // The offset is added on both sides: with 12, a switch 100 wide gets a glow 124 wide around
    // the same centre.
    EXPECT_FLOAT_EQ(glow.Width(), target.Width() + 2 * Custom()._glowOffset.x);
    EXPECT_FLOAT_EQ(glow.Height(), target.Height() + 2 * Custom()._glowOffset.y);
    EXPECT_NEAR(glow.Position().x, target.Position().x, 1e-3);
    EXPECT_NEAR(glow.Position().y, target.Position().y, 1e-3);

    ASSERT_TRUE(IsLocked());
    EXPECT_TRUE(Locker().IsCustomLock());
    const platform::scene::Rect canvas = helper.GetMainCanvasRect().GetRect();
    const float wc = canvas.width, hc = canvas.height;
    const auto height = [&](const char* name) { return Find(std::string("Ui/ScreenLocker/") + name).GetRectTransform()->Height(); };
    const auto width = [&](const char* name) { return Find(std::string("Ui/ScreenLocker/") + name).GetRectTransform()->Width(); };
    // Each panel fills the gap between its canvas edge and the switch, plus 10 units. On a canvas
    // 1000 high with r.y = 0.2 and r.height = 0.1, Top is 1000 - 300 + 10 = 710 and Bot is 200 +
    // 10 = 210.
    EXPECT_NEAR(height("Top"), hc - (r.y + r.height) * hc + 10, 0.01);
    EXPECT_NEAR(height("Bot"), r.y * hc + 10, 0.01);
    EXPECT_NEAR(width("Left"), r.x * wc + 10, 0.01);
    EXPECT_NEAR(width("Right"), wc - (r.x + r.width) * wc + 10, 0.01);
    // The switch takes the finger; the rows and the close button do not.
    EXPECT_TRUE(IsSelfOrBelow(HitAt(target.Owner()), target.Owner()));
    auto& screen = game->Screen(EStuffType::Property);
    // The topmost target at the button's centre has to belong to the locker, which shows that it
    // lies over the screen and takes the press.
    EXPECT_TRUE(IsSelfOrBelow(HitAt(screen._closeButton->Owner()), Locker().Owner()));
    EXPECT_TRUE(IsSelfOrBelow(HitAt(screen.GetItem(0)._button->Owner()), Locker().Owner()));
}

TEST_F(TutorialStuffsHintsTest, TheSwitchItselfCompletesTheHintAndChangesTheMode) {
    Start();
    RestartFresh();
    Trigger();
    const bool bulk = game->Service<features::StuffsPurchasingStateService>().IsBulkMode();
    // A tap on the real widget, unlike the first test, which adds the switch command itself; this
    // also covers the way from the finger through the gap in the locker.
    game->Tap(Switch().Owner());
    EXPECT_TRUE(Tutorial().IsStuffsBulkSwitchDone());
    EXPECT_NE(game->Service<features::StuffsPurchasingStateService>().IsBulkMode(), bulk);
    EXPECT_FALSE(Overlay().Owner().ActiveSelf());
    EXPECT_FALSE(IsLocked());
}

TEST_F(TutorialStuffsHintsTest, APressOnTheDarkAreaCompletesItAndLeavesTheBulkModeAsItWas) {
    Start();
    RestartFresh();
    Trigger();
    const bool bulk = game->Service<features::StuffsPurchasingStateService>().IsBulkMode();
    game->Tap(Find("Ui/ScreenLocker/Bot"));
    EXPECT_TRUE(Tutorial().IsStuffsBulkSwitchDone()) << "saved";
    EXPECT_EQ(game->Service<features::StuffsPurchasingStateService>().IsBulkMode(), bulk);
    EXPECT_FALSE(Overlay().Owner().ActiveSelf());
    EXPECT_FALSE(Custom().Owner().ActiveSelf());
    EXPECT_FALSE(IsLocked());
    // Index 0 is the Property screen that Trigger opened.
    EXPECT_EQ(game->ShownScreen(), ui::kStuffsScreens[0]) << "the screen stays";
    // Done for good: no highlight after the next start.
    ASSERT_TRUE(game->Restart([](shell::ModelGame&) {}));
    ASSERT_TRUE(Show(EStuffType::Property));
    Purchases(game->Configs().Tutorial->StuffsBulkSwitchTriggerLvlsCount * 2);
    game->Step(2);
    EXPECT_FALSE(Overlay().Owner().ActiveSelf());
    EXPECT_FALSE(IsLocked());
}

TEST_F(TutorialStuffsHintsTest, LeavingTheScreenRemovesItUnsavedAndItTriggersAgainAfterTheNextStart) {
    Start();
    RestartFresh();
    Trigger();
    Hide(EStuffType::Property);
    EXPECT_FALSE(Overlay().Owner().ActiveSelf());
    EXPECT_FALSE(IsLocked());
    EXPECT_FALSE(Tutorial().IsStuffsBulkSwitchDone());
    // Given up until the next start.
    ASSERT_TRUE(Show(EStuffType::Property));
    Purchases(10);
    game->Step(2);
    EXPECT_FALSE(IsHighlighted());
    // The empty edit leaves the saved fields alone, so the hint comes back because leaving the
    // screen did not mark it done.
    ASSERT_TRUE(game->Restart([](shell::ModelGame&) {}));
    ASSERT_TRUE(Show(EStuffType::Property));
    Purchases(game->Configs().Tutorial->StuffsBulkSwitchTriggerLvlsCount);
    game->Step(1);
    EXPECT_TRUE(IsHighlighted());
    EXPECT_TRUE(IsLocked()) << "the locker shows again over the same switch";
}

TEST_F(TutorialStuffsHintsTest, TheOpenButtonsPlayOnTheFirstPurchasableChangeUntilAStuffsScreenIsShown) {
    Start();
    RestartFresh();
    const ui::UiBotPanel& bot = game->launch.game->MainPanels().BotPanel.Require();
    // Three times the cost of level 2, enough to make at least one row purchasable from no money.
    const float lots = game->Service<features::StuffsCostService>().GetLvlCost(2) * 3;
    // A stuffs screen opened before anything could be bought does not count.
    ASSERT_TRUE(Show(EStuffType::Equipment));
    Hide(EStuffType::Equipment);
    EXPECT_FALSE(bot.IsToggleAnimPlaying());
    EXPECT_FALSE(Tutorial().IsStuffsOpenButtonsAnimShown());

    game->GiveMoney(lots);
    game->Step(1);
    EXPECT_TRUE(game->Service<features::StuffsPurchasingStateService>().IsAnyPurchasable());
    EXPECT_TRUE(bot.IsToggleAnimPlaying());
    // A second later it still plays, so it is a loop and not a single run.
    game->Step(60);
    EXPECT_TRUE(bot.IsToggleAnimPlaying());
    ASSERT_TRUE(Show(EStuffType::Skill));
    EXPECT_FALSE(bot.IsToggleAnimPlaying());
    EXPECT_TRUE(Tutorial().IsStuffsOpenButtonsAnimShown());

    // Once shown, never again.
    ASSERT_TRUE(game->Restart([](shell::ModelGame& g) { g.Money = 0; }));
    // The money was set to zero for the restart, so this is again a change from nothing
    // purchasable to something; only the saved flag keeps the loop from starting.
    game->GiveMoney(lots);
    game->Step(2);
    EXPECT_FALSE(bot.IsToggleAnimPlaying());

    // A stuffs screen shown in the frame the loop starts ends it in that frame.
    RestartFresh();
    game->GiveMoney(lots);
    // The money and the show command are both in place before the single Step, so the start and
    // the end of the loop fall into one frame.
    game->Pool<shell::ScreenShowCmd>().Add().ScreenType = ui::kStuffsScreens[0];
    game->Step(1);
    EXPECT_EQ(game->ShownScreen(), ui::kStuffsScreens[0]);
    EXPECT_TRUE(Tutorial().IsStuffsOpenButtonsAnimShown());
    EXPECT_FALSE(bot.IsToggleAnimPlaying());
}

TEST_F(TutorialStuffsHintsTest, AnUnfinishedLoopPlaysAgainAfterTheNextStart) {
    Start();
    RestartFresh();
    const ui::UiBotPanel& bot = game->launch.game->MainPanels().BotPanel.Require();
    const float lots = game->Service<features::StuffsCostService>().GetLvlCost(2) * 3;
    game->GiveMoney(lots);
    game->Step(1);
    ASSERT_TRUE(bot.IsToggleAnimPlaying());
    RestartFresh();
    game->GiveMoney(lots);
    game->Step(1);
    EXPECT_TRUE(bot.IsToggleAnimPlaying());
    ASSERT_TRUE(Show(EStuffType::Style));
    EXPECT_FALSE(bot.IsToggleAnimPlaying());
    EXPECT_TRUE(Tutorial().IsStuffsOpenButtonsAnimShown());
}

TEST_F(TutorialStuffsHintsTest, WithThePulseSwitchedOffTheCounterNeverMoves) {
    Start([](shell::ConfigsContext& c) { c.Tutorial->UseStuffsPurchaseButtonPulse = false; });
    ASSERT_TRUE(game->Restart([](shell::ModelGame& g) {
        // With every stuff at level 4 the next level costs GetLvlCost(5) for each of them, so one
        // sum makes them all purchasable together.
        for (shell::ModelStuff& s : g.Stuffs) s.Lvl = 4;
        g.Money = 0;
        g.TutorialAllStuffsPurchasedCount = 0;
    }));
    auto& tutorial = Tutorial();
    const float cost = game->Service<features::StuffsCostService>().GetLvlCost(5);
    for (int round = 0; round < 4; ++round) {
        game->GiveMoney(cost + 1);
        game->Step(2);
        // Taking away exactly the current balance brings the money to zero, so each round turns
        // purchasable on and off again.
        game->GiveMoney(-game->Game().Money);
        game->Step(2);
    }
    EXPECT_EQ(tutorial.AllStuffsPurchasedCount(), 0);
    EXPECT_FALSE(tutorial.IsStuffsPurchaseButtonPulseDone());
    game->GiveMoney(cost + 1);
    game->Step(2);
    EXPECT_TRUE(game->Row(shell::EStuffId::Car)._button->_anim->IsPulsing()) << "the rows go on pulsing";
}

// The seven saved fields of the tutorial.
struct Fields {
    bool atStart, secsFromStart, purchaseWait;
    int holdPurchases;
    bool bulkDone;
    int allPurchased;
    bool openButtons;
    // The defaulted comparison covers every member, so a field added here is compared without
    // further code, provided Of fills it too.
    bool operator==(const Fields&) const = default;
    static Fields Of(const shell::ModelGame& g) {
        // The values are matched by position and must keep the order of the declarations; two
        // swapped bools would still compile.
        return {g.IsTutorialHoldAtStartShown,       g.IsTutorialHoldSecsFromStartShown, g.IsTutorialHoldPurchaseWaitShown,
                g.TutorialHoldPurchasesCount,       g.IsTutorialStuffsBulkSwitchDone,   g.TutorialAllStuffsPurchasedCount,
                g.IsTutorialStuffsOpenButtonsAnimShown};
    }
};

// Each stage of the hints written by the real saver on pause and read back by a new start.
TEST_F(TutorialStuffsHintsTest, TheSevenFieldsComeBackFromTheSaveAtEachStage) {
    const auto saveAndLoad = [&] {
        const Fields before = Fields::Of(game->Game());
        // Pausing makes the game write its save, so the fields are copied before it and compared
        // after the new start.
        game->launch.host.Pause(true);
        // The old game has to go first: Start builds the new one before assigning it, and two
        // games would otherwise share the folder.
        game.reset();
        Start();
        EXPECT_EQ(Fields::Of(game->Game()), before);
    };
    Start();
    saveAndLoad();  // a new game: the first hold hint asked for
    EXPECT_TRUE(game->Game().IsTutorialHoldAtStartShown);

    RestartFresh([](shell::ModelGame& g) {
        // Unequal values that are not zero, so a field lost or mixed up with the other on the way
        // through the save would show.
        g.TutorialHoldPurchasesCount = 2;
        g.TutorialAllStuffsPurchasedCount = 1;
    });
    // Takes the hold count from 2 to 3, still below the five at which the hint would be asked for.
    Purchases(1);
    game->Step(1);
    saveAndLoad();
    EXPECT_EQ(game->Game().TutorialHoldPurchasesCount, 3);

    game->GiveMoney(game->Service<features::StuffsCostService>().GetLvlCost(2) * 3);
    game->Step(1);
    ASSERT_TRUE(Show(EStuffType::Property));
    saveAndLoad();
    EXPECT_TRUE(game->Game().IsTutorialStuffsOpenButtonsAnimShown);

    // Works after several starts only because the bulk hint is still not done in the loaded save.
    Trigger();
    game->Tap(Find("Ui/ScreenLocker/Top"));
    saveAndLoad();
    EXPECT_TRUE(game->Game().IsTutorialStuffsBulkSwitchDone);
    // The 1 set in the second stage has come through every later save unchanged.
    EXPECT_EQ(game->Game().TutorialAllStuffsPurchasedCount, 1);
}

}  // namespace
}  // namespace tapcast::root::test

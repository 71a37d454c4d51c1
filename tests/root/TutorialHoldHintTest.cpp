// The hold hint over the game's own scene and shipped data, frame by frame in the real Main
// group: when it is asked for and saved, when it may show, what dismisses it, and when the
// hint's system stops for good.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "features/money/Configs/ConfigMoney.h"
#include "features/settings/UI/UiSettingsScreen.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/tap-hold/Services/TapHoldService.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/tutorial/Events/TutorialHoldHiddenEvent.h"
#include "features/tutorial/Events/TutorialHoldShownEvent.h"
#include "features/tutorial/Services/TutorialService.h"
#include "features/tutorial/Systems/TutorialHoldSystem.h"
#include "features/tutorial/UI/UiHoldHint.h"
#include "game/shell/contexts/ESystemsGroupId.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/NarrativeStartedEvent.h"
#include "game/shell/time/TimeService.h"
#include "tests/root/StuffsScreensTestSupport.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/triggers/Configs/TriggerLeafKinds.h"
#include "game/shell/configs/ConfigsContext.h"

namespace tapcast::root::test {
namespace {

constexpr double kFrame = 1.0 / 60;

// The saved hold flags a test starts from: all asked for but the ones it sets false.
struct HoldSave {
    bool atStart = true;
    bool secsFromStart = true;
    bool purchaseWait = true;
    int purchases = 5;
};

// The welcome offer's popup opens over the main screen a minute into an area, and no hint
// shows over a screen: these waits run longer, so its rule is put out of their reach.
void NoWelcomeOfferSoon(shell::ConfigsContext& c) {
    for (const auto& offer : c.Donates->Offers())
        if (offer->OfferId == shell::EOfferId::DonateWelcome)
            if (auto* rule = dynamic_cast<features::TriggerAreaSecs*>(&offer->Trigger())) rule->Secs = 24 * 3600;
}

class TutorialHoldHintTest : public ::testing::Test {
protected:
    void Start(const std::function<void(shell::ConfigsContext&)>& tune = {}) {
        game = std::make_unique<StuffsGame>(dir.path(), [tune](shell::ConfigsContext& c) {
            NoWelcomeOfferSoon(c);
            if (tune) tune(c);
        });
        ASSERT_TRUE(game->Start());
    }
    void RestartWith(HoldSave save) {
        ASSERT_TRUE(game->Restart([&](shell::ModelGame& g) {
            g.IsTutorialHoldAtStartShown = save.atStart;
            g.IsTutorialHoldSecsFromStartShown = save.secsFromStart;
            g.IsTutorialHoldPurchaseWaitShown = save.purchaseWait;
            g.TutorialHoldPurchasesCount = save.purchases;
        }));
    }

    features::TutorialService& Tutorial() const { return game->Service<features::TutorialService>(); }
    features::UiHoldHint& Hint() const { return game->launch.ui->HoldHint(); }
    features::TutorialHoldSystem& HoldSystem() const {
        for (plix::IPlixSystem* s : game->Context().Plix().Groups().GetGroup(shell::ESystemsGroupId::Main).GetAllSystems())
            if (auto* hold = dynamic_cast<features::TutorialHoldSystem*>(s)) return *hold;
        throw std::runtime_error("no TutorialHoldSystem in the Main group");
    }
    void Purchases(int count) const {
        for (int i = 0; i < count; ++i) game->Pool<features::StuffPurchasedEvent>().Add().Id = shell::EStuffId::House;
    }
    // The hold area of the main screen, where a finger holds to stream.
    const platform::scene::SceneObject& HoldArea() const {
        const platform::scene::SceneObject* area = game->launch.scene.Find("Ui/MainPanels/HoldArea");
        if (area == nullptr) throw std::runtime_error("no hold area");
        return *area;
    }
    void Hold() const { game->Touch(HoldArea()); }
    // Holds for `secs` and lets go, stepping the frames.
    void HoldFor(double secs) {
        Hold();
        game->Step(static_cast<int>(secs * 60));
        game->Release();
        game->Step(2);
    }
    // Frames until the hint shows, or `maxFrames` passed.
    bool StepUntilShown(int maxFrames) {
        return game->launch.host.StepUntil([&] { return Hint().IsActive(); }, static_cast<std::uint64_t>(maxFrames));
    }
    bool ShowSettings() {
        game->Pool<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiSettingsScreen>();
        return game->launch.host.StepUntil([&] { return game->ShownScreen() == shell::ScreenType::Of<features::UiSettingsScreen>(); }, 30);
    }

    tapcast::testing::TempDir dir;
    std::unique_ptr<StuffsGame> game;
};

TEST_F(TutorialHoldHintTest, ANewGameAsksInItsFirstFrameAndShowsOnceTheOpeningSwitchHasEnded) {
    game = std::make_unique<StuffsGame>(dir.path());
    StartupLaunch& launch = game->launch;
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    shell::ModelGame& model = game->Game();
    const auto& time = game->Service<shell::TimeService>();
    // Frame by frame up to the first run of the Main group (the first frame with play time).
    bool askedBefore = model.IsTutorialHoldAtStartShown;
    ASSERT_TRUE(launch.host.StepUntil([&] {
        if (time.GameSecsFromGameStart() > 0) return true;
        askedBefore = model.IsTutorialHoldAtStartShown;
        return false;
    }, 600));
    EXPECT_FALSE(askedBefore);
    EXPECT_NEAR(time.GameSecsFromGameStart(), kFrame, 1e-6) << "not the group's first frame";
    EXPECT_TRUE(model.IsTutorialHoldAtStartShown) << "asked for and saved in the first frame";
    EXPECT_FALSE(Hint().IsActive()) << "the opening switch has not ended";

    // Shown in the frame the screens open, that is when the opening switch ends.
    const auto& screens = game->Service<shell::ScreensService>();
    ASSERT_TRUE(launch.host.StepUntil([&] { return Hint().IsActive(); }, 60 * 60));
    EXPECT_FALSE(screens.IsScreenShowIgnoring(shell::ScreenType{}));
    EXPECT_TRUE(HoldSystem().IsHintShown());
}

// A request made after the opening switch waits while one show condition fails, and shows in
// the first frame they all hold.
TEST_F(TutorialHoldHintTest, ARequestWaitsForNoScreenNoHoldAndEnoughBattery) {
    struct Case {
        const char* name;
        std::function<void()> holdBack;
        std::function<void()> letGo;
    };
    Start();
    const float needed = game->Configs().Tutorial->HoldSecsToDisappear;
    const Case cases[] = {
        {"nothing", [] {}, [] {}},
        {"a screen", [&] { ASSERT_TRUE(ShowSettings()); },
         [&] { game->Pool<shell::ScreenHideCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiSettingsScreen>(); }},
        {"a hold", [&] { Hold(); game->Step(3); }, [&] { game->Release(); }},
        // Nearly the whole battery held away: less left than dismissing the hint needs.
        {"the battery",
         [&] {
             const auto& battery = game->Service<features::TapHoldService>();
             Hold();
             ASSERT_TRUE(game->launch.host.StepUntil([&] { return battery.MaxSecs - battery.CurrSecs < needed - 0.5f; }, 60 * 60));
             game->Release();
             game->Step(2);
         },
         [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWith({.purchases = 4});
        ASSERT_FALSE(Hint().IsActive());
        c.holdBack();
        Purchases(1);
        game->Step(1);
        EXPECT_EQ(Tutorial().HoldPurchasesCount(), 5);
        const bool heldBack = std::string(c.name) != "nothing";
        EXPECT_EQ(Hint().IsActive(), !heldBack);
        if (!heldBack) continue;
        game->Step(20);
        EXPECT_FALSE(Hint().IsActive());
        c.letGo();
        // The battery refills after its delay; the others let go at once.
        EXPECT_TRUE(StepUntilShown(60 * 60));
        const auto& battery = game->Service<features::TapHoldService>();
        EXPECT_GE(battery.MaxSecs - battery.CurrSecs, needed);
        EXPECT_FALSE(game->Service<shell::ScreensService>().IsAnyScreenShown());
    }
}

TEST_F(TutorialHoldHintTest, OnlyOneContinuousHoldOfTheConfigsSecondsDismissesIt) {
    Start();
    RestartWith({.purchases = 4});
    Purchases(1);
    game->Step(1);
    ASSERT_TRUE(Hint().IsActive());
    const float secs = game->Configs().Tutorial->HoldSecsToDisappear;
    HoldFor(secs * 0.6);
    HoldFor(secs * 0.6);
    EXPECT_TRUE(Hint().IsActive()) << "two shorter holds";
    Hold();
    EXPECT_TRUE(game->launch.host.StepUntil([&] { return !Hint().IsActive(); }, static_cast<std::uint64_t>(secs * 60 + 30)));
    game->Release();
    game->Step(2);
    EXPECT_FALSE(Hint().IsActive());
    EXPECT_FALSE(HoldSystem().IsRunning()) << "every hold hint was asked for";
}

TEST_F(TutorialHoldHintTest, ANarrativeStartHidesItAtOnce) {
    Start();
    RestartWith({.purchases = 4});
    Purchases(1);
    game->Step(1);
    ASSERT_TRUE(Hint().IsActive());
    Hold();
    game->Step(30);
    game->Pool<shell::NarrativeStartedEvent>().Add();
    game->Step(1);
    EXPECT_FALSE(Hint().IsActive());
    game->Release();
}

TEST_F(TutorialHoldHintTest, AConditionFiringWhileItIsShownIsSavedAndShowsNothingMore) {
    Start();
    RestartWith({.secsFromStart = false, .purchases = 4});
    // The run-time hint, once the application has run long enough.
    ASSERT_TRUE(StepUntilShown(static_cast<int>(game->Configs().Tutorial->HoldSecsFromStart * 60) + 120));
    EXPECT_TRUE(Tutorial().IsHoldSecsFromStartShown());
    Purchases(1);
    game->Step(1);
    EXPECT_EQ(Tutorial().HoldPurchasesCount(), 5) << "saved";
    HoldFor(game->Configs().Tutorial->HoldSecsToDisappear + 0.5);
    ASSERT_FALSE(Hint().IsActive());
    EXPECT_FALSE(StepUntilShown(5 * 60)) << "the dropped request came back";
    EXPECT_FALSE(HoldSystem().IsRunning());
}

TEST_F(TutorialHoldHintTest, AFrameWithMorePurchasesThanNeededStopsTheCountAtTheConfigs) {
    Start();
    RestartWith({.purchases = 3});
    Purchases(4);
    game->Step(1);
    EXPECT_EQ(Tutorial().HoldPurchasesCount(), game->Configs().Tutorial->HoldPurchasesCount);
    EXPECT_TRUE(Hint().IsActive());
}

TEST_F(TutorialHoldHintTest, TheLongWaitAndTheRunTimeConditionsEachFireOnce) {
    // No income: the next purchase never comes by itself.
    Start([](shell::ConfigsContext& c) { c.Money->GlobalIncomeMultiplier = 0; });
    RestartWith({.secsFromStart = false, .purchaseWait = false});
    const auto& config = *game->Configs().Tutorial;
    const float disappear = config.HoldSecsToDisappear;
    int shown = 0;
    const auto stepCounting = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const bool was = Hint().IsActive();
            game->Step(1);
            if (!was && Hint().IsActive()) ++shown;
        }
    };
    const int untilRunTime = std::max(0, static_cast<int>((config.HoldSecsFromStart - game->Now()) * 60)) + 2;
    stepCounting(untilRunTime);
    EXPECT_TRUE(Tutorial().IsHoldSecsFromStartShown());
    ASSERT_EQ(shown, 1);
    HoldFor(disappear + 0.5);
    ASSERT_FALSE(Hint().IsActive());

    Purchases(1);
    stepCounting(1);
    EXPECT_TRUE(Tutorial().IsHoldPurchaseWaitShown());
    EXPECT_EQ(shown, 2);
    HoldFor(disappear + 0.5);
    for (int i = 0; i < 3; ++i) {
        Purchases(1);
        stepCounting(60);
    }
    EXPECT_EQ(shown, 2) << "each fired once";
    EXPECT_FALSE(HoldSystem().IsRunning());
}

TEST_F(TutorialHoldHintTest, OnceAllIsDoneTheSystemStopsAndDoesNotRunAfterTheNextStart) {
    Start();
    RestartWith({.purchases = 4});
    EXPECT_TRUE(HoldSystem().IsRunning());
    Purchases(1);
    game->Step(1);
    HoldFor(game->Configs().Tutorial->HoldSecsToDisappear + 0.5);
    EXPECT_FALSE(HoldSystem().IsRunning());
    RestartWith({});
    EXPECT_FALSE(HoldSystem().IsRunning());
    Purchases(3);
    game->Step(10);
    EXPECT_FALSE(Hint().IsActive());
    // Switched off in the config, nothing runs either.
    game.reset();
    Start([](shell::ConfigsContext& c) { c.Tutorial->UseHoldTutorial = false; });
    EXPECT_FALSE(HoldSystem().IsRunning());
    EXPECT_FALSE(Hint().IsActive());
}

TEST_F(TutorialHoldHintTest, TheWidgetFollowsTheEventsAndAShowAndAHideInOneFrameLeaveItHidden) {
    Start();
    RestartWith({});
    game->Pool<features::TutorialHoldShownEvent>().Add();
    game->Step(1);
    EXPECT_TRUE(Hint().IsActive());
    game->Pool<features::TutorialHoldHiddenEvent>().Add();
    game->Step(1);
    EXPECT_FALSE(Hint().IsActive());
    game->Pool<features::TutorialHoldShownEvent>().Add();
    game->Pool<features::TutorialHoldHiddenEvent>().Add();
    game->Step(1);
    EXPECT_FALSE(Hint().IsActive());
}

}  // namespace
}  // namespace tapcast::root::test

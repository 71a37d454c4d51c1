// The end-of-content promo over the game's own scene and shipped data: once the last area is
// complete and no story scene is left, the promo screen shows in the first frame with no other
// screen; its later button is locked for the first seconds of every showing; an accept opens
// the configured link through the SDK stand-in (logged, no browser), each answer is reported
// once, the promo icon stays and reopens the screen, and the restart offer follows the answer
// after its delay. With the promo off nothing of it runs.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "features/area/Services/AreaService.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/game-restart/UI/UiGameRestartScreen.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/promo/Systems/PromoOfferSystem.h"
#include "features/promo/UI/UiPromoScreen.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "game/shell/configs/AbModesCollection.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/types/ConfigExtra.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Input.h"
#include "tests/root/ShippedSceneTest.h"
#include "ui/widgets/UiButtonCountdownLock.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::UiPromoScreen;
constexpr shell::ScreenType kPromo = shell::ScreenType::Of<UiPromoScreen>();
constexpr shell::ScreenType kRestart = shell::ScreenType::Of<features::UiGameRestartScreen>();
constexpr shell::ScreenType kShop = shell::ScreenType::Of<features::UiDonateShopScreen>();

class PromoSceneTest : public ShippedSceneTest {
protected:
    ui::UiIconsPanel& Column() const { return launch->game->MainPanels().OffersRightPanel.Require(); }
    UiPromoScreen& Promo() const { return Screen<UiPromoScreen>(); }
    shell::ScreenType Shown() const { return Service<shell::ScreensService>().ShownScreenType(); }
    features::PromoOfferSystem& System() const {
        for (plix::IPlixSystem* system : Context().Plix().Groups().GetGroup(shell::ESystemsGroupId::Main).GetAllSystems())
            if (auto* found = dynamic_cast<features::PromoOfferSystem*>(system)) return *found;
        throw std::logic_error("no PromoOfferSystem in the Main group");
    }
    int ScenesCount() const { return Context().Configs().Narrative->ScenesCount(); }
    // The last area complete; `scenesLeft` story scenes still to play.
    void FinishLastArea(int scenesLeft = 0) {
        Game().NarrativeSceneIdx = ScenesCount() - scenesLeft;
        Game().Area = Context().Configs().Area->Count - 1;
        Game().Money = 1e30f;
        auto& area = Service<features::AreaService>();
        area.ForceUpdateAll();
        area.UpdateProgress();
        ASSERT_GE(area.CachedProgress(), 1);
    }
    void Show(shell::ScreenType type) { Signals().Get<shell::ScreenShowCmd>().Add().ScreenType = type; }
    void Hide(shell::ScreenType type) { Signals().Get<shell::ScreenHideCmd>().Add().ScreenType = type; }
    // The promo's answers reported so far ("clicked" or "closed"), and its showings.
    std::vector<std::string> Reports(const char* action) const {
        std::vector<std::string> lines;
        for (const platform::SdkRecord& r : launch->sdk.Records("event"))
            if (r.name == "promo_van" && r.line.find(std::string("\"action\":\"") + action + "\"") != std::string::npos)
                lines.push_back(r.line);
        return lines;
    }
    // A finger's tap on the object's centre, through the platform's input (a locked button
    // takes none).
    void Tap(const platform::scene::Component& component) {
        const auto point = launch->scene.Events().ScreenPointOf(component.Owner());
        ASSERT_TRUE(point) << component.Owner().Name() << " is not on the screen";
        launch->scene.GetInput().TouchDown(*point);
        Step(1);
        launch->scene.GetInput().TouchUp();
        Step(1);
    }
    std::vector<std::string> OpenedUrls() const {
        std::vector<std::string> urls;
        for (const platform::SdkRecord& r : launch->sdk.Records("open_url")) urls.push_back(r.name);
        return urls;
    }
};

TEST_F(PromoSceneTest, AStartFromASaveAtTheEndShowsThePromoAtOnce) {
    Launch();
    FinishLastArea();
    ASSERT_TRUE(StepUntil([&] { return Shown() == kPromo; }, 90));
    CloseAnyScreen();
    launch->host.Pause(true);  // the quit path's save
    TearDown();

    launch = std::make_unique<StartupLaunch>(dir.path());
    ads = std::make_unique<platform::SimulatedAdNetwork>(launch->host, InstantRewardedNetwork());
    ASSERT_TRUE(launch->RunStartup());
    ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
    EXPECT_TRUE(System().IsDue()) << "due from the start, before any check";
    const auto& screens = Service<shell::ScreensService>();
    ASSERT_TRUE(StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }));
    // Whatever the start-up shows goes first; the promo comes in the first frame without it.
    ASSERT_TRUE(StepUntil([&] { return screens.IsAnyScreenShown(); }, 3));
    if (Shown() != kPromo) CloseAnyScreen();
    ASSERT_TRUE(StepUntil([&] { return Shown() == kPromo; }, 3));
    EXPECT_TRUE(Column().IsShown(shell::EIconId::Promo));
}

TEST_F(PromoSceneTest, ThePromoWaitsForTheScreenShownAndForTheLastScene) {
    Launch();
    EXPECT_FALSE(System().IsDue());
    // Another screen is up when the content ends: the promo waits for the first frame without it.
    Show(kShop);
    ASSERT_TRUE(StepUntil([&] { return Shown() == kShop; }, 30));
    FinishLastArea();
    Step(60 * 3);
    EXPECT_TRUE(System().IsDue());
    EXPECT_EQ(Shown(), kShop);
    Hide(kShop);
    ASSERT_TRUE(StepUntil([&] { return Shown().IsNull(); }, 60));
    ASSERT_TRUE(StepUntil([&] { return Shown() == kPromo; }, 2)) << "not in the first frames without a screen";
}

TEST_F(PromoSceneTest, WithAStorySceneLeftThePromoComesWithinASecondOfItsEnd) {
    Launch();
    FinishLastArea(1);
    for (int i = 0; i < 5; ++i) {
        Step(60);
        EXPECT_FALSE(System().IsDue());
        EXPECT_NE(Shown(), kPromo);
        CloseAnyScreen();
    }
    Game().NarrativeSceneIdx = ScenesCount();  // the last scene ended
    CloseAnyScreen();
    const double endedAt = Secs();
    ASSERT_TRUE(StepUntil([&] { return Shown() == kPromo; }, 60 * 2));
    EXPECT_LE(Secs() - endedAt, 1.1);
}

TEST_F(PromoSceneTest, AnswersOpenTheLinkReportOnceKeepTheIconAndLetTheRestartFollow) {
    Launch();
    const shell::ConfigExtra& extra = *Context().Configs().Extra;
    ASSERT_TRUE(extra.UsePromo);
    FinishLastArea();
    ASSERT_TRUE(StepUntil([&] { return Shown() == kPromo; }, 90));
    EXPECT_TRUE(Column().IsShown(shell::EIconId::Promo));
    ui::UiButtonCountdownLock& later = Promo()._laterButton.Require();
    EXPECT_TRUE(later.IsCountingDown());
    EXPECT_FALSE(later._button.Require().IsInteractable());
    launch->host.StepFor(2.9);
    EXPECT_TRUE(later.IsCountingDown()) << "unlocked before its 3 s";
    EXPECT_EQ(Shown(), kPromo);

    // Accept: the link is opened (logged by the stand-in), the screen hides, one report.
    Tap(Promo()._confirmButton.Require());
    const double answeredAt = Secs();
    Step(1);
    EXPECT_TRUE(Shown().IsNull());
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{extra.PromoUrl});
    EXPECT_EQ(Reports("clicked").size(), 1u);
    EXPECT_TRUE(Column().IsShown(shell::EIconId::Promo)) << "the icon goes with the answer";

    // The restart follows the answer after its delay, but never over another screen.
    ASSERT_GT(extra.PromoDelayBeforeRestart, 1);
    Show(kShop);
    ASSERT_TRUE(StepUntil([&] { return Shown() == kShop; }, 30));
    launch->host.StepFor(extra.PromoDelayBeforeRestart + 1);
    EXPECT_EQ(Shown(), kShop);
    Hide(kShop);
    ASSERT_TRUE(StepUntil([&] { return Shown() == kRestart; }, 60 * 2));
    EXPECT_GE(Secs() - answeredAt, extra.PromoDelayBeforeRestart);
    CloseAnyScreen();

    // The icon reopens it, locked again; a decline is a second report.
    Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::Promo;
    ASSERT_TRUE(StepUntil([&] { return Shown() == kPromo; }, 30));
    EXPECT_TRUE(later.IsCountingDown());
    Tap(later._button.Require());  // locked: nothing
    Step(1);
    EXPECT_EQ(Shown(), kPromo);
    EXPECT_TRUE(Reports("closed").empty());
    launch->host.StepFor(3.1);
    EXPECT_FALSE(later.IsCountingDown());
    Tap(later._button.Require());
    Step(1);
    EXPECT_TRUE(Shown().IsNull());
    EXPECT_EQ(Reports("closed").size(), 1u);
    EXPECT_EQ(Reports("clicked").size(), 1u);
    EXPECT_EQ(OpenedUrls().size(), 1u);
    EXPECT_TRUE(Column().IsShown(shell::EIconId::Promo));
}

TEST_F(PromoSceneTest, WithThePromoOffNothingOfItRunsAndTheRestartComesAlone) {
    LaunchOptions options;
    options.configureScene = [](GameScene& scene) {
        scene.Modes().GetData(shell::EAbMode::Ab18Main).Configs.Extra->UsePromo = false;
    };
    Launch(std::move(options));
    FinishLastArea();
    ASSERT_TRUE(StepUntil([&] { return Shown() == kRestart; }, 60 * 3)) << "the restart waits for a promo that is off";
    EXPECT_FALSE(System().IsDue());
    EXPECT_FALSE(Column().IsShown(shell::EIconId::Promo));
    EXPECT_TRUE(Reports("shown").empty());
    Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::Promo;
    Step(5);
    EXPECT_NE(Shown(), kPromo);
}

}  // namespace
}  // namespace tapcast::root::test

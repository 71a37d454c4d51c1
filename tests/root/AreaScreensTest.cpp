// The area screen, the top panel's area button and the relocation reward screen over the game's
// own scene and shipped data (nine areas), in the real Main group: what each shows in the
// player's area, the relocate button's looks, a relocation with and without a wait, the wait's
// time and video texts, a watched video, the switch animation's timing, the area button's
// milestones and pulses, and the reward paid on collect. Pictures of each go to
// $TAPCAST_SCREENSHOT_DIR when set.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/area/Services/AreaService.h"
#include "features/area/Systems/UiAreaButtonSystem.h"
#include "features/area/UI/UiAreaButton.h"
#include "features/area/UI/UiAreaRewardScreen.h"
#include "features/area/UI/UiAreaScreen.h"
#include "features/income/Services/IncomeService.h"
#include "features/money/Services/MoneyService.h"
#include "features/stuffs/Commands/StuffScrollToCmd.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/PlixContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/console/Console.h"
#include "platform/render/RenderPalette.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/text/InvariantFormat.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/panels/HudScreenTypes.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::AreaService;
using features::UiAreaButton;
using features::UiAreaButtonAnim;
using features::UiAreaPanel;
using features::UiAreaRewardScreen;
using features::UiAreaScreen;
using platform::scene::SceneObject;
using shell::LocalizationHelper;

constexpr shell::ScreenType kAreaScreen = shell::ScreenType::Of<UiAreaScreen>();
constexpr shell::ScreenType kRewardScreen = shell::ScreenType::Of<UiAreaRewardScreen>();

platform::AdNetworkSettings QuickVideos() {
    platform::AdNetworkSettings s;
    s.rewarded.loadDelaySeconds = 0;
    s.rewarded.lengthSeconds = 1;
    s.interstitial.fills = false;
    s.pauseGameMusic = false;
    return s;
}

class AreaScreensTest : public ::testing::Test {
protected:
    // Start-up, then (with `settle`) until screens may open and half a second more.
    void Start(bool settle = true) {
        launch = std::make_unique<StartupLaunch>(dir.path());
        ads = std::make_unique<platform::SimulatedAdNetwork>(launch->host, QuickVideos());
        launch->scene.GetScreen().SetSize(540, 960);
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
        if (!settle) return;
        const auto& screens = Service<shell::ScreensService>();
        ASSERT_TRUE(launch->host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60));
        launch->host.StepFrames(30);
    }
    void TearDown() override {
        if (launch) launch->game.reset();  // the ads module leaves the network before it goes
    }

    // The player in `area` at its base levels, the reward of the way there taken, with the
    // money that makes the progress `progress`.
    void PlaceIn(int area, float progress) {
        shell::ModelGame& game = Game();
        game.Area = area;
        for (shell::ModelStuff& stuff : game.Stuffs) stuff.Lvl = area * Context().Configs().Area->LvlsInArea;
        game.IsRelocateRewardGiven = true;
        game.CurrentRelocateTimer = 0;
        AreaService& areas = Service<AreaService>();
        areas.ForceUpdateAll();
        SetProgress(progress);
    }
    // Money for the progress, told as a money change (the screen and button follow those).
    void SetProgress(float progress) {
        AreaService& areas = Service<AreaService>();
        const float target = progress * areas.TotalMoneyInArea() - areas.CurrSpentMoney();
        Service<features::MoneyService>().Change(target - Game().Money, false, shell::ESource::QA,
                                                 Context().PlixSignals().Get<shell::MoneyChangedEvent>());
        areas.UpdateProgress();
    }
    bool Show(shell::ScreenType type) {
        Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = type;
        const bool shown = launch->host.StepUntil([&] { return Shown() == type; }, 60);
        launch->host.StepFrames(2);
        return shown;
    }
    // A finger down on `object` and up again; the click lands in the frame of the lift.
    void Tap(const SceneObject& object) {
        const auto point = launch->scene.Events().ScreenPointOf(object);
        ASSERT_TRUE(point) << object.Name();
        launch->scene.GetInput().TouchDown(*point);
        launch->host.StepFrames(2);
        launch->scene.GetInput().TouchUp();
        launch->host.StepFrames(1);
    }
    void Seconds(double secs) {
        const double until = launch->host.Time() + secs;
        launch->host.StepUntil([&] { return launch->host.Time() >= until - 1e-9; }, static_cast<std::uint64_t>(secs * 70) + 5);
    }
    void Shoot(const std::string& name) {
        platform::render::SoftwareCanvas picture(540, 960, platform::render::RenderPalette::Load(RepoData() / "scene" / "sprites.json"));
        picture.Draw(launch->scene);
        const char* folder = std::getenv("TAPCAST_SCREENSHOT_DIR");
        const std::filesystem::path file = std::filesystem::path(folder != nullptr ? folder : dir.path().string()) / (name + ".png");
        ASSERT_TRUE(picture.SavePng(file)) << file;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> found;
        for (const std::string& crumb : launch->sdk.Breadcrumbs())
            if (crumb.starts_with("[Error]")) found.push_back(crumb);
        for (const platform::ConsoleMessage& m : console.Messages())
            if (m.kind == platform::ConsoleKind::Error || m.kind == platform::ConsoleKind::Exception) found.push_back(m.text);
        return found;
    }

    GameContext& Context() const { return launch->startup->Context(); }
    shell::ModelGame& Game() const { return *Context().Models().Game; }
    template <class T>
    T& Service() const {
        return Context().Services().Get<T>();
    }
    shell::ScreenType Shown() const { return Service<shell::ScreensService>().ShownScreenType(); }
    UiAreaScreen& Screen() const { return launch->ui->Get<UiAreaScreen>(); }
    UiAreaPanel& Panel() const { return Screen().Panel(); }
    UiAreaButton& Button() const { return launch->game->MainPanels().TopPanel.Require().AreaButton.As<UiAreaButton>(); }
    features::UiAreaButtonSystem& ButtonSystem() const {
        for (plix::IPlixSystem* s : Context().Plix().Groups().GetGroup(shell::ESystemsGroupId::Main).GetAllSystems())
            if (auto* found = dynamic_cast<features::UiAreaButtonSystem*>(s)) return *found;
        throw std::runtime_error("no UiAreaButtonSystem in the Main group");
    }
    // The pulse sounds asked for over `secs`: tween callbacks add them after the systems ran,
    // so each frame's are in the pool when the frame returns.
    int PulseSoundsIn(double secs) {
        auto& audio = Context().PlixSignals().Get<shell::AudioPlayCmd>();
        int n = 0;
        const double until = launch->host.Time() + secs;
        while (launch->host.Time() < until - 1e-9) {
            launch->host.StepFrames(1);
            for (const shell::AudioPlayCmd& cmd : audio) n += cmd.SoundType == shell::ESoundType::Pulse ? 1 : 0;
        }
        return n;
    }
    static const std::string& TextOf(const platform::scene::Ref<platform::scene::Label>& label) { return label.Require().Text(); }
    static bool Active(const platform::scene::Component& c) { return c.Owner().ActiveInHierarchy(); }
    const features::UiAreaScreenRelocButton& Reloc() const { return Panel()._relocButton.Require(); }
    const std::string& RelocLabel() const { return Reloc()._mainText.Require().Text(); }

    platform::ConsoleRecorder console;
    tapcast::testing::TempDir dir;
    std::unique_ptr<StartupLaunch> launch;
    std::unique_ptr<platform::SimulatedAdNetwork> ads;
};

TEST_F(AreaScreensTest, OpenedInAnAreaItShowsTheNextOneWithItsPriceProgressAndButton) {
    Start();
    PlaceIn(2, 0.5f);
    ASSERT_TRUE(Show(kAreaScreen));
    const AreaService& areas = Service<AreaService>();
    const UiAreaPanel& panel = Panel();
    EXPECT_EQ(panel.ShownArea(), 3);
    EXPECT_EQ(TextOf(panel._nameText), LocalizationHelper::GetString("area_name_2"));
    EXPECT_NE(TextOf(panel._nameText), "");
    const features::UiAreaScreenItem& page = panel._items[0].Require();
    EXPECT_EQ(TextOf(page._multText), "x" + shell::StrNumbExtension::StrNumb(Context().Configs().Area->IncomeMults()[3], 1, true));
    EXPECT_TRUE(page._multGO.Require().ActiveSelf());
    EXPECT_EQ(page._picImage.Require().Sprite(), Context().Assets().Areas->GetPreview(3, false));
    EXPECT_EQ(page._picImage.Require().Sprite(), "area_3_preview_locked");
    const float total = areas.TotalMoneyInArea();
    const std::string labels[] = {"0", shell::StrNumbExtension::StrNumb(total / 2, 1, true),
                                  shell::StrNumbExtension::StrNumb(total, 1, true)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Active(panel._barTexts[i].Require())) << i;
        EXPECT_EQ(TextOf(panel._barTexts[i]), labels[i]) << i;
    }
    Seconds(0.5);
    EXPECT_NEAR(panel._progressBar.Require().Curr(), areas.CachedProgress(), 0.01f);
    EXPECT_GE(areas.CachedProgress(), 0.5f);
    EXPECT_LT(areas.CachedProgress(), 0.6f);
    // Short of the price: grey, no taps, "not enough money".
    EXPECT_EQ(RelocLabel(), LocalizationHelper::GetString("area_screen_button_no_money"));
    EXPECT_EQ(Reloc()._image.Require().Sprite(), Reloc()._greySprite);
    EXPECT_FALSE(Reloc()._button.Require().Interactable());
    EXPECT_FALSE(Reloc()._storyLockTextGO.Require().ActiveSelf());
    for (const auto& icon : Reloc()._stuffsImages) EXPECT_FALSE(icon.Require().Owner().ActiveSelf());
    Shoot("area_screen_offer");

    // The price reached: the next money change turns it green.
    SetProgress(1.2f);
    launch->host.StepFrames(1);
    EXPECT_EQ(RelocLabel(), LocalizationHelper::GetString("area_screen_button_reloc"));
    EXPECT_EQ(Reloc()._image.Require().Sprite(), Reloc()._greenSprite);
    EXPECT_TRUE(Reloc()._button.Require().Interactable());
    // The arrows lead both ways from area 3 of 9; the dots mark it.
    EXPECT_TRUE(panel._toLeftButton.Require().IsOn());
    EXPECT_TRUE(panel._toRightButton.Require().IsOn());
    EXPECT_EQ(panel._navPoints.Require().CurrPointIndex(), 3);
    int dots = 0;
    for (const auto& dot : panel._navPoints.Require().Points()) dots += dot.Require().Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(dots, 9);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(AreaScreensTest, InTheLastAreaItShowsThatAreaAsCurrentWithAFullBar) {
    Start();
    PlaceIn(8, 0.3f);
    ASSERT_TRUE(Show(kAreaScreen));
    Seconds(0.5);
    const UiAreaPanel& panel = Panel();
    EXPECT_EQ(panel.ShownArea(), 8);
    EXPECT_EQ(TextOf(panel._nameText), LocalizationHelper::GetString("area_name_7"));
    EXPECT_EQ(RelocLabel(), LocalizationHelper::GetString("area_screen_button_curr"));
    EXPECT_FALSE(Reloc()._button.Require().Interactable());
    EXPECT_FLOAT_EQ(panel._progressBar.Require().Curr(), 1);
    EXPECT_FALSE(Active(panel._barTexts[0].Require()));  // the scale belongs to the next area only
    EXPECT_FALSE(panel._toRightButton.Require().IsOn());
    EXPECT_EQ(panel._items[0].Require()._picImage.Require().Sprite(), "area_8_preview");
}

TEST_F(AreaScreensTest, NameLabelsBarAndButtonFollowASwitchOnlyOnceItsHideStateHasEnded) {
    Start();
    PlaceIn(2, 0.5f);
    ASSERT_TRUE(Show(kAreaScreen));
    Seconds(0.5);
    UiAreaPanel& panel = Panel();
    const std::string nextName = LocalizationHelper::GetString("area_name_2");
    Tap(panel._toRightButton.Require().Owner());
    EXPECT_EQ(panel.ShownArea(), 4);
    EXPECT_TRUE(panel.IsSwitchWaiting());
    // A second switch while the pages move is ignored.
    panel.OnRightButtonClick();
    EXPECT_EQ(panel.ShownArea(), 4);
    EXPECT_EQ(TextOf(panel._nameText), nextName);
    EXPECT_EQ(RelocLabel(), LocalizationHelper::GetString("area_screen_button_no_money"));
    ASSERT_TRUE(launch->host.StepUntil([&] { return !panel.IsSwitchWaiting(); }, 120));
    // "HIDE" (0.25 s in the scene's data) has ended.
    EXPECT_EQ(TextOf(panel._nameText), LocalizationHelper::GetString("area_name_3"));
    EXPECT_EQ(RelocLabel(), LocalizationHelper::GetString("area_screen_button_next"));
    EXPECT_FALSE(Active(panel._barTexts[1].Require()));
    EXPECT_FLOAT_EQ(panel._progressBar.Require().Targ(), 0);
    // Back to the current area, from the left.
    ASSERT_TRUE(launch->host.StepUntil([&] { return !panel._sliderView.Require().IsAnyMoving(); }, 120));
    panel.OnLeftButtonClick();
    ASSERT_TRUE(launch->host.StepUntil([&] { return !panel.IsSwitchWaiting() && !panel._sliderView.Require().IsAnyMoving(); }, 120));
    panel.OnLeftButtonClick();
    ASSERT_TRUE(launch->host.StepUntil([&] { return !panel.IsSwitchWaiting(); }, 120));
    EXPECT_EQ(panel.ShownArea(), 2);
    EXPECT_EQ(RelocLabel(), LocalizationHelper::GetString("area_screen_button_curr"));
    EXPECT_FLOAT_EQ(panel._progressBar.Require().Targ(), 1);
    EXPECT_EQ(panel._items[static_cast<std::size_t>(panel._sliderView.Require().ShownItemIndex())].Require()._picImage.Require().Sprite(),
              "area_2_preview");
}

TEST_F(AreaScreensTest, RelocatingWhereTheDecreaseIsZeroClosesTheScreenAndTheRewardScreenPaysOnCollect) {
    Start();
    PlaceIn(0, 1.1f);
    ASSERT_TRUE(Show(kAreaScreen));
    Tap(Reloc().Owner());
    EXPECT_NE(Shown(), kAreaScreen);
    ASSERT_TRUE(launch->host.StepUntil([&] { return Game().Area == 1; }, 10));
    // The reward screen opens once nothing else is shown.
    ASSERT_TRUE(launch->host.StepUntil([&] { return Shown() == kRewardScreen; }, 30));
    launch->host.StepFrames(1);
    const float reward = Service<AreaService>().GetMoneyForAreaRelocate(1);
    ASSERT_GT(reward, 0);
    UiAreaRewardScreen& rewardScreen = launch->ui->Get<UiAreaRewardScreen>();
    EXPECT_EQ(TextOf(rewardScreen._moneyText), "+" + shell::StrNumbExtension::StrNumb(reward, 1, true));
    Shoot("area_reward_screen");

    const auto point = launch->scene.Events().ScreenPointOf(rewardScreen._collectButton.Require().Owner());
    ASSERT_TRUE(point);
    launch->scene.GetInput().TouchDown(*point);
    launch->host.StepFrames(2);
    launch->scene.GetInput().TouchUp();
    const float before = Game().Money;
    launch->host.StepFrames(1);  // the click hides the screen
    EXPECT_NE(Shown(), kRewardScreen);
    EXPECT_TRUE(Game().IsRelocateRewardGiven);
    launch->host.StepFrames(1);  // and the reward is paid
    const float passivePerSecond = Service<features::IncomeService>().PassiveFull();
    EXPECT_GE(Game().Money - before, reward * 0.999f);
    EXPECT_LE(Game().Money - before, reward * 1.001f + passivePerSecond * 2);
    Seconds(2);
    EXPECT_NE(Shown(), kRewardScreen) << "asked for again";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(AreaScreensTest, AWaitShowsItsTimeAndVideoTextsAndClosesTheScreenWhenItEndsByTime) {
    Start();
    PlaceIn(1, 1.1f);  // a wait of 60 s, 30 s off per video
    ASSERT_TRUE(Show(kAreaScreen));
    UiAreaScreen& screen = Screen();
    Tap(Reloc().Owner());
    ASSERT_TRUE(launch->host.StepUntil([&] { return Game().CurrentRelocateTimer > 0; }, 5));
    launch->host.StepFrames(2);
    EXPECT_EQ(Shown(), kAreaScreen);
    EXPECT_FALSE(screen._leftButton.Require().Owner().ActiveSelf());
    EXPECT_FALSE(screen._rightButton.Require().Owner().ActiveSelf());
    EXPECT_FALSE(screen._relocateButton.Require().Owner().ActiveSelf());
    EXPECT_FALSE(screen._areaBar.Require().ActiveSelf());
    EXPECT_TRUE(screen._relocateBar.Require().ActiveSelf());
    EXPECT_TRUE(screen._uiAdButton.Require().Owner().ActiveSelf());
    EXPECT_EQ(TextOf(screen._postponedRelocateAdText), "<size=150%>-0.5</size> mins");
    EXPECT_EQ(TextOf(screen._postponedRelocateAdSkipText), "<sprite name=\"adSkipTicket\"> -0.5 mins");
    Shoot("area_screen_wait");

    // The time text changes once a second.
    std::vector<std::string> times;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        launch->host.StepFrames(1);
        const std::string& t = TextOf(screen._postponedRelocateText);
        if (times.empty() || times.back() != t) times.push_back(t);
    }
    ASSERT_GE(times.size(), 5u);
    ASSERT_LE(times.size(), 6u);
    for (const std::string& t : times) EXPECT_EQ(t.substr(0, 4), "00:0") << t;
    EXPECT_EQ(times.back(), "00:00:" + std::to_string(Game().CurrentRelocateTimer));
    const float barWidth = screen._postponedRelocateBar.Require()._fillerRT.Require().SizeDelta().x;
    EXPECT_NEAR(barWidth, screen._postponedRelocateBar.Require().MaxWidth() * Service<AreaService>().PostponedRelocateProgress(), 0.5f);

    // Once one video would end the wait, "Skip".
    ASSERT_TRUE(launch->host.StepUntil([&] { return Game().CurrentRelocateTimer <= 29; }, 60 * 40));
    launch->host.StepFrames(62);
    EXPECT_EQ(TextOf(screen._postponedRelocateAdText), "Skip");
    EXPECT_EQ(TextOf(screen._postponedRelocateAdSkipText), "<sprite name=\"adSkipTicket\"> Skip");
    ASSERT_TRUE(launch->host.StepUntil([&] { return Shown() != kAreaScreen; }, 60 * 40));
    EXPECT_EQ(Game().CurrentRelocateTimer, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(AreaScreensTest, AWatchedVideoShortensTheWaitByTheAreasDecrease) {
    Start();
    PlaceIn(2, 1.1f);  // a wait of 120 s, 60 s off per video
    ASSERT_TRUE(Show(kAreaScreen));
    Tap(Reloc().Owner());
    ASSERT_TRUE(launch->host.StepUntil([&] { return Game().CurrentRelocateTimer > 0; }, 5));
    launch->host.StepFrames(2);
    const int before = Game().CurrentRelocateTimer;
    features::UiAdButton& ad = Screen()._uiAdButton.Require();
    ASSERT_EQ(ad.Id(), shell::EAdId::AdDelayedAreaRelocate);
    ad.OnTapDelayed();
    ASSERT_TRUE(launch->host.StepUntil([&] { return Game().RelocateRVs == 1; }, 60 * 10));
    EXPECT_LE(Game().CurrentRelocateTimer, before - 60);
    EXPECT_GE(Game().CurrentRelocateTimer, before - 60 - 5);
    EXPECT_EQ(Shown(), kAreaScreen);
}

TEST_F(AreaScreensTest, ARelocationAtOnceWhileTheScreenStaysOpenRefillsItForTheNewArea) {
    Start();
    PlaceIn(1, 1.1f);
    Game().IsNoAdsFullPurchased = true;  // no wait: the relocation runs at once
    ASSERT_TRUE(Show(kAreaScreen));
    Tap(Reloc().Owner());
    ASSERT_TRUE(launch->host.StepUntil([&] { return Game().Area == 2; }, 10));
    launch->host.StepFrames(1);
    ASSERT_EQ(Shown(), kAreaScreen);  // 30 s off per video in area 1: the screen stays
    EXPECT_EQ(Panel().CurrentArea(), 2);
    EXPECT_EQ(Panel().ShownArea(), 3);
    EXPECT_EQ(TextOf(Panel()._nameText), LocalizationHelper::GetString("area_name_2"));
    EXPECT_EQ(RelocLabel(), LocalizationHelper::GetString("area_screen_button_no_money"));
    EXPECT_EQ(TextOf(Panel()._barTexts[2]), shell::StrNumbExtension::StrNumb(Service<AreaService>().TotalMoneyInArea(), 1, true));
}

TEST_F(AreaScreensTest, AShowWithoutAnyWaitYetWritesAFullWaitBarNotANumberThatIsNone) {
    Start();
    ASSERT_EQ(Game().CurrentRelocateDuration, 0);
    ASSERT_TRUE(Show(kAreaScreen));
    const float width = Screen()._postponedRelocateBar.Require()._fillerRT.Require().SizeDelta().x;
    EXPECT_TRUE(std::isfinite(width));
    EXPECT_FLOAT_EQ(width, Screen()._postponedRelocateBar.Require().MaxWidth());
    EXPECT_EQ(TextOf(Screen()._postponedRelocateText), "00:00:00");
}

TEST_F(AreaScreensTest, TheAreaButtonPlaysMilestonesByQuartersAndPulsesWhileRelocationIsAvailable) {
    Start(false);
    UiAreaButton& button = Button();
    features::UiAreaButtonSystem& system = ButtonSystem();
    const UiAreaButtonAnim& anim = button.Anim();
    // The first money change after start-up plays a milestone at once, whatever the progress.
    ASSERT_EQ(anim.State(), UiAreaButtonAnim::EState::Idle);
    ASSERT_TRUE(launch->host.StepUntil([&] { return anim.State() == UiAreaButtonAnim::EState::Milestone; }, 60 * 3));
    EXPECT_FLOAT_EQ(system.MilestoneNextProgress(), 0.25f);
    EXPECT_LT(Service<AreaService>().CachedProgress(), 0.25f);
    launch->host.StepFrames(20);  // the content has swapped
    const std::string shownPercent = button.Anim()._contentAnim._progressText.Require().Text();
    EXPECT_NE(shownPercent.find(" %"), std::string::npos) << shownPercent;

    // 0.8 against 0.25: each update (every money change: passive income pays every second)
    // moves the threshold one quarter, and a milestone plays only once the three pulses of the
    // one before have ended: every milestone runs its whole three seconds.
    ASSERT_TRUE(launch->host.StepUntil([&] { return anim.State() == UiAreaButtonAnim::EState::Idle; }, 60 * 5));
    PlaceIn(0, 0.8f);
    std::vector<float> thresholds;
    std::vector<double> runs;
    double runStart = -1;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        launch->host.StepFrames(1);
        if (thresholds.empty() || thresholds.back() != system.MilestoneNextProgress())
            thresholds.push_back(system.MilestoneNextProgress());
        const bool inMilestone = anim.State() == UiAreaButtonAnim::EState::Milestone;
        if (inMilestone && runStart < 0) runStart = launch->host.Time();
        if (inMilestone && runs.empty() && launch->host.Time() - runStart > 0.5 && launch->host.Time() - runStart < 0.52)
            Shoot("area_button_milestone");  // the percentage swapped in
        if (!inMilestone && runStart >= 0) {
            runs.push_back(launch->host.Time() - runStart);
            runStart = -1;
        }
    }
    EXPECT_EQ(thresholds, (std::vector<float>{0.5f, 0.75f, 1.0f}));
    ASSERT_GE(runs.size(), 1u);
    for (double run : runs) EXPECT_NEAR(run, 3.0, 0.05);
    EXPECT_NEAR(button.Progress(), Service<AreaService>().CachedProgress(), 1e-3f);
    EXPECT_FLOAT_EQ(button._filler.Require().FillAmount(), button.Progress());
    EXPECT_EQ(anim.State(), UiAreaButtonAnim::EState::Idle);

    // Relocation available: the endless pulse, sounding once a second with no screen shown.
    // In that update the milestone of the threshold 1 replaces the endless pulse with three
    // silent pulses and the percentage, until the next update finds relocation available.
    SetProgress(1.0f);
    launch->host.StepFrames(1);
    ASSERT_TRUE(Service<AreaService>().IsRelocAvailable());
    EXPECT_EQ(anim.State(), UiAreaButtonAnim::EState::Milestone);
    EXPECT_EQ(button.Anim()._contentAnim.State(), features::UiAreaButtonContentAnim::EState::Progress);
    EXPECT_EQ(PulseSoundsIn(0.5), 0);
    ASSERT_TRUE(launch->host.StepUntil([&] { return anim.State() == UiAreaButtonAnim::EState::Relocation; }, 60 * 2));
    EXPECT_TRUE(anim.IsSoundAllowed());
    EXPECT_EQ(PulseSoundsIn(5), 5);
    Shoot("area_button_relocation");
    // Behind a screen it goes on silently; closing the screen lets it sound again.
    ASSERT_TRUE(Show(kAreaScreen));
    EXPECT_FALSE(anim.IsSoundAllowed());
    EXPECT_EQ(anim.State(), UiAreaButtonAnim::EState::Relocation);
    EXPECT_EQ(PulseSoundsIn(3), 0);
    Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = kAreaScreen;
    launch->host.StepFrames(2);
    EXPECT_TRUE(anim.IsSoundAllowed());
    EXPECT_EQ(PulseSoundsIn(3), 3);

    // A relocation resets the threshold: the new area's first update plays a milestone.
    Tap(button.Owner());
    EXPECT_EQ(Shown(), kAreaScreen);  // a tap asks for the area screen
    Tap(Reloc().Owner());
    ASSERT_TRUE(launch->host.StepUntil([&] { return Game().Area == 1; }, 10));
    EXPECT_FLOAT_EQ(system.MilestoneNextProgress(), 0.25f);
    EXPECT_EQ(anim.State(), UiAreaButtonAnim::EState::Milestone);
}

// The story lock as the relocate button shows it, with the lists the narrative would give
// (the narrative's scenes are not in the shipped data yet): the icons of the targets still
// missing, or of the three lowest items, and a tap that opens the first one's stuffs screen
// scrolled to it.
TEST_F(AreaScreensTest, AStoryLockedButtonShowsTheMissingItemsAndATapOpensTheFirstOnesStuffsScreen) {
    using shell::EStuffId;
    struct Case {
        const char* name;
        std::vector<EStuffId> left;
        std::vector<EStuffId> lowest;
        std::vector<EStuffId> shown;
        shell::ScreenType screen;
    };
    const std::vector<EStuffId> lowest = {EStuffId::Watch, EStuffId::Skill2, EStuffId::House, EStuffId::Cam};
    const Case cases[] = {
        {"targets left", {EStuffId::Mic, EStuffId::Hair}, lowest, {EStuffId::Mic, EStuffId::Hair}, ui::kStuffsScreens[1]},
        {"no target left", {}, lowest, {EStuffId::Watch, EStuffId::Skill2, EStuffId::House}, ui::kStuffsScreens[2]},
    };
    Start();
    PlaceIn(2, 1.1f);
    ASSERT_TRUE(Show(kAreaScreen));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        features::UiAreaScreenRelocButton& reloc = Panel()._relocButton.Require();
        reloc.SetData(2, true, false, c.left, c.lowest);
        reloc.SyncWithShownArea(3, 1.f);
        EXPECT_EQ(reloc._image.Require().Sprite(), reloc._greySprite);
        EXPECT_TRUE(reloc._button.Require().Interactable());
        EXPECT_FALSE(reloc._mainText.Require().Owner().ActiveSelf());
        EXPECT_TRUE(reloc._storyLockTextGO.Require().ActiveSelf());
        for (std::size_t i = 0; i < reloc._stuffsImages.size(); ++i) {
            const platform::scene::Image& icon = reloc._stuffsImages[i].Require();
            ASSERT_EQ(icon.Owner().ActiveSelf(), i < c.shown.size()) << i;
            if (i < c.shown.size()) {
                EXPECT_EQ(icon.Sprite(), Context().Assets().Stuffs->GetStuffIcon(c.shown[i])) << i;
            }
        }
        auto& show = Context().PlixSignals().Get<shell::ScreenShowCmd>();
        auto& scroll = Context().PlixSignals().Get<features::StuffScrollToCmd>();
        auto& relocate = Context().PlixSignals().Get<features::AreaRelocateCmd>();
        const std::size_t showsBefore = show.Count();
        reloc.OnButtonClick();
        ASSERT_EQ(show.Count(), showsBefore + 1);
        shell::ScreenType asked;
        for (const shell::ScreenShowCmd& cmd : show) asked = cmd.ScreenType;
        EXPECT_EQ(asked, c.screen) << asked.Name();
        ASSERT_EQ(scroll.Count(), 1u);
        EXPECT_EQ(scroll.GetAny().Id, c.shown.front());
        EXPECT_TRUE(relocate.IsEmpty()) << "a story lock relocates nothing";
        launch->host.StepFrames(1);
    }
}

}  // namespace
}  // namespace tapcast::root::test

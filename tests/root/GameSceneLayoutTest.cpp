// The game's own scene laid out on the reference canvas, read back from the scene tree and
// from its headless picture (540 x 960, written as PNGs into $TAPCAST_SCREENSHOT_DIR when set)
// as a person would see it: the panels flush with the canvas edges, the counters inside the top
// panel and clear of each other, a hold area between the panels that a finger holds in, and
// every screen the game has, shown through its screen command, inside the canvas with its
// buttons apart, reachable by a finger and closing it. A bad value of a scene file stops the
// scene with one line naming the file and the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/gift/UI/UiGiftScreen.h"
#include "features/promo/UI/UiPromoScreen.h"
#include "features/ad-skip-tickets/UI/UiAdSkipTicketNotif.h"
#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "features/ad-boosts/Commands/AdBoostStartCmd.h"
#include "features/ad-boosts/UI/UiAdBoostIcon.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvButton.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvScreen.h"
#include "features/ad-no-ads-inter/UI/UiAdNoAdsInterScreen.h"
#include "features/no-ads-inter/UI/UiNoAdsInterScreen.h"
#include "features/ad-progressive-gold/UI/UiAdProgressiveGoldScreen.h"
#include "features/ad-boosts/UI/UiAdBoostScreen.h"
#include "features/ad-offers-core/UI/UiAdOfferScreens.h"
#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"
#include "features/donate-offer-money/UI/UiDonateOfferMoneyScreen.h"
#include "features/donate-offer-special/UI/UiDonateOfferSpecialScreen.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"
#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"
#include "features/race/UI/UiRaceScreen.h"
#include "features/donate-offer-starterpack/UI/UiDonateOfferStarterPackScreen.h"
#include "features/donate-offer-triple/UI/UiDonateOfferTripleScreen.h"
#include "features/donate-offer-welcome/UI/UiDonateOfferWelcomeScreen.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionIcon.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "platform/scene/RectMask.h"
#include "features/subscribers/UI/UiSubsStageRewardScreen.h"
#include "features/rate/UI/UiRateScreen.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "features/privacy-policy/UI/UiPrivacyPolicyScreen.h"
#include "features/game-restart/Commands/GameRestartCmd.h"
#include "features/game-restart/UI/UiGameRestartScreen.h"
#include "features/gold/UI/UiPiggyNotif.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "world/narrative/WorldNarrative.h"
#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/subscribers/UI/UiSubsBar.h"
#include "features/tasks/Commands/TaskChangeProgressCmd.h"
#include "features/tasks/Commands/TaskTakeRewardCmd.h"
#include "features/tasks/Services/TasksService.h"
#include "features/tasks/UI/TasksHelper.h"
#include "features/tasks/UI/UiTasksPanel.h"
#include "features/tasks/UI/UiTasksScreen.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "features/boosters-shop/UI/UiBoostersShopScreen.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/fireboost/UI/UiAdFireboostScreen.h"
#include "features/money-bubble/Configs/ConfigMoneyBubble.h"
#include "features/money-bubble/UI/UiMoneyBubbleGold.h"
#include "features/money-bubble/UI/UiMoneyBubbleGoldScreen.h"
#include "features/money-bubble/UI/UiMoneyBubbleRegular.h"
#include "features/money-bubble/UI/UiMoneyBubbleReward.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/types/WorldStuffDesc.h"
#include "world/WorldContext.h"
#include "platform/localization/Localization.h"
#include "features/gold/Services/GoldService.h"
#include "features/supplies/Commands/SupplyPurchaseCmd.h"
#include "features/supplies/UI/UiSupplyIcon.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/money/Services/MoneyService.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "platform/console/Console.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/tutorial/UI/UiHoldHint.h"
#include "features/tutorial/UI/UiTutorialOverlay.h"
#include "features/stuffs/Commands/StuffScrollToCmd.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "features/tap-hold/Services/TapHoldService.h"
#include "game/shell/models/ModelsContext.h"
#include "ui/panels/HudScreenTypes.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/render/RenderPalette.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/scene/Camera.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Input.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "tests/root/StartupTestSupport.h"
#include "features/settings/UI/UiSettingsScreen.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/console/UiConsole.h"
#include "ui/console/UiConsoleBuilder.h"
#include "framework/console/PlixConsoleTabsHolder.h"
#include "ui/scaling/ScreenScaler.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::root::test {
namespace {

using platform::scene::SceneObject;

// The canvas is exactly twice the picture in both directions, 1080 to 540 and 1920 to 960, so one
// picture pixel covers two by two canvas units. PixelAt and LightPixelsIn depend on this ratio
// staying equal on both axes.
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
// The slack always works in favour of the layout: it widens the outer box in Inside and shrinks
// the shared area in Overlaps, so rounding in the layout arithmetic fails neither check.
constexpr float kSlack = 0.5f;  // canvas units
constexpr int kShotWidth = 540;
constexpr int kShotHeight = 960;

// A rectangle in canvas units, origin at the canvas's bottom-left.
struct Box {
    // Edges are stored instead of a position and size, so that containment and overlap become
    // plain comparisons. The minimum is expected to lie at or below the maximum; nothing here
    // sorts the two.
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Inside(const Box& outer) const {
        // Each edge may stick out by the slack. Against a canvas starting at 0, a box whose left
        // edge is at -0.4 is still inside, while one at -0.6 is outside.
        return xMin >= outer.xMin - kSlack && yMin >= outer.yMin - kSlack && xMax <= outer.xMax + kSlack &&
               yMax <= outer.yMax + kSlack;
    }
    bool Overlaps(const Box& other) const {
        // Boxes must share more than the slack on both axes to count, so neighbours that merely
        // touch are apart. With one box ending at 100, another starting at 99.6 does not overlap
        // it, since 99.6 is not below 99.5, while one starting at 99.4 does. The test gives the
        // same answer with the two boxes exchanged.
        return xMin < other.xMax - kSlack && other.xMin < xMax - kSlack && yMin < other.yMax - kSlack &&
               other.yMin < yMax - kSlack;
    }
    float Width() const { return xMax - xMin; }
    float Height() const { return yMax - yMin; }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    // The assertions stream boxes into their failure messages, so a failed layout check reads as
    // two corners, left and bottom first, in canvas units.
    return out << "[" << b.xMin << ", " << b.yMin << " .. " << b.xMax << ", " << b.yMax << "]";
}

// The fixture owns one running game and one software picture of it. A test calls Start first,
// changes the game through signals, services or touches, steps frames so that the change takes
// effect, and then reads boxes from the scene tree or colours from the picture. The picture
// changes only when it is drawn, so a colour check refers to the last Shoot or Draw, not to the
// current frame.
class GameSceneLayoutTest : public ::testing::Test {
protected:
    // The default argument sits on this overload only. Giving the two-argument one defaults as
    // well would make a plain Start() ambiguous.
    void Start(ESettingsPreset preset = ESettingsPreset::Release) { Start(preset, ENarrativeScenes::Past); }
    void Start(ESettingsPreset preset, ENarrativeScenes scenes) {
        // The empty function fills the launch's callback parameter so that the preset can be
        // passed after it. Nothing runs yet: the scene choice and the screen size below are set on
        // the launch before RunStartup.
        launch = std::make_unique<StartupLaunch>(dir.path(), std::function<void(GameStartup&)>{}, preset);
        launch->SetNarrativeScenes(scenes);
        // The screen gets the picture's pixel size before start-up, so that touches, camera points
        // and drawn pixels all use the same 540 by 960 space.
        launch->scene.GetScreen().SetSize(kShotWidth, kShotHeight);
        picture = std::make_unique<platform::render::SoftwareCanvas>(
            kShotWidth, kShotHeight, platform::render::RenderPalette::Load(RepoData() / "scene" / "sprites.json"));
        // The fatal assertions need a function returning void, which is why Start reports through
        // gtest and not through a result. Finishing start-up and having succeeded are separate
        // questions, so both are asked, and the second prints the recorded failure.
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
        // With Keep the opening scene is left to play, and waiting for screens to be allowed would
        // run past the very thing the caller wants to see. Such a test does its own waiting.
        if (scenes == ENarrativeScenes::Keep) return;
        // The panels slide in once the opening switch has ended; screens may open from then on.
        const auto& screens = Context().Services().Get<shell::ScreensService>();
        // The null screen type asks whether screen commands are being ignored in general. A screen
        // command added before this turns false could be dropped, so every test that opens a
        // screen relies on this wait. It gives up after 3600 frames.
        ASSERT_TRUE(launch->host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60));
        // The extra frames let the panels finish sliding in, since boxes measured during the slide
        // would not touch the canvas edges.
        launch->host.StepFrames(60);
    }

    // A game restart, played until screens may open again.
    void RestartGame() {
        // The restart reports its end through a callback, so the flag is captured by reference and
        // polled while frames run. The function stays on the stack for the whole wait, which keeps
        // the reference valid.
        bool restarted = false;
        Context().GameRestart()([&] { restarted = true; });
        ASSERT_TRUE(launch->host.StepUntil([&] { return restarted; }, 600));
        const auto& screens = Context().Services().Get<shell::ScreensService>();
        // The end of the restart is not yet the point where screens may open. The same wait as in
        // Start follows, then a pause for the panels to settle.
        ASSERT_TRUE(launch->host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60));
        launch->host.StepFrames(90);
    }

    // Draws the scene and writes it as <name>.png.
    void Shoot(const std::string& name) {
        // This redraws the picture that PixelAt and LightPixelsIn read. A test that steps frames
        // and then checks colours must call this again, or it checks the old picture.
        picture->Draw(launch->scene);
        const char* folder = std::getenv("TAPCAST_SCREENSHOT_DIR");
        // Without the environment variable the file goes into the test's temporary folder and
        // disappears with it, so the drawing and writing are exercised in every run and leave
        // nothing behind.
        const std::filesystem::path file = std::filesystem::path(folder != nullptr ? folder : dir.path().string()) / (name + ".png");
        ASSERT_TRUE(picture->SavePng(file)) << file;
        // SavePng reporting success is not taken as enough: the file must exist and hold bytes,
        // because file_size throws for a file that is not there.
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }
    // The drawn colour at a point of the canvas (canvas units, origin bottom-left).
    platform::render::Rgba PixelAt(float x, float y) const {
        // Canvas heights count up from the bottom and picture rows count down from the top, so y
        // is flipped before scaling. The point (40, 960) becomes column 20 and row (1920 - 960) *
        // 960 / 1920 = 480. Points must lie inside the canvas: y = 0 would give row 960, one past
        // the last row, which is why callers sample a few units in from an edge.
        return picture->Pixel(static_cast<int>(x * kShotWidth / kCanvasWidth),
                              static_cast<int>((kCanvasHeight - y) * kShotHeight / kCanvasHeight));
    }
    // Whether the colour is the palette colour of `sprite` (drawn opaque enough to tell).
    static bool IsColorOf(platform::render::Rgba pixel, std::string_view sprite) {
        // The expected colour comes from the same palette file the picture was made with, so a
        // changed palette needs no change in the tests. Alpha is not compared.
        const platform::scene::Color c =
            platform::render::RenderPalette::Load(RepoData() / "scene" / "sprites.json").SpriteColor(sprite);
        // Each channel may differ by 16 of 255, which leaves room for blending. A palette value of
        // 0.5 stands for 127.5 and accepts drawn values from 112 to 143. Two sprites whose colours
        // lie closer than this cannot be told apart by the check.
        const auto near = [](std::uint8_t drawn, float wanted) { return std::abs(drawn - wanted * 255) <= 16; };
        return near(pixel.r, c.r) && near(pixel.g, c.g) && near(pixel.b, c.b);
    }
    // How many pixels inside `box` are light (a white text's glyphs on a dark panel).
    int LightPixelsIn(const Box& box) const {
        // The scan starts one unit inside the box and moves two units at a time, which is one
        // picture pixel, so no pixel is counted twice. A box of 100 by 50 units gives 49 columns
        // and 24 rows of samples. A box without any area gives 0.
        int n = 0;
        for (float y = box.yMin + 1; y < box.yMax - 1; y += 2)
            for (float x = box.xMin + 1; x < box.xMax - 1; x += 2) {
                // All three channels must be above 200, so a strongly coloured pixel does not
                // count as text even when one channel is at its maximum.
                const platform::render::Rgba p = PixelAt(x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) ++n;
            }
        return n;
    }

    // This is usable only after Start has created the launch. The reference belongs to the
    // start-up object and is fetched again at each use instead of being stored in the fixture.
    GameContext& Context() const { return launch->startup->Context(); }
    const ui::UiMainPanels& Panels() const { return launch->game->MainPanels(); }

    // In the units of `reference` (a canvas's rect; the game's main canvas when none is given).
    Box BoxOf(const SceneObject& object, const platform::scene::RectTransform* reference = nullptr) const {
        // Without a reference the box is measured against the game's main canvas. The console
        // lives on a canvas of its own and passes that canvas's rect, because measuring it against
        // the main one would mix two scales.
        const platform::scene::RectTransform& canvas =
            reference != nullptr ? *reference : launch->game->ScreenScaler().GetMainCanvasRect();
        // Corner 0 is the bottom-left and corner 2 the top-right; these two are enough, since the
        // boxes are treated as upright rectangles.
        const auto c = canvas.GetWorldCorners();
        const auto w = object.GetRectTransform()->GetWorldCorners();
        // World distances are turned into canvas units by the ratio of the canvas's own size to
        // its size in the world. If a canvas 1080 wide spans 540 world units, sx is 2, and an
        // object starting 100 world units from the canvas's left edge gets xMin 200. The canvas
        // must have a size above zero in the world, because both ratios divide by it.
        const float sx = canvas.Width() / (c[2].x - c[0].x);
        const float sy = canvas.Height() / (c[2].y - c[0].y);
        return {(w[0].x - c[0].x) * sx, (w[0].y - c[0].y) * sy, (w[2].x - c[0].x) * sx, (w[2].y - c[0].y) * sy};
    }
    Box BoxOf(const platform::scene::Component& c) const { return BoxOf(c.Owner()); }
    static Box Canvas() { return {0, 0, kCanvasWidth, kCanvasHeight}; }

    // A wrong path throws with the path in the message instead of returning null, so callers can
    // use the result directly and gtest reports which object was absent. Code that wants to test
    // for absence asks the scene itself.
    SceneObject& Find(std::string_view path) const {
        SceneObject* found = launch->scene.Find(path);
        if (found == nullptr) throw std::runtime_error("no object " + std::string(path));
        return *found;
    }

    // A finger down at the centre of `object` for `frames`, then up, through the scene's input.
    void Press(const SceneObject& object, int frames = 2) {
        // The point is found before the finger goes down, so an object that moves while it is held
        // is not followed. An object without a screen point ends the press here and no touch is
        // sent.
        const auto point = launch->scene.Events().ScreenPointOf(object);
        ASSERT_TRUE(point);
        launch->scene.GetInput().TouchDown(*point);
        // The finger stays down over these frames, so the game's own update sees a held touch. The
        // hold test passes 90 to make it a long hold instead of a tap.
        launch->host.StepFrames(frames);
        launch->scene.GetInput().TouchUp();
        // Commands added by the click are handled in later frames. These two give the effect time
        // to happen before the caller looks, and callers that expect a slower change step further
        // themselves.
        launch->host.StepFrames(2);
    }

    // What a finger at the centre of `object` would press: the topmost hit target.
    SceneObject* HitAt(const SceneObject& object) const {
        // Null has two meanings here: the object has no screen point, or nothing takes a touch at
        // that point. The check on the hold area relies on the second.
        const auto point = launch->scene.Events().ScreenPointOf(object);
        return point ? launch->scene.Events().RaycastTop(*point) : nullptr;
    }

    // The walk begins at the parent, so an object that carries a mask itself is not counted as
    // masked by it. Only what lies below a mask is clipped by it and may reach past the canvas.
    static bool IsMasked(const SceneObject& object) {
        for (const SceneObject* o = object.Parent(); o != nullptr; o = o->Parent())
            if (o->GetComponent<platform::scene::RectMask>() != nullptr) return true;
        return false;
    }

    // A touch often lands on a child of the button, such as its caption or icon, so the hit is
    // followed upward until the button is met. A null hit never enters the loop and gives false,
    // which makes an uncovered but untouchable button fail too.
    static bool IsSelfOrBelow(const SceneObject* hit, const SceneObject& object) {
        for (const SceneObject* o = hit; o != nullptr; o = o->Parent())
            if (o == &object) return true;
        return false;
    }

    shell::ScreenType ShownScreen() const {
        return Context().Services().Get<shell::ScreensService>().ShownScreenType();
    }
    // The screen is opened the way the game does it, by a command that a later frame handles. The
    // result is false when another screen, or none, is still shown after 30 frames, and callers
    // assert on it because everything after it would read the wrong screen.
    bool ShowScreen(shell::ScreenType type) {
        Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = type;
        return launch->host.StepUntil([&] { return ShownScreen() == type; }, 30);
    }

    // The buttons of `root` a person sees: active, on a shown canvas.
    static std::vector<ui::UiButton*> VisibleButtons(const SceneObject& root) {
        std::vector<ui::UiButton*> buttons;
        // The false argument leaves out inactive objects, so the list depends on the moment: a
        // test that switches a screen to another layout must collect the buttons again.
        for (ui::UiButton* b : root.GetComponentsInChildren<ui::UiButton>(false)) buttons.push_back(b);
        return buttons;
    }

    // Each button inside the window, big enough for a finger, on top where it is pressed,
    // its caption fitting on it, and apart from the others.
    void ExpectButtonsApartAndReachable(const std::vector<ui::UiButton*>& buttons, const Box& window) const {
        // An empty list would pass every check of the loop, so finding no button is itself a
        // failure.
        EXPECT_GE(buttons.size(), 1u);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const SceneObject& b = buttons[i]->Owner();
            const Box box = BoxOf(b);
            // The no-ads banner of the ad offers hangs below their window.
            const bool isBanner = b.Name() == "NoAdsFullBanner";
            // For the banner the canvas takes the place of the window as the limit; size, reach,
            // caption and overlap are still checked for it as for the others.
            EXPECT_TRUE(box.Inside(isBanner ? Canvas() : window)) << b.Name() << " " << box << " outside the window " << window;
            // The shorter side decides, so a wide but flat button fails as well.
            EXPECT_GE(std::min(box.Width(), box.Height()), 96) << b.Name() << " is too small for a finger";
            // The ray goes through the button's centre, so this also fails for a button that lies
            // under another panel or takes no touches at all.
            EXPECT_TRUE(IsSelfOrBelow(HitAt(b), b)) << b.Name() << " is covered";
            // Its caption fits on it.
            if (const auto* label = b.GetComponentInChildren<platform::scene::Label>()) {
                // Two checks are needed for a caption: its rectangle must lie on the button, and
                // the text itself must be no wider than that rectangle, since a long translation
                // can run past a rectangle that is well placed. Only the first label found below
                // the button is looked at.
                EXPECT_TRUE(BoxOf(*label).Inside(box)) << b.Name();
                EXPECT_LE(label->PreferredWidth(), BoxOf(*label).Width() + kSlack) << b.Name() << ": " << label->Text();
            }
            // Starting at i + 1 takes each pair once and keeps a button from being compared with
            // itself. This is enough because Overlaps does not depend on the order of the two
            // boxes.
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(box.Overlaps(BoxOf(buttons[j]->Owner())))
                    << b.Name() << " overlaps " << buttons[j]->Owner().Name();
        }
    }

    // Members are destroyed from the last to the first, so the game goes before the temporary
    // folder it keeps its files in. Moving this below launch would remove the folder under a
    // running game.
    tapcast::testing::TempDir dir;
    std::unique_ptr<platform::render::SoftwareCanvas> picture;
    std::unique_ptr<StartupLaunch> launch;
};

TEST_F(GameSceneLayoutTest, TheMainScreenHasItsPanelsAtTheCanvasEdgesAndAHoldAreaBetweenThem) {
    Start();
    // Both panels are reached through references that the scene filled in; Require is used because
    // the test cannot go on without them. Their boxes are kept and serve as the frame for
    // everything measured below.
    const ui::UiTopPanel& top = Panels().TopPanel.Require();
    const Box topBox = BoxOf(top);
    const Box botBox = BoxOf(Panels().BotPanel.Require());
    // The top panel is checked on its top, left and right edges and the bottom panel on its lower
    // edge and width. The inner edges are left open here, because the hold area below is measured
    // against them.
    EXPECT_NEAR(topBox.yMax, kCanvasHeight, kSlack) << topBox;
    EXPECT_NEAR(topBox.xMin, 0, kSlack) << topBox;
    EXPECT_NEAR(topBox.xMax, kCanvasWidth, kSlack) << topBox;
    EXPECT_NEAR(botBox.yMin, 0, kSlack) << botBox;
    EXPECT_NEAR(botBox.Width(), kCanvasWidth, kSlack) << botBox;

    // The top panel's pieces lie inside it and clear of each other.
    const std::vector<std::pair<const char*, const SceneObject*>> pieces = {
        {"money", &top.MoneyText._moneyNumb.Require().Owner()},
        {"money icon", &top.MoneyText._moneyIcon._icon.Require().Owner()},
        {"gold", &top.GoldText._goldNumb.Require().Owner()},
        {"gold icon", &top.GoldText._goldIcon._icon.Require().Owner()},
        {"gold plus", &top.GoldText._plusButton.Require().Owner()},
        {"income", &top.IncomeText._incomeNumb.Require().Owner()},
        {"income icon", &top.IncomeText._incomeIcon._icon.Require().Owner()},
        {"income secs", &top.IncomeText._secsText.Require().Owner()},
        {"settings", &top._settingsButton.Require().Owner()},
        {"hold bar", &Find("Ui/MainPanels/TopPanel/TapHoldBar")},
    };
    // Each piece is held against the panel and then against the pieces after it, so ten pieces
    // give 45 pairs. The loop goes on after a failure and lists every collision with both names
    // and boxes.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Box box = BoxOf(*pieces[i].second);
        EXPECT_TRUE(box.Inside(topBox)) << pieces[i].first << " " << box << " outside the top panel " << topBox;
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(box.Overlaps(BoxOf(*pieces[j].second)))
                << pieces[i].first << " " << box << " overlaps " << pieces[j].first << " " << BoxOf(*pieces[j].second);
    }
    // The money the player earns is readable on the panel.
    const auto& money = *top.MoneyText._moneyNumb.Require().Owner().GetComponent<platform::scene::Label>();
    // An empty text would have a width of zero and pass the fit check two lines down, so it is
    // ruled out first.
    EXPECT_FALSE(money.Text().empty());
    EXPECT_GE(money.FontSize(), 48);
    EXPECT_LE(money.PreferredWidth(), BoxOf(money).Width());

    // The hold area lies between the panels, clear of the icon columns, and a finger there
    // touches no UI: it holds to earn.
    const SceneObject& hold = Find("Ui/MainPanels/HoldArea");
    const Box holdBox = BoxOf(hold);
    // The hold area may touch a panel but not reach under it, and it must still take at least half
    // of the canvas in each direction, 540 by 960 units.
    EXPECT_GE(holdBox.yMin, botBox.yMax - kSlack) << holdBox;
    EXPECT_LE(holdBox.yMax, topBox.yMin + kSlack) << holdBox;
    EXPECT_GE(holdBox.Width(), kCanvasWidth / 2) << holdBox;
    EXPECT_GE(holdBox.Height(), kCanvasHeight / 2) << holdBox;
    for (const ui::UiIconsPanel* column :
         {&Panels().OffersLeftPanel.Require(), &Panels().OffersRightPanel.Require(), &Panels().SuppliesPanel.Require()}) {
        EXPECT_FALSE(holdBox.Overlaps(BoxOf(*column))) << column->Owner().Name() << " " << BoxOf(*column);
        EXPECT_TRUE(BoxOf(*column).Inside(Canvas())) << column->Owner().Name() << " " << BoxOf(*column);
    }
    // Null means that no UI object takes the touch, so it is free to act as a hold. The settings
    // button in the next check shows that the same ray does find a target where there is one.
    EXPECT_EQ(HitAt(hold), nullptr);
    EXPECT_TRUE(IsSelfOrBelow(HitAt(top._settingsButton.Require().Owner()), top._settingsButton.Require().Owner()));

    // Drawn where the rectangles say: the panels in their colour, the money's glyphs on the
    // top panel, the world (no panel) in the hold area.
    Shoot("main");
    // The sample lies 6 units above the panel's lower edge, far enough in to be on the panel. The
    // bottom panel is sampled at its middle height.
    EXPECT_TRUE(IsColorOf(PixelAt(kCanvasWidth / 2, topBox.yMin + 6), "ui_panel_top"));
    EXPECT_TRUE(IsColorOf(PixelAt(kCanvasWidth / 2, botBox.yMin + botBox.Height() / 2), "ui_panel_bot"));
    EXPECT_GT(LightPixelsIn(BoxOf(money)), 0) << "no glyphs of " << money.Text();
    const Box moneyBox = BoxOf(money);
    // This is the counter-check for the one above: a strip from 4 to 60 units to the right of the
    // money must hold no light pixel. Without it a light panel background would pass for glyphs.
    EXPECT_EQ(LightPixelsIn({moneyBox.xMax + 4, moneyBox.yMin, moneyBox.xMax + 60, moneyBox.yMax}), 0);
    EXPECT_FALSE(IsColorOf(PixelAt(holdBox.xMin + holdBox.Width() / 2, holdBox.yMin + holdBox.Height() / 2), "ui_panel_top"));

    auto& tapHold = Context().Services().Get<features::TapHoldService>();
    // The reading is taken before the touch because only the growth matters; the service may
    // already hold some seconds.
    const float before = tapHold.CurrSecs;
    Press(hold, 90);
    EXPECT_GT(tapHold.CurrSecs, before) << "a hold in the hold area used no battery";
}

// The hold hint over the main screen of a new game, and the bulk switch lit on a stuffs screen
// with everything else darkened and blocked.
TEST_F(GameSceneLayoutTest, TheHoldHintAndTheBulkSwitchHighlightAreDrawn) {
    // This test goes through two tutorial steps in one game. It checks the hint while no screen is
    // open, then opens a stuffs screen, takes colours before the highlight, triggers it and
    // compares the same points afterwards.
    Start();
    const features::UiHoldHint& hint = launch->ui->HoldHint();
    ASSERT_TRUE(hint.IsActive()) << "a new game shows the hold hint once the screens may open";
    const Box hintBox = BoxOf(hint);
    const Box holdBox = BoxOf(Find("Ui/MainPanels/HoldArea"));
    EXPECT_TRUE(hintBox.Inside(holdBox)) << hintBox << " outside the hold area " << holdBox;
    const auto& text = *Find("Ui/HoldHint/Text").GetComponent<platform::scene::Label>();
    EXPECT_EQ(text.Text(), "Hold to stream faster!");
    EXPECT_LE(text.PreferredWidth(), BoxOf(text).Width() + kSlack);
    // Nothing may be hit at the hint's centre, although it lies over the hold area: a hint that
    // took the touch would block the very gesture it explains.
    EXPECT_EQ(HitAt(hint.Owner()), nullptr) << "a finger on the hint holds";
    Shoot("tutorial_hold_hint");
    // The sample is near the bubble's lower right corner, away from its centre where the text is.
    EXPECT_TRUE(IsColorOf(PixelAt(hintBox.xMax - 20, hintBox.yMin + 10), "ui_hint_bubble"));

    ASSERT_TRUE(ShowScreen(ui::kStuffsScreens[0]));
    // The rows are measured after 30 frames, because the boxes are used again below and have to be
    // the ones the screen comes to rest at.
    launch->host.StepFrames(30);
    const SceneObject& switchObject = Find("Ui/StuffsPropertyScreen/Head/WithBulkSwitch/Switch");
    const Box switchBox = BoxOf(switchObject);
    const Box rowBox = BoxOf(Find("Ui/StuffsPropertyScreen/Viewport/Content/Row_House"));
    // This draws without writing a file. It is the reference picture, and it must be taken before
    // the events below, since afterwards the unlit look can no longer be read.
    picture->Draw(launch->scene);
    const platform::render::Rgba rowBefore = PixelAt(rowBox.xMin + 8, rowBox.yMin + rowBox.Height() / 2);
    // The point lies 6 units in from the switch's left edge. The same two points are read again
    // after the highlight, so the comparison depends on neither the caption nor the row's content.
    const platform::render::Rgba switchBefore = PixelAt(switchBox.xMin + 6, switchBox.yMin + switchBox.Height() / 2);
    auto& purchased = Context().PlixSignals().Get<features::StuffPurchasedEvent>();
    // The number of events comes from the tutorial's configuration, so the test keeps reaching the
    // trigger when that value changes. The events are added within one frame and counted in the
    // steps that follow.
    for (int i = 0; i < Context().Configs().Tutorial->StuffsBulkSwitchTriggerLvlsCount; ++i) purchased.Add();
    launch->host.StepFrames(2);
    const features::UiTutorialOverlay& overlay = launch->ui->TutorialOverlay();
    ASSERT_TRUE(overlay.Owner().ActiveSelf());
    Shoot("tutorial_bulk_switch");
    // The channels are promoted to int before they are added, so the sum runs from 0 to 765
    // without wrapping.
    const auto brightness = [](platform::render::Rgba p) { return p.r + p.g + p.b; };
    const platform::render::Rgba rowAfter = PixelAt(rowBox.xMin + 8, rowBox.yMin + rowBox.Height() / 2);
    // The row has to lose more than half of its brightness: a sum of 600 before must fall below
    // 300. A slight tint therefore does not count as darkened.
    EXPECT_LT(brightness(rowAfter) * 2, brightness(rowBefore)) << "the rows are darkened";
    // The switch keeps its look under the glow's light tint.
    const platform::render::Rgba lit = PixelAt(switchBox.xMin + 6, switchBox.yMin + switchBox.Height() / 2);
    EXPECT_GE(brightness(lit), brightness(switchBefore)) << "the switch is darkened";
    // What is lit must also be what can be pressed. The switch still takes the touch, while a
    // touch on a row's buy button lands on the locker lying over the screen.
    EXPECT_TRUE(IsSelfOrBelow(HitAt(switchObject), switchObject));
    EXPECT_TRUE(IsSelfOrBelow(HitAt(Find("Ui/StuffsPropertyScreen/Viewport/Content/Row_House/BuyButton")), Find("Ui/ScreenLocker")));
    // The glow frame stands out around the switch.
    const Box glow = BoxOf(overlay._darkerCustom->_glowRT.Require().Owner());
    // The glow is sized from the object it surrounds, 24 units larger in each direction. A fixed
    // frame would match only by chance.
    EXPECT_NEAR(glow.Width(), switchBox.Width() + 24, kSlack);
    EXPECT_NEAR(glow.Height(), switchBox.Height() + 24, kSlack);
}

// Each screen the game has, as its command shows it, in each of its button layouts.
struct ScreenCase {
    // This is used as the trace name and, with its spaces and commas changed, as the picture's
    // file name, so two cases must not share it.
    const char* name;
    shell::ScreenType type;
    // The screen's root object. The test appends "/Window" and the close button's path to it, so
    // each screen listed needs a child named Window.
    const char* root;
    int layout;              // the offline income screen's layout (from its data), else -1
    const char* closeButton;  // the button that hides the screen, relative to the root
};

TEST_F(GameSceneLayoutTest, EveryScreenIsInsideTheCanvasWithItsButtonsApartReachableAndClosingIt) {
    using features::UiOfflineIncomeScreen;
    Start();
    // The offline income screen appears four times, once for each button layout, and its second
    // layout is closed by Collect where the others have Close. The remaining screens are shown as
    // they come up, without being filled.
    const ScreenCase cases[] = {
        {"offline income, base", shell::ScreenType::Of<UiOfflineIncomeScreen>(), "Ui/OfflineIncomeScreen", 0,
         "Window/Close"},
        {"offline income, gold", shell::ScreenType::Of<UiOfflineIncomeScreen>(), "Ui/OfflineIncomeScreen", 1,
         "Window/Collect"},
        {"offline income, no ads", shell::ScreenType::Of<UiOfflineIncomeScreen>(), "Ui/OfflineIncomeScreen", 2,
         "Window/Close"},
        {"offline income, dynamic", shell::ScreenType::Of<UiOfflineIncomeScreen>(), "Ui/OfflineIncomeScreen", 3,
         "Window/Close"},
        {"boost gift", shell::ScreenType::Of<features::UiOfflineBoostScreen>(), "Ui/OfflineBoostScreen", -1,
         "Window/Take"},
        {"fireboost offer", shell::ScreenType::Of<features::UiAdFireboostScreen>(), "Ui/FireboostScreen", -1,
         "Window/Close"},
        {"golden bubble", shell::ScreenType::Of<features::UiMoneyBubbleGoldScreen>(), "Ui/MoneyBubbleGoldScreen", -1,
         "Window/Close"},
        {"stage reward", shell::ScreenType::Of<features::UiSubsStageRewardScreen>(), "Ui/SubsStageRewardScreen", -1,
         "Window/Close"},
        {"game restart", shell::ScreenType::Of<features::UiGameRestartScreen>(), "Ui/GameRestartScreen", -1,
         "Window/Close"},
        {"money offer", shell::ScreenType::Of<features::UiAdMoneyScreen>(), "Ui/AdMoneyScreen", -1, "Window/Close"},
        {"gold offer", shell::ScreenType::Of<features::UiAdGoldScreen>(), "Ui/AdGoldScreen", -1, "Window/Close"},
        {"supply offer", shell::ScreenType::Of<features::UiAdSupplyScreen>(), "Ui/AdSupplyScreen", -1, "Window/Close"},
        {"no ads full", shell::ScreenType::Of<features::UiNoAdsFullScreen>(), "Ui/NoAdsFullScreen", -1, "Window/Close"},
        {"passive boost offer", shell::ScreenType::Of<features::UiAdPassiveBoostScreen>(), "Ui/AdPassiveBoostScreen", -1,
         "Window/Close"},
        {"tap boost offer", shell::ScreenType::Of<features::UiAdTapBoostScreen>(), "Ui/AdTapBoostScreen", -1, "Window/Close"},
        {"race", shell::ScreenType::Of<features::UiRaceScreen>(), "Ui/RaceScreen", -1, "Window/Close"},
        {"last chance", shell::ScreenType::Of<features::UiDonateOfferLastChanceScreen>(), "Ui/DonateOfferLastChanceScreen",
         -1, "Window/Close"},
        {"special offer empty", shell::ScreenType::Of<features::UiDonateOfferSpecialScreen>(), "Ui/DonateOfferSpecialScreen", -1,
         "Window/Close"},
        {"money offer empty", shell::ScreenType::Of<features::UiDonateOfferMoneyScreen>(), "Ui/DonateOfferMoneyScreen", -1,
         "Window/Close"},
        {"no interstitials offer", shell::ScreenType::Of<features::UiAdNoAdsInterScreen>(), "Ui/AdNoAdsInterScreen", -1,
         "Window/Close"},
        {"streamer competition", shell::ScreenType::Of<features::UiStreamerCompetitionScreen>(),
         "Ui/StreamerCompetitionScreen", -1, "Window/Close"},
        {"no interstitials product", shell::ScreenType::Of<features::UiNoAdsInterScreen>(), "Ui/NoAdsInterScreen", -1,
         "Window/Close"},
        {"gift", shell::ScreenType::Of<features::UiGiftScreen>(), "Ui/GiftScreen", -1, "Window/Close"},
        // The later button is locked on show: the confirm answers it.
        {"promo", shell::ScreenType::Of<features::UiPromoScreen>(), "Ui/PromoScreen", -1, "Window/Confirm"},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This is fatal because the rest of the loop would measure a screen that is not open, and
        // the later cases depend on each screen having gone before the next is asked for.
        ASSERT_TRUE(ShowScreen(c.type));
        if (c.layout >= 0) {
            // Three hours away, as the offline income system fills the screen for each layout.
            auto& income = launch->ui->Get<UiOfflineIncomeScreen>();
            // The three comparisons turn the layout number into flags, of which at most one is
            // true. Layout 2 gives false, true, false in that order, and layout 0 sets none of
            // them. The time away is given in seconds, 10800.
            income.SetData(123456.7f, 3 * 3600, 3, 5, c.layout == 1, 40, false, c.layout == 2, c.layout == 3);
            income.SetReward(4);
            // The screen picks its layout from the data. If it chose another one, the buttons
            // checked below would be the wrong ones, so the test stops here.
            ASSERT_EQ(income._buttonsStateGroup.Require().State(), c.layout);
        }
        launch->host.StepFrames(2);
        const SceneObject& root = Find(c.root);
        const Box window = BoxOf(Find(std::string(c.root) + "/Window"));
        std::string shot = c.name;
        // Spaces are replaced first and commas removed after, so "offline income, no ads" becomes
        // "offline_income_no_ads". Removing the comma leaves the underscore from the space that
        // followed it.
        std::replace(shot.begin(), shot.end(), ' ', '_');
        shot.erase(std::remove(shot.begin(), shot.end(), ','), shot.end());
        Shoot(shot);
        // The corner of the window is sampled 8 units in, where no content is expected, so the
        // colour found is the window's own background.
        EXPECT_TRUE(IsColorOf(PixelAt(window.xMin + 8, window.yMin + 8), "ui_popup")) << "the window is not drawn";
        EXPECT_TRUE(window.Inside(Canvas())) << window;
        // Graphics are held to the canvas here and not to the window, since a screen can have
        // parts outside its window, such as a backdrop.
        for (const platform::scene::Graphic* g : root.GetComponentsInChildren<platform::scene::Graphic>(false))
            if (!IsMasked(g->Owner())) {  // what a mask clips is drawn within it
                EXPECT_TRUE(BoxOf(*g).Inside(Canvas())) << g->Owner().Name() << " " << BoxOf(*g);
            }

        const std::vector<ui::UiButton*> buttons = VisibleButtons(root);
        ExpectButtonsApartAndReachable(buttons, window);
        // The buttons that take the offer sit in the lower half, where a thumb reaches.
        for (const ui::UiButton* b : buttons) {
            // Only Close is excused by its name. Every other button must have its top edge below
            // 960 units, the middle of the canvas.
            if (b->Owner().Name() == "Close") continue;
            EXPECT_LT(BoxOf(*b).yMax, kCanvasHeight / 2) << b->Owner().Name();
        }

        Press(Find(std::string(c.root) + "/" + c.closeButton));
        // The condition is that this screen is gone, not that none is shown, so a screen that
        // opens in its place does not fail the case.
        ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen() != c.type; }, 30)) << "still shown";
    }
}

// The subscriber bar on the top panel, full and pulsing; the piggy popup under the panel with
// its count; the restart message over the closed curtains with the Next button.
TEST_F(GameSceneLayoutTest, TheSubscriberBarThePiggyPopupAndTheRestartMessageAreDrawn) {
    Start();
    const ui::UiTopPanel& top = Panels().TopPanel.Require();
    // The panel holds these two widgets through general slots, and As gives them their concrete
    // type. The test needs it to call Show on the popup and to pass the widgets on to BoxOf.
    auto& bar = top.SubsBar.As<features::UiSubsBar>();
    auto& piggy = top.PiggyNotif.As<features::UiPiggyNotif>();
    const Box topBox = BoxOf(top);
    EXPECT_TRUE(BoxOf(bar).Inside(topBox)) << BoxOf(bar);
    // The bar is compared with the things around it on the same panel, as the pieces in the main
    // screen test are. It is not in that list, so its neighbours are checked here.
    for (const SceneObject* other : {&top.IncomeText._secsText.Require().Owner(), &top.AreaButton.Widget.Require().Owner(),
                                     &top.MoneyText._moneyNumb.Require().Owner(), &Find("Ui/MainPanels/TopPanel/TapHoldBar")})
        EXPECT_FALSE(BoxOf(bar).Overlaps(BoxOf(*other))) << other->Name() << " " << BoxOf(*other);
    auto& subs = Context().Services().Get<features::SubsService>();
    // Change takes a difference, so the distance to the stage's end is added: with an end of 100
    // and 30 subscribers it would be 70. This fills the bar exactly, whatever the new game starts
    // with.
    subs.Change(subs.StageEnd() - subs.Subs(), true, Context().PlixSignals().Get<features::SubsChangedEvent>());
    piggy.Show(1250, true);
    // The bar's fill and the popup both move for a while. The picture is taken after 40 frames,
    // when the bar has filled and the popup is still out.
    launch->host.StepFrames(40);
    EXPECT_TRUE(BoxOf(piggy).Inside(Canvas())) << BoxOf(piggy);
    EXPECT_FALSE(BoxOf(piggy).Overlaps(topBox)) << BoxOf(piggy);
    Shoot("subs_bar_and_piggy");
    // The sample is 20 units from the bar's right end, a point the fill covers only when the bar
    // is almost full.
    EXPECT_TRUE(IsColorOf(PixelAt(BoxOf(bar).xMax - 20, BoxOf(bar).yMin + 12), "ui_subs_bar_fill")) << "the full fill is not drawn";

    auto& narrative = launch->ui->Get<features::UiNarrativeScreen>();
    // The restart is only begun, never finished: the sequence waits for Next once its message is
    // out, which keeps the closed curtains in place for the picture.
    Context().PlixSignals().Get<features::GameRestartCmd>().Add();
    ASSERT_TRUE(launch->host.StepUntil([&] { return narrative.IsMessageShown(); }, 120));
    launch->host.StepFrames(2);
    Shoot("restart_message");
    // Both sides are sampled 40 units from the edge and a quarter of the way up, clear of the
    // message, so one curtain that failed to close is found and named.
    EXPECT_TRUE(IsColorOf(PixelAt(40, kCanvasHeight / 4), "ui_curtain")) << "the left curtain is not closed";
    EXPECT_TRUE(IsColorOf(PixelAt(kCanvasWidth - 40, kCanvasHeight / 4), "ui_curtain")) << "the right curtain is not closed";
    const SceneObject& next = narrative._nextButton.Require().Owner();
    // Next lies over the curtains and must win the touch from them; the light pixels in the next
    // check show that it is also drawn over them.
    EXPECT_TRUE(IsSelfOrBelow(HitAt(next), next)) << "Next is covered";
    EXPECT_GT(LightPixelsIn(BoxOf(next)), 0);
}

// A regular bubble wandering, its popup after a tap, and the golden bubble screen of a coffee:
// each drawn and written, the bubble inside the area between the panels.
// The three timed ad offers' icons stacked on the right column with the fireboost gift's, and
// the ticket notifier under the top panel while it counts a spent ticket.
TEST_F(GameSceneLayoutTest, TheTimedOfferIconsAndTheTicketNotifierAreDrawn) {
    Start();
    plix::PlixSignalsContext& signals = Context().PlixSignals();
    // All four offers are created in the same frame, so their icons have to find room in one
    // column together.
    for (const shell::EOfferId id : {shell::EOfferId::AdMoney, shell::EOfferId::AdGold, shell::EOfferId::AdSupply,
                                     shell::EOfferId::AdFireboost}) {
        // Add returns a reference to the new command in its pool. It is filled in right away,
        // before any frame runs and reads it.
        auto& cmd = signals.Get<features::ShortOfferCreateCmd>().Add();
        cmd.Id = id;
        cmd.Duration = 300;
    }
    // The tickets are written straight into the model and the event is added after, so the
    // notifier has a count above zero to show when it handles the event.
    Context().Models().Game->AdSkipTicket = 3;
    signals.Get<features::AdSkipTicketUsedEvent>().Add().Id = shell::EAdId::AdMoney;
    launch->host.StepFrames(40);
    Shoot("ad_offer_icons_and_ticket_notifier");
    ui::UiIconsPanel& column = Panels().OffersRightPanel.Require();
    std::vector<Box> icons;
    // Each icon is compared with those already measured and then joins them. Every pair is covered
    // that way and the list never has to be walked twice.
    for (const shell::EIconId id : {shell::EIconId::AdMoney, shell::EIconId::AdGold, shell::EIconId::AdSupply, shell::EIconId::Fireboost}) {
        ASSERT_TRUE(column.IsShown(id)) << plix::EnumToString(id);
        const Box box = BoxOf(column.Get(id).Owner());
        EXPECT_TRUE(box.Inside(Canvas())) << plix::EnumToString(id) << " " << box;
        for (const Box& other : icons) EXPECT_FALSE(box.Overlaps(other)) << plix::EnumToString(id);
        icons.push_back(box);
    }
    const auto& notif = Panels().TopPanel.Require().AdSkipTicketNotif.As<features::UiAdSkipTicketNotif>();
    // ActiveInHierarchy is asked and not ActiveSelf, because a notifier that is switched on below
    // a hidden parent would not be seen.
    ASSERT_TRUE(notif.Owner().ActiveInHierarchy());
    const Box box = BoxOf(notif.Owner());
    EXPECT_TRUE(box.Inside(Canvas())) << box;
    EXPECT_GT(LightPixelsIn(BoxOf(notif._numb.Require().Owner())), 0) << "the count is not drawn";
}

// The gift screen in its two layouts (the video multiplier offered, or collect), the promo
// screen with its later button locked, and the gift and promo icons on the right column.
TEST_F(GameSceneLayoutTest, TheGiftInBothLayoutsThePromoAndTheirIconsAreDrawn) {
    Start();
    auto& gift = launch->ui->Get<features::UiGiftScreen>();
    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<features::UiGiftScreen>()));
    const Box window = BoxOf(Find("Ui/GiftScreen/Window"));
    // The screen stays open while its buttons are switched twice. The video layout comes first and
    // the collect layout stays on at the end.
    for (const bool multiplier : {true, false}) {
        gift.SetScreenButtons(multiplier, false);
        launch->host.StepFrames(2);
        Shoot(multiplier ? "gift_watch" : "gift_collect");
        // In one layout the thing shown is a whole group, in the other a single button. The group
        // itself is not held to the window; its ad button is, in the check two lines further on.
        const SceneObject& shown = multiplier ? gift._watchGroup.Require() : gift._collectButton.Require().Owner();
        EXPECT_TRUE(shown.ActiveInHierarchy());
        EXPECT_TRUE(BoxOf(multiplier ? gift._adButton.Require().Owner() : shown).Inside(window));
        EXPECT_GT(LightPixelsIn(BoxOf(gift._moneyText.Require().Owner())), 0) << "the money is not drawn";
    }
    EXPECT_EQ(gift._adButtonTextLocalize.Require().LastText(), "x2");
    Press(Find("Ui/GiftScreen/Window/Close"));
    // Here no screen at all may be left, because the promo screen is asked for next and starts
    // from an empty stage.
    ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen().IsNull(); }, 30));

    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<features::UiPromoScreen>()));
    launch->host.StepFrames(2);
    Shoot("promo");
    auto& promo = launch->ui->Get<features::UiPromoScreen>();
    // The later button still counts down at this point, which is why the screen is left through
    // Confirm below and not through Later.
    EXPECT_TRUE(promo._laterButton.Require().IsCountingDown());
    EXPECT_TRUE(BoxOf(Find("Ui/PromoScreen/Window/Picture")).Inside(BoxOf(Find("Ui/PromoScreen/Window"))));
    Press(Find("Ui/PromoScreen/Window/Confirm"));
    ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen().IsNull(); }, 30));

    ui::UiIconsPanel& column = Panels().OffersRightPanel.Require();
    // The icons are put on the column directly, without an offer running, so this part tests only
    // where they go and that they stay apart.
    column.Show(shell::EIconId::Gift, false);
    column.Show(shell::EIconId::Promo, false);
    launch->host.StepFrames(40);
    Shoot("gift_and_promo_icons");
    const Box giftIcon = BoxOf(column.Get(shell::EIconId::Gift).Owner());
    const Box promoIcon = BoxOf(column.Get(shell::EIconId::Promo).Owner());
    EXPECT_TRUE(giftIcon.Inside(Canvas())) << giftIcon;
    EXPECT_TRUE(promoIcon.Inside(Canvas())) << promoIcon;
    EXPECT_FALSE(giftIcon.Overlaps(promoIcon));
}

// The cumulative no-interstitials offer filled as its system fills it, two videos counted,
// and then locked with a running period; its icon on the right column.
TEST_F(GameSceneLayoutTest, TheCumulativeOfferScreenAndItsIconAreDrawn) {
    Start();
    auto& screen = launch->ui->Get<features::UiAdNoAdsInterScreen>();
    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<features::UiAdNoAdsInterScreen>()));
    // The duration is in seconds and the text shows minutes: 1800 becomes the "30 min" expected
    // below.
    screen.SetDuration(1800);
    screen.SetMinimumPrice(0.99, "$");
    // Two videos are counted and no seconds are running. With three videos asked for, the bar
    // stands at two thirds.
    screen.SetData(2, 0);
    screen.SetTimer(0);
    ui::UiIconsPanel& column = Panels().OffersRightPanel.Require();
    column.Show(shell::EIconId::AdNoAdsCumulative, false);
    launch->host.StepFrames(40);
    Shoot("no_interstitials_offer_counting");
    EXPECT_EQ(screen._mainDescriptionLocalize.Require().LastText(), "Watch 3 videos and play 30 min without interstitials");
    EXPECT_EQ(screen._secondDescriptionLocalize.Require().LastText(), "Or remove all ads from $0.99");
    EXPECT_TRUE(screen._adButton.Require().Owner().ActiveSelf());
    const Box bar = BoxOf(screen._progressBarMask.Require().Owner());
    // Two samples fix the fill from both sides: 10 units from the left end it must be drawn, 10
    // units from the right end it must not. A bar that was empty or full would fail one of them.
    EXPECT_TRUE(IsColorOf(PixelAt(bar.xMin + 10, (bar.yMin + bar.yMax) / 2), "ui_noads_cumulative_fill"));
    EXPECT_FALSE(IsColorOf(PixelAt(bar.xMax - 10, (bar.yMin + bar.yMax) / 2), "ui_noads_cumulative_fill")) << "a third is left";
    // The other state: no videos counted and 1500 seconds running. Data and timer are set together
    // because the screen takes them through separate calls.
    screen.SetData(0, 1500);
    screen.SetTimer(1500);
    launch->host.StepFrames(40);
    Shoot("no_interstitials_offer_running");
    EXPECT_FALSE(screen._adButton.Require().Owner().ActiveSelf()) << "locked while a period runs";
    EXPECT_GT(LightPixelsIn(BoxOf(screen._timer.Require().Owner())), 0) << "the timer is not drawn";
    const Box icon = BoxOf(column.Get(shell::EIconId::AdNoAdsCumulative).Owner());
    EXPECT_TRUE(icon.Inside(Canvas())) << icon;
}

// The no-ads screen in its discount and its full-price state: the period's timer, the badge
// and the one buy button of the state; the no-interstitials screen with its icon.
TEST_F(GameSceneLayoutTest, TheNoAdsScreensShowTheButtonOfTheirPriceAndTheIconIsOnTheRightColumn) {
    Start();
    auto& screen = launch->ui->Get<features::UiNoAdsFullScreen>();
    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<features::UiNoAdsFullScreen>()));
    screen.SetDiscountSate();
    // The timer is set apart from the state and is set again after the switch to full price, since
    // both states show one.
    screen.SetTimer(3540);
    launch->host.StepFrames(40);
    Shoot("no_ads_full_discount");
    const Box window = BoxOf(Find("Ui/NoAdsFullScreen/Window"));
    // Both buttons exist all the time and the state decides which is active, so each check of the
    // active one is paired with a check that the other is off.
    EXPECT_TRUE(screen._donateButtonDiscount.Require().Owner().ActiveSelf());
    EXPECT_FALSE(screen._donateButtonFull.Require().Owner().ActiveSelf());
    EXPECT_EQ(screen._discountLocalize.Require().LastText(), "-50%");
    EXPECT_GT(LightPixelsIn(BoxOf(screen._timer.Require().Owner())), 0) << "the timer is not drawn";
    // Prices depend on the product data, so the test asks only that both texts are filled, the
    // price to pay and the one without the discount.
    EXPECT_NE(screen._donateButtonDiscount.Require()._priceText.Require().Text(), "");
    EXPECT_NE(screen._donateButtonDiscount.Require()._priceWithoutDiscountText.Require().Text(), "");
    // The buttons are collected anew for each state. A list kept from the discount state would
    // hold the button that is now hidden.
    ExpectButtonsApartAndReachable(VisibleButtons(Find("Ui/NoAdsFullScreen")), window);
    screen.SetFullSate();
    screen.SetTimer(540);
    launch->host.StepFrames(40);
    Shoot("no_ads_full_full_price");
    EXPECT_FALSE(screen._donateButtonDiscount.Require().Owner().ActiveSelf());
    EXPECT_TRUE(screen._donateButtonFull.Require().Owner().ActiveSelf());
    // The badge may be hidden through its parent, so the whole chain is asked and not just the
    // badge's own flag.
    EXPECT_FALSE(screen._discountLocalize.Require().Owner().ActiveInHierarchy()) << "no badge at full price";
    ExpectButtonsApartAndReachable(VisibleButtons(Find("Ui/NoAdsFullScreen")), window);

    auto& inter = launch->ui->Get<features::UiNoAdsInterScreen>();
    // The second screen is asked for while the first is still open. ShowScreen waits until it is
    // the one reported, so nothing has to be closed in between.
    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<features::UiNoAdsInterScreen>()));
    ui::UiIconsPanel& column = Panels().OffersRightPanel.Require();
    column.Show(shell::EIconId::DonateNoAdsInter, false);
    launch->host.StepFrames(40);
    Shoot("no_interstitials_product");
    EXPECT_EQ(inter._discountLocalize.Require().LastText(), "-50%");
    // The button carries the product it sells. A wrong id would look right in the picture and sell
    // something else, so it is checked by value.
    EXPECT_EQ(inter._donateButton.Require().Id(), shell::EDonateId::NoAdsInterNew);
    const Box icon = BoxOf(column.Get(shell::EIconId::DonateNoAdsInter).Owner());
    EXPECT_TRUE(icon.Inside(Canvas())) << icon;
}

// The multi-reward offer filled as its system fills it: one reward taken, one waiting to be
// taken, the next counting its ad cooldown, two locked; then every reward unlocked with the
// paid refresh short of gold. Its button with a badge on the bottom panel, apart from the shop.
TEST_F(GameSceneLayoutTest, TheMultiRewardOfferScreenAndItsButtonAreDrawn) {
    using features::UiAdMultiRvScreen;
    using S = shell::EAdMultiRvRewardState;
    Start();
    auto& screen = launch->ui->Get<UiAdMultiRvScreen>();
    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<UiAdMultiRvScreen>()));
    // The arrays below have five entries and are indexed by view, so any other number of views
    // ends the test here.
    ASSERT_EQ(screen.ViewsCount(), 5);
    // The offer has not started: its system redraws only the refresh countdown, from the save.
    Context().Models().Game->AdMultiRv->RefreshCooldown = 14390;
    launch->host.StepFrames(40);
    const std::array<features::RewardsService::DisplayData, 5> displays = {{{shell::ERewardDisplayId::Money, 12500},
                                                                           {shell::ERewardDisplayId::Gold, 10},
                                                                           {shell::ERewardDisplayId::Subs, 100},
                                                                           {shell::ERewardDisplayId::Fireboost, 60},
                                                                           {shell::ERewardDisplayId::Gold, 25}}};
    const std::array states = {S::Taken, S::ReadyToTake, S::WaitAd, S::Locked, S::Locked};
    // The calls follow the order of a fill: the overall state, the unlocked count, each reward,
    // then the cooldowns. The cooldown for view 2 comes after that view's reward, because it takes
    // the place of the amount the reward has written.
    screen.SetState(true);
    screen.SetUnlockedCount(2);
    for (int i = 0; i < 5; ++i) screen.SetReward(i, displays[static_cast<std::size_t>(i)], states[static_cast<std::size_t>(i)]);
    screen.SetAdCooldown(2, 299);
    screen.SetRefreshCooldown(14390);
    auto& button = Panels().BotPanel->AdMultiRvButton().As<features::UiAdMultiRvButton>();
    button.SetVisible(true);
    button.SetIndicatorValue(1);
    // A single frame is stepped, so the picture shows the values set here before much of the
    // countdown has passed.
    launch->host.StepFrames(1);
    Shoot("multi_rv_offer");
    const Box window = BoxOf(Find("Ui/AdMultiRvScreen/Window"));
    EXPECT_TRUE(window.Inside(Canvas())) << window;
    for (int i = 0; i < 5; ++i) {
        const Box view = BoxOf(*screen._rewardViews[static_cast<std::size_t>(i)].Get());
        EXPECT_TRUE(view.Inside(window)) << i << " " << view;
        // Each view is compared only with the one before it, which is enough for views laid out
        // one after another in the window.
        if (i > 0) {
            EXPECT_FALSE(view.Overlaps(BoxOf(*screen._rewardViews[static_cast<std::size_t>(i - 1)].Get()))) << i;
        }
        EXPECT_TRUE(BoxOf(*screen._checkboxStates[static_cast<std::size_t>(i)].Get()).Inside(window)) << i;
    }
    // 299 seconds are four minutes and 59 seconds, and the view shows them as hours, minutes and
    // seconds.
    EXPECT_EQ(screen._rewardViews[2]->_countText->Text(), "00:04:59") << "the cooldown in place of the amount";
    // 12500 is cut to whole thousands: 12K, neither 12.5K nor rounded up to 13K.
    EXPECT_EQ(screen._rewardViews[0]->_countText->Text(), "12K") << "no fraction digits";
    EXPECT_GT(LightPixelsIn(BoxOf(screen._refreshTimer.Require().Owner())), 0) << "the refresh timer is not drawn";
    // Two of five rewards are unlocked, and 2 / 5 is 0.4.
    EXPECT_FLOAT_EQ(screen._progressBarMask->FillAmount(), 0.4f);
    EXPECT_FALSE(screen._adButton->Owner().ActiveSelf()) << "locked during the cooldown";
    const Box multiRv = BoxOf(button.Owner());
    EXPECT_TRUE(multiRv.Inside(Canvas())) << multiRv;
    // The offer's button shares the bottom panel with the boosters shop's button. It was hidden
    // until SetVisible, so the two are compared while both are on.
    EXPECT_FALSE(multiRv.Overlaps(BoxOf(Panels().BotPanel->BoostersShopButton().Widget.Require()))) << multiRv;

    screen.SetUnlockedCount(5);
    // Three rewards are taken and the last two can be taken; none is locked, which is the
    // condition for offering a paid refresh.
    for (int i = 0; i < 5; ++i) screen.SetReward(i, displays[static_cast<std::size_t>(i)], i < 3 ? S::Taken : S::ReadyToTake);
    screen.SetResetState(30, false);
    screen.SetRefreshCooldown(14390);
    launch->host.StepFrames(1);
    Shoot("multi_rv_offer_refresh");
    EXPECT_TRUE(screen._refreshButton->Owner().ActiveSelf());
    // A find result of 0 means that the text begins with these words. What comes after the price
    // is left open and printed when the check fails.
    EXPECT_EQ(screen._refreshButtonTextLocalize->LastText().find("New rewards 30"), 0u) << screen._refreshButtonTextLocalize->LastText();
    EXPECT_FLOAT_EQ(screen._progressBarMask->FillAmount(), 1);
    ExpectButtonsApartAndReachable(VisibleButtons(Find("Ui/AdMultiRvScreen")), window);
}

// The progressive gold chain filled as its system fills it, two of four rewards taken, with
// its icon on the right column; then the take-free look of a no-ads-full owner.
TEST_F(GameSceneLayoutTest, TheProgressiveGoldScreenAndItsIconAreDrawn) {
    using features::UiAdProgressiveGoldScreen;
    Start();
    auto& screen = launch->ui->Get<UiAdProgressiveGoldScreen>();
    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<UiAdProgressiveGoldScreen>()));
    launch->host.StepFrames(40);
    // There are five cells but the chain below has four rewards. The test depends on this
    // difference to show that a spare cell is hidden.
    ASSERT_EQ(screen.CellsCount(), 5);
    screen.SetButtonState(false);
    screen.SetUnlockedCount(2);
    const std::array amounts = {999, 1500, 2400, 40000};
    for (int i = 0; i < 5; ++i) {
        // The last cell is switched off and not filled. The condition in the next line also keeps
        // the index inside the amounts, which have no fifth entry.
        screen.SetCellShown(i, i < 4);
        if (i < 4) screen.SetRewardData(i, amounts[static_cast<std::size_t>(i)], 2);
    }
    ui::UiIconsPanel& column = Panels().OffersRightPanel.Require();
    column.Show(shell::EIconId::AdProgressiveGold, false);
    launch->host.StepFrames(40);
    Shoot("progressive_gold_offer");
    // The bar divides by the five cells and not by the four rewards shown: 2 / 5 is 0.4, where 2 /
    // 4 would be 0.5.
    EXPECT_FLOAT_EQ(screen._progressBarMask->FillAmount(), 0.4f) << "two of five cells";
    // The two amounts lie on either side of the shortening: 999 is written out, while 1500 gets a
    // K. The exact digits before the K are not fixed by the test.
    EXPECT_EQ(screen._rewardViews[0]->_countText->Text(), "999");
    EXPECT_NE(screen._rewardViews[1]->_countText->Text().find('K'), std::string::npos) << screen._rewardViews[1]->_countText->Text();
    EXPECT_FALSE(screen._rewardViews[4]->Owner().ActiveSelf()) << "past the chain";
    const Box window = BoxOf(Find("Ui/AdProgressiveGoldScreen/Window"));
    EXPECT_TRUE(window.Inside(Canvas())) << window;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(BoxOf(*screen._rewardViews[static_cast<std::size_t>(i)].Get()).Inside(window)) << i;
    EXPECT_TRUE(screen._adButton->Owner().ActiveSelf());
    const Box icon = BoxOf(column.Get(shell::EIconId::AdProgressiveGold).Owner());
    EXPECT_TRUE(icon.Inside(Canvas())) << icon;
    // The buttons are checked in the state with the video button. The owner's state below is
    // checked only for which button is on.
    ExpectButtonsApartAndReachable(VisibleButtons(Find("Ui/AdProgressiveGoldScreen")), window);

    // The flag swaps the button: with true the video button goes and the one that simply takes the
    // reward appears in its place.
    screen.SetButtonState(true);
    launch->host.StepFrames(2);
    Shoot("progressive_gold_offer_owner");
    EXPECT_FALSE(screen._adButton->Owner().ActiveSelf());
    EXPECT_TRUE(screen._getButton->Owner().ActiveSelf());
}

// The two ad boost icons on the left offers column, the passive one running with its timer,
// the tap one off with its call to take it; apart and inside the canvas.
TEST_F(GameSceneLayoutTest, TheAdBoostIconsAreDrawnOnTheLeftColumn) {
    Start();
    auto& cmd = Context().PlixSignals().Get<features::AdBoostStartCmd>().Add();
    // The command serves both boosts and this flag picks one. False starts the passive boost, so
    // the tap boost stays off and the picture holds one icon of each kind.
    cmd.IsTapBoost = false;
    cmd.Duration = 1800;
    launch->host.StepFrames(40);
    Shoot("ad_boost_icons");
    ui::UiIconsPanel& column = Panels().OffersLeftPanel.Require();
    std::vector<Box> icons;
    // Both icons must be on the column although only one boost was started, since the idle one
    // stays there as an offer.
    for (const shell::EIconId id : {shell::EIconId::AdPassiveBoost, shell::EIconId::AdTapBoost}) {
        ASSERT_TRUE(column.IsShown(id)) << plix::EnumToString(id);
        const Box box = BoxOf(column.Get(id).Owner());
        EXPECT_TRUE(box.Inside(Canvas())) << plix::EnumToString(id) << " " << box;
        for (const Box& other : icons) EXPECT_FALSE(box.Overlaps(other)) << plix::EnumToString(id);
        icons.push_back(box);
    }
    const auto& passive = column.Get<features::UiAdBoostIcon>(shell::EIconId::AdPassiveBoost);
    EXPECT_GT(LightPixelsIn(BoxOf(passive._timer.Require().Owner())), 0) << "the timer is not drawn";
}

// Two offer icons on the left offers column under the ad boost icons, each with its countdown
// and discount badge; apart and inside the canvas.
TEST_F(GameSceneLayoutTest, TheOfferIconsAreDrawnOnTheLeftColumn) {
    Start();
    ui::UiIconsPanel& column = Panels().OffersLeftPanel.Require();
    const std::pair<shell::EIconId, float> shown[] = {{shell::EIconId::DonateSpecialC, 0.5f}, {shell::EIconId::DonateMoneyA, 0.4f}};
    // Three hours and 125 seconds are 10925 seconds, which the first icon has to show as 03:02:05.
    // The odd 125 makes sure that minutes and seconds are both carried over correctly.
    float secs = 3 * 3600 + 125;
    for (const auto& [id, discount] : shown) {
        // The icon is shown first and fetched after, then given its time and discount. The second
        // icon gets 754 seconds through the assignment at the end of the loop, so the two
        // countdowns differ.
        column.Show(id, false);
        auto& icon = column.Get<features::UiDonateOfferIcon>(id);
        icon.SetTime(secs);
        icon.SetDiscount(discount);
        secs = 754;
    }
    launch->host.StepFrames(40);
    Shoot("offer_icons");
    std::vector<Box> icons;
    // The ad boost icons are part of the list although the test did not ask for them: they are on
    // the column from the start, and the offer icons must not cover them.
    for (const shell::EIconId id : {shell::EIconId::AdPassiveBoost, shell::EIconId::AdTapBoost, shell::EIconId::DonateSpecialC,
                                    shell::EIconId::DonateMoneyA}) {
        ASSERT_TRUE(column.IsShown(id)) << plix::EnumToString(id);
        const Box box = BoxOf(column.Get(id).Owner());
        EXPECT_TRUE(box.Inside(Canvas())) << plix::EnumToString(id) << " " << box;
        for (const Box& other : icons) EXPECT_FALSE(box.Overlaps(other)) << plix::EnumToString(id);
        icons.push_back(box);
    }
    const auto& special = column.Get<features::UiDonateOfferIcon>(shell::EIconId::DonateSpecialC);
    EXPECT_EQ(special._timer.Require()._text.Require().Text(), "03:02:05");
    // The discount is given as a share, 0.5, and written as a percentage with a minus sign.
    EXPECT_EQ(special._discountLocalize.Require().LastText(), "-50%");
    EXPECT_GT(LightPixelsIn(BoxOf(special._timer.Require().Owner())), 0) << "the timer is not drawn";
}

// The special offer screen filled for an offer with a no-ads part, and the money offer screen,
// each as its offer's screen system fills it; their rows and prices inside the window.
TEST_F(GameSceneLayoutTest, TheSpecialAndMoneyOfferScreensAreDrawnFilled) {
    Start();
    auto& offers = Context().Services().Get<features::DonateOffersService>();
    // This finds the offer's configuration by its donation id and makes sure that the offer is
    // running, because the screen is filled from the running offer's description. An id that no
    // configuration has throws and ends the test.
    const auto create = [&](shell::EDonateId id) {
        for (const auto& config : Context().Configs().Donates->Offers())
            if (config->DonateId.Val() == id) {
                // An offer that start-up already created is used as it is, so no second one is
                // made for the same id.
                if (const auto active = offers.FindDesc(id)) return *active;
                return offers.CreateOffer(*config);
            }
        throw std::logic_error("no such offer");
    };
    struct Shot {
        shell::EDonateId id;
        shell::ScreenType type;
        const char* root;
        const char* name;
    };
    const Shot shots[] = {
        {shell::EDonateId::Special5b, shell::ScreenType::Of<features::UiDonateOfferSpecialScreen>(), "Ui/DonateOfferSpecialScreen",
         "special_offer"},
        {shell::EDonateId::Money1A, shell::ScreenType::Of<features::UiDonateOfferMoneyScreen>(), "Ui/DonateOfferMoneyScreen",
         "money_offer_donate"}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        const features::DonateOfferDesc desc = create(shot.id);
        // 18754 seconds, or 5:12:34, are left. The time is set before the screen opens, so an
        // offer close to its end cannot run out while it is being looked at.
        offers.SetSecsLeft(desc, 5 * 3600 + 754);
        // ShowScreen is not used here, because this command must also carry the offer's id. The
        // screen serves several offers and learns from that number which one to show.
        auto& cmd = Context().PlixSignals().Get<shell::ScreenShowCmd>().Add();
        cmd.ScreenType = shot.type;
        cmd.Data.Int = static_cast<int>(shot.id);
        ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen() == shot.type; }, 30));
        launch->host.StepFrames(70);
        Shoot(shot.name);
        const Box window = BoxOf(Find(std::string(shot.root) + "/Window"));
        // This is stricter than the test over all screens: every active graphic must lie inside
        // the window and not just on the canvas.
        for (const platform::scene::Graphic* g : Find(std::string(shot.root) + "/Window").GetComponentsInChildren<platform::scene::Graphic>(false))
            EXPECT_TRUE(BoxOf(*g).Inside(window)) << g->Owner().Name() << " " << BoxOf(*g);
        Press(Find(std::string(shot.root) + "/Window/Close"));
        ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen() != shot.type; }, 30));
    }
}

TEST_F(GameSceneLayoutTest, AWanderingBubbleItsPopupAndTheGoldenScreenAreDrawn) {
    Start();
    // The reference is to the configuration the running game reads, so the changes act at once.
    // Golden bubbles are turned off first, so that the first bubble to appear is a regular one.
    features::ConfigMoneyBubble& config = *Context().Configs().MoneyBubble;
    config.IsGoldenBubbleEnabled = false;
    auto& regular = Panels().MoneyBubbleRegular.As<features::UiMoneyBubbleRegular>();
    // The game's own timing brings the bubble, hence the long limit of 3600 frames. The 90 frames
    // after it let the bubble move in from where it appears.
    ASSERT_TRUE(launch->host.StepUntil([&] { return regular.Owner().ActiveInHierarchy(); }, 60 * 60));
    launch->host.StepFrames(90);
    Shoot("money_bubble_wandering");
    const Box bubble = BoxOf(regular.Owner());
    EXPECT_TRUE(IsColorOf(PixelAt((bubble.xMin + bubble.xMax) / 2, (bubble.yMin + bubble.yMax) / 2), "ui_bubble"));
    EXPECT_TRUE(bubble.Inside(Canvas())) << bubble;
    // The bubble's lower edge must be above the bottom panel's upper edge, without any slack.
    EXPECT_GT(bubble.yMin, BoxOf(Panels().BotPanel->Owner()).yMax) << "the bubble is under the bottom panel";

    // The click is raised on the button itself and not by a touch, so it does not depend on where
    // the bubble has wandered by now.
    regular._button.Require().OnClick().Invoke();
    launch->host.StepFrames(30);
    auto& popup = Panels().MoneyBubbleReward.As<features::UiMoneyBubbleReward>();
    ASSERT_TRUE(popup.Owner().ActiveInHierarchy());
    Shoot("money_bubble_popup");
    EXPECT_GT(LightPixelsIn(BoxOf(popup._rewardText.Require().Owner())), 0) << "the popup's text is not drawn";

    // This gives the coffee's description a text with both slots, value and minutes, so that the
    // golden screen has a line to fill.
    platform::Localization::Require().SetEntry("en", "TextTable", "supply_tapincomeboost_info",
                                               "Taps earn x{VAL} for {MINS} minutes");
    // These settings take the chance out of the golden bubble: a short interval, a spawn
    // probability of 1, no memory of earlier rewards, and below that a selection cut down to
    // coffee. The next bubble is then golden and opens the coffee screen.
    config.IntervalSecs = 1;
    config.IsGoldenBubbleEnabled = true;
    config.GoldenBubbleSpawnProbability = 1;
    config.GoldenBubbleRewardsMemorySize = 0;
    std::erase_if(config.GoldenBubbleRewardSelection,
                  [](const auto& g) { return g.RewardType != features::EGoldenBubbleRewardType::Coffee; });
    auto& gold = Panels().MoneyBubbleGold.As<features::UiMoneyBubbleGold>();
    // The welcome offer's popup, which opens a minute into the area, is closed as it shows.
    const auto welcome = shell::ScreenType::Of<features::UiDonateOfferWelcomeScreen>();
    ASSERT_TRUE(launch->host.StepUntil(
        [&] {
            // The condition does work of its own here. It runs between frames, and whenever the
            // welcome offer is on the screen it adds the command to hide it, so that the wait for
            // the bubble can go on.
            if (ShownScreen() == welcome) Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = welcome;
            return gold.Owner().ActiveInHierarchy();
        },
        60 * 60));
    launch->host.StepFrames(40);
    Shoot("money_bubble_golden");
    gold._button.Require().OnClick().Invoke();
    auto& screen = launch->ui->Get<features::UiMoneyBubbleGoldScreen>();
    // The reward screen opens through a command, a few frames after the click, so it is waited for
    // and not assumed.
    ASSERT_TRUE(launch->host.StepUntil([&] { return screen.IsShown(); }, 30));
    launch->host.StepFrames(2);
    Shoot("golden_bubble_screen");
    const SceneObject& coffee = Find("Ui/MoneyBubbleGoldScreen/Window/RewardIncomeTapMult");
    EXPECT_TRUE(coffee.ActiveInHierarchy());
    // The sample is in the middle of the reward's width and 120 units below its top, where its
    // icon is drawn.
    EXPECT_TRUE(IsColorOf(PixelAt((BoxOf(coffee).xMin + BoxOf(coffee).xMax) / 2, BoxOf(coffee).yMax - 120), "ui_icon_coffee"));
}

// The gold shops as a person sees them: the boosters shop on each tab, a running supply's side
// icon with its info out, and the donation shop with its piggy bank.
TEST_F(GameSceneLayoutTest, TheGoldShopsAreDrawnWithTheirRowsTabsIconAndPiggy) {
    using features::UiBoostersShopScreen;
    Start();
    auto& gold = Context().Services().Get<features::GoldService>();
    // Change takes a difference, so 25 minus the present gold leaves exactly 25. With 10 held it
    // would add 15. The rows that can be paid for are therefore the same in each run.
    gold.Change(25 - gold.Gold(), shell::ESource::QA, Context().PlixSignals().Get<shell::GoldChangedEvent>());
    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<UiBoostersShopScreen>()));
    auto& shop = launch->ui->Get<UiBoostersShopScreen>();
    launch->host.StepFrames(30);
    const Box window = BoxOf(Find("Ui/BoostersShopScreen/Window"));
    EXPECT_TRUE(window.Inside(Canvas())) << window;
    Shoot("boosters_shop_upgrades");
    EXPECT_TRUE(IsColorOf(PixelAt(window.xMin + 8, window.yMin + 8), "ui_popup")) << "the window is not drawn";
    // The rows in sight take taps on their buy buttons, inside the window.
    const Box list = BoxOf(shop.UpgradesTab()._scrollView->Owner());
    // Only the first three rows are measured. Rows further down may lie below the edge of the list
    // and could not be pressed without scrolling.
    for (int id = 0; id < 3; ++id) {
        const SceneObject& buy = shop.GetUpgrade(static_cast<shell::EUpgradeId>(id))._purchaseButton->Owner();
        EXPECT_TRUE(BoxOf(buy).Inside(list)) << id << " " << BoxOf(buy);
        EXPECT_GE(std::min(BoxOf(buy).Width(), BoxOf(buy).Height()), 96);
        EXPECT_TRUE(IsSelfOrBelow(HitAt(buy), buy)) << id << " is covered";
    }
    // The box frames the row's percent inside the description.
    const auto& info = shop.GetUpgrade(shell::EUpgradeId::PassiveIncome0)._infoView.Require();
    // Overlap is wanted here: the frame has to lie on the description's text, because it is drawn
    // around a part of it.
    EXPECT_TRUE(BoxOf(info._multBoxRT->Owner()).Overlaps(BoxOf(info._text->Owner())));

    {
        // The hit is kept in a variable so that the message can name what lies over the tab
        // button, or say that nothing was hit.
        const SceneObject* hit = HitAt(shop._suppliesTabButton->Owner());
        EXPECT_TRUE(IsSelfOrBelow(hit, shop._suppliesTabButton->Owner())) << (hit ? hit->Name() : "nothing");
    }
    Press(shop._suppliesTabButton->Owner());
    launch->host.StepFrames(30);
    // The tab must really have changed before the supply rows are measured; hidden rows still have
    // rectangles and would pass.
    ASSERT_TRUE(shop.SuppliesTab().IsShown);
    Shoot("boosters_shop_supplies");
    for (int id = 0; id < 3; ++id) {
        const SceneObject& use = shop.GetSupply(static_cast<shell::ESupplyId>(id))._useButtonState->Owner();
        EXPECT_TRUE(BoxOf(use).Inside(window)) << id;
    }
    Press(Find("Ui/BoostersShopScreen/Window/Close"));
    ASSERT_TRUE(launch->host.StepUntil([&] { return !shop.IsShown(); }, 30));

    // A tap boost running, its info slid out beside its icon.
    features::SupplyPurchaseCmd& buy = Context().PlixSignals().Get<features::SupplyPurchaseCmd>().Add();
    buy.Id = shell::ESupplyId::TapIncomeBoost;
    // The supply is bought and started by one command. Without this flag it would only be added to
    // the stock and no running icon would appear.
    buy.IsUse = true;
    launch->host.StepFrames(30);
    auto& icon = Panels().SuppliesPanel->Get<features::UiSupplyIcon>(shell::EIconId::SupplyTapIncomeBoost);
    // This asks the panel whether the icon is on display. Get hands out the icon object in either
    // case, so having it proves nothing.
    ASSERT_TRUE(Panels().SuppliesPanel->IsShown(shell::EIconId::SupplyTapIncomeBoost));
    Press(icon.Owner());
    launch->host.StepFrames(1);
    // The info opens on the tap and goes away again by itself, so it is checked right after the
    // press, and the picture follows 20 frames later when it has slid out.
    ASSERT_TRUE(icon.IsInfoShown());
    launch->host.StepFrames(20);
    EXPECT_TRUE(BoxOf(icon._info->_infoRT->Owner()).Inside(Canvas()));
    Shoot("supply_icon_info");

    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<features::UiDonateShopScreen>()));
    launch->host.StepFrames(10);
    const Box donate = BoxOf(Find("Ui/DonateShopScreen/TicketsView"));
    EXPECT_TRUE(donate.Inside(Canvas())) << donate;
    Shoot("donate_shop");
    Press(Find("Ui/DonateShopScreen/TicketsView/Close"));
    // The close button belongs to the tickets view, so this also shows that the shop came up with
    // that view under the shipped flags.
    EXPECT_TRUE(launch->host.StepUntil([&] { return ShownScreen() != shell::ScreenType::Of<features::UiDonateShopScreen>(); }, 30));
}

// The properties screen between the panels, with a postponed, a held-back, a ready and a
// locked-by-default row, and the bottom panel with its toggles and a badge: every row inside
// the list, its buttons apart, big enough for a finger and not covered.
TEST_F(GameSceneLayoutTest, ThePropertiesScreenShowsItsRowsInsideTheListWithTheirButtonsReachable) {
    Start();
    shell::ModelGame& game = *Context().Models().Game;
    // The level is written straight into the model, past the purchase systems, so no money is
    // spent and no purchase event is sent.
    const auto lvl = [&](shell::EStuffId id, int value) { game.Stuffs[static_cast<std::size_t>(id)].Lvl = value; };
    lvl(shell::EStuffId::House, 9);
    lvl(shell::EStuffId::Car, 19);
    lvl(shell::EStuffId::Road, 5);
    lvl(shell::EStuffId::Yard, 0);
    lvl(shell::EStuffId::Statue, 3);
    shell::ModelStuffDelayedUpgrade& postponed = game.StuffDelayedUpgrades[0];
    // Timer and duration get the same value, so the postponed upgrade stands at its very beginning
    // with its full time still to wait.
    postponed.UpgradeDuration = postponed.UpgradeTimer = 245;
    postponed.PendingLevels = 1;
    game.Money = 2000;
    // All model values are in place before the restart. The rows and their locked, postponed and
    // ready states checked below rest on them.
    RestartGame();

    Press(Find("Ui/MainPanels/BotPanel/ToggleProperty"));
    ASSERT_EQ(ShownScreen(), ui::kStuffsScreens[0]);
    launch->host.StepFrames(70);  // the first panel refresh comes after a second
    Shoot("stuffs_properties");
    const SceneObject& root = Find("Ui/StuffsPropertyScreen");
    const Box screen = BoxOf(root);
    // The screen has to fill the gap exactly, its lower edge on the bottom panel and its upper
    // edge on the top panel, so neither panel is covered and no strip of the world shows through.
    EXPECT_NEAR(screen.yMin, BoxOf(Panels().BotPanel.Require()).yMax, kSlack);
    EXPECT_NEAR(screen.yMax, BoxOf(Panels().TopPanel.Require()).yMin, kSlack);
    EXPECT_TRUE(IsColorOf(PixelAt(screen.xMin + 4, screen.yMax - 4), "ui_popup_head"));
    const Box list = BoxOf(Find("Ui/StuffsPropertyScreen/Viewport"));
    for (const char* row : {"Row_House", "Row_Car", "Row_Road", "Row_Yard"}) {
        const Box box = BoxOf(Find(std::string("Ui/StuffsPropertyScreen/Viewport/Content/") + row));
        EXPECT_TRUE(box.Inside(list)) << row << " " << box << " outside the list " << list;
    }
    const std::vector<ui::UiButton*> buttons = VisibleButtons(root);
    EXPECT_GE(buttons.size(), 6u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const SceneObject& b = buttons[i]->Owner();
        const Box box = BoxOf(b);
        // Close and Switch sit in the screen's head, outside the list, so they are checked
        // although they are not inside it. Any other button outside the list is clipped and could
        // not be pressed.
        if (!box.Inside(list) && b.Name() != "Close" && b.Name() != "Switch") continue;  // scrolled below the list
        // Buttons of different rows share their names, so the messages put the parent's name in
        // front to tell the rows apart.
        EXPECT_GE(std::min(box.Width(), box.Height()), 96) << b.Parent()->Name() << "/" << b.Name() << " is too small for a finger";
        EXPECT_TRUE(IsSelfOrBelow(HitAt(b), b)) << b.Parent()->Name() << "/" << b.Name() << " is covered";
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(box.Overlaps(BoxOf(buttons[j]->Owner()))) << b.Name() << " overlaps " << buttons[j]->Owner().Name();
    }
    // The three rows stand for three different reasons not to buy: an upgrade under way, a level
    // held back, and a row locked from the start.
    EXPECT_TRUE(Find("Ui/StuffsPropertyScreen/Viewport/Content/Row_House/Postponed").ActiveSelf());
    EXPECT_TRUE(Find("Ui/StuffsPropertyScreen/Viewport/Content/Row_Car/Locker").ActiveSelf());
    EXPECT_TRUE(Find("Ui/StuffsPropertyScreen/Viewport/Content/Row_Yard/DefaultLock").ActiveSelf());

    // The list scrolls to its last row; the bottom panel stays put with its toggle pressed.
    Context().PlixSignals().Get<features::StuffScrollToCmd>().Add().Id = shell::EStuffId::Statue;
    // Scrolling takes time. After it the same list box is used again, because only the content
    // moves while the viewport stays where it was.
    launch->host.StepFrames(90);
    EXPECT_TRUE(BoxOf(Find("Ui/StuffsPropertyScreen/Viewport/Content/Row_Statue")).Inside(list));
    Shoot("stuffs_properties_scrolled");
    Press(Find("Ui/MainPanels/BotPanel/ToggleProperty"));
    // A second press on the same toggle closes the screen it opened. The picture before it shows
    // the list scrolled, so the press also proves that the panel remained reachable.
    EXPECT_TRUE(ShownScreen().IsNull());
    // Money changes the purchasing states, and the badges count what is affordable.
    auto& money = Context().Services().Get<features::MoneyService>();
    // The money goes to zero first and to 100 in a second change, with frames in between, so the
    // badge has to come from the state in which the player has just become able to pay.
    money.Change(-money.Money(), true, shell::ESource::QA, Context().PlixSignals().Get<shell::MoneyChangedEvent>());
    launch->host.StepFrames(2);
    money.Change(100, true, shell::ESource::QA, Context().PlixSignals().Get<shell::MoneyChangedEvent>());
    launch->host.StepFrames(30);
    const SceneObject& badge = Find("Ui/MainPanels/BotPanel/ToggleProperty/Badge");
    EXPECT_TRUE(badge.ActiveSelf());
    // The badge is held to the canvas and not to its toggle, since it may stick out over the
    // toggle's corner.
    EXPECT_TRUE(BoxOf(badge).Inside(Canvas()));
    Shoot("bottom_panel");
    for (const char* toggle : {"ToggleProperty", "ToggleEquipment", "ToggleStyle", "ToggleSkill"}) {
        const SceneObject& t = Find(std::string("Ui/MainPanels/BotPanel/") + toggle);
        EXPECT_TRUE(BoxOf(t).Inside(BoxOf(Panels().BotPanel.Require()))) << toggle;
        EXPECT_TRUE(IsSelfOrBelow(HitAt(t), t)) << toggle << " is covered";
    }
}

// The settings screen's two panels, each shot: the main panel with the switches, the language
// row, the privacy buttons and the version line, then the language list.
TEST_F(GameSceneLayoutTest, TheSettingsScreenShowsBothPanelsInsideItsWindowWithTheirButtonsApart) {
    Start();
    auto& screen = launch->ui->Get<features::UiSettingsScreen>();
    for (const bool privacyDialog : {false, true}) {
        SCOPED_TRACE(privacyDialog);
        launch->sdk.Settings().privacyShouldShow = privacyDialog;
        ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<features::UiSettingsScreen>()));
        launch->host.StepFrames(2);
        const SceneObject& root = Find("Ui/SettingsScreen");
        const Box window = BoxOf(Find("Ui/SettingsScreen/Window"));
        Shoot(privacyDialog ? "settings_main_privacy_dialog" : "settings_main");
        EXPECT_TRUE(window.Inside(Canvas())) << window;
        EXPECT_TRUE(IsColorOf(PixelAt(window.xMin + 8, window.yMin + 8), "ui_popup")) << "the window is not drawn";
        for (const platform::scene::Graphic* g :
             Find("Ui/SettingsScreen/Window").GetComponentsInChildren<platform::scene::Graphic>(false))
            EXPECT_TRUE(BoxOf(*g).Inside(window)) << g->Owner().Name() << " " << BoxOf(*g);
        // Three switches, the language, the privacy button or the two links, and the close.
        const std::vector<ui::UiButton*> buttons = VisibleButtons(root);
        // Three switches, the language, the close and two links make 7. With the dialog the links
        // give way to a single button, which makes 6.
        EXPECT_EQ(buttons.size(), privacyDialog ? 6u : 7u);
        ExpectButtonsApartAndReachable(buttons, window);
        EXPECT_GT(LightPixelsIn(BoxOf(screen._musicButton.Require().Owner())), 0) << "the switch caption is not drawn";

        Press(screen._langButton.Require().Owner());
        // The list is a second panel of the same screen, so ShownScreen does not change and the
        // panel's own flag has to be asked.
        ASSERT_TRUE(screen._langsPanelGO.Require().ActiveSelf());
        launch->host.StepFrames(2);
        // The language list looks the same in both rounds, so it is written once.
        if (!privacyDialog) Shoot("settings_languages");
        const std::vector<ui::UiButton*> rows = VisibleButtons(root);
        // The root is searched again, and the main panel's buttons must be gone from the result:
        // any that stayed active would raise the count.
        EXPECT_EQ(rows.size(), 5u) << "four rows and the close button";
        ExpectButtonsApartAndReachable(rows, window);
        // The rows are compared with the scroll view and not with the window, so all the languages
        // must be visible without scrolling.
        for (const features::UiSettingsItemLanguage* row : screen.LanguageItems())
            EXPECT_TRUE(BoxOf(*row).Inside(BoxOf(screen._langsScrollView.Require()))) << row->Language();

        // Close leaves the screen from the language list directly, without going back to the main
        // panel first.
        Press(screen._closeButton.Require().Owner());
        ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen().IsNull(); }, 30)) << "still shown";
    }
}

// The rating screen with three stars chosen and the age gate with an age typed, each shot:
// inside the canvas, every picture inside its window, the buttons apart and reachable, the
// gate's info text with its links inside the window.
TEST_F(GameSceneLayoutTest, TheRatingScreenAndTheAgeGateAreDrawnInsideTheirWindowsWithTheirButtonsApart) {
    Start();
    const struct {
        const char* name;
        shell::ScreenType type;
        const char* root;
        // The expected number of active buttons, written as a sum of the repeated ones and the
        // rest: 7 for the rating screen with its five stars, 13 for the gate with its ten number
        // keys.
        std::size_t buttons;
    } cases[] = {
        {"rate_screen", shell::ScreenType::Of<features::UiRateScreen>(), "Ui/RateScreen", 5 + 2},
        {"privacy_gate", shell::ScreenType::Of<features::UiPrivacyPolicyScreen>(), "Ui/PrivacyPolicyScreen", 10 + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ShowScreen(c.type));
        launch->host.StepFrames(2);
        if (c.type == shell::ScreenType::Of<features::UiRateScreen>()) {
            auto& rate = launch->ui->Get<features::UiRateScreen>();
            // The index counts from 0, so entry 2 is the third star.
            Press(rate._starButtons.at(2).Require().Owner());
            ASSERT_EQ(rate.LastStarIndex(), 2);
            // Past the later button's lock, and the stars' clips at rest.
            launch->host.StepFrames(4 * 60);
        } else {
            auto& gate = launch->ui->Get<features::UiPrivacyPolicyScreen>();
            // The keys are stored by their digit, so entry 4 types a 4 and entry 2 adds a 2 after
            // it. The result is compared as text, "42".
            Press(gate._numberButtons.at(4).Require().Owner());
            Press(gate._numberButtons.at(2).Require().Owner());
            ASSERT_EQ(gate.CurrentAgeStr(), "42");
        }
        const SceneObject& root = Find(c.root);
        const Box window = BoxOf(Find(std::string(c.root) + "/Window"));
        Shoot(c.name);
        EXPECT_TRUE(window.Inside(Canvas())) << window;
        EXPECT_TRUE(IsColorOf(PixelAt(window.xMin + 8, window.yMin + 8), "ui_popup")) << "the window is not drawn";
        for (const platform::scene::Graphic* g :
             Find(std::string(c.root) + "/Window").GetComponentsInChildren<platform::scene::Graphic>(false))
            EXPECT_TRUE(BoxOf(*g).Inside(window)) << g->Owner().Name() << " " << BoxOf(*g);
        const std::vector<ui::UiButton*> buttons = VisibleButtons(root);
        EXPECT_EQ(buttons.size(), c.buttons);
        ExpectButtonsApartAndReachable(buttons, window);
        // Both screens are hidden by a command, as the gate must not be left here through an
        // answer that would change the player's consent.
        Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = c.type;
        ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen().IsNull(); }, 30)) << "still shown";
    }
}

// The world of an area drawn under the main panels: its backdrop with clouds, the scene
// stuffs at one tier each, a box and the assistant; the visuals shown through the holder as
// the switching shows them.
TEST_F(GameSceneLayoutTest, EachAreasWorldIsDrawnBehindThePanels) {
    Start();
    world::WorldStuffsHolder& holder = launch->game->World()->Stuffs.Require();
    // Three areas are visited in one game, one after another, so each also has to replace what the
    // one before it left in the world.
    for (const int area : {0, 4, 8}) {
        SCOPED_TRACE(area);
        // Loading is started here and finishes later: TryLoadPended is asked once per frame until
        // it reports that the area is ready. The others are hidden and the backdrop shown only
        // after that, so nothing is shown that has not been loaded.
        holder.StartLoadingArea(area);
        ASSERT_TRUE(launch->host.StepUntil([&] { return holder.TryLoadPended(); }, 60));
        holder.HideOthersAllExcept(area);
        holder.ShowAreaBack(area);
        // The loop counts through the ids from 0 up to and including Watch, so these values must
        // stay without gaps, and a new stuff of the scene has to come before Watch to be drawn
        // here.
        for (int id = 0; id <= static_cast<int>(shell::EStuffId::Watch); ++id) {
            const auto item = static_cast<shell::EStuffId>(id);
            // The item of the area before is hidden first. Show then puts the new one up, tier 2
            // in area 4 and tier 1 in the other two.
            holder.TryHide(item, false);
            holder.Show(shell::WorldStuffDesc(area, item, area == 4 ? 2 : 1, 0), true);
        }
        launch->host.StepFrames(60);
        Shoot("world_area" + std::to_string(area));
        // The backdrop fills the view between the panels in its own colour.
        EXPECT_TRUE(IsColorOf(PixelAt(40, kCanvasHeight / 2), "world_area" + std::to_string(area) + "_back"));
    }
}

// The main character in the new game's area 0 after the opening switch: its skeleton's mesh
// stands in front of the camera between the panels, wearing the first clothes and hair.
TEST_F(GameSceneLayoutTest, TheMainCharacterStandsInTheWorld) {
    Start();
    world::WorldPerson& person = launch->game->World()->Person.Require();
    const auto* sk = person.GetSkeletonAnimation();
    ASSERT_NE(sk, nullptr);
    // The attachment is checked by its name in the slot, because a wrong piece of clothing would
    // still be drawn and pass the colour check.
    EXPECT_EQ(sk->Slots().Attachment("clothes"), "clothes_a0_t0");
    const auto* mesh = person.Owner().GetComponent<platform::skeleton::SkeletonMeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsActiveAndEnabled());
    Shoot("world_person");
    // Its body is drawn in its own colour, under no panel (a point off its name's label).
    const platform::scene::Camera* camera = launch->scene.MainCamera();
    ASSERT_NE(camera, nullptr);
    const auto bounds = mesh->Bounds();
    const auto& t = person.GetTransform();
    const auto scale = t.LocalScale();
    // The mesh's bounds are in its own units, so the offset is scaled and then added to the
    // person's position. The point lies a quarter of the width and three tenths of the height into
    // the bounds, which is on the body.
    const platform::scene::Vector3 middle{t.Position().x + (bounds.x + bounds.width * 0.25f) * scale.x,
                                          t.Position().y + (bounds.y + bounds.height * 0.3f) * scale.y, 0};
    const platform::scene::Vector3 screen = camera->WorldToScreenPoint(middle);
    // Screen pixels become canvas units by the factor 2. Nothing is flipped here, since both count
    // from the bottom; PixelAt does the flipping.
    const float x = screen.x * kCanvasWidth / kShotWidth, y = screen.y * kCanvasHeight / kShotHeight;
    // The point must fall between 384 and 1536 units, so a person that stands behind a panel or
    // off the screen fails before its colour is looked at.
    EXPECT_GT(y, kCanvasHeight * 0.2f);
    EXPECT_LT(y, kCanvasHeight * 0.8f);
    EXPECT_TRUE(IsColorOf(PixelAt(x, y), "Person")) << x << ", " << y;
}

// A copy of the shipped data whose scene file `file` is changed by `edit`.
std::filesystem::path EditedData(const std::filesystem::path& folder, const std::string& file,
                                 const std::function<void(nlohmann::json&)>& edit) {
    // The whole data folder is copied and only the copy is changed, so a case can break a file
    // without touching the shipped data or another case. The result is meant to be used as the
    // game's data root.
    const std::filesystem::path root = folder / "data";
    std::filesystem::copy(RepoData(), root, std::filesystem::copy_options::recursive);
    const std::filesystem::path path = root / "scene" / file;
    nlohmann::json json = nlohmann::json::parse(std::ifstream(path));
    edit(json);
    // The stream is a temporary and is closed at the end of this statement. The file is therefore
    // complete on the disk when the caller builds a scene from it.
    std::ofstream(path) << json.dump(2);
    return root;
}

// The tasks screen over the running game's three tasks: each row shows its task, only a
// complete task's take-reward button can be pressed, a press pays the task in the next run
// and the row shows the slot's new task a frame later; close hides the screen.
TEST_F(GameSceneLayoutTest, TheTasksScreenShowsEverySlotAndItsTakeRewardPaysACompleteTask) {
    Start();
    auto& tasks = Context().Services().Get<features::TasksService>();
    auto& money = Context().Services().Get<features::MoneyService>();
    auto& screen = launch->ui->Get<features::UiTasksScreen>();
    // The loop and the object names below count on three slots, so another number stops the test.
    ASSERT_EQ(screen._tasks.size(), 3u);
    // Slot 0 complete before the screen shows: the showing refreshes its state.
    const float target = tasks.GetTargetProgress(0);
    auto& progress = Context().PlixSignals().Get<features::TaskChangeProgressCmd>().Add();
    progress.Slot = 0;
    // One more than the target is added, so the task is complete even if its progress starts at
    // zero and the comparison is a strict one.
    progress.ProgressDelta = target + 1;
    launch->host.StepFrames(1);
    ASSERT_TRUE(tasks.IsCompleted(0));
    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<features::UiTasksScreen>()));
    launch->host.StepFrames(2);
    Shoot("tasks_screen");
    const Box window = BoxOf(Find("Ui/TasksScreen/Window"));
    EXPECT_TRUE(window.Inside(Canvas())) << window;
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        features::UiTaskItem& item = *screen.GetItem(slot);
        EXPECT_TRUE(BoxOf(item.Owner()).Inside(window)) << BoxOf(item.Owner());
        const shell::ETaskType kind = tasks.GetTaskType(slot);
        const shell::EStuffType type = tasks.GetAdditionalInfoStuffType(slot);
        // The expected name is built from the slot's kind and stuff type with the same helper
        // calls the game offers, so the test holds for whatever tasks the new game has drawn.
        EXPECT_EQ(item._nameText.Require().Text(),
                  shell::LocalizationHelper::GetString(features::TasksHelper::GetNameKey(kind, type)));
        EXPECT_FALSE(item._nameText.Require().Text().empty());
        EXPECT_FALSE(item._rewardText.Require().Text().empty());
        const SceneObject& take = Find("Ui/TasksScreen/Window/Task" + std::to_string(slot) + "/TakeReward");
        // The button's sprite has to follow the completion of its own slot. Since slot 0 is known
        // to be complete, at least the green look is certain to be tested.
        EXPECT_EQ(take.GetComponent<platform::scene::Image>()->Sprite(),
                  tasks.IsCompleted(slot) ? "ui_button_green" : "ui_button_grey");
    }
    ExpectButtonsApartAndReachable(VisibleButtons(Find("Ui/TasksScreen")), window);

    const float before = money.Money();
    bool isGold = false;
    float paid = 0;
    int gold = 0;
    // The reward comes back through the last three arguments, and the first of them tells which of
    // the other two counts. It is asked before the press, while the slot still holds this task.
    tasks.GetRewardUpgraded(0, isGold, paid, gold);
    // The kind is kept because the slot holds another task after the press, and asking again would
    // look up the level of the wrong one.
    const shell::ETaskType paidKind = tasks.GetTaskType(0);
    Press(Find("Ui/TasksScreen/Window/Task0/TakeReward"));
    // The level of the paid kind rises from 0 in a new game to 1, which shows the payment whether
    // the reward was money or gold.
    EXPECT_EQ(tasks.GetTaskLvl(paidKind), 1) << "paid";
    // Money grows only when the reward is money, so with a gold reward this comparison has nothing
    // to say and is left out.
    if (!isGold) {
        EXPECT_GT(money.Money(), before);
    }
    EXPECT_EQ(screen.GetItem(0)->_nameText.Require().Text(),
              shell::LocalizationHelper::GetString(
                  features::TasksHelper::GetNameKey(tasks.GetTaskType(0), tasks.GetAdditionalInfoStuffType(0))))
        << "the row shows the slot's new task";
    Press(Find("Ui/TasksScreen/Window/Close"));
    EXPECT_NE(ShownScreen(), shell::ScreenType::Of<features::UiTasksScreen>());
}

// The HUD's tasks panel with a task complete: the button with its badge on the left edge
// between the side columns, the short list slid out beside it inside the canvas, and a tap on
// the button (or the list) opening the tasks screen.
TEST_F(GameSceneLayoutTest, TheTasksPanelSitsBetweenTheColumnsAndItsListSlidesOutInside) {
    Start();
    auto& tasks = Context().Services().Get<features::TasksService>();
    auto& progress = Context().PlixSignals().Get<features::TaskChangeProgressCmd>().Add();
    progress.Slot = 0;
    // Completing the task is what brings out the badge and the short list. The 60 frames after it
    // give the list time to slide out.
    progress.ProgressDelta = tasks.GetTargetProgress(0) + 1;
    launch->host.StepFrames(60);
    ASSERT_TRUE(tasks.IsCompleted(0));
    Shoot("tasks_panel");
    const auto& panel = Panels().TasksPanel.As<features::UiTasksPanel>();
    const SceneObject& button = Find("Ui/MainPanels/TasksPanel/TasksButton");
    const SceneObject& list = panel.ShortList.Require().Owner();
    // The list must be out before its box means anything: a hidden list would also have a
    // rectangle, at its starting place.
    ASSERT_TRUE(list.ActiveInHierarchy());
    const Box buttonBox = BoxOf(button);
    const Box listBox = BoxOf(list);
    EXPECT_TRUE(buttonBox.Inside(Canvas())) << buttonBox;
    EXPECT_TRUE(listBox.Inside(Canvas())) << listBox;
    EXPECT_FALSE(listBox.Overlaps(buttonBox)) << listBox << " over " << buttonBox;
    // Both the button and the list are held against the two columns on the left side, because the
    // list slides out next to them and is wider than the button.
    for (const SceneObject* column : {&Panels().OffersLeftPanel.Require().Owner(), &Panels().SuppliesPanel.Require().Owner()}) {
        EXPECT_FALSE(BoxOf(*column).Overlaps(buttonBox)) << column->Name();
        EXPECT_FALSE(BoxOf(*column).Overlaps(listBox)) << column->Name();
    }
    EXPECT_GE(std::min(buttonBox.Width(), buttonBox.Height()), 96) << "big enough for a finger";
    EXPECT_TRUE(IsSelfOrBelow(HitAt(button), button)) << "the button is covered";
    const SceneObject& badge = panel.Button.Require()._completedIndicator.Require().Owner();
    EXPECT_TRUE(badge.ActiveInHierarchy());
    // One task was completed, so the badge counts 1. A second complete task in a new game would
    // change this text.
    EXPECT_EQ(badge.GetComponentInChildren<platform::scene::Label>()->Text(), "1");
    for (const auto& item : panel.ShortList.Require()._items) {
        const auto& label = *item.Require()._textLocalize.Require().Owner().GetComponent<platform::scene::Label>();
        EXPECT_FALSE(label.Text().empty());
        // The captions are checked against the list's box, so a long task text that pushed its
        // label out would be found.
        EXPECT_TRUE(BoxOf(label.Owner()).Inside(listBox));
    }
    // The click is made by a real touch, so it also proves that the slid-out list does not take
    // the touch meant for the button.
    Press(button);
    EXPECT_EQ(ShownScreen(), shell::ScreenType::Of<features::UiTasksScreen>());
}

// The rows follow their slots: progress and completion only while the screen is shown (a
// showing catches up), a new task at once, shown or not.
TEST_F(GameSceneLayoutTest, TheTasksRowsFollowProgressWhileShownAndNewTasksAlways) {
    Start();
    auto& tasks = Context().Services().Get<features::TasksService>();
    auto& screen = launch->ui->Get<features::UiTasksScreen>();
    // This gives the drawn fill as a share from 0 to 1. A bar whose maximum width is 0 counts as
    // empty, which avoids dividing by it.
    const auto fill = [&](int slot) {
        const ui::UiProgressBar& bar = screen.GetItem(slot)->_progressBar.Require();
        return bar.MaxWidth() > 0 ? bar._fillerRT.Require().Width() / bar.MaxWidth() : 0.0f;
    };
    // This adds progress as the game's systems do and runs the one frame that handles it, so the
    // checks after each call see the result.
    const auto progress = [&](int slot, float delta) {
        auto& cmd = Context().PlixSignals().Get<features::TaskChangeProgressCmd>().Add();
        cmd.Slot = slot;
        cmd.ProgressDelta = delta;
        launch->host.StepFrames(1);
    };
    // Grey is the look of a button that cannot be pressed. The sprite is read from the scene each
    // time, so the answer is always the present one.
    const auto grey = [&](int slot) {
        return Find("Ui/TasksScreen/Window/Task" + std::to_string(slot) + "/TakeReward")
                   .GetComponent<platform::scene::Image>()
                   ->Sprite() == "ui_button_grey";
    };
    ASSERT_TRUE(grey(1) || tasks.IsCompleted(1));
    const float target = tasks.GetTargetProgress(1);
    // The target is used as a unit for the progress below. With a target of 0 half of it would be
    // no progress at all, and the checks would pass without showing anything.
    ASSERT_GT(target, 0);
    const float before = fill(1);
    progress(1, target / 2);
    // The service has the progress but the row keeps its old width, so what is compared is the
    // drawn bar and not the task.
    EXPECT_FLOAT_EQ(fill(1), before) << "hidden: the row waits";
    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<features::UiTasksScreen>()));
    EXPECT_NEAR(fill(1), 0.5f, 0.01f) << "the showing catches up";
    // A whole target on top of the half makes one and a half, so the expected 1.0 also shows that
    // the bar stops at its end.
    progress(1, target);
    EXPECT_NEAR(fill(1), 1.0f, 0.01f);
    EXPECT_FALSE(grey(1)) << "complete: the button can be pressed";

    Press(Find("Ui/TasksScreen/Window/Close"));
    ASSERT_NE(ShownScreen(), shell::ScreenType::Of<features::UiTasksScreen>());
    // Taken while hidden (as the bot or a second tap would): the new task shows at once.
    Context().PlixSignals().Get<features::TaskTakeRewardCmd>().Add().Slot = 1;
    // The reward is taken without the screen being open. The name and the target must both be
    // those of the new task, which sets this case apart from plain progress, where a hidden row
    // waits.
    launch->host.StepFrames(2);
    EXPECT_EQ(screen.GetItem(1)->_nameText.Require().Text(),
              shell::LocalizationHelper::GetString(
                  features::TasksHelper::GetNameKey(tasks.GetTaskType(1), tasks.GetAdditionalInfoStuffType(1))));
    EXPECT_FLOAT_EQ(screen.GetItem(1)->TargetProgress(), tasks.GetTargetProgress(1));
    // The new task could already be complete, so the button is compared with the slot's state
    // instead of being expected to be grey.
    EXPECT_EQ(grey(1), !tasks.IsCompleted(1));
}

TEST(GameSceneValuesTest, ABadSceneValueStopsTheSceneWithOneLineNamingTheFileAndTheField) {
    // Each case breaks one value of one file. The field is written with its quotation marks,
    // exactly as the message has it, and the last text is a part of the reason given.
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> edit;
        const char* field;
        const char* what;
    };
    // The field names the deepest place that can be told: a third anchor of 1.5 is reported as
    // "HoldArea.Rect.Anchors[2]", while a rule between two values, such as the bubble's lowest and
    // highest speed, is reported at one of them.
    const Case cases[] = {
        {"MainPanels.json", [](nlohmann::json& j) { j["TopPanel"].erase("Rect"); }, "\"TopPanel.Rect\"", "missing"},
        {"MainPanels.json", [](nlohmann::json& j) { j["TopPanel"]["Rect"]["Size"] = {0, -5}; },
         "\"TopPanel.Rect.Size\"", "the height must be positive"},
        {"MainPanels.json", [](nlohmann::json& j) { j["TopPanel"]["Money"]["Colors"]["Normal"] = "white"; },
         "\"TopPanel.Money.Colors.Normal\"", "#RRGGBB"},
        {"MainPanels.json", [](nlohmann::json& j) { j["HoldArea"]["Rect"]["Anchors"] = {0, 0, 1.5, 1}; },
         "\"HoldArea.Rect.Anchors[2]\"", "within 0 and 1"},
        {"MainPanels.json", [](nlohmann::json& j) { j["OffersRight"]["Side"] = 0; }, "\"OffersRight.Side\"", "-1"},
        {"Tutorial.json", [](nlohmann::json& j) { j["TutorialOverlay"]["DarkerCustom"]["Shader"] = ""; },
         "\"TutorialOverlay.DarkerCustom.Shader\"", "must not be empty"},
        {"Tutorial.json", [](nlohmann::json& j) { j["ScreenLocker"].erase("Left"); }, "\"ScreenLocker.Left\"", "missing"},
        {"OfflineScreens.json", [](nlohmann::json& j) { j["Income"]["Close"]["Label"]["FontSize"] = 0; },
         "\"Income.Close.Label.FontSize\"", "must be positive"},
        {"OfflineScreens.json", [](nlohmann::json& j) { j["Income"]["CollectForAd"]["Label"].erase("TextKey"); },
         "\"Income.CollectForAd.Label.TextKey\"", "missing"},
        {"FireboostScreen.json", [](nlohmann::json& j) { j["Ad"]["Label"]["Align"] = "Middle"; },
         "\"Ad.Label.Align\"", "not an alignment"},
        {"GameScene.json", [](nlohmann::json& j) { j["Canvas"]["ReferenceSize"] = {1080}; },
         "\"Canvas.ReferenceSize\"", "x and y"},
        {"GameScene.json", [](nlohmann::json& j) { j.erase("LoadingSplash"); }, "\"LoadingSplash\"", "missing"},
        // The area slider and bar: no speed, width or distance of 0 or less, and a slowdown
        // that never stops a page.
        {"AreaScreens.json", [](nlohmann::json& j) { j["Area"]["Panel"]["Slider"]["MoveSpeed"] = 0; },
         "\"Area.Panel.Slider.MoveSpeed\"", "must be positive"},
        {"AreaScreens.json", [](nlohmann::json& j) { j["Area"]["Panel"]["Slider"]["SpringSpeed"] = -5; },
         "\"Area.Panel.Slider.SpringSpeed\"", "must be positive"},
        {"AreaScreens.json", [](nlohmann::json& j) { j["Area"]["Panel"]["Slider"]["SwitchDistance"] = 0; },
         "\"Area.Panel.Slider.SwitchDistance\"", "must be positive"},
        {"AreaScreens.json", [](nlohmann::json& j) { j["Area"]["Panel"]["Slider"]["InvisibleDelta"] = 0; },
         "\"Area.Panel.Slider.InvisibleDelta\"", "must be positive"},
        {"AreaScreens.json", [](nlohmann::json& j) { j["Area"]["Panel"]["Slider"]["SlowdownMin"] = 0; },
         "\"Area.Panel.Slider.SlowdownMin\"", "must be positive"},
        {"AreaScreens.json", [](nlohmann::json& j) { j["Area"]["Panel"]["AreaBar"]["MaxWidth"] = 0; },
         "\"Area.Panel.AreaBar.MaxWidth\"", "must be positive"},
        {"AreaScreens.json", [](nlohmann::json& j) { j["Area"]["Panel"]["HideSecs"] = 0; },
         "\"Area.Panel.HideSecs\"", "must be positive"},
        {"AreaScreens.json", [](nlohmann::json& j) { j["Area"]["Panel"]["Ad"]["TicketText"]["Format"] = "-{0 {1}"; },
         "\"Area.Panel.Ad.TicketText.Format\"", "not a format of {0} and {1}"},
        {"AreaScreens.json", [](nlohmann::json& j) { j["Area"]["Panel"]["RelocateBar"]["Time"]["Format"] = "hh:mm:ss"; },
         "\"Area.Panel.RelocateBar.Time.Format\"", ""},
        // The subscriber bar's start fill is a share of the bar; the piggy popup's count must
        // fit in its show time.
        {"TopPanelWidgets.json", [](nlohmann::json& j) { j["SubsBar"]["BarOffset"] = 1.2; }, "\"SubsBar.BarOffset\"",
         "within 0 and 1"},
        {"TopPanelWidgets.json", [](nlohmann::json& j) { j["SubsBar"]["BarOffset"] = -0.1; }, "\"SubsBar.BarOffset\"",
         "within 0 and 1"},
        {"TopPanelWidgets.json", [](nlohmann::json& j) { j["PiggyNotif"]["ShowSecs"] = 1; }, "\"PiggyNotif.ShowSecs\"",
         "DelayAfterShow + DelayBeforeHide"},
        {"TopPanelWidgets.json", [](nlohmann::json& j) { j["PiggyNotif"]["Ease"] = "Wobbly"; }, "\"PiggyNotif.Ease\"",
         "InOutQuad"},
        {"GameRestart.json", [](nlohmann::json& j) { j["Screen"]["Confirm"].erase("SpriteLocked"); },
         "\"Screen.Confirm.SpriteLocked\"", "missing"},
        // The gift's video caption carries the multiplier; the promo's later button its locked look.
        {"gift.json", [](nlohmann::json& j) { j["Screen"]["Watch"]["Ad"]["Label"].erase("TextKey"); },
         "\"Screen.Watch.Ad.Label.TextKey\"", "missing"},
        {"gift.json", [](nlohmann::json& j) { j.erase("Icon"); }, "\"Icon\"", "missing"},
        {"promo.json", [](nlohmann::json& j) { j["Screen"]["Later"].erase("SpriteLocked"); },
         "\"Screen.Later.SpriteLocked\"", "missing"},
        {"promo.json", [](nlohmann::json& j) { j["Screen"]["Picture"]["Rect"]["Size"] = {0, -1}; },
         "\"Screen.Picture.Rect.Size\"", "positive"},
        {"MoneyBubbles.json", [](nlohmann::json& j) { j["Mover"]["MinSpeed"] = 9; }, "\"Mover.MinSpeed\"",
         "must not be above MaxSpeed"},
        {"MoneyBubbles.json", [](nlohmann::json& j) { j["Mover"]["MinPos"] = {500, 0}; }, "\"Mover.MinPos\"",
         "must not lie above MaxPos"},
        {"MoneyBubbles.json", [](nlohmann::json& j) { j["Regular"]["AnimCatch"] = "pop"; }, "\"Regular.AnimCatch\"",
         "names no animation"},
        {"MoneyBubbles.json", [](nlohmann::json& j) { j["GoldScreen"]["TextFormat"] = "+{1}"; },
         "\"GoldScreen.TextFormat\"", "one argument"},
        {"StuffsScreens.json", [](nlohmann::json& j) { j["Row"]["Purchaser"]["_comboInitDelay"] = 0; },
         "\"Row.Purchaser._comboInitDelay\"", "must be positive"},
        {"StuffsScreens.json", [](nlohmann::json& j) { j["Row"]["Purchaser"]["_comboIterDelay"] = -0.1; },
         "\"Row.Purchaser._comboIterDelay\"", "must be positive"},
        {"StuffsScreens.json", [](nlohmann::json& j) { j["Row"]["Postponed"]["_adButtonTextFormat"] = "min"; },
         "\"Row.Postponed._adButtonTextFormat\"", "the slot {0} is missing"},
        {"StuffsScreens.json", [](nlohmann::json& j) { j["Row"]["Postponed"]["_adSkipButtonTextFormat"] = "{1}"; },
         "\"Row.Postponed._adSkipButtonTextFormat\"", "only the slot {0}"},
        {"StuffsScreens.json", [](nlohmann::json& j) { j["Row"]["Postponed"]["_upgradeTimerTextFormat"] = "hh:mm"; },
         "\"Row.Postponed._upgradeTimerTextFormat\"", "is not a time part"},
        {"rate.json", [](nlohmann::json& j) { j["Stars"]["Count"] = 0; }, "\"Stars.Count\"", "needs a star"},
        {"rate.json", [](nlohmann::json& j) { j["Stars"]["Idle"]["Scale"] = {1, 1.1}; }, "\"Stars.Idle.Scale\"", ""},
        {"rate.json", [](nlohmann::json& j) { j["Stars"]["Impulse"]["Secs"] = 0; }, "\"Stars.Impulse.Secs\"",
         "must be positive"},
        {"privacy.json", [](nlohmann::json& j) { j["TermsURL"] = "file:///etc/passwd"; }, "\"TermsURL\"",
         "must be an http or https address"},
        {"privacy.json", [](nlohmann::json& j) { j["PrivacyURL"] = "https://example.invalid/a b"; }, "\"PrivacyURL\"",
         "must be an http or https address"},
        {"privacy.json", [](nlohmann::json& j) { j["Keys"]["Columns"] = 4; }, "\"Keys.Columns\"", "3 columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.field);
        // Folder, host and scene are made anew for each case, so a scene that failed to build
        // cannot influence the next one.
        tapcast::testing::TempDir dir;
        platform::FrameHost host{platform::FrameHostSettings{}};
        platform::scene::Scene scene(host);
        GameSceneOptions options;
        options.DataRoot = EditedData(dir.path(), c.file, c.edit);
        options.Environment.FilesDirectory = dir.path();
        // Only runtime_error is caught. An exception of another kind, such as one straight from
        // the JSON library that does not derive from it, goes on to gtest and fails the test.
        try {
            GameScene game(scene, std::move(options));
            ADD_FAILURE() << "the scene was built";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // For an erased splash in GameScene.json the message must contain:
            // scene/GameScene.json: field "LoadingSplash". File and field have to stand next to
            // each other in this form, not just appear somewhere.
            EXPECT_NE(message.find(std::string("scene/") + c.file + ": field " + c.field), std::string::npos) << message;
            EXPECT_NE(message.find(c.what), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        // The constructor threw, so no GameScene exists whose destructor could clean up. Whatever
        // it had already put into the scene must have been removed on the way out.
        EXPECT_EQ(scene.ObjectCount(), 0u) << "a half-built scene was left";
    }
}

TEST(GameSceneValuesTest, AMissingSceneFileIsNamed) {
    tapcast::testing::TempDir dir;
    // The edit does nothing; the function is used here only for its copy of the data. The named
    // file is written again with the same content.
    const std::filesystem::path root = EditedData(dir.path(), "MainPanels.json", [](nlohmann::json&) {});
    std::filesystem::remove(root / "scene" / "OfflineScreens.json");
    platform::FrameHost host{platform::FrameHostSettings{}};
    platform::scene::Scene scene(host);
    GameSceneOptions options;
    options.DataRoot = root;
    options.Environment.FilesDirectory = dir.path();
    try {
        GameScene game(scene, std::move(options));
        ADD_FAILURE() << "the scene was built";
    } catch (const std::runtime_error& e) {
        // A file that is absent is reported with another text than a bad value and without a
        // field, as there is nothing to point at inside it.
        EXPECT_NE(std::string(e.what()).find("scene/OfflineScreens.json: cannot be read"), std::string::npos) << e.what();
    }
}

// The race popup in each phase, inside its window, and the race icon on the bottom panel.
TEST_F(GameSceneLayoutTest, TheRacePopupIsDrawnInEachPhaseInsideItsWindowAndItsIconOnTheBottomPanel) {
    Start();
    const shell::ScreenType type = shell::ScreenType::Of<features::UiRaceScreen>();
    auto& popup = launch->ui->Get<features::UiRaceScreen>();
    ASSERT_TRUE(ShowScreen(type));
    launch->host.StepFrames(30);
    const struct {
        const char* name;
        features::ERaceUiState state;
        int player, bot;
    } cases[] = {
        {"race_start", features::ERaceUiState::Start, 0, 0},
        {"race_active", features::ERaceUiState::ActiveRace, 7, 3},
        {"race_win", features::ERaceUiState::Win, 12, 9},
        {"race_lose", features::ERaceUiState::Lose, 2, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The data is built from scratch for each phase, so nothing is carried over from the phase
        // before. The popup itself stays open and is filled four times.
        features::UiRaceScreen::Data data;
        data.State = c.state;
        data.PlayerUpgrades = c.player;
        data.BotUpgrades = c.bot;
        data.Reward = {shell::ESimpleRewardItemType::Gold, "25"};
        popup.SetData(data);
        // Both timers are set in every phase, although a phase shows only one of them; the groups
        // that hold them are switched by the state.
        popup.SetTimerUntilStart(3600);
        popup.SetTimerUntilEnd(1800);
        // One of the characters grows with the result, so 60 frames pass before the boxes are
        // measured and the grown size is the one checked.
        launch->host.StepFrames(60);
        Shoot(c.name);
        const Box window = BoxOf(Find("Ui/RaceScreen/Window"));
        EXPECT_TRUE(window.Inside(Canvas())) << window;
        const SceneObject& rain = Find("Ui/RaceScreen/Window/FallingIcons");
        for (const platform::scene::Graphic* g : Find("Ui/RaceScreen/Window").GetComponentsInChildren<platform::scene::Graphic>(false))
            if (!IsSelfOrBelow(&g->Owner(), rain)) {  // the rain falls through the window
                EXPECT_TRUE(BoxOf(*g).Inside(window)) << g->Owner().Name() << " " << BoxOf(*g);
            }
        // The description between the head and the characters, the grown one included; the
        // timers' white time on their plates.
        const Box text = BoxOf(Find("Ui/RaceScreen/Window/Text"));
        const Box head = BoxOf(Find("Ui/RaceScreen/Window/Head"));
        // The characters may come close to each other, so they are not compared. Only the text and
        // the head above them must stay free.
        for (const char* character : {"Ui/RaceScreen/Window/Player", "Ui/RaceScreen/Window/Bot"}) {
            const Box box = BoxOf(Find(character));
            EXPECT_FALSE(box.Overlaps(text)) << character << " " << box << " text " << text;
            EXPECT_FALSE(box.Overlaps(head)) << character << " " << box << " head " << head;
        }
        EXPECT_FALSE(text.Overlaps(head)) << text;
        // The timers of both groups are checked in every phase, the hidden one too, since
        // rectangles can be measured without being drawn.
        for (const char* group : {"Ui/RaceScreen/Window/StartGroup", "Ui/RaceScreen/Window/ActiveGroup"}) {
            const std::string path = group;
            EXPECT_TRUE(BoxOf(Find(path + "/Timer")).Inside(BoxOf(Find(path + "/TimerPlate")))) << group;
        }
        const std::vector<ui::UiButton*> buttons = VisibleButtons(Find("Ui/RaceScreen"));
        // Each phase has two buttons, the close and the one of its state. A third would mean that
        // the button of another phase was left on.
        EXPECT_EQ(buttons.size(), 2u);
        ExpectButtonsApartAndReachable(buttons, window);
    }
    Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = type;
    ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen().IsNull(); }, 30));
    // The icon is put on the panel directly after the popup has gone, so that the picture shows it
    // uncovered.
    Panels().BotPanel.Require().ShowIcon(shell::EIconId::Race, false);
    launch->host.StepFrames(40);
    Shoot("race_icon");
    const Box icon = BoxOf(Panels().BotPanel.Require().GetIcon(shell::EIconId::Race).Owner());
    EXPECT_TRUE(icon.Inside(Canvas())) << icon;
}

// The error overlay after an exception escaped a systems run: its opaque backdrop over the
// whole canvas, panels included, the apology above the message and where it was thrown.
TEST_F(GameSceneLayoutTest, TheErrorOverlayCoversTheWholeGameWithItsTwoTexts) {
    Start();
    platform::ConsoleRecorder console;
    // The id lies outside what the purchase can handle, and the exception it causes escapes the
    // run. That is the only thing done to bring the overlay up.
    Context().PlixSignals().Get<features::StuffPurchaseCmd>().Add().Id = static_cast<shell::EStuffId>(99);
    launch->host.StepFrames(1);
    const SceneObject& overlay = Find("Ui/BugCatcher");
    ASSERT_TRUE(overlay.ActiveSelf());
    // The overlay appeared during the frame before. One more frame lets its texts be laid out
    // before the picture is taken.
    launch->host.StepFrames(1);
    Shoot("error_overlay");
    EXPECT_TRUE(BoxOf(overlay).Inside(Canvas()));
    // The three points are the bottom-left corner, the top-right corner and the middle of the top
    // edge. They lie where the two panels are, so a backdrop drawn below the panels would show
    // their colours instead.
    for (const auto& [x, y] : {std::pair{20.0f, 20.0f}, std::pair{kCanvasWidth - 20, kCanvasHeight - 20},
                               std::pair{kCanvasWidth / 2, kCanvasHeight - 60}})
        EXPECT_TRUE(IsColorOf(PixelAt(x, y), "ui_bug_catcher")) << "not covered at " << x << ", " << y;
    const Box info = BoxOf(Find("Ui/BugCatcher/InfoText"));
    const Box stack = BoxOf(Find("Ui/BugCatcher/StackText"));
    EXPECT_FALSE(info.Overlaps(stack)) << info << " " << stack;
    // The info text's lower edge must be above the stack text's upper edge. Not overlapping would
    // also hold for two texts side by side, so the order is asked for separately.
    EXPECT_GT(info.yMin, stack.yMax - kSlack) << "the apology stands above the trace";
    EXPECT_GT(LightPixelsIn(info), 0);
    EXPECT_GT(LightPixelsIn(stack), 0);
}

// The debug preset's main screen: the fps counter in its corner above the bottom panel.
TEST_F(GameSceneLayoutTest, TheDebugPresetShowsTheFpsCounterInItsCorner) {
    Start(ESettingsPreset::Debug);
    // The counter needs frames to count before it has a number to show, so 120 of them run before
    // the picture.
    launch->host.StepFrames(120);
    const SceneObject& fps = Find("Ui/QaFps");
    ASSERT_TRUE(fps.ActiveInHierarchy());
    Shoot("debug_main_fps");
    EXPECT_TRUE(BoxOf(fps).Inside(Canvas())) << BoxOf(fps);
    EXPECT_FALSE(BoxOf(fps).Overlaps(BoxOf(Panels().BotPanel.Require()))) << "the fps text covers the bottom panel";
}

// The narrative screen with a speaker's bubble and the borders in, then the narrator over the
// closed curtains: each drawn and written.
TEST_F(GameSceneLayoutTest, TheNarrativeScreenShowsASpeakersBubbleAndTheNarratorOverClosedCurtains) {
    Start();
    auto& narrative = launch->ui->Get<features::UiNarrativeScreen>();
    ASSERT_TRUE(ShowScreen(shell::ScreenType::Of<features::UiNarrativeScreen>()));
    // The screen is set up by hand, piece by piece, and no scene is playing. Each part moves or
    // appears on its own call, and the 40 frames below let them all come to rest.
    narrative.PlayBorders(true);
    narrative.SetNextButtonShown(true);
    narrative.SetBackButtonShown(true);
    narrative.SetAutoPlayButtonShown(true);
    narrative.SetAutoPlayEnabled(true);
    const std::vector<std::string> speaker{"mia"};
    // The speaker is given together with the place "r1", and the bubble's side follows from that
    // place.
    narrative.Message().SetText(speaker, "r1", "scene_00", 1);
    narrative.SetMessageShown(true);
    launch->host.StepFrames(40);
    Shoot("narrative_speaker");
    const Box bubble = BoxOf(narrative.Message()._mainRT.Require().Owner());
    EXPECT_TRUE(bubble.Inside(Canvas())) << bubble;
    // The bubble's centre is compared with the middle of the canvas, so it may reach across the
    // middle as long as most of it is on the right.
    EXPECT_GT(bubble.xMin + bubble.Width() / 2, kCanvasWidth / 2) << "a speaker on the right gets a bubble on the right";
    EXPECT_TRUE(IsColorOf(PixelAt(kCanvasWidth / 2, kCanvasHeight - 40), "ui_narrative_border")) << "the top border is not in";
    EXPECT_TRUE(IsColorOf(PixelAt(kCanvasWidth / 2, 40), "ui_narrative_border")) << "the bottom border is not in";
    // This screen has no window of its own, so the canvas is the limit for its buttons.
    ExpectButtonsApartAndReachable(VisibleButtons(narrative.Owner()), Canvas());

    narrative.PlayCurtains(true);
    narrative.SetBackButtonShown(false);
    narrative.SetAutoPlayButtonShown(false);
    // An empty list of speakers and an empty place make this the narrator's text, and the bubble
    // moves to the middle for it. The message was never hidden, so it changes while it is shown.
    narrative.Message().SetText({}, "", "scene_02", 2);
    launch->host.StepFrames(40);
    Shoot("narrative_narrator");
    EXPECT_TRUE(IsColorOf(PixelAt(40, kCanvasHeight / 4), "ui_curtain")) << "the left curtain is not closed";
    const Box centred = BoxOf(narrative.Message()._mainRT.Require().Owner());
    // The tolerance is 2 units here and not the usual half, as the bubble comes to the middle by a
    // movement.
    EXPECT_NEAR(centred.xMin + centred.Width() / 2, kCanvasWidth / 2, 2);
    // Finding the bubble's own colour near its lower left corner shows that it is drawn over the
    // curtains; below them the curtain's colour would be found.
    EXPECT_TRUE(IsColorOf(PixelAt(centred.xMin + 20, centred.yMin + 20), "ui_narrative_bubble")) << "the narrator is under the curtains";
}

// The opening scene of a new game in its second frame: the friend on the stage, her bubble on
// her side, the borders in.
TEST_F(GameSceneLayoutTest, AScenePlaysOnTheStageWithItsPersonsBubbleAndBorders) {
    Start(ESettingsPreset::Release, ENarrativeScenes::Keep);
    auto& narrative = launch->ui->Get<features::UiNarrativeScreen>();
    // Next appearing is the sign that the first frame of the scene is waiting for the player.
    // Pressing earlier would not count as a step to the second frame.
    ASSERT_TRUE(launch->host.StepUntil([&] { return narrative.IsShown() && narrative.IsNextButtonShown(); }, 60 * 60));
    launch->host.StepFrames(60);
    Context().PlixSignals().Get<features::NarrativeNextPunchCmd>().Add();
    launch->host.StepFrames(60);
    Shoot("narrative_mid_scene");
    const world::WorldNarrative& stage = Context().World().Narrative.Require();
    // Exactly one person may be on the stage, and the next lines use the first entry, so both the
    // number and the pointer are made sure of first.
    ASSERT_EQ(stage.Persons().size(), 1u);
    ASSERT_NE(stage.Persons().front().Person, nullptr);
    // A person without a place gives an empty text here, so the comparison fails with a readable
    // value where reading the optional directly would be undefined.
    EXPECT_EQ(stage.Persons().front().Person->PosId().value_or(""), "r1");
    EXPECT_TRUE(narrative.IsMessageShown());
    const Box bubble = BoxOf(narrative.Message()._mainRT.Require().Owner());
    EXPECT_TRUE(bubble.Inside(Canvas())) << bubble;
    EXPECT_GT(bubble.xMin + bubble.Width() / 2, kCanvasWidth / 2) << "the speaker stands on the right";
    EXPECT_TRUE(IsColorOf(PixelAt(kCanvasWidth / 2, kCanvasHeight - 40), "ui_narrative_border")) << "the top border is not in";
    // This is the opposite of the narrator's picture: the same point where a closed curtain is
    // found there must show something else here.
    EXPECT_FALSE(IsColorOf(PixelAt(40, kCanvasHeight / 4), "ui_curtain")) << "the curtains are open";
    ExpectButtonsApartAndReachable(VisibleButtons(narrative.Owner()), Canvas());
}

// The competition popup in each view, inside its window, and its icon on the bottom panel.
TEST_F(GameSceneLayoutTest, TheCompetitionPopupIsDrawnInEachViewInsideItsWindowAndItsIconOnTheBottomPanel) {
    Start();
    using features::ECompetitionUiState;
    const shell::ScreenType type = shell::ScreenType::Of<features::UiStreamerCompetitionScreen>();
    auto& popup = launch->ui->Get<features::UiStreamerCompetitionScreen>();
    ASSERT_TRUE(ShowScreen(type));
    launch->host.StepFrames(30);
    std::vector<shell::CompetitorData> competitors(100);
    for (int i = 0; i < 100; ++i) {
        shell::CompetitorData& c = competitors[static_cast<std::size_t>(i)];
        c.ID = i;
        // The player is entry 0 and the only one, and the places below are arranged around this
        // entry.
        c.IsPlayer = i == 0;
        c.Name = i == 0 ? "You" : "Streamer" + std::to_string(i);
        c.Progress = static_cast<float>(1000 - 9 * i);
        // Places are given out directly and not worked out from the progress. Entry 0 gets place
        // 4, entries 1 to 3 keep their number, and each later one moves down by one: entry 4 is
        // fifth and entry 99 is hundredth. Every place from 1 to 100 occurs once.
        c.Position = i < 4 ? (i == 0 ? 4 : i) : i + 1;
        c.ProgressMultiplier = 1;
    }
    features::UiStreamerCompetitionScreen::RewardItemsMap map;
    for (int place = 1; place <= 100; ++place) {
        // The ranges are tried from the top, so each test only needs the upper end: place 10 gets
        // 40, place 11 falls through to 25, and place 51 and below get 5.
        const int gold = place == 1 ? 150 : place == 2 ? 100 : place == 3 ? 70 : place <= 10 ? 40 : place <= 25 ? 25 : place <= 50 ? 12 : 5;
        map[place].push_back({shell::ESimpleRewardItemType::Gold, std::to_string(gold)});
        // The first three places get a second item, so the list contains rows with one reward and
        // rows with two. Place 1 is then used as the player's own reward as well.
        if (place <= 3) map[place].push_back({shell::ESimpleRewardItemType::Money, "x3"});
    }
    const std::vector<features::SimpleRewardItem> two = map.at(1);
    const struct {
        const char* name;
        ECompetitionUiState state;
        // The active view has one button because it can only be closed; the other two views add
        // one that acts.
        std::size_t buttons;
    } cases[] = {{"competition_start", ECompetitionUiState::Start, 2},
                 {"competition_active", ECompetitionUiState::Active, 1},
                 {"competition_end", ECompetitionUiState::End, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 4 is the player's place and agrees with entry 0 of the competitors. The last flag is
        // true only for the active view, and the map is passed by address, so it has to outlive
        // the calls.
        popup.SetData(c.state, 4, 1234.5f, two, competitors, 1, false, c.state == ECompetitionUiState::Active, &map);
        popup.SetTimerUntilEnd(47 * 3600 + 59 * 60);
        // The list of 100 rows has time to be filled and scrolled to its place before the buttons
        // are measured over it.
        launch->host.StepFrames(90);
        Shoot(c.name);
        const Box window = BoxOf(Find("Ui/StreamerCompetitionScreen/Window"));
        EXPECT_TRUE(window.Inside(Canvas())) << window;
        const std::vector<ui::UiButton*> buttons = VisibleButtons(Find("Ui/StreamerCompetitionScreen"));
        EXPECT_EQ(buttons.size(), c.buttons);
        ExpectButtonsApartAndReachable(buttons, window);
    }
    Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = type;
    ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen().IsNull(); }, 30));
    Panels().BotPanel.Require().ShowIcon(shell::EIconId::StreamerCompetition, false);
    // The icon is fetched after it was shown and then given its time, place and state by hand, as
    // no competition is running to do it.
    auto& icon = Panels().BotPanel.Require().GetIcon<features::UiStreamerCompetitionIcon>(shell::EIconId::StreamerCompetition);
    icon.SetTime(36000);
    icon.SetPosition(7);
    icon.UpdateIconState(true, true);
    launch->host.StepFrames(40);
    Shoot("competition_icon");
    const Box box = BoxOf(icon.Owner());
    EXPECT_TRUE(box.Inside(Canvas())) << box;
}

// The donation shop's three views, each chosen by its flags at a restart: the window inside
// the canvas, and its close button and the bottom panel's shop button reachable.
TEST_F(GameSceneLayoutTest, TheDonationShopsThreeViewsAndItsButton) {
    Start();
    struct Case {
        const char* view;
        bool extended;
        bool tickets;
    };
    // The two flags are never set together. With both off the simple view is expected, and each
    // flag alone brings its own view.
    for (const Case c : {Case{"SimpleView", false, false}, Case{"ExtendedView", true, false}, Case{"TicketsView", false, true}}) {
        SCOPED_TRACE(c.view);
        features::ConfigDonates& donates = *Context().Configs().Donates;
        // The flags are written before the restart, because the shop picks its view then. Changing
        // them under a running shop would leave the old view in place.
        donates.UseExtendedDonateShop = c.extended;
        donates.UseExtendedAdSkipTicketDonateShop = c.tickets;
        donates.EnableDonateShopIcon = true;
        RestartGame();
        // A restarted game may open a screen of its own accord. It is hidden here, whichever it
        // is, as it would lie over the shop button pressed below.
        if (!ShownScreen().IsNull()) {
            Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = ShownScreen();
            launch->host.StepFrames(30);
        }
        const SceneObject& button = Find("Ui/MainPanels/BotPanel/DonateShopButton");
        EXPECT_TRUE(BoxOf(button).Inside(Canvas())) << BoxOf(button);
        Press(button);
        ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen() == shell::ScreenType::Of<features::UiDonateShopScreen>(); }, 30));
        launch->host.StepFrames(40);
        const std::string root = std::string("Ui/DonateShopScreen/") + c.view;
        // All the views live under the same screen, so ShownScreen cannot tell them apart. The
        // view's own flag shows which one was chosen.
        EXPECT_TRUE(Find(root).ActiveSelf());
        const Box window = BoxOf(Find(root));
        EXPECT_TRUE(window.Inside(Canvas())) << window;
        Shoot(std::string("donate_shop_") + c.view);
        auto& shop = launch->ui->Get<features::UiDonateShopScreen>();
        // The view is fetched by its type, so this line may run only for the case that shows it,
        // and each of the two scrolling views has its own set of targets.
        if (c.extended) shop.GetShop<features::UiDonateShopExtendedView>().ScrollTo(features::donate_shop::EScroll::Gifts);
        if (c.tickets)
            shop.GetShop<features::UiDonateShopExtendedAdSkipTicketView>().ScrollTo(features::EExtendedShopScroll::AdSkipTickets);
        // The simple view has nothing to scroll to and gets a single picture. The others are drawn
        // again after 90 frames, when the scrolling has ended.
        if (c.extended || c.tickets) {
            launch->host.StepFrames(90);
            Shoot(std::string("donate_shop_") + c.view + "_scrolled");
        }
        Press(Find(root + "/Close"));
        EXPECT_TRUE(launch->host.StepUntil([&] { return ShownScreen() != shell::ScreenType::Of<features::UiDonateShopScreen>(); }, 30));
        // The bottom panel's button is free again once the shop is closed. It looks the same in
        // each case, so one picture is enough.
        if (c.extended) Shoot("donate_shop_button");
    }
}

}  // namespace
}  // namespace tapcast::root::test

namespace tapcast::root::test {
namespace {

// The welcome, starter pack and triple offers filled as their systems fill them: each drawn
// inside the canvas with its buttons apart and reachable; the triple offer with its icons
// falling.
TEST_F(GameSceneLayoutTest, TheWelcomeStarterPackAndTripleOffersAreDrawnFilled) {
    using features::RewardsService;
    using shell::EDonateId;
    using shell::EOfferId;
    using shell::ERewardDisplayId;
    using shell::ESimpleRewardItemType;
    Start();
    // The welcome and the starter pack offer share these rewards as plain amounts, while the
    // triple offer takes texts that are already formatted.
    const std::vector<RewardsService::DisplayData> displays = {
        {ERewardDisplayId::Gold, 124}, {ERewardDisplayId::Money, 125000}, {ERewardDisplayId::Subs, 30}};
    auto& welcome = launch->ui->Get<features::UiDonateOfferWelcomeScreen>();
    auto& starter = launch->ui->Get<features::UiDonateOfferStarterPackScreen>();
    auto& triple = launch->ui->Get<features::UiDonateOfferTripleScreen>();
    const std::vector<features::SimpleRewardItem> t1 = {{ESimpleRewardItemType::Gold, "141"},
                                                        {ESimpleRewardItemType::Money, "12K"}};
    const std::vector<features::SimpleRewardItem> t2 = {
        {ESimpleRewardItemType::Gold, "85"}, {ESimpleRewardItemType::Money, "25K"}, {ESimpleRewardItemType::Booster_EnergyDrink, "2"}};
    const std::vector<features::SimpleRewardItem> t3 = {{ESimpleRewardItemType::Gold, "214"},
                                                        {ESimpleRewardItemType::Money, "19K"},
                                                        {ESimpleRewardItemType::Booster_Pizza, "2"},
                                                        {ESimpleRewardItemType::NoAds, ""}};
    // The cases differ in how they are filled, so each brings a function for it. These capture the
    // screens and rewards by reference and are called only inside the loop below, while those are
    // alive.
    const struct {
        const char* name;
        shell::ScreenType type;
        const char* root;
        std::function<void()> fill;
    } cases[] = {
        {"welcome_offer", shell::ScreenType::Of<features::UiDonateOfferWelcomeScreen>(), "Ui/DonateOfferWelcomeScreen",
         [&] {
             // The shipped offer waits for its rule: its countdown as it would stand once shown.
             Context().Services().Get<features::DonateOffersService>().SetSecsLeft({EOfferId::DonateWelcome, EDonateId::Welcome},
                                                                                  86000);
             welcome.Set({EOfferId::DonateWelcome, EDonateId::Welcome}, 0.6f, displays, true, 1, 9);
             welcome.SetTimer(86000);
         }},
        {"starter_pack_offer", shell::ScreenType::Of<features::UiDonateOfferStarterPackScreen>(),
         "Ui/DonateOfferStarterPackScreen",
         [&] {
             // The offer's remaining time is set in the service as well as on the screen. The
             // running system reads the service, and an offer without time there could be treated
             // as over while the picture is being prepared.
             Context().Services().Get<features::DonateOffersService>().SetSecsLeft(
                 {EOfferId::DonateStarterPack, EDonateId::StarterPack}, 172000);
             starter.Set({EOfferId::DonateStarterPack, EDonateId::StarterPack}, 0.5f, displays);
             starter.SetTimer(172000);
         }},
        {"triple_offer", shell::ScreenType::Of<features::UiDonateOfferTripleScreen>(), "Ui/DonateOfferTripleScreen",
         [&] {
             // The description names the whole bundle and the three ids after it its parts, each
             // with its own list of rewards. The lists have two, three and four items, so
             // differently filled columns stand next to each other.
             triple.Set({EOfferId::DonateTriple, EDonateId::Triple1_All}, EDonateId::Triple1_All, 0.3f, EDonateId::Triple1_A,
                        EDonateId::Triple1_B, EDonateId::Triple1_C, t1, t2, t3);
             triple.SetTimer(28000);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ShowScreen(c.type));
        // The fill comes after the screen is up, so its values are the last ones written before
        // the frames run.
        c.fill();
        launch->host.StepFrames(60 * 4);  // the triple offer's icons have begun to fall
        Shoot(c.name);
        const Box window = BoxOf(Find(std::string(c.root) + "/Window"));
        EXPECT_TRUE(window.Inside(Canvas())) << window;
        // What a mask clips is left out, as the falling icons pass through places outside the area
        // they are seen in.
        for (const platform::scene::Graphic* g : Find(c.root).GetComponentsInChildren<platform::scene::Graphic>(false))
            if (!IsMasked(g->Owner())) {
                EXPECT_TRUE(BoxOf(*g).Inside(Canvas())) << g->Owner().Name() << " " << BoxOf(*g);
            }
        ExpectButtonsApartAndReachable(VisibleButtons(Find(c.root)), window);
        Press(Find(std::string(c.root) + "/Window/Close"));
        ASSERT_TRUE(launch->host.StepUntil([&] { return ShownScreen() != c.type; }, 30)) << "still shown";
    }
}

// The debug console: its window over the game, the tab buttons in rows along its top and the
// chosen page's buttons below them, every button inside the window and apart from the others,
// its open button left free below it.
TEST_F(GameSceneLayoutTest, TheConsoleWindowHasItsTabsAndThePagesButtonsInRows) {
    Start(ESettingsPreset::Debug);
    // The console is looked up by its type and not by a path, because its root carries the name
    // that the builder gives it.
    auto* console = launch->scene.FindComponent<ui::UiConsole>(true);
    ASSERT_NE(console, nullptr);
    // Opened and switched by a finger, as a tester does it.
    const std::string rootName(ui::UiConsoleBuilder::ROOT_NAME);
    Press(Find(rootName + "/open_button"));
    // The window must be open before a tab is pressed: the tabs lie inside it and a touch would
    // reach the game instead.
    ASSERT_TRUE(console->Console().IsWindowOpen());
    Press(Find(rootName + "/window/tabs/plix_console_tab_button_Autoplay"));
    const auto& tabs = console->Console().Tabs();
    // The scene is asked directly and not through Find, so that a missing page fails as an
    // assertion here and not as an exception.
    SceneObject* page = launch->scene.Find(rootName + "/window/pages/plix_console_tab_Autoplay");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ActiveInHierarchy()) << "the Autoplay page is shown";
    Shoot("console_autoplay");

    const SceneObject& root = console->Owner();
    // In the console canvas's own units (it is a canvas of its own, 1080 wide as the game's).
    const platform::scene::RectTransform* consoleCanvas = root.GetRectTransform();
    // The width is checked so that Canvas() can serve as the limit below. It is given in the
    // game's canvas units, and these hold for the console only while its canvas is equally wide.
    EXPECT_NEAR(root.GetRectTransform()->Width(), kCanvasWidth, 1);
    const SceneObject& window = Find(rootName + "/window");
    ASSERT_TRUE(window.ActiveInHierarchy());
    const Box windowBox = BoxOf(window, consoleCanvas);
    EXPECT_TRUE(windowBox.Inside(Canvas())) << windowBox;
    std::vector<const SceneObject*> shown;
    for (ui::UiConsoleActionButton* b : root.GetComponentsInChildren<ui::UiConsoleActionButton>(false))
        shown.push_back(&b->Owner());
    // Two more than the tabs are asked for as the least number. The open button is in the list as
    // well, so this is a lower limit and not an exact count.
    EXPECT_GE(shown.size(), tabs.TabCount() + 2) << "every tab and the page's Run and Stop";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Box box = BoxOf(*shown[i], consoleCanvas);
        // The open button is the one action button outside the window. It must stay clear of it,
        // since it is what closes the window again, and the checks for being inside do not apply
        // to it.
        if (shown[i]->Name() == "open_button") {
            EXPECT_FALSE(box.Overlaps(windowBox)) << "the open button is under the window";
            continue;
        }
        EXPECT_TRUE(box.Inside(windowBox)) << shown[i]->Name() << " " << box;
        // Positions are compared in the console's own units on both sides. Buttons of other pages
        // are inactive and not in the list, so pages may use the same places.
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(box.Overlaps(BoxOf(*shown[j], consoleCanvas))) << shown[i]->Name() << " overlaps " << shown[j]->Name();
    }
}

}  // namespace
}  // namespace tapcast::root::test

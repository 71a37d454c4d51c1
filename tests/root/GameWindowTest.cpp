// The game's own scene in the window and on the software renderer, no display: what start-up
// and the offline screens draw, and the player's input through the window's own event path
// (SDL events in SDL's queue, read by the window as the executable's loop does).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "features/money/Services/MoneyService.h"
#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/render/GameWindow.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/scaling/ScreenScaler.h"
#include "ui/screens/UiScreenBase.h"

namespace tapcast::root::test {
namespace {

using platform::render::GameWindow;
using platform::render::SoftwareCanvas;
namespace window_events = platform::render::window_events;
using platform::scene::SceneObject;
using platform::scene::Vector2;

// Where the tests leave their pictures (the build folder's screenshots/).
std::filesystem::path ScreenshotFile(const std::string& name) {
    const char* binary = std::getenv("TAPCAST_BINARY_DIR");
    const std::filesystem::path folder = std::filesystem::path(binary != nullptr ? binary : ".") / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

// The screen pixel (y up) at the middle of an object's rectangle.
Vector2 ScreenCentre(const SceneObject& object) {
    const platform::scene::RectTransform& rt = *object.GetRectTransform();
    const platform::scene::Rect r = rt.GetRect();
    const platform::scene::Vector3 world = rt.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    platform::scene::Canvas* canvas = object.GetComponentInParent<platform::scene::Canvas>(true);
    const platform::scene::Camera* camera = canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
    const platform::scene::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

// The game in an offscreen window, stepped as the executable's loop steps it.
struct WindowedGame {
    explicit WindowedGame(const std::filesystem::path& folder, ESettingsPreset preset = ESettingsPreset::Release)
        : launch(folder, {}, preset), window(platform::render::WindowSettings{.offscreen = true}) {
        window.BeginFrame(launch.scene);
    }
    void Frame() {
        const platform::render::WindowEvents events = window.BeginFrame(launch.scene);
        if (events.resized) launch.game->ScreenScaler().FitAfterResize();
        launch.host.Step();
        window.Draw(launch.scene);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, int max = 900) {
        for (int i = 0; i < max; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    ::testing::AssertionResult Start() {
        if (!FramesUntil([&] { return launch.startup->IsStartupDone() || launch.startup->HasFailed(); }, 3600) ||
            launch.startup->HasFailed())
            return ::testing::AssertionFailure() << "start-up: " << launch.startup->Failure();
        return ::testing::AssertionSuccess();
    }
    // Window coordinates (y down) of a screen pixel.
    int WindowX(Vector2 screen) const { return static_cast<int>(screen.x); }
    int WindowY(Vector2 screen) const { return static_cast<int>(static_cast<float>(window.PixelHeight()) - screen.y); }
    void Click(Vector2 screen) {
        ASSERT_TRUE(window_events::PushMouseButton(window, WindowX(screen), WindowY(screen), true));
        Frame();
        ASSERT_TRUE(window_events::PushMouseButton(window, WindowX(screen), WindowY(screen), false));
        Frame();
    }
    void Key(const std::string& name) {
        ASSERT_TRUE(window_events::PushKey(window, name, true));
        Frame();
        ASSERT_TRUE(window_events::PushKey(window, name, false));
        Frame();
    }
    template <class T>
    T& Service() const {
        return launch.startup->Context().Services().Get<T>();
    }
    template <class T>
    T& Screen() const {
        return launch.ui->Get<T>();
    }

    StartupLaunch launch;
    GameWindow window;
};

TEST(GameWindow, TheScreenIsTheWindowsDrawableSize) {
    tapcast::testing::TempDir dir;
    WindowedGame game(dir.path());
    EXPECT_EQ(game.launch.scene.GetScreen().Width(), 540);
    EXPECT_EQ(game.launch.scene.GetScreen().Height(), 960);
    ASSERT_TRUE(game.Start());
    // A resize reaches the screen at the next frame's start, once, and the screen is fitted
    // again once the canvas has settled.
    const platform::scene::RectTransform& canvas = game.launch.game->ScreenScaler().GetMainCanvasRect();
    const Vector2 before = canvas.GetRect().Size();
    ASSERT_TRUE(window_events::PushWindowEvent(game.window, "resize", 600, 900));
    game.Frame();
    EXPECT_EQ(game.launch.scene.GetScreen().Width(), 600);
    EXPECT_EQ(game.launch.scene.GetScreen().Height(), 900);
    game.Frames(ui::ScreenScaler::kStableCanvasFrames + 3);
    const ui::ScreenScaler& scaler = game.launch.game->ScreenScaler();
    EXPECT_EQ(scaler.ScreenSize().x, 600);
    EXPECT_EQ(scaler.ScreenSize().y, 900);
    EXPECT_FALSE(scaler.IsFollowingRotation());
    EXPECT_NE(canvas.GetRect().Size().y, before.y) << "the canvas kept the old fit";
    EXPECT_EQ(canvas.GetRect().Size().x, 1080);  // matched by width, as at start-up
    // 600 x 900 is as wide as a tablet: the game is the centred column, bars beside it.
    EXPECT_LT(scaler.ScreenViewport().width, 600);
    // A phone's scaler goes back to sleep after the fit.
    game.Frames(2);
    EXPECT_FALSE(scaler.Enabled());
}

TEST(GameWindow, HoldingTheMouseOverTheHoldAreaEarnsTapIncome) {
    tapcast::testing::TempDir dir;
    WindowedGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Frames(30);
    auto& money = game.Service<features::MoneyService>();
    const float before = money.Money();
    // The middle of the screen, below the top panel and above the bottom one.
    const Vector2 hold{270, 480};
    ASSERT_TRUE(window_events::PushMouseButton(game.window, game.WindowX(hold), game.WindowY(hold), true));
    game.Frames(3 * 60);
    EXPECT_GT(money.Money(), before) << "three seconds of holding paid no tap income";
    ASSERT_TRUE(window_events::PushMouseButton(game.window, game.WindowX(hold), game.WindowY(hold), false));
    game.Frames(2);
    EXPECT_FALSE(game.launch.scene.GetInput().PointerHeld()) << "the release did not lift the finger";
}

// The offline income screen brought by the console's "Offline 1 hour" key, as a debug build's
// player does; the gift screen that comes first is taken. False when it did not come.
::testing::AssertionResult ShowOfflineIncomeByKey(WindowedGame& game) {
    auto& boost = game.Screen<features::UiOfflineBoostScreen>();
    auto& income = game.Screen<features::UiOfflineIncomeScreen>();
    if (income.IsShown()) return ::testing::AssertionFailure() << "the income screen was up before Q";
    game.Key("Q");
    if (!game.FramesUntil([&] { return income.IsShown() || boost.IsShown(); }))
        return ::testing::AssertionFailure() << "Q brought no offline screen";
    if (boost.IsShown()) {
        boost._takeButton.Require().OnClick().Invoke();
        if (!game.FramesUntil([&] { return income.IsShown(); }))
            return ::testing::AssertionFailure() << "the gift did not hand over to the income screen";
    }
    return ::testing::AssertionSuccess();
}

TEST(GameWindow, TheConsoleKeyQBringsTheOfflineIncomeScreen) {
    tapcast::testing::TempDir dir;
    WindowedGame game(dir.path(), ESettingsPreset::Debug);
    ASSERT_TRUE(game.Start());
    game.Frames(30);
    ASSERT_TRUE(ShowOfflineIncomeByKey(game));
    ASSERT_TRUE(game.window.SaveScreenshot(game.launch.scene, ScreenshotFile("window-offline-income")));
}

TEST(GameWindow, AClickOnTheCloseButtonHidesTheScreen) {
    tapcast::testing::TempDir dir;
    WindowedGame game(dir.path(), ESettingsPreset::Debug);
    ASSERT_TRUE(game.Start());
    game.Frames(30);
    ASSERT_TRUE(ShowOfflineIncomeByKey(game));
    auto& income = game.Screen<features::UiOfflineIncomeScreen>();
    const SceneObject& close = income._closeButton.Require().Owner();
    const auto* target = close.GetComponent<platform::scene::Image>();
    ASSERT_TRUE(target != nullptr && target->RaycastTarget()) << "the close button has no hit area";
    game.Click(ScreenCentre(close));
    EXPECT_TRUE(game.FramesUntil([&] { return !income.IsShown(); }, 300)) << "the click on Close did not hide the screen";
}

// The pictures of start-up's main screen and of each screen the game has today, drawn
// headless on the software renderer at the window's default size.
TEST(GameRender, TheMainScreenAndTheOfflineScreensAreDrawn) {
    tapcast::testing::TempDir dir;
    StartupLaunch launch(dir.path(), {}, ESettingsPreset::Debug);
    // The window's default size, fitted as a resized window is.
    launch.scene.GetScreen().SetSize(540, 960);
    launch.game->ScreenScaler().FitAfterResize();
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    SceneObject* moneyObject = launch.scene.Find("Ui/MainPanels/TopPanel/Money");
    ASSERT_NE(moneyObject, nullptr);
    const auto& money = *moneyObject->GetComponent<platform::scene::Label>();
    // The main panels come in after the splash.
    ASSERT_TRUE(launch.host.StepUntil([&] { return money.GetCanvas()->IsShown(); }, 900)) << "the top panel never showed";
    launch.host.StepFrames(30);
    SoftwareCanvas picture(540, 960);
    const auto draw = [&](const std::string& name) {
        picture.Draw(launch.scene);
        EXPECT_TRUE(picture.SavePng(ScreenshotFile(name))) << name;
        const auto summary = platform::render::SummarisePicture(ScreenshotFile(name));
        ASSERT_TRUE(summary) << name;
        EXPECT_EQ(summary->width, 540);
        EXPECT_GT(summary->colours, 1u) << name << " is one colour";
    };
    draw("main");
    // The money counter's text lies where its rectangle is.
    ASSERT_FALSE(money.Text().empty());
    ASSERT_GT(money.GetTextInfo().characterCount, 0) << "the renderer laid out no text";
    const Vector2 centre = ScreenCentre(*moneyObject);
    const platform::render::Rgba atText = picture.Pixel(static_cast<int>(centre.x), static_cast<int>(960 - centre.y));
    const platform::scene::Color back = picture.Renderer().Palette().background;
    EXPECT_FALSE(std::abs(atText.r - back.r * 255) < 3 && std::abs(atText.g - back.g * 255) < 3)
        << "nothing drawn at the money text";
    // Nothing of the UI lies over the hold area (the debug console's button included: this is
    // a debug build): beside the house, below the clouds, the area's backdrop shows.
    const platform::render::Rgba middle = picture.Pixel(520, 380);
    const platform::scene::Color backdrop = picture.Renderer().Palette().SpriteColor("world_area0_back");
    EXPECT_LT(std::abs(middle.r - backdrop.r * 255), 3);
    EXPECT_LT(std::abs(middle.g - backdrop.g * 255), 3);

    // The offline screens through the console's command, as a player in a debug build.
    launch.scene.GetInput().PressKey("Q");
    auto& boost = launch.ui->Get<features::UiOfflineBoostScreen>();
    auto& income = launch.ui->Get<features::UiOfflineIncomeScreen>();
    ASSERT_TRUE(launch.host.StepUntil([&] { return boost.IsShown() || income.IsShown(); }, 900));
    if (boost.IsShown()) {
        launch.host.StepFrames(30);
        draw("offline-boost");
        boost._takeButton.Require().OnClick().Invoke();
        ASSERT_TRUE(launch.host.StepUntil([&] { return income.IsShown(); }, 900));
    }
    launch.host.StepFrames(30);
    draw("offline-income");
}

}  // namespace
}  // namespace tapcast::root::test

#pragma once
// The game's window: a portrait SDL window standing for the phone's screen, drawn every
// frame by the scene renderer, its mouse the player's finger and its keys the device's.
//
//   size        540 x 960 by default (half the 1080 x 1920 reference), resizable and aware
//               of high-DPI displays: the scene's Screen is the window's drawable size in
//               pixels. A resize is taken at the start of the next frame, once per frame,
//               however many size events came in between (ApplyPendingSize).
//   input       mouse button 1 (the left one) down / move / up: finger 0's TouchDown,
//               TouchMove, TouchUp at the pointer's screen pixel (y up, as the scene
//               expects); keys by their SDL name ("Q", "Escape") through Input::SetKey.
//   lifecycle   closing the window asks to quit; minimising it or losing the focus asks to
//               pause, restoring or regaining it to resume (WindowEvents); the caller runs
//               the game's paths.
//   pacing      vsync when the renderer offers it (HasVsync).
// With `offscreen` the window lives on SDL's offscreen video driver and the software
// renderer: no display is needed (headless screenshots, the tests of the event path).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/RenderPalette.h"
#include "platform/render/SceneRenderer.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace tapcast::platform::scene {
class Input;
class Scene;
class Screen;
}  // namespace tapcast::platform::scene

namespace tapcast::platform::render {

struct WindowSettings {
    int width = 540;
    int height = 960;
    bool offscreen = false;
    bool vsync = true;
    std::string title = "Tapcast";
};

// What the events of one pump asked for.
struct WindowEvents {
    bool closeRequested = false;
    std::optional<bool> pause;  // true: to the background; false: back
    bool resized = false;       // the screen took a new size for this frame
};

class GameWindow {
public:
    // Throws std::runtime_error naming what SDL refused.
    explicit GameWindow(WindowSettings settings, RenderPalette palette = RenderPalette::LoadDefault());
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Before a frame: reads every waiting event (input goes to the scene's Input, the rest
    // is returned) and applies a new size to the scene's Screen.
    WindowEvents BeginFrame(scene::Scene& scene);
    // Reads every waiting event: input goes to `input`, the rest is returned.
    WindowEvents PumpEvents(scene::Input& input);
    // Waits up to `milliseconds` for an event (a paused game idles here).
    void WaitForEvent(int milliseconds);
    // At a frame's start: a changed drawable size into the screen; true when it changed.
    bool ApplyPendingSize(scene::Screen& screen);
    // The drawable size in pixels.
    int PixelWidth() const;
    int PixelHeight() const;

    void Draw(const scene::Scene& scene);
    // Draws the scene and writes what the window shows as a PNG of its drawable size.
    bool SaveScreenshot(const scene::Scene& scene, const std::filesystem::path& file);

    bool HasVsync() const { return vsync_; }
    bool IsPaused() const { return paused_; }
    std::uint32_t Id() const;
    SceneRenderer& Renderer() { return *scene_; }

private:
    void HandleWindowEvent(const SDL_Event& event, WindowEvents& out);
    void HandlePointer(const SDL_Event& event, scene::Input& input);
    void Background(bool paused, WindowEvents& out);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    bool vsync_ = false;
    bool paused_ = false;
    bool minimised_ = false;
    bool focusLost_ = false;
    bool touching_ = false;
    bool sizePending_ = true;  // the first frame takes the window's size
};

// Events for the window's own event path, as the system would queue them (the tests drive
// the window with these; they go through SDL's queue, not into the scene).
namespace window_events {
bool PushMouseButton(const GameWindow& window, int x, int y, bool down);
bool PushMouseMotion(const GameWindow& window, int x, int y, bool held);
bool PushKey(const GameWindow& window, const std::string& keyName, bool down);
// "close", "minimise", "restore", "focus-lost", "focus-gained", "resize" (with a size).
bool PushWindowEvent(const GameWindow& window, const std::string& what, int width = 0, int height = 0);
}  // namespace window_events

}  // namespace tapcast::platform::render

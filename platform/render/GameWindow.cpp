/*
 * Opens an SDL window and its renderer, then turns SDL's queue into input and requests the caller
 * can act on. In a frame, BeginFrame pumps the events and then settles the screen's size, and Draw
 * or SaveScreenshot renders and presents. Minimising and focus are tracked apart and merged by
 * Background into one paused state, while touching_ lets a single finger 0 go down, move and lift
 * in a consistent order. The window_events functions put synthetic events on the same queue, so
 * they take effect only at a later pump.
 */
#include "platform/render/GameWindow.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "platform/render/SoftwareCanvas.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace tapcast::platform::render {

namespace {

[[noreturn]] void Refused(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

GameWindow::GameWindow(WindowSettings settings, RenderPalette palette) {
    // The game handles SIGINT and SIGTERM itself (the quit path saves).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL reads the driver hint while its video starts, so this has to come before
    // SDL_InitSubSystem below.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, settings.offscreen ? "offscreen" : "");
    if (settings.offscreen) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The window's own pixels, not a GL texture behind them (no GL driver is loaded).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Nothing to keep awake and no text input method: no desktop services are loaded.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");
    }
    // A click that focuses the window is a click in the game too, as a tap is.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL's video stays up once started (a process makes its windows on one driver): ending
    // it unloads the system libraries it brought in, with what they hold.
    const char* running = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : nullptr;
    // Restarts video only when the running driver is of the other kind. With "x11" running and
    // offscreen asked for, false != true, so video is shut down and started again under the hint
    // set above; with "offscreen" running, true != true leaves it up.
    if (running != nullptr && (std::string_view(running) == "offscreen") != settings.offscreen) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        running = nullptr;
    }
    if (running == nullptr && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refused("cannot start SDL's video");
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A throwing constructor gets no destructor call; here there is no window yet to release.
    if (window_ == nullptr) Refused("cannot open the window");
    if (settings.offscreen) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        // Falls back step by step: an accelerated renderer, then whatever SDL picks, then
        // software. The last try drops the vsync flag as well.
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, vsync);
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        // The destructor does not run after a throw from here, so the window has to be destroyed
        // by hand.
        SDL_DestroyWindow(window_);
        Refused("cannot draw in the window");
    }
    // Records what the renderer reports, not what was asked for: a fallback may have come up
    // without vsync. If the query fails, vsync_ stays false.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    scene_ = std::make_unique<SceneRenderer>(renderer_, std::move(palette));
}

GameWindow::~GameWindow() {
    // The scene renderer draws through renderer_, so it goes first; the SDL renderer goes before
    // the window it belongs to.
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::uint32_t GameWindow::Id() const { return SDL_GetWindowID(window_); }

// Asks the renderer, not the window: on a high-DPI display the window's size is in points and
// smaller than the drawable. The zeros stay if SDL's call fails, and ApplyPendingSize ignores such
// a size.
int GameWindow::PixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int GameWindow::PixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

WindowEvents GameWindow::BeginFrame(scene::Scene& scene) {
    // Pumping comes first, so a size event read now reaches the screen in this same frame.
    WindowEvents events = PumpEvents(scene.GetInput());
    events.resized = ApplyPendingSize(scene.GetScreen());
    return events;
}

WindowEvents GameWindow::PumpEvents(scene::Input& input) {
    WindowEvents out;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                out.closeRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.windowID == Id()) HandleWindowEvent(event, out);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
                HandlePointer(event, input);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped, so a held key gives one press and one release. Keys of
                // other windows are ignored.
                if (event.key.repeat == 0 && event.key.windowID == Id()) {
                    const char* name = SDL_GetKeyName(event.key.keysym.sym);
                    if (name != nullptr && name[0] != '\0') input.SetKey(name, event.type == SDL_KEYDOWN);
                }
                break;
            default:
                break;
        }
    }
    // A finger still down when the game goes to the background is lifted, as a phone does.
    if (out.pause.value_or(false) && touching_) {
        input.TouchCancel(0);
        touching_ = false;
    }
    return out;
}

// With a null event SDL leaves the event it woke for in the queue, so the next PumpEvents still
// sees it.
void GameWindow::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void GameWindow::HandleWindowEvent(const SDL_Event& event, WindowEvents& out) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out.closeRequested = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // SDL can send both events for one resize; the flag folds them into one size check.
            sizePending_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            Background(true, out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            // A restored window without the focus stays paused until FOCUS_GAINED arrives.
            Background(focusLost_, out);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focusLost_ = true;
            Background(true, out);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focusLost_ = false;
            // Focus given to a window still minimised does not bring the game back.
            Background(minimised_, out);
            break;
        default:
            break;
    }
}

void GameWindow::Background(bool paused, WindowEvents& out) {
    // Minimising often brings a focus loss too; the second request finds the state unchanged and
    // reports nothing.
    if (paused == paused_) return;
    paused_ = paused;
    // Two changes in one pump cancel out: only the last state counts.
    if (out.pause && *out.pause != paused)
        out.pause.reset();
    else
        out.pause = paused;
}

// Turns left-button and motion events into finger 0's touch. Example: a 540 x 960 window with a
// 1080 x 1920 drawable has a scale of 2, so a click at (100, 200) becomes (200, 1920 - 400) =
// (200, 1520).
void GameWindow::HandlePointer(const SDL_Event& event, scene::Input& input) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    const Uint32 windowId = motion ? event.motion.windowID : event.button.windowID;
    if (windowId != Id()) return;
    if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
    // Window points to drawable pixels (high-DPI), then y up from the bottom.
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const int pixelsW = PixelWidth(), pixelsH = PixelHeight();
    const float sx = windowW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(windowW) : 1;
    const float sy = windowH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(windowH) : 1;
    const int x = motion ? event.motion.x : event.button.x;
    const int y = motion ? event.motion.y : event.button.y;
    const scene::Vector2 point{static_cast<float>(x) * sx, static_cast<float>(pixelsH) - static_cast<float>(y) * sy};
    input.SetMousePosition(point);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A second press without a release between them ends the old touch first, so Input does
        // not get two downs in a row for finger 0.
        if (touching_) input.TouchUp(0);
        input.TouchDown(point, 0);
        touching_ = true;
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        // The touch may already have been cancelled by PumpEvents on going to the background; its
        // late release must not lift a finger that is not down.
        if (!touching_) return;
        // The finger is moved to the release point first, as TouchUp carries no position.
        input.TouchMove(point, 0);
        input.TouchUp(0);
        touching_ = false;
    } else if (touching_) {
        input.TouchMove(point, 0);
    }
}

bool GameWindow::ApplyPendingSize(scene::Screen& screen) {
    if (!sizePending_) return false;
    // Cleared before the checks, so the size is looked at once per request. An empty drawable or
    // an unchanged size leaves the screen as it is and returns false.
    sizePending_ = false;
    const int w = PixelWidth(), h = PixelHeight();
    if (w <= 0 || h <= 0 || (w == screen.Width() && h == screen.Height())) return false;
    screen.SetSize(w, h);
    return true;
}

void GameWindow::Draw(const scene::Scene& scene) {
    scene_->Draw(scene);
    SDL_RenderPresent(renderer_);
}

bool GameWindow::SaveScreenshot(const scene::Scene& scene, const std::filesystem::path& file) {
    // The pixels are read between drawing and presenting, because SDL does not promise the back
    // buffer's contents after a present.
    scene_->Draw(scene);
    const int w = PixelWidth(), h = PixelHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface != nullptr &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    // `ok` short-circuits: a failed surface or read skips the write, yet the surface is still
    // freed and the frame still presented.
    ok = ok && SavePng(surface, file);
    if (surface != nullptr) SDL_FreeSurface(surface);
    SDL_RenderPresent(renderer_);
    return ok;
}

namespace window_events {

namespace {

// SDL_PushEvent returns 1 when queued, 0 when an event filter dropped it and a negative number on
// error; only the first counts as success.
bool Push(SDL_Event& event) { return SDL_PushEvent(&event) == 1; }

}  // namespace

// x and y are window points with y down, as SDL reports a mouse; HandlePointer does the scaling
// and the flip.
bool PushMouseButton(const GameWindow& window, int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = window.Id();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return Push(event);
}

bool PushMouseMotion(const GameWindow& window, int x, int y, bool held) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = window.Id();
    // HandlePointer goes by touching_, not by this state: a motion counts as a drag only after a
    // button-down event has been pumped.
    event.motion.state = held ? SDL_BUTTON_LMASK : 0;
    event.motion.x = x;
    event.motion.y = y;
    return Push(event);
}

bool PushKey(const GameWindow& window, const std::string& keyName, bool down) {
    const SDL_Keycode key = SDL_GetKeyFromName(keyName.c_str());
    // A name SDL does not know queues nothing. For a known one the zeroed event leaves `repeat` at
    // 0, which PumpEvents requires.
    if (key == SDLK_UNKNOWN) return false;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = window.Id();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return Push(event);
}

bool PushWindowEvent(const GameWindow& window, const std::string& what, int width, int height) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window.Id();
    if (what == "close") event.window.event = SDL_WINDOWEVENT_CLOSE;
    else if (what == "minimise") event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    else if (what == "restore") event.window.event = SDL_WINDOWEVENT_RESTORED;
    else if (what == "focus-lost") event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    else if (what == "focus-gained") event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    else if (what == "resize") {
        // As the system resizes it: the window takes the size and queues its own events.
        SDL_SetWindowSize(SDL_GetWindowFromID(window.Id()), width, height);
        // Returns without Push, since the event built above was not given a kind.
        return true;
    } else {
        return false;
    }
    return Push(event);
}

}  // namespace window_events

}  // namespace tapcast::platform::render

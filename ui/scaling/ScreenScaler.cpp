/*
 * Fits the game by measuring the screen, setting the main camera's viewport and passing the
 * resulting aspect and safe-area offsets to the scaler items of the scene. InitAndScale does this
 * in one go and records the orientation as a baseline. Update later compares against that baseline
 * and the pending flags, and starts FollowRotation, which repeats the fit over several frames once
 * the sizes have settled. Both paths store the screen size, canvas size and viewport, and several
 * of the coordinate conversions read these stored values instead of measuring again, so they
 * depend on a finished fit.
 */
#include "ui/scaling/ScreenScaler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Input.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

using platform::scene::Camera;
using platform::scene::Rect;
using platform::scene::RectTransform;
using platform::scene::Routine;
using platform::scene::Screen;
using platform::scene::ScreenOrientation;
using platform::scene::Vector2;
using platform::scene::Vector3;

namespace {

// Compared with a squared length to avoid a square root: 1e-10 stands for a change of 1e-5 canvas
// units.
constexpr float kCanvasSizeEpsilonSqr = 1e-10f;

// Resolves a scene reference at the moment of use and names the missing one in the exception, so
// callers can use the result without a null check.
template <class T>
T& Need(const platform::scene::Ref<T>& ref, const char* what) {
    T* object = ref.Get();
    if (object == nullptr) throw std::logic_error(std::string("ScreenScaler: ") + what + " is not set.");
    return *object;
}

}  // namespace

bool ScreenScaler::IsTablet(Vector2 screenSize, float dpi) {
    const float s = std::min(screenSize.x, screenSize.y);
    const float l = std::max(screenSize.x, screenSize.y);
    if (l <= 0) return false;
    if (s / l >= kTargetRatio) return true;
    // Without a density there is no diagonal to measure: only the sides decide.
    if (!(dpi > 0)) return false;
    return std::sqrt(s * s + l * l) / dpi >= kTabletDiagonalInches;
}

// The width is the share of the screen taken by a column 0.625 times as wide as the screen is
// high. 1536x2048 gives 1280 / 1536, about 0.83; turned to 2048x1536 it gives 960 / 2048, about
// 0.47.
Rect ScreenScaler::ViewportFor(Vector2 screenSize, float dpi) {
    if (!IsTablet(screenSize, dpi)) return {0, 0, 1, 1};
    // A tablet narrower than the column (it passed by its diagonal) keeps the whole width.
    const float width = std::min(1.0f, screenSize.y * kTargetRatio / screenSize.x);
    return {(1 - width) / 2, 0, width, 1};
}

// The three references are checked before anything is changed, so a missing one throws with the
// rotation settings, the item list and the viewport untouched.
void ScreenScaler::InitAndScale() {
    Camera& mainCamera = Need(_mainCamera, "the main camera");
    Need(_backCamera, "the back camera");
    Need(_mainCanvasRT, "the main canvas");
    const Screen& screen = GetScene().GetScreen();

    // Starting from an empty list keeps a repeated call from adding the same items twice.
    _items.clear();
    for (AScreenScalerItem* item : GetScene().FindComponents<AScreenScalerItem>(true)) _items.emplace_back(item);

    AllowLandscapeRotation(false);
    _allowRotation = false;

    _screenSize = MeasureScreen();
    // The order matters from here: the viewport must be set before the camera's pixel rectangle is
    // read, and ScaleItems uses the screen size, the canvas size and the camera's new pixel size.
    AddBlackBarsIfRequired(_screenSize);
    _screenViewport = mainCamera.PixelRect();
    _canvasSize = MeasureCanvas();
    ScaleItems(true);
    // The baseline for Update: only a different orientation or a pending flag starts another fit.
    _targOrient = screen.Orientation();

    _allowRotation = IsTablet(_screenSize, screen.Dpi());
    if (_allowRotation)
        AllowLandscapeRotation(true);
    else
        SetEnabled(false);  // phones are fitted once
}

void ScreenScaler::AllowLandscapeRotation(bool isOn) {
    Screen& screen = GetScene().GetScreen();
    screen.SetAutorotateTo(ScreenOrientation::LandscapeLeft, isOn);
    screen.SetAutorotateTo(ScreenOrientation::LandscapeRight, isOn);
}

// Works in both directions: a screen that does not count as a tablet gets the full viewport back
// and the back camera's object is switched off.
void ScreenScaler::AddBlackBarsIfRequired(Vector2 screenSize) {
    const float dpi = GetScene().GetScreen().Dpi();
    Need(_mainCamera, "the main camera").SetViewportRect(ViewportFor(screenSize, dpi));
    Need(_backCamera, "the back camera").Owner().SetActive(IsTablet(screenSize, dpi));
}

// On the iPhone the safe area's y is converted from pixels to canvas units by the width ratio and
// reduced by 20. With a screen 1125 wide, a canvas 750 wide and a y of 132 this gives 88 - 20 =
// 68. A screen without width uses a factor of 0 to avoid the division.
Vector2 ScreenScaler::GetSafeOffsetsOnCanvas(Vector2 screenSize, Vector2 canvasSize) const {
    switch (_platform) {
        case ERuntimePlatform::IPhone: {
            const float unitsPerPixel = screenSize.x > 0 ? canvasSize.x / screenSize.x : 0;
            return {unitsPerPixel * GetScene().GetScreen().SafeArea().y - 20, 50};
        }
        case ERuntimePlatform::Android:
        case ERuntimePlatform::Other:
            break;
    }
    return {0, 0};
}

// The aspect is that of the main camera's viewport, not of the screen: a tablet column of
// 1280x2048 pixels gives 0.625.
void ScreenScaler::ScaleItems(bool useSafeArea) {
    const Camera& mainCamera = Need(_mainCamera, "the main camera");
    const int pixelHeight = mainCamera.PixelHeight();
    if (pixelHeight <= 0) return;  // nothing on screen to fit
    const float ratio = static_cast<float>(mainCamera.PixelWidth()) / static_cast<float>(pixelHeight);
    const Vector2 offsets = useSafeArea ? GetSafeOffsetsOnCanvas(_screenSize, _canvasSize) : Vector2{0, 0};
    // The list holds references taken at start-up, so items that no longer resolve are skipped.
    for (const auto& ref : _items)
        if (AScreenScalerItem* item = ref.Get()) item->Scale(ratio, offsets.x, offsets.y);
}

// Only raises a flag, so several calls before the next Update lead to a single refit.
void ScreenScaler::FitAfterResize() {
    _resizePended = true;
    if (!Enabled()) SetEnabled(true);
}

// Both checks are needed: FollowRotation clears the handle when it finishes, but a routine ended
// by disabling the component leaves the handle set.
bool ScreenScaler::IsFollowingRotation() const { return _crRotation.IsValid() && IsRoutineRunning(_crRotation); }

void ScreenScaler::Update() {
    const Screen& screen = GetScene().GetScreen();
    if (_sleepAfterFit && !_resizePended) {
        _sleepAfterFit = false;
        SetEnabled(false);
        return;
    }
    // No fit starts while time stands still. The pending flags are cleared only further down, so
    // requests outlast the pause.
    if (GetScene().Host().TimeScale() == 0) {
        // A follow-up cut short here is redone from the start once time runs again.
        if (IsFollowingRotation()) {
            StopFollowUp();
            (_followingResize ? _resizePended : _forceRotatePended) = true;
        }
        return;
    }
    const ScreenOrientation orientation = screen.Orientation();
    if (orientation == _targOrient && !_forceRotatePended && !_resizePended) return;
    // A follow-up still running was started for an earlier orientation or size; two of them at
    // once would both write the stored measurements.
    StopFollowUp();
    // A turn takes precedence over a resize that arrives with it, so the routine still waits for
    // the sides to swap.
    const bool resized = _resizePended && orientation == _targOrient;
    _forceRotatePended = false;
    _resizePended = false;
    // Recorded when the follow-up starts, not when it ends; otherwise the next frames would see a
    // difference again and restart it.
    _targOrient = orientation;
    _followingResize = resized;
    _crRotation = StartRoutine(FollowRotation(orientation, resized));
}

void ScreenScaler::OnDisable() {
    // Disabling ends the routine; redo it when enabled again.
    if (IsFollowingRotation()) (_followingResize ? _resizePended : _forceRotatePended) = true;
}

void ScreenScaler::StopFollowUp() {
    if (_crRotation.IsValid()) StopRoutine(_crRotation);
    _crRotation = {};
}

// The arguments are taken by value because the routine lives on after the call that started it.
Routine ScreenScaler::FollowRotation(ScreenOrientation orientation, bool resized) {
    const bool landscape = platform::scene::IsLandscape(orientation);
    const Screen& screen = GetScene().GetScreen();
    // A resize keeps the orientation: there is no turn to wait for (a window may be wider
    // than tall in portrait).
    if (!resized) {
        // The orientation can change before the width and height do, and measuring at once could
        // capture the old sides.
        co_await platform::scene::WaitUntil([&screen, landscape] {
            return landscape ? screen.Width() > screen.Height() : screen.Width() < screen.Height();
        });
    }
    _screenSize = MeasureScreen();
    // Done before the wait below, so that a canvas change caused by the new viewport is waited for
    // as well.
    AddBlackBarsIfRequired(_screenSize);

    Vector2 remembered = MeasureCanvas();
    int unchangedFrames = 0;
    // A change starts the count again: if the canvas moves in the third frame, five more quiet
    // frames are needed, eight in total. Sizes are compared with the last accepted one, so tiny
    // drifts add up until they count as a change.
    while (unchangedFrames < kStableCanvasFrames) {
        co_await platform::scene::EndOfFrame();
        ++unchangedFrames;
        const Vector2 now = MeasureCanvas();
        if ((now - remembered).SqrMagnitude() >= kCanvasSizeEpsilonSqr) {
            remembered = now;
            unchangedFrames = 0;
        }
    }

    _screenViewport = Need(_mainCamera, "the main camera").PixelRect();
    _canvasSize = MeasureCanvas();
    // Safe areas are a portrait matter: landscape tablets get none.
    ScaleItems(!landscape);
    // Cleared before the event is raised, so listeners find the new measurements, the scaled items
    // and no follow-up in progress.
    _crRotation = {};
    _evOrientationChanged.Raise();
    // A phone refitted for a resize goes back to sleep at its next update (not from inside
    // its own routine).
    _sleepAfterFit = resized && !_allowRotation;
}

Vector2 ScreenScaler::MeasureScreen() const {
    const Screen& screen = GetScene().GetScreen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

Vector2 ScreenScaler::MeasureCanvas() const { return Need(_mainCanvasRT, "the main canvas").GetRect().Size(); }

// Scales by the whole screen, not by the column. With a 1080x1920 screen and a 540x960 canvas, a
// pointer at (540, 480) becomes (270, 240).
Vector2 ScreenScaler::CursorToCanvasPos() const {
    if (_screenSize.x <= 0 || _screenSize.y <= 0) return {};
    const Vector2 pointer = GetScene().GetInput().PointerPosition();
    return {pointer.x * _canvasSize.x / _screenSize.x, pointer.y * _canvasSize.y / _screenSize.y};
}

// The result is in fractions of the viewport, from two opposite corners. With a viewport starting
// at x 128 and 1280 wide, corners at 448 and 1088 give an x of 0.25 and a width of 0.5.
Rect ScreenScaler::RectTransformToScreenRect(const RectTransform& rt) const {
    const Camera& camera = GetMainCamera();
    const Rect v = _screenViewport;
    if (v.width <= 0 || v.height <= 0) return {};
    const auto corners = rt.GetWorldCorners();
    const Vector3 p0 = camera.WorldToScreenPoint(corners[0]);
    const Vector3 p2 = camera.WorldToScreenPoint(corners[2]);
    Rect r;
    r.x = (p0.x - v.x) / v.width;
    r.y = (p0.y - v.y) / v.height;
    r.width = (p2.x - v.x) / v.width - r.x;
    r.height = (p2.y - v.y) / v.height - r.y;
    return r;
}

Vector3 ScreenScaler::CursorToWorldPos() const {
    const Camera& camera = GetMainCamera();
    const Rect v = _screenViewport;
    Vector2 pointer = GetScene().GetInput().PointerPosition();
    // A pointer over the black bars is moved to the column's edge. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp requires.
    pointer.x = std::clamp(pointer.x, v.XMin(), std::max(v.XMin(), v.XMax()));
    pointer.y = std::clamp(pointer.y, v.YMin(), std::max(v.YMin(), v.YMax()));
    const Vector3 world = camera.ScreenToWorldPoint({pointer.x, pointer.y, 0});
    return {world.x, world.y, 0};
}

// The position is used directly as a screen point, with no camera, unlike in WorldPosToCanvasPos.
Vector3 ScreenScaler::GetRtCanvasPos(const RectTransform& rt) const {
    const Vector3 position = rt.Position();
    const std::optional<Vector2> local = GetMainCanvasRect().ScreenPointToLocalPoint(position.XY(), nullptr);
    if (!local) return {};
    return {local->x, local->y, 0};
}

// Goes through the screen: world to pixels, then pixels to the canvas with the same camera. If the
// second step fails, the pixel position itself is returned.
Vector3 ScreenScaler::WorldPosToCanvasPos(Vector3 worldPos) const {
    const Camera& camera = GetMainCamera();
    const Vector3 screenPoint = camera.WorldToScreenPoint(worldPos);
    const std::optional<Vector2> local = GetMainCanvasRect().ScreenPointToLocalPoint(screenPoint.XY(), &camera);
    if (!local) return {screenPoint.x, screenPoint.y, 0};
    return {local->x, local->y, 0};
}

RectTransform& ScreenScaler::GetMainCanvasRect() const { return Need(_mainCanvasRT, "the main canvas"); }

Camera& ScreenScaler::GetMainCamera() const { return Need(_mainCamera, "the main camera"); }

}  // namespace tapcast::ui

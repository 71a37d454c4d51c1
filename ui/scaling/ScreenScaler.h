#pragma once
// Fits the portrait game to the device: once at start-up and again after every rotation.
// On tablets the game is narrowed to a centred column of aspect 0.625 with black bars
// beside it (drawn by the back camera) and may rotate to landscape; phones are fitted once
// and the component then switches itself off. Every screen-scaler item in the scene is then
// asked to adapt to the column's aspect. The same component is the game's coordinate
// service (IScreenHelper).
//
// Its scene references (cameras, main canvas) are set before InitAndScale.

#include <cstddef>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Vectors.h"
#include "ui/scaling/AScreenScalerItem.h"
#include "ui/scaling/ERuntimePlatform.h"
#include "ui/scaling/IScreenHelper.h"

namespace tapcast::platform::scene {
class Camera;
class RectTransform;
}  // namespace tapcast::platform::scene

namespace tapcast::ui {

class ScreenScaler final : public platform::scene::Behaviour, public IScreenHelper {
public:
    // At and above this shorter-to-longer side ratio a screen is a tablet; also the aspect
    // of the column shown on tablets.
    static constexpr float kTargetRatio = 0.625f;
    // A diagonal of at least this many inches makes a tablet too.
    static constexpr float kTabletDiagonalInches = 7.1f;
    // Frames the canvas size must stay put before a rotation is adapted.
    static constexpr int kStableCanvasFrames = 5;

    // One per scene: never copied into templates.
    ScreenScaler() = default;
    ScreenScaler(const ScreenScaler&) = delete;

    void SetMainCamera(platform::scene::Camera* camera) { _mainCamera = camera; }
    void SetBackCamera(platform::scene::Camera* camera) { _backCamera = camera; }
    void SetMainCanvasRT(platform::scene::RectTransform* canvasRT) { _mainCanvasRT = canvasRT; }
    // Decides the safe-area offsets; Other unless set.
    void SetPlatform(ERuntimePlatform platform) { _platform = platform; }
    ERuntimePlatform Platform() const { return _platform; }

    // The start-up fit. Throws std::logic_error when a camera or the canvas is not set.
    void InitAndScale();
    // The screen took a new size (a resized window): fit again as after a rotation, once the
    // canvas has settled, at the next frame. A phone's scaler switches itself back on for it
    // and off again after. A new size during the follow-up starts it afresh.
    void FitAfterResize();
    // Turns automatic rotation to both landscape orientations on or off together.
    void AllowLandscapeRotation(bool isOn);

    // A device with a screen of `screenSize` pixels and `dpi` dots per inch. A device that
    // reports no dots per inch (0 or less) is judged by its sides alone.
    static bool IsTablet(platform::scene::Vector2 screenSize, float dpi);
    // The main camera's normalised viewport for a screen: a centred column on tablets (never
    // wider than the screen), the whole screen otherwise.
    static platform::scene::Rect ViewportFor(platform::scene::Vector2 screenSize, float dpi);
    // (top, bottom) safe-area offsets in canvas units.
    platform::scene::Vector2 GetSafeOffsetsOnCanvas(platform::scene::Vector2 screenSize,
                                                    platform::scene::Vector2 canvasSize) const;
    void ScaleItems(bool useSafeArea);

    // Last measured values.
    platform::scene::Vector2 ScreenSize() const { return _screenSize; }
    platform::scene::Vector2 CanvasSize() const { return _canvasSize; }
    platform::scene::Rect ScreenViewport() const { return _screenViewport; }
    bool AllowRotation() const { return _allowRotation; }
    std::size_t ItemCount() const { return _items.size(); }
    bool IsFollowingRotation() const;

    // IScreenHelper.
    OrientationChanged& EvOrientationChanged() override { return _evOrientationChanged; }
    platform::scene::Vector2 CursorToCanvasPos() const override;
    platform::scene::Rect RectTransformToScreenRect(const platform::scene::RectTransform& rt) const override;
    platform::scene::Vector3 CursorToWorldPos() const override;
    platform::scene::Vector3 GetRtCanvasPos(const platform::scene::RectTransform& rt) const override;
    platform::scene::Vector3 WorldPosToCanvasPos(platform::scene::Vector3 worldPos) const override;
    platform::scene::RectTransform& GetMainCanvasRect() const override;
    platform::scene::Camera& GetMainCamera() const override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    platform::scene::Routine FollowRotation(platform::scene::ScreenOrientation orientation, bool resized);
    platform::scene::Vector2 MeasureScreen() const;
    platform::scene::Vector2 MeasureCanvas() const;
    void AddBlackBarsIfRequired(platform::scene::Vector2 screenSize);
    void StopFollowUp();

    platform::scene::Ref<platform::scene::Camera> _mainCamera;
    platform::scene::Ref<platform::scene::Camera> _backCamera;
    platform::scene::Ref<platform::scene::RectTransform> _mainCanvasRT;
    platform::scene::Vector2 _screenSize;
    platform::scene::Vector2 _canvasSize;
    platform::scene::Rect _screenViewport;
    std::vector<platform::scene::Ref<AScreenScalerItem>> _items;
    bool _allowRotation = false;
    platform::scene::RoutineHandle _crRotation;
    platform::scene::ScreenOrientation _targOrient = platform::scene::ScreenOrientation::Portrait;
    bool _forceRotatePended = false;
    bool _resizePended = false;
    bool _followingResize = false;
    bool _sleepAfterFit = false;
    OrientationChanged _evOrientationChanged;
    ERuntimePlatform _platform = ERuntimePlatform::Other;
};

}  // namespace tapcast::ui

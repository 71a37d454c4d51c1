#pragma once
// The device screen as settable values: size in pixels, dots per inch, orientation with the
// automatic-rotation switches, safe area and full-screen flag. Tests and the executable set
// them; the game reads them.

#include "platform/scene/Rect.h"

namespace tapcast::platform::scene {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

bool IsLandscape(ScreenOrientation orientation);

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Non-positive sizes are refused (std::logic_error).
    void SetSize(int width, int height);

    float Dpi() const { return dpi_; }
    void SetDpi(float dpi) { dpi_ = dpi; }

    // The orientation the device is in (never AutoRotation).
    ScreenOrientation Orientation() const { return orientation_; }
    // A fixed orientation turns the device to it (width and height follow); AutoRotation
    // lets RotateDevice turn it to the orientations whose switch is on.
    void SetOrientation(ScreenOrientation orientation);
    bool IsAutoRotating() const { return autoRotation_; }
    bool AutorotateTo(ScreenOrientation orientation) const;
    void SetAutorotateTo(ScreenOrientation orientation, bool allowed);
    // The player turns the device: taken when auto-rotation is on and allowed towards it.
    // Width and height are swapped to match (landscape: the longer side across).
    bool RotateDevice(ScreenOrientation orientation);

    // In pixels; the whole screen unless set.
    Rect SafeArea() const;
    void SetSafeArea(Rect area);
    void ResetSafeArea() { safeAreaSet_ = false; }

    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on) { fullScreen_ = on; }

private:
    void TurnTo(ScreenOrientation orientation);

    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = 420;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    bool autoRotation_ = false;
    bool autorotate_[4] = {true, true, true, true};
    Rect safeArea_;
    bool safeAreaSet_ = false;
    bool fullScreen_ = true;
};

}  // namespace tapcast::platform::scene

#pragma once
// Stand-ins for scene pieces the game systems reach: a screen helper for scenes without a
// canvas or camera, and one screen that stands for every screen type.

#include <stdexcept>

#include "ui/scaling/IScreenHelper.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::features::test {

// Only the orientation notice is used by the hold.
class FakeScreenHelper final : public ui::IScreenHelper {
public:
    OrientationChanged& EvOrientationChanged() override { return orientationChanged; }
    platform::scene::Vector2 CursorToCanvasPos() const override { return {}; }
    platform::scene::Rect RectTransformToScreenRect(const platform::scene::RectTransform&) const override { return {}; }
    platform::scene::Vector3 CursorToWorldPos() const override { return {}; }
    platform::scene::Vector3 GetRtCanvasPos(const platform::scene::RectTransform&) const override { return {}; }
    platform::scene::Vector3 WorldPosToCanvasPos(platform::scene::Vector3 p) const override { return p; }
    platform::scene::RectTransform& GetMainCanvasRect() const override { throw std::logic_error("no canvas here"); }
    platform::scene::Camera& GetMainCamera() const override { throw std::logic_error("no camera here"); }

    OrientationChanged orientationChanged;
};

class OneScreen final : public ui::IScreensLookup, public ui::IUiScreen {
public:
    ui::IUiScreen& GetScreen(shell::ScreenType) override { return *this; }
    void Show() override { isShown = true; }
    void Hide() override { isShown = false; }
    bool IsShown() const override { return isShown; }
    bool isShown = false;
};

}  // namespace tapcast::features::test

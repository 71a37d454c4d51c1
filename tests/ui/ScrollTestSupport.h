#pragma once
// A screen helper for UI tests: the pointer in canvas units is the pointer in screen pixels
// (a canvas of the screen's size); the other conversions are not needed by these tests.

#include <stdexcept>

#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "ui/scaling/IScreenHelper.h"

namespace tapcast::ui::test {

class PointerScreenHelper final : public IScreenHelper {
public:
    explicit PointerScreenHelper(platform::scene::Scene& scene) : _scene(&scene) {}

    OrientationChanged& EvOrientationChanged() override { return _orientationChanged; }
    platform::scene::Vector2 CursorToCanvasPos() const override { return _scene->GetInput().PointerPosition(); }
    platform::scene::Rect RectTransformToScreenRect(const platform::scene::RectTransform&) const override {
        throw std::logic_error("not used");
    }
    platform::scene::Vector3 CursorToWorldPos() const override { throw std::logic_error("not used"); }
    platform::scene::Vector3 GetRtCanvasPos(const platform::scene::RectTransform&) const override {
        throw std::logic_error("not used");
    }
    platform::scene::Vector3 WorldPosToCanvasPos(platform::scene::Vector3) const override {
        throw std::logic_error("not used");
    }
    platform::scene::RectTransform& GetMainCanvasRect() const override { throw std::logic_error("not used"); }
    platform::scene::Camera& GetMainCamera() const override { throw std::logic_error("not used"); }

private:
    platform::scene::Scene* _scene;
    OrientationChanged _orientationChanged;
};

}  // namespace tapcast::ui::test

#pragma once
// A scene with one number label on 1 ms frames, so step times are read to the millisecond.

#include "platform/frame/FrameHost.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::ui::testing {

inline constexpr double kFrame = 0.001;

inline platform::FrameHostSettings MillisecondFrames() {
    platform::FrameHostSettings s;
    s.simulatedDelta = kFrame;
    return s;
}

struct NumbWorld {
    NumbWorld() : host(MillisecondFrames()), scene(host) {
        host.MakeCurrent();
        scene.MakeCurrent();
        canvas.AddComponent<platform::scene::Canvas>();
    }
    platform::FrameHost host;
    platform::scene::Scene scene;
    platform::scene::SceneObject& canvas = scene.CreateUiObject("canvas");
    platform::scene::SceneObject& number = scene.CreateUiObject("number", &canvas);
    platform::scene::Label& label = number.AddComponent<platform::scene::Label>();
};

}  // namespace tapcast::ui::testing

#pragma once
// A one-off pulse of an object's scale: up to `scale` over `secs` (OutQuad), then back to 1
// over the same time. Every call starts a new pulse; nothing happens without a tween engine.

namespace tapcast::platform::scene {
class SceneObject;
}

namespace tapcast::ui {

void PulseScale(platform::scene::SceneObject* object, float scale, float secs);

}  // namespace tapcast::ui

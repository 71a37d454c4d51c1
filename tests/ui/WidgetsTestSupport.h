#pragma once
// A small UI world for the state and widget tests: a simulated frame host, a tween engine,
// a scene, and a UI context that hands out only its signal pools.

#include <stdexcept>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui::test {

class SignalsOnlyUiContext final : public shell::IContextForUi {
public:
    plix::PlixSignalsContext& PlixSignals() const override { return _signals; }
    shell::AssetsContext& Assets() const override { throw std::logic_error("no assets in widget tests"); }
    ui::IScreenHelper& ScreenHelper() const override { throw std::logic_error("no screen helper in widget tests"); }
    modules::PaymentsManager& PaymentsManager() const override { throw std::logic_error("no payments in widget tests"); }
    features::LocalizationNarrative& LocalizationNarrative() const override {
        throw std::logic_error("no narrative texts in widget tests");
    }

private:
    mutable plix::PlixSignalsContext _signals;
};

inline platform::FrameHostSettings WidgetFrames(double delta) {
    platform::FrameHostSettings s;
    s.simulatedDelta = delta;
    return s;
}

// The engine goes after the scene, so components that own tweens can still kill them.
class UiWorld {
public:
    explicit UiWorld(double frameDelta = 0.05) : host(WidgetFrames(frameDelta)), scene(host) { engine.Attach(host); }
    ~UiWorld() { engine.Detach(); }

    platform::scene::SceneObject& Ui(const char* name, platform::scene::SceneObject* parent = nullptr) {
        return scene.CreateUiObject(name, parent);
    }

    platform::FrameHost host;
    platform::TweenEngine engine;
    platform::scene::Scene scene;
    SignalsOnlyUiContext context;
};

}  // namespace tapcast::ui::test

#include "ui/icons/UIIconAnimCollapse.h"

#include "platform/scene/Vectors.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

namespace {
constexpr float kOver = 1.05f;  // the little overshoot before a part settles or vanishes
}  // namespace

platform::TweenEngine& UIIconAnimCollapse::Engine() {
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    _engine = &engine;
    return engine;
}

void UIIconAnimCollapse::CancelTweens() {
    for (platform::Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void UIIconAnimCollapse::Step(platform::TweenEngine& engine,
                              const platform::scene::Ref<platform::scene::RectTransform>& rt, int from, int to, float sx,
                              float sy) {
    platform::scene::RectTransform* rect = rt.Get();
    if (rect == nullptr) return;
    _tweens.push_back(engine.To(platform::LocalScaleOf(*rect), platform::scene::Vector3{sx, sy, 0}, (to - from) * FPS)
                          .SetDelay(from * FPS)
                          .SetAutoKill(false));
}

void UIIconAnimCollapse::MoveTimer(platform::TweenEngine& engine, float y, float width, double delay) {
    if (platform::scene::RectTransform* timer = _timerRT.Get())
        _tweens.push_back(engine.To(platform::PositionOf(*timer).Axis(1), y, kTimerMoveDuration)
                              .SetDelay(delay)
                              .SetAutoKill(false));
    if (platform::scene::RectTransform* text = _timerTextRT.Get())
        _tweens.push_back(engine.To(platform::SizeDeltaOf(*text).Axis(0), width, kTimerMoveDuration)
                              .SetDelay(delay)
                              .SetAutoKill(false));
}

void UIIconAnimCollapse::Collapse() {
    CancelTweens();
    platform::TweenEngine& engine = Engine();
    Step(engine, _backRT, 4, 6, kOver, 1);
    Step(engine, _backRT, 6, 12, 0, 0);
    Step(engine, _iconRT, 6, 8, kOver, kOver);
    Step(engine, _iconRT, 8, 12, 0, 0);
    Step(engine, _iconMiniRT, 13, 18, kOver, kOver);
    Step(engine, _iconMiniRT, 18, 20, 1, 1);
    Step(engine, _valueRT, 0, 4, kOver, kOver);
    Step(engine, _valueRT, 4, 8, 0, 0);
    Step(engine, _valueMiniRT, 9, 14, kOver, kOver);
    Step(engine, _valueMiniRT, 14, 16, 1, 1);
    MoveTimer(engine, kCollapsedTimerY, kCollapsedTimerWidth, 0.2);
}

void UIIconAnimCollapse::Expand() {
    CancelTweens();
    platform::TweenEngine& engine = Engine();
    Step(engine, _backRT, 8, 14, kOver, 1);
    Step(engine, _backRT, 14, 16, 1, 1);
    Step(engine, _iconRT, 8, 12, kOver, kOver);
    Step(engine, _iconRT, 12, 16, 1, 1);
    Step(engine, _iconMiniRT, 0, 2, kOver, kOver);
    Step(engine, _iconMiniRT, 2, 7, 0, 0);
    Step(engine, _valueRT, 12, 16, kOver, kOver);
    Step(engine, _valueRT, 16, 20, 1, 1);
    Step(engine, _valueMiniRT, 4, 6, kOver, kOver);
    Step(engine, _valueMiniRT, 6, 11, 0, 0);
    MoveTimer(engine, kExpandedTimerY, kExpandedTimerWidth, 0.1);
}

void UIIconAnimCollapse::OnDestroy() {
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) CancelTweens();
    Component::OnDestroy();
}

}  // namespace tapcast::ui

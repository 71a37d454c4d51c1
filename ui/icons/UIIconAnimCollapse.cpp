/*
 * Turns a table of scale steps into delayed tweens, one batch per look. Collapse and Expand both
 * go through Play, which kills the previous batch, then queues the new look's scale steps together
 * with the timer's move and resize. The tweens are kept in _tweens after they finish, until the
 * next CancelTweens or the component's destruction, so a look stays cancellable at any moment.
 */
#include "ui/icons/UIIconAnimCollapse.h"

#include "platform/scene/Vectors.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

namespace {
constexpr float kOver = 1.05f;  // the little overshoot before a part settles or vanishes
}  // namespace

using Self = UIIconAnimCollapse;

// Frames become seconds through FPS: the background's first step, 4 to 6, waits 0.1 s and lasts
// 0.05 s, and its second, 6 to 12, waits 0.15 s and lasts 0.15 s. The full value is gone at frame
// 8 before the mini value starts at 9, and the picture is gone at 12 before its mini starts at 13.
// The last step ends at frame 20, or 0.5 s.
const Self::Look Self::kCollapsed = {
    {{&Self::_backRT, 4, 6, kOver, 1},
     {&Self::_backRT, 6, 12, 0, 0},
     {&Self::_iconRT, 6, 8, kOver, kOver},
     {&Self::_iconRT, 8, 12, 0, 0},
     {&Self::_iconMiniRT, 13, 18, kOver, kOver},
     {&Self::_iconMiniRT, 18, 20, 1, 1},
     {&Self::_valueRT, 0, 4, kOver, kOver},
     {&Self::_valueRT, 4, 8, 0, 0},
     {&Self::_valueMiniRT, 9, 14, kOver, kOver},
     {&Self::_valueMiniRT, 14, 16, 1, 1}},
    kCollapsedTimerY,
    kCollapsedTimerWidth,
    0.2,
};

// The same handover in reverse: the mini picture is gone at frame 7 and the full one starts at 8,
// the mini value is gone at 11 and the full one starts at 12.
const Self::Look Self::kExpanded = {
    {{&Self::_backRT, 8, 14, kOver, 1},
     {&Self::_backRT, 14, 16, 1, 1},
     {&Self::_iconRT, 8, 12, kOver, kOver},
     {&Self::_iconRT, 12, 16, 1, 1},
     {&Self::_iconMiniRT, 0, 2, kOver, kOver},
     {&Self::_iconMiniRT, 2, 7, 0, 0},
     {&Self::_valueRT, 12, 16, kOver, kOver},
     {&Self::_valueRT, 16, 20, 1, 1},
     {&Self::_valueMiniRT, 4, 6, kOver, kOver},
     {&Self::_valueMiniRT, 6, 11, 0, 0}},
    kExpandedTimerY,
    kExpandedTimerWidth,
    0.1,
};

void UIIconAnimCollapse::CancelTweens() {
    for (platform::Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void UIIconAnimCollapse::Collapse() { Play(kCollapsed); }

void UIIconAnimCollapse::Expand() { Play(kExpanded); }

void UIIconAnimCollapse::Play(const Look& look) {
    // Steps of the old look that are still waiting on their delay would otherwise wake up later
    // and fight the new ones over the same scales.
    CancelTweens();
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    _engine = &engine;
    // Made in table order: a part's second step starts from where its first one ended.
    for (const Step& step : look.steps) {
        platform::scene::RectTransform* rect = (this->*step.part).Get();
        if (rect == nullptr) continue;
        const platform::scene::Vector3 scale{step.sx, step.sy, 0};
        _tweens.push_back(engine.To(platform::LocalScaleOf(*rect), scale, (step.to - step.from) * FPS)
                              .SetDelay(step.from * FPS)
                              .SetAutoKill(false));
    }
    if (platform::scene::RectTransform* timer = _timerRT.Get())
        _tweens.push_back(engine.To(platform::PositionOf(*timer).Axis(1), look.timerY, kTimerMoveDuration)
                              .SetDelay(look.timerDelay)
                              .SetAutoKill(false));
    if (platform::scene::RectTransform* text = _timerTextRT.Get())
        _tweens.push_back(engine.To(platform::SizeDeltaOf(*text).Axis(0), look.timerWidth, kTimerMoveDuration)
                              .SetDelay(look.timerDelay)
                              .SetAutoKill(false));
}

void UIIconAnimCollapse::OnDestroy() {
    // The stored tweens belong to the engine that made them, so they are killed only while that
    // engine is still the current one.
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) CancelTweens();
    Component::OnDestroy();
}

}  // namespace tapcast::ui

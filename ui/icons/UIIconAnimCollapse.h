#pragma once
// An icon that switches between its full look (background, picture, value) and its mini look
// (small picture and value), with a timer that moves and narrows to fit. Every step is a
// scale tween placed on a grid of FPS seconds per frame; each operation first stops the
// steps still running where they stand. Triggered from the scene, not by game systems.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::ui {

class UIIconAnimCollapse : public platform::scene::Component {
public:
    static constexpr double FPS = 0.025;  // seconds per animation frame
    static constexpr double kTimerMoveDuration = 0.2;
    static constexpr float kCollapsedTimerY = 40;
    static constexpr float kExpandedTimerY = 0;
    static constexpr float kCollapsedTimerWidth = 86;
    static constexpr float kExpandedTimerWidth = 140;

    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _backRT;
    platform::scene::Ref<platform::scene::RectTransform> _iconRT;
    platform::scene::Ref<platform::scene::RectTransform> _valueRT;
    platform::scene::Ref<platform::scene::RectTransform> _iconMiniRT;
    platform::scene::Ref<platform::scene::RectTransform> _valueMiniRT;
    platform::scene::Ref<platform::scene::RectTransform> _timerRT;
    platform::scene::Ref<platform::scene::RectTransform> _timerTextRT;

    UIIconAnimCollapse() = default;
    UIIconAnimCollapse(const UIIconAnimCollapse&) = delete;
    UIIconAnimCollapse& operator=(const UIIconAnimCollapse&) = delete;

    // A rectangle left unset in the scene is skipped.
    void Collapse();
    void Expand();
    void CancelTweens();

    const std::vector<platform::Tween>& Tweens() const { return _tweens; }

protected:
    void OnDestroy() override;

private:
    using RectField = platform::scene::Ref<platform::scene::RectTransform> UIIconAnimCollapse::*;
    // One step of the frame grid: the part's scale to (sx, sy, 0) from frame `from` to `to`.
    struct Step {
        RectField part;
        int from;
        int to;
        float sx;
        float sy;
    };
    struct Look {
        Step steps[10];
        float timerY;
        float timerWidth;
        double timerDelay;
    };
    static const Look kCollapsed;
    static const Look kExpanded;

    void Play(const Look& look);

    std::vector<platform::Tween> _tweens;
    platform::TweenEngine* _engine = nullptr;
};

}  // namespace tapcast::ui

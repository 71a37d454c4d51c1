#pragma once
// The ticket notifier's appear and disappear: the icon pops in with two small bounces while
// the back stretches once; on hiding both squeeze, the back shrinks away and the icon follows.
// Durations count in frames of 1/24 s. Both sequences are built on the first Show and
// restarted from their beginning each time.

#include <functional>

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::features {

class UiAdSkipTicketNotifAnim {
public:
    static constexpr double FPS = 1.0 / 24;

    // Scene fields.
    platform::scene::Ref<platform::scene::Transform> _icon;
    platform::scene::Ref<platform::scene::Transform> _back;
    platform::Ease _ease = platform::Ease::InOutQuad;

    // `cbHidden` runs at the end of each disappear.
    void Init(std::function<void()> cbHidden) { _cbHidden = std::move(cbHidden); }
    void Show();
    void Hide();
    void Kill();

    bool IsShowPlaying() const { return _tweenShow.IsActive() && _tweenShow.IsPlaying(); }
    bool IsHidePlaying() const { return _tweenHide.IsActive() && _tweenHide.IsPlaying(); }

private:
    void BuildShow();
    void BuildHide();

    platform::Sequence _tweenShow;
    platform::Sequence _tweenHide;
    platform::TweenEngine* _engine = nullptr;
    std::function<void()> _cbHidden;
};

}  // namespace tapcast::features

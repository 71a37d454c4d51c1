#pragma once
// The piggy popup's two sequences: the icon popping in with the number's plate stretching
// out, and the icon squashing away with the plate closing. Both are made at the first show,
// paused, and replayed from their beginning; the end of the hide calls back (the popup then
// deactivates its object).

#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace tapcast::features {

class UiPiggyNotifAnim final : public platform::scene::Behaviour {
public:
    // One animation frame; the sequences' times are whole numbers of them.
    static constexpr float FPS = 1.0f / 24;

    // Scene fields.
    platform::scene::Ref<platform::scene::Transform> _icon;
    platform::scene::Ref<platform::scene::Transform> _back;
    platform::Ease _ease = platform::Ease::InOutQuad;

    void Init(std::function<void()> cbHidden) { _cbHidden = std::move(cbHidden); }
    // The hide stops; the icon from nothing and the plate from no width play in again.
    void Show();
    // The show stops; from the full popup the hide plays.
    void Hide();

    const platform::Tween& TweenShow() const { return _tweenShow; }
    const platform::Tween& TweenHide() const { return _tweenHide; }

protected:
    void OnDestroy() override;

private:
    void Build();

    platform::Sequence _tweenShow;
    platform::Sequence _tweenHide;
    std::function<void()> _cbHidden;
};

}  // namespace tapcast::features

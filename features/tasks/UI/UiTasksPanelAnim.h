#pragma once
// The tasks panel's tweens: the button's pulse, and the short list sliding out beside the
// button and back. Both are made on first use, paused and kept. The short list counts as shown
// (IsShown) from the start of its slide out until its slide back has reached its start, where
// the list object is deactivated.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace tapcast::features {

class UiTasksPanelAnim final : public platform::scene::Behaviour {
public:
    static constexpr float kPulseDownSecs = 1.0f / 6;
    static constexpr float kPulseUpSecs = 1.0f / 6;
    static constexpr float kPulseBackSecs = 1.0f / 12;
    static constexpr float kPulseDownScale = 0.9f;
    static constexpr float kPulseUpScale = 1.05f;
    static constexpr float kListWaitSecs = 0.25f;
    static constexpr float kListSlideSecs = 0.5f;

    // Scene fields.
    float _listHiddenPosX = -800;
    platform::scene::Ref<platform::scene::RectTransform> _listRT;
    platform::scene::Ref<platform::scene::RectTransform> _buttonRT;
    platform::Ease _ease = platform::Ease::InOutQuad;

    bool IsShown = false;

    // Restarts the pulse from its beginning.
    void PlayButtonPulse();
    // Pulses the button, activates the list and slides it out.
    void PlayListShow();
    // Slides the list back from where it stands; at its start the list is deactivated.
    void PlayListHide();
    // At once: stops the slide, deactivates the list and puts it at its hidden place.
    void SetListHidden();

    const platform::Tween& TweenPulse() const { return _tweenPulse; }
    const platform::Tween& TweenListShow() const { return _tweenListShow; }

protected:
    void OnDestroy() override;

private:
    void BuildListShow();

    platform::Sequence _tweenPulse;
    platform::Sequence _tweenListShow;
};

}  // namespace tapcast::features

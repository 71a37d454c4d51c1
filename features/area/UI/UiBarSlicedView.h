#pragma once
// The stepped progress bar of the area screen: a change moves the filler in 15 equal steps of
// the frame host's fixed-rate update and a last one that lands on the target, with a glow
// fading in and out around it. A disabled bar only keeps the target, shown at the next show.

#include <memory>

#include "features/area/UI/UIBarSlicedViewAnim.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace tapcast::features {

class UiBarSlicedView final : public platform::scene::Behaviour {
public:
    static constexpr int STEPS_COUNT = 15;

    // Scene fields.
    bool _withAnim = true;
    float _maxWidth = 0;  // the filler's width at 1
    platform::scene::Ref<platform::scene::Image> _effectImage;
    platform::scene::Ref<platform::scene::RectTransform> _fillerRT;  // the view's own when unset

    // The shown value at once, the glow off.
    void OnPreShow();
    // The target, clamped to 0..1; steps towards it unless the bar is disabled.
    void ChangeTo(float targ);
    // The 15 steps again, from the shown value.
    void UpdateChanging();
    void SyncFiller();

    float Curr() const { return _curr; }
    float Targ() const { return _targ; }
    bool IsChanging() const { return _isChanging; }
    UIBarSlicedViewAnim& Anim();

    void FixedUpdate() override;

private:
    platform::scene::RectTransform& FillerRT();

    bool _isChanging = false;
    float _curr = 0;
    float _targ = 0;
    float _step = 0;
    int _stepsLeft = 0;
    std::unique_ptr<UIBarSlicedViewAnim> _anim;
};

}  // namespace tapcast::features

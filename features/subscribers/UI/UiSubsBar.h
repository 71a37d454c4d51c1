#pragma once
// The subscriber bar of the top panel: the count of the stage shown as a fill from the stage's
// start (at _barOffset) to its end (full), the animated count, a squash of the icon at each
// third passed, and, while the stage is full, a pulse and taps that ask for the stage reward.
// UiSubsBarSystem drives it.

#include "features/subscribers/Commands/SubsNextStageCmd.h"
#include "features/subscribers/UI/UiSubsBarAnim.h"
#include "framework/signals/PlixSignal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "ui/numbers/UiNumbFastToSlow.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiSubsBar final : public platform::scene::Component, public ui::IUiPanelWidget {
public:
    static constexpr float kThird = 1.0f / 3;

    // Scene fields.
    float _barOffset = 0;  // the fill at the stage's start, 0 to 1
    platform::scene::Ref<ui::UiNumbFastToSlow> _text;
    platform::scene::Ref<platform::scene::Image> _progressBar;
    UiSubsBarAnim _anim;
    platform::scene::Ref<ui::UiButton> _button;

    // Takes the command pool, the animation's sound pool, and binds the tap.
    void Init(const shell::IContextForUi& context) override;
    void Free() override { _anim.Kill(); }

    // The stage shown; the steps count again from the first third.
    void SetStage(float stageStartSubs, float stageEndSubs);
    // The count (animated) and the fill (at once); a fill past the next third plays one step.
    void SetSubsAnimated(float subs);
    // Ready: pulsing and tappable; otherwise the pulse rests at its start and taps go nowhere.
    void SetRewardReady(bool isReady);
    void SetAnyScreenShown(bool isAnyScreenShown) { _anim.IsSoundAllowed = !isAnyScreenShown; }
    void OnTap();

    float Fill() const;
    float SignalNextRatio() const { return _signalNextRatio; }
    const UiSubsBarAnim& Anim() const { return _anim; }

protected:
    void OnDestroy() override;

private:
    plix::PlixSignal<SubsNextStageCmd>* _nextStageCmd = nullptr;
    float _stageStartSubs = 0;
    float _stageEndSubs = 0;
    float _signalNextRatio = kThird;
};

}  // namespace tapcast::features

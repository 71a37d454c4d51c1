#pragma once
// One reward of the multi-reward offer's row: its icon and amount (or the ad cooldown's time
// for the next reward), its state, a tap that takes it, and a pulse while it waits to be
// taken. The pulse is built once, on first use, and reused.

#include <string>

#include "features/ad-multi-rv/Commands/AdMultiRvRewardTakeCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/types/EAdMultiRvRewardState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiAdMultiRvRewardView final : public platform::scene::Component {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr double kPulseHalfSecs = 0.125;
    static constexpr double kPulseRestSecs = 0.5833334;

    // Scene fields.
    platform::scene::Ref<ui::StateGroup> _stateGroup;
    platform::scene::Ref<platform::scene::Label> _countText;
    platform::scene::Ref<platform::scene::Image> _rewardImage;
    platform::scene::Ref<ui::UiButton> _button;
    platform::scene::Ref<platform::scene::Transform> _pulseTransform;

    // A tap adds a take command for this view's index.
    void Init(const shell::IContextForUi& context, int index);
    // Destroys the pulse.
    void Free();
    void SetState(shell::EAdMultiRvRewardState state);
    void SetIcon(const std::string& sprite);
    // Writes the text only when it differs from what is shown.
    void SetText(const std::string& text);
    // From `position` seconds into the loop.
    void PlayPulseAnim(double position);
    // Back to the start (scale 1), paused.
    void StopPulseAnim();
    // Where the pulse stands; 0 without one.
    double PulseAnimCurrTime() const;
    bool IsPulsing() const { return _tweenPulse.IsPlaying(); }

private:
    platform::Sequence& GetPulseTween();

    plix::PlixSignal<AdMultiRvRewardTakeCmd>* _rewardClickedEvent = nullptr;
    platform::Sequence _tweenPulse;
    int _index = 0;
};

}  // namespace tapcast::features

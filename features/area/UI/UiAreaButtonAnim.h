#pragma once
// The pulses of the top panel's area button: three silent pulses with the percentage shown at
// each milestone of the progress, and an endless pulse while relocation is available, sounding
// at each dip while no screen covers the button. A milestone replaces the endless pulse and
// leaves the button idle after it.

#include <string>

#include "features/area/UI/UiAreaButtonContentAnim.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiAreaButtonAnim {
public:
    enum class EState : int { Idle = 0, Milestone = 1, Relocation = 2 };

    static constexpr int kMilestonePulses = 3;
    static constexpr double kIdleScaleSecs = 0.1;

    // Scene fields.
    platform::scene::Ref<platform::scene::Transform> _body;
    UiAreaButtonContentAnim _contentAnim;

    // Takes the sound pool.
    void Init(const shell::IContextForUi& context);
    void SetIdle();
    void SetRelocAvailable(bool isSoundAllowed);
    void PlayMilestone(std::string text);
    // One second on the body's vertical scale: a dip (with the pulse sound when asked and
    // allowed), a rise past 1, back to 1, a rest.
    platform::Tween GetTweenPulse(bool withSound);
    // Ends every animation without completing it (the panel goes).
    void Kill();

    EState State() const { return _state; }
    bool IsSoundAllowed() const { return _isSoundAllowed; }

private:
    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
    EState _state = EState::Idle;
    bool _isSoundAllowed = false;
    platform::Tween _activeTween;
};

}  // namespace tapcast::features

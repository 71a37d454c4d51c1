#pragma once
// The subscriber bar's two animations: a squash of the icon each time the fill passes another
// third (the step), and an endless swell of the whole bar while the stage is full (the pulse),
// sounding once a loop at the top of the swell unless a screen covers the bar. Both are built
// on first use, paused, and kept for the bar's life.

#include "framework/signals/PlixSignal.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiSubsBarAnim {
public:
    // One animation frame; every duration below is a whole number of them.
    static constexpr float FPS = 1.0f / 24;
    static constexpr float kPulseScale = 1.15f;

    // Scene fields.
    platform::scene::Ref<platform::scene::Transform> _body;
    platform::scene::Ref<platform::scene::Transform> _icon;
    bool IsSoundAllowed = true;

    // Takes the sound pool.
    void Init(const shell::IContextForUi& context);
    // The step from its beginning (again if it was still playing).
    void PlayStep();
    // Plays the pulse; a rewound one starts over, a paused one goes on.
    void StartPulse();
    // The pulse back at its start, paused.
    void StopPulse();
    // Ends both animations (the bar goes).
    void Kill();

    const platform::Tween& TweenPulse() const { return _tweenPulse; }
    const platform::Tween& TweenStep() const { return _tweenStep; }

private:
    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
    platform::Sequence _tweenPulse;
    platform::Sequence _tweenStep;
};

}  // namespace tapcast::features

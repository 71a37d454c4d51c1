/*
 * Builds two tween sequences lazily and replays them through stored handles, so repeated steps and
 * pulses create no new tweens. Init supplies the sound command pool used by the pulse callback,
 * and Kill clears the handles, after which the next play builds anew.
 */
#include "features/subscribers/UI/UiSubsBarAnim.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/Vectors.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

using platform::Ease;

void UiSubsBarAnim::Init(const shell::IContextForUi& context) {
    _audioPlayCmd = &context.PlixSignals().Get<shell::AudioPlayCmd>();
}

void UiSubsBarAnim::PlayStep() {
    if (!_tweenStep) {
        platform::TweenEngine& engine = platform::TweenEngine::Require();
        const platform::TweenProperty scale = platform::LocalScaleOf(_icon.Require());
        _tweenStep = engine.NewSequence();
        _tweenStep.Append(engine.To(scale, platform::scene::Vector3{0.9f, 1, 0}, 2 * FPS).SetEase(Ease::InOutQuad));
        _tweenStep.Append(engine.To(scale, platform::scene::Vector3{1.1f, 0.9f, 0}, 4 * FPS).SetEase(Ease::InOutQuad));
        _tweenStep.Append(engine.To(scale, platform::scene::Vector3{1, 1, 0}, 2 * FPS).SetEase(Ease::InOutQuad));
        // Auto-kill is off because the finished sequence must survive for the next Restart.
        _tweenStep.SetAutoKill(false);
        _tweenStep.Pause();
    }
    _tweenStep.Restart();
}

void UiSubsBarAnim::StartPulse() {
    if (!_tweenPulse) {
        platform::TweenEngine& engine = platform::TweenEngine::Require();
        const platform::TweenProperty scale = platform::LocalScaleOf(_body.Require());
        _tweenPulse = engine.NewSequence();
        _tweenPulse.Append(engine.To(scale, kPulseScale, 3 * FPS).SetEase(Ease::InOutQuad));
        // The flag is read on every loop, so a change takes effect while the pulse is running. The
        // callback holds this object's address, so Kill must run before the object goes.
        _tweenPulse.AppendCallback([this] {
            if (IsSoundAllowed && _audioPlayCmd != nullptr) _audioPlayCmd->Add().SoundType = shell::ESoundType::Pulse;
        });
        _tweenPulse.Append(engine.To(scale, 1.f, 3 * FPS).SetEase(Ease::InOutQuad));
        // The rest makes one loop 3 + 3 + 14 = 20 frames, about 0.83 seconds at 24 frames a
        // second.
        _tweenPulse.AppendInterval(14 * FPS);
        _tweenPulse.SetLoops(platform::kInfiniteLoops).SetAutoKill(false);
        _tweenPulse.Pause();
    }
    _tweenPulse.Play();
}

void UiSubsBarAnim::StopPulse() {
    if (_tweenPulse) _tweenPulse.Rewind();
}

void UiSubsBarAnim::Kill() {
    _tweenPulse.Kill();
    _tweenStep.Kill();
    _tweenPulse = {};
    _tweenStep = {};
}

}  // namespace tapcast::features

/*
 * Runs the button's scale animation in three states: idle, a counted milestone pulse and an
 * endless relocation pulse. Each change of state kills the active tween before starting the next,
 * so two of them never drive the same scale. A call for the state already active starts nothing,
 * which makes repeated calls from the update cheap.
 */
#include "features/area/UI/UiAreaButtonAnim.h"

#include <utility>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

void UiAreaButtonAnim::Init(const shell::IContextForUi& context) {
    _audioPlayCmd = &context.PlixSignals().Get<shell::AudioPlayCmd>();
}

void UiAreaButtonAnim::SetIdle() {
    if (_state == EState::Idle) return;
    _state = EState::Idle;
    _activeTween.Kill();
    // Eases back to full scale, because the killed pulse may have left the body squashed or
    // stretched.
    _activeTween = platform::TweenEngine::Require().To(platform::LocalScaleOf(_body.Require()), 1.f, kIdleScaleSecs);
    _activeTween.SetAutoKill(false);
    _contentAnim.SetIdleState();
}

void UiAreaButtonAnim::PlayMilestone(std::string text) {
    // A milestone asked for while another is pulsing is dropped together with its text.
    if (_state == EState::Milestone) return;
    _state = EState::Milestone;
    _activeTween.Kill();
    _activeTween = GetTweenPulse(false);
    // Returning to idle after the last pulse also leaves the Milestone state, so the next
    // milestone can play.
    _activeTween.SetLoops(kMilestonePulses).OnComplete([this] { SetIdle(); });
    _contentAnim.PlayProgress(std::move(text));
}

void UiAreaButtonAnim::SetRelocAvailable(bool isSoundAllowed) {
    // Stored ahead of the early return, so a pulse that is already running picks up the new
    // permission.
    _isSoundAllowed = isSoundAllowed;
    if (_state == EState::Relocation) return;
    _state = EState::Relocation;
    _activeTween.Kill();
    _activeTween = GetTweenPulse(true);
    _activeTween.SetLoops(platform::kInfiniteLoops);
    _contentAnim.SetIdleState();
}

// Builds one pulse of exactly one second: 1/6 down to 0.9, 1/6 up to 1.05, 1/12 back to 1 and 7/12
// of rest. Only the vertical scale moves.
platform::Tween UiAreaButtonAnim::GetTweenPulse(bool withSound) {
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    const platform::TweenProperty scaleY = platform::LocalScaleOf(_body.Require()).Axis(1);
    platform::Sequence pulse = engine.NewSequence();
    pulse.Append(engine.To(scaleY, 0.9f, 1.0 / 6).SetEase(platform::Ease::InOutQuad));
    pulse.AppendCallback([this, withSound] {
        // withSound is fixed when the pulse is built, while _isSoundAllowed is read at the low
        // point of each loop.
        if (withSound && _isSoundAllowed && _audioPlayCmd != nullptr)
            _audioPlayCmd->Add().SoundType = shell::ESoundType::Pulse;
    });
    pulse.Append(engine.To(scaleY, 1.05f, 1.0 / 6).SetEase(platform::Ease::InOutQuad));
    pulse.Append(engine.To(scaleY, 1.f, 1.0 / 12).SetEase(platform::Ease::InOutQuad));
    pulse.AppendInterval(7.0 / 12);
    pulse.SetAutoKill(false).SetRecyclable();
    return pulse;
}

void UiAreaButtonAnim::Kill() {
    _activeTween.Kill();
    // Dropping the handle as well leaves nothing that refers to the killed tween.
    _activeTween = {};
    _contentAnim.Kill();
}

}  // namespace tapcast::features

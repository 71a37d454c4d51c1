/*
 * Shows one reward and turns a tap on it into a take command carrying the view's index. Icon and
 * text are compared with what is shown first, so repeated draws of the same values write nothing.
 * The first PlayPulseAnim builds the pulse; later stops only rewind it, and Free ends it.
 */
#include "features/ad-multi-rv/UI/UiAdMultiRvRewardView.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

void UiAdMultiRvRewardView::Init(const shell::IContextForUi& context, int index) {
    _index = index;
    _rewardClickedEvent = &context.PlixSignals().Get<AdMultiRvRewardTakeCmd>();
    if (ui::UiButton* button = _button.Get()) {
        button->Init(context);
        button->UpdateOnClick([this] { _rewardClickedEvent->Add().RewardIdx = _index; });
    }
}

void UiAdMultiRvRewardView::Free() {
    _tweenPulse.Kill();
    // The emptied handle makes a later GetPulseTween build a new sequence instead of reusing the
    // killed one.
    _tweenPulse = {};
}

void UiAdMultiRvRewardView::SetState(shell::EAdMultiRvRewardState state) {
    if (ui::StateGroup* group = _stateGroup.Get()) group->SetNewState(static_cast<int>(state));
}

void UiAdMultiRvRewardView::SetIcon(const std::string& sprite) {
    if (platform::scene::Image* image = _rewardImage.Get(); image != nullptr && image->Sprite() != sprite) image->SetSprite(sprite);
}

void UiAdMultiRvRewardView::SetText(const std::string& text) {
    if (platform::scene::Label* label = _countText.Get(); label != nullptr && label->Text() != text) label->SetText(text);
}

// One loop is 0.125 s up to 1.1, 0.125 s back to 1 and 0.5833334 s of rest, about 0.83 s in all.
// Without an assigned pulse transform the view's own transform is scaled.
platform::Sequence& UiAdMultiRvRewardView::GetPulseTween() {
    if (_tweenPulse.IsActive()) return _tweenPulse;
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    platform::scene::Transform& target = _pulseTransform.Get() != nullptr ? *_pulseTransform.Get() : GetTransform();
    _tweenPulse = engine.NewSequence();
    _tweenPulse.Append(engine.To(platform::LocalScaleOf(target), kPulseScale, kPulseHalfSecs).SetEase(platform::Ease::InOutQuad));
    _tweenPulse.Append(engine.To(platform::LocalScaleOf(target), 1.f, kPulseHalfSecs).SetEase(platform::Ease::InOutQuad));
    _tweenPulse.AppendInterval(kPulseRestSecs);
    _tweenPulse.SetLoops(platform::kInfiniteLoops).SetAutoKill(false);
    // Left paused, so that PlayPulseAnim chooses the position it starts from.
    _tweenPulse.Pause();
    return _tweenPulse;
}

void UiAdMultiRvRewardView::PlayPulseAnim(double position) {
    platform::Sequence& pulse = GetPulseTween();
    // A running pulse keeps its place, so redrawing the reward does not make it jump.
    if (pulse.IsPlaying()) return;
    pulse.Goto(position, true);
}

void UiAdMultiRvRewardView::StopPulseAnim() {
    if (_tweenPulse.IsActive()) _tweenPulse.Rewind();
}

double UiAdMultiRvRewardView::PulseAnimCurrTime() const { return _tweenPulse.IsActive() ? _tweenPulse.Position() : 0; }

}  // namespace tapcast::features

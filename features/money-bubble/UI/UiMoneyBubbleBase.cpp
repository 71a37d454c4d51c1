/*
 * Gives both kinds of bubble their button wiring and their scale animations, which share the one
 * handle _currentTween. A show grows the widget from 0 to 1 and then hands over to an endless
 * pulse; the scale-out shrinks it to 0 and deactivates it. Both starts kill the held tween first,
 * since two tweens on one scale would overwrite each other. Init must run before a tap can add a
 * command.
 */
#include "features/money-bubble/UI/UiMoneyBubbleBase.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

void UiMoneyBubbleBase::Init(const shell::IContextForUi& context) {
    _interactCmd = &context.PlixSignals().Get<MoneyBubbleInteractCmd>();
    _spawner.Init(context);
    if (ui::UiButton* button = _button.Get()) {
        button->Init(context);
        button->UpdateOnClick([this] { OnTap(); });
    }
}

void UiMoneyBubbleBase::OnTap() {
    // Only files a request with the kind; the widget itself changes when CatchBubble or MissBubble
    // is called.
    if (_interactCmd != nullptr) _interactCmd->Add().BubbleType = BubbleType();
}

void UiMoneyBubbleBase::SyncTimeProgress(float progress) {
    if (platform::scene::Image* filler = _filler.Get()) filler->SetFillAmount(progress);
}

platform::scene::Vector3 UiMoneyBubbleBase::Position() const {
    const UiMoneyBubbleMover* mover = _mover.Get();
    return mover != nullptr ? mover->CurrPos() : platform::scene::Vector3{};
}

platform::TweenEngine& UiMoneyBubbleBase::Engine() {
    // Looked up on first use and kept for later calls.
    if (_engine == nullptr) _engine = &platform::TweenEngine::Require();
    return *_engine;
}

void UiMoneyBubbleBase::KillCurrentTween() {
    _currentTween.Kill();
    _currentTween = {};
}

void UiMoneyBubbleBase::ActivateWithBar() {
    Owner().SetActive(true);
    if (platform::scene::SceneObject* bar = _barGO.Get()) bar->SetActive(true);
}

void UiMoneyBubbleBase::SpawnAndPlayShowAnim() {
    _spawner.Spawn();
    KillCurrentTween();
    platform::scene::Transform& transform = GetTransform();
    // The tween grows from the current scale, which an earlier pulse or shrink may have left
    // anywhere.
    transform.SetLocalScale(0.0f);
    _currentTween = Engine()
                        .To(platform::LocalScaleOf(transform), 1.0f, kShowSecs)
                        .SetEase(platform::Ease::InOutSine)
                        .OnComplete([this] { StartPulse(); });
}

void UiMoneyBubbleBase::StartPulse() {
    platform::TweenEngine& engine = Engine();
    platform::scene::Transform& transform = GetTransform();
    platform::Sequence pulse = engine.NewSequence();
    pulse.Append(engine.To(platform::LocalScaleOf(transform), kPulseScale, kPulseHalfSecs).SetEase(platform::Ease::Linear))
        .Append(engine.To(platform::LocalScaleOf(transform), 1.0f, kPulseHalfSecs).SetEase(platform::Ease::Linear));
    // One loop lasts 0.84 + 0.84 = 1.68 seconds, up to 1.1 and back to 1. It never completes by
    // itself, so KillCurrentTween has to end it.
    pulse.SetEase(platform::Ease::InOutSine).SetLoops(platform::kInfiniteLoops).SetAutoKill(false);
    _currentTween = pulse;
}

void UiMoneyBubbleBase::StopWithBar() {
    if (platform::scene::SceneObject* bar = _barGO.Get()) bar->SetActive(false);
    if (UiMoneyBubbleMover* mover = _mover.Get()) mover->StopMoving();
}

void UiMoneyBubbleBase::PlayScaleOutAnim() {
    KillCurrentTween();
    platform::TweenEngine& engine = Engine();
    platform::Sequence out = engine.NewSequence();
    out.Append(engine.To(platform::LocalScaleOf(GetTransform()), 0.0f, kBurstSecs).SetEase(platform::Ease::Linear))
        .AppendCallback([this] { Owner().SetActive(false); });
    out.SetEase(platform::Ease::InOutSine).OnComplete([this] { _currentTween = {}; });
    _currentTween = out;
}

}  // namespace tapcast::features

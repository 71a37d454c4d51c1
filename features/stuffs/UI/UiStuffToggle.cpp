/*
 * Shows a toggle's on or off look with a bounce and adds a tap command carrying its type. Init
 * builds two paused sequences once, SetToggled restarts one of them, and Kill releases both. A tap
 * does not change the look; that happens only through SetToggled.
 */
#include "features/stuffs/UI/UiStuffToggle.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

UiStuffToggle::~UiStuffToggle() { Kill(); }

void UiStuffToggle::OnDestroy() {
    Kill();
    Component::OnDestroy();
}

void UiStuffToggle::Kill() {
    // The sequences are killed only while the engine that made them is still current; otherwise
    // the handles are just dropped. Clearing _engine makes the destructor's call after OnDestroy
    // harmless.
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) {
        _toggleOnTween.Kill();
        _toggleOffTween.Kill();
    }
    _toggleOnTween = {};
    _toggleOffTween = {};
    _engine = nullptr;
}

void UiStuffToggle::Init(const shell::IContextForUi& context, shell::EStuffType stuffType) {
    _tapCmd = &context.PlixSignals().Get<BotPanelStuffToggleTapCmd>();
    _audioPlayCmd = &context.PlixSignals().Get<shell::AudioPlayCmd>();
    _stuffType = stuffType;
    BuildTweens();
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { _tapCmd->Add().Type = _stuffType; });
}

void UiStuffToggle::BuildTweens() {
    if (_toggleOnTween.IsActive()) return;
    _engine = &platform::TweenEngine::Require();
    platform::TweenEngine& engine = *_engine;
    const platform::TweenProperty scaleY = platform::LocalScaleOf(_rt.Require()).Axis(1);
    // Snaps to 0.9 in zero time, overshoots to 1.05, then settles at 1. Switching on takes 1/6 +
    // 1/12 = 0.25, switching off 1/24 + 1/8 = 1/6.
    const auto bounce = [&](double up, double back) {
        platform::Sequence s = engine.NewSequence();
        s.Append(engine.To(scaleY, 0.9f, 0)).Append(engine.To(scaleY, 1.05f, up)).Append(engine.To(scaleY, 1.f, back));
        // Without this a finished sequence would be destroyed and could not be restarted.
        s.SetAutoKill(false);
        s.Pause();
        return s;
    };
    _toggleOnTween = bounce(1.0 / 6, 1.0 / 12);
    _toggleOffTween = bounce(1.0 / 24, 0.125);
}

void UiStuffToggle::SetToggled(bool isToggled) {
    _isToggled = isToggled;
    if (auto* image = _button->Owner().GetComponent<platform::scene::Image>())
        image->SetSprite(isToggled ? _toggledSprite : _notToggledSprite);
    _iconOnImage->SetEnabled(isToggled);
    _iconOffImage->SetEnabled(!isToggled);
    platform::Sequence& play = isToggled ? _toggleOnTween : _toggleOffTween;
    platform::Sequence& stop = isToggled ? _toggleOffTween : _toggleOnTween;
    // Both sequences drive the same scale axis, so the other one must stop first. A call with an
    // unchanged state replays the bounce.
    if (stop.IsPlaying()) stop.Pause();
    play.Restart();
}

void UiStuffToggle::SetIndicator(int number) { _indicator->Set(number, false); }

}  // namespace tapcast::features

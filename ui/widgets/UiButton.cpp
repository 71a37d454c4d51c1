/*
 * Turns pointer presses into feedback: the pointer handlers raise the button's two events, and the
 * listeners Init put on them run a scale tween and add sound and vibration commands. Init has to
 * run before a press can do any of this, since the command pools, the tween and the listeners all
 * come from it. The tween is built paused and then reused, forward on press and backward on
 * release. The engine that made it is remembered beside it, so a kill is tried only while that
 * engine is still the current one.
 */
#include "ui/widgets/UiButton.h"

#include <utility>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/VibrationCmd.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

namespace {
// Below this the rest scale counts as unchanged.
constexpr float kScaleChangedSqr = 1e-10f;
}  // namespace

// Takes over the scene fields only. The pointer events, listener ids, command pools and tween
// start empty, so a copy needs its own Init; a shared tween would animate the source's transform.
UiButton::UiButton(const UiButton& other)
    : Button(other),
      _isPressAnimOn(other._isPressAnimOn),
      _isOverrideAnimTransform(other._isOverrideAnimTransform),
      _animTransform(other._animTransform),
      _isVibrationOn(other._isVibrationOn),
      _soundType(other._soundType) {}

UiButton::~UiButton() = default;

std::unique_ptr<platform::scene::Component> UiButton::Clone() const { return std::make_unique<UiButton>(*this); }

void UiButton::RemapReferences(const platform::scene::CloneMap& map) {
    Button::RemapReferences(map);
    map.Remap(_animTransform);
}

void UiButton::OnCreated() {
    Button::OnCreated();
    SetTransition(platform::scene::SelectableTransition::None);
}

void UiButton::OnDestroy() {
    // The tween outlives its completion by design; it goes with the button, unless its
    // engine went first.
    if (_pressAnimEngine != nullptr && platform::TweenEngine::Current() == _pressAnimEngine) _pressAnim.Kill();
    Button::OnDestroy();
}

void UiButton::Init(const shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _audioPlayCmd = &signals.Get<shell::AudioPlayCmd>();
    _vibrationCmd = &signals.Get<shell::VibrationCmd>();
    RemoveOwnListeners();
    if (_isPressAnimOn) {
        BuildPressAnim();
        _ownDownListeners.push_back(EvPointerDown.AddListener([this] { PlayPressForward(); }));
        _ownUpListeners.push_back(EvPointerUp.AddListener([this] { _pressAnim.PlayBackward(); }));
    }
    if (_soundType != shell::ESoundType::NoSound) {
        // The sound is read at press time, so a later change of _soundType is heard without
        // another Init. A button that had NoSound during Init has no listener here and stays
        // silent until Init runs again.
        _ownDownListeners.push_back(EvPointerDown.AddListener([this] { _audioPlayCmd->Add().SoundType = _soundType; }));
    }
    if (_isVibrationOn) {
        _ownDownListeners.push_back(EvPointerDown.AddListener([this] { _vibrationCmd->Add().IsHeavy = false; }));
    }
}

void UiButton::RemoveOwnListeners() {
    for (const auto id : _ownDownListeners) EvPointerDown.RemoveListener(id);
    for (const auto id : _ownUpListeners) EvPointerUp.RemoveListener(id);
    _ownDownListeners.clear();
    _ownUpListeners.clear();
}

platform::scene::Transform& UiButton::AnimatedTransform() {
    if (_isOverrideAnimTransform) return _animTransform.Require();
    return GetTransform();
}

// Whatever scale the transform has now becomes the scale a release returns to, so it should be at
// rest here. A rest scale of (2, 1) gives a pressed scale of (1.8, 0.9).
void UiButton::BuildPressAnim() {
    if (_pressAnimEngine != nullptr && platform::TweenEngine::Current() == _pressAnimEngine) _pressAnim.Kill();
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    platform::scene::Transform& transform = AnimatedTransform();
    _cachedLocalScale = transform.LocalScale();
    const platform::scene::Vector3 pressed{_cachedLocalScale.x * kPressScale, _cachedLocalScale.y * kPressScale, 1};
    // Without auto-kill off, the tween would be gone once the press completes, and the release
    // would have nothing to play backward.
    _pressAnim = engine.To(platform::LocalScaleOf(transform), pressed, kPressDuration).SetAutoKill(false);
    _pressAnim.Pause();
    _pressAnimEngine = &engine;
}

// Scales are compared only at the tween's start, because further on they differ through the tween
// itself. Going from 1 to 1.2 on one axis gives a squared difference of 0.04, far above the limit,
// and rebuilds.
void UiButton::PlayPressForward() {
    // The rest scale may have been changed by a layout or an animation since the build.
    if (_pressAnim.IsAtStart() && (AnimatedTransform().LocalScale() - _cachedLocalScale).SqrMagnitude() >= kScaleChangedSqr)
        BuildPressAnim();
    _pressAnim.PlayForward();
}

void UiButton::OnPointerDown(platform::scene::PointerEventData& data) {
    if (Interactable()) EvPointerDown.Invoke();
    Button::OnPointerDown(data);
}

void UiButton::OnPointerUp(platform::scene::PointerEventData& data) {
    if (Interactable()) EvPointerUp.Invoke();
    Button::OnPointerUp(data);
}

void UiButton::UpdateOnClick(std::function<void()> action) {
    OnClick().RemoveAllListeners();
    OnClick().AddListener(std::move(action));
}

// The listeners Init added go too, so their ids are dropped with them. Presses then give no
// feedback until Init runs again.
void UiButton::RemoveAllListeners() {
    EvPointerDown.RemoveAllListeners();
    EvPointerUp.RemoveAllListeners();
    _ownDownListeners.clear();
    _ownUpListeners.clear();
    OnClick().RemoveAllListeners();
}

}  // namespace tapcast::ui

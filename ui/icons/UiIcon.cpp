/*
 * Connects a button to an icon's animations and to the tap signal, and tracks whether the icon is
 * hidden, showing or hiding. The button's events drive the press animation and OnTap, while Show
 * and StartHiding set the state and start the matching animation. A hide ends in SetHidden, called
 * back by the animation.
 */
#include "ui/icons/UiIcon.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

void UiIcon::Init(const shell::IContextForUi& context, shell::EIconId id) {
    // A second Init (a game restart over the same scene) must not tap twice per click.
    Unbind();
    _iconTappedEvent = &context.PlixSignals().Get<IconTappedEvent>();
    UiButton& button = _button.Require();
    button.Init(context);
    _id = id;
    _downListener = button.EvPointerDown.AddListener([this] { _anim.OnTapDown(); });
    _upListener = button.EvPointerUp.AddListener([this] { _anim.OnTapUp(); });
    _clickListener = button.OnClick().AddListener([this] { OnTap(); });
}

void UiIcon::Unbind() {
    if (UiButton* button = _button.Get()) {
        button->EvPointerDown.RemoveListener(_downListener);
        button->EvPointerUp.RemoveListener(_upListener);
        button->OnClick().RemoveListener(_clickListener);
    }
    _downListener = _upListener = _clickListener = 0;
}

void UiIcon::Free() {
    Unbind();
    _anim.KillAllTweens();
}

void UiIcon::Show() {
    // Has to come first: if a hide is still running, this completes it and its callback calls
    // SetHidden. The state and the active flag set below then overwrite that result; set earlier,
    // they would be undone.
    _anim.Show();
    _state = EIconState::Showing;
    _button.Require().SetInteractable(true);
    Owner().SetActive(true);
}

void UiIcon::StartHiding() {
    _state = EIconState::Hiding;
    // The object stays active while it shrinks, so clicks are turned off now rather than when the
    // shrink ends.
    _button.Require().SetInteractable(false);
    _anim.Hide([this] { SetHidden(); });
}

void UiIcon::SetHidden() {
    _state = EIconState::Hidden;
    Owner().SetActive(false);
}

void UiIcon::HideImmediately() { SetHidden(); }

void UiIcon::Shake() { _anim.Shake(); }

void UiIcon::OnTap() { _iconTappedEvent->Add().Id = _id; }

void UiIcon::OnDestroy() {
    // The hide's callback points back at this icon.
    _anim.KillSilently();
    Component::OnDestroy();
}

}  // namespace tapcast::ui

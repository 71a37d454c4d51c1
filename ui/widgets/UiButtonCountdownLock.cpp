/*
 * Runs a routine that locks a button, writes the seconds left into a label and unlocks the button
 * at the end. Init stores the length and wires the click but starts nothing, so it has to come
 * before OnScreenShown.
 */
#include "ui/widgets/UiButtonCountdownLock.h"

#include <utility>

#include <fmt/format.h>

#include "platform/scene/Image.h"
#include "game/shell/helpers/SceneObjectExtensions.h"

namespace tapcast::ui {

void UiButtonCountdownLock::Init(const shell::IContextForUi& context, std::function<void()> cbTap, int secsToUnlock) {
    _secsToUnlock = secsToUnlock;
    UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([cb = std::move(cbTap)] {
        if (cb) cb();
    });
}

void UiButtonCountdownLock::OnScreenShown() {
    // A second show without a hide starts over rather than running two countdowns.
    StopRoutine(_countdown);
    _countdown = StartRoutine(CrCountdown());
}

void UiButtonCountdownLock::OnScreenHidden() { StopRoutine(_countdown); }

// The sprite goes to the button's target graphic if that is an Image, else to an Image on the
// button's object. With neither, the rest still switches.
void UiButtonCountdownLock::SetLocked(bool locked) {
    UiButton& button = _button.Require();
    auto* image = dynamic_cast<platform::scene::Image*>(button.TargetGraphic());
    if (image == nullptr) image = button.GetComponent<platform::scene::Image>();
    if (image != nullptr) image->SetSprite(locked ? _spriteDisabled : _spriteEnabled);
    button.SetInteractable(!locked);
    if (platform::scene::SceneObject* enabled = _enabledGO.Get()) shell::SceneObjectExtensions::SetActiveSafe(*enabled, !locked);
    shell::SceneObjectExtensions::SetActiveSafe(_countDownText.Require().Owner(), locked);
}

platform::scene::Routine UiButtonCountdownLock::CrCountdown() {
    SetLocked(true);
    // For 3 the label reads 3, 2, 1 with a delay after each; for 0 or less the button unlocks
    // without waiting.
    for (int i = _secsToUnlock; i > 0; --i) {
        _countDownText.Require().SetText(fmt::format("{}", i));
        co_await platform::scene::Delay(1);
    }
    SetLocked(false);
}

}  // namespace tapcast::ui

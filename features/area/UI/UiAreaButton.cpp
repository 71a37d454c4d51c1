/*
 * Joins the button's scene parts to the signals and the animation. A tap adds a show command for
 * the area screen, and progress goes to the filler and into the milestone text. Init has to come
 * first, as it fetches the signal that the tap handler uses.
 */
#include "features/area/UI/UiAreaButton.h"

#include "features/area/UI/UiAreaScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/text/InvariantFormat.h"

namespace tapcast::features {

void UiAreaButton::Init(const shell::IContextForUi& context) {
    _screenShowCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    _anim.Init(context);
    ui::UiButton& button = _button.Require();
    button.Init(context);
    _anim.SetIdle();
    button.UpdateOnClick([this] { _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiAreaScreen>(); });
}

void UiAreaButton::Free() { _anim.Kill(); }

void UiAreaButton::SetProgress(float progress) {
    // Kept for PlayMilestoneAnim, which formats it; the progress must therefore be set before a
    // milestone is played.
    _progress = progress;
    if (platform::scene::Image* filler = _filler.Get()) filler->SetFillAmount(progress);
}

void UiAreaButton::PlayMilestoneAnim() { _anim.PlayMilestone(platform::InvariantFormat::FormatSpacedPercent(_progress, 0)); }

void UiAreaButton::OnDestroy() {
    // The tween callbacks point into _anim, a member of this component, so they must be stopped
    // before it goes.
    _anim.Kill();
    Component::OnDestroy();
}

}  // namespace tapcast::features

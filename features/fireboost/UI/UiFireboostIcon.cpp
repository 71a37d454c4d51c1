/*
 * Switches the icon between tappable and counting. SetGoing picks the state and SetTime feeds the
 * timer; neither calls the other, so the caller drives both.
 */
#include "features/fireboost/UI/UiFireboostIcon.h"

#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

void UiFireboostIcon::Init(const shell::IContextForUi& context, shell::EIconId id) {
    UiIcon::Init(context, id);
    _timer.Require().Init(context.Assets().UseAnimatedTimers, "");
}

void UiFireboostIcon::SetGoing(bool isGoing) {
    // One flag drives both in opposition: the button is enabled exactly when the timer is hidden.
    _button.Require().SetEnabled(!isGoing);
    shell::SceneObjectExtensions::SetActiveSafe(_timerGO.Get(), isGoing);
}

void UiFireboostIcon::SetTime(float secs) { _timer.Require().ChangeTo(secs, false, "#000000", "#000000"); }

}  // namespace tapcast::features

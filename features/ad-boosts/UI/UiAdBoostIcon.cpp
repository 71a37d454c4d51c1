/*
 * Passes the boost's state on to the icon's scene parts. The timer and the info label are fetched
 * with Require, as parts the icon can't work without, while a missing no-ads switcher is skipped.
 */
#include "features/ad-boosts/UI/UiAdBoostIcon.h"

#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/SceneObjectExtensions.h"

namespace tapcast::features {

void UiAdBoostIcon::Init(const shell::IContextForUi& context, shell::EIconId id) {
    UiIcon::Init(context, id);
    _timer.Require().Init(context.Assets().UseAnimatedTimers, "");
}

void UiAdBoostIcon::SetGoing(bool isGoing, bool isNoAdsFullPurchased) {
    shell::SceneObjectExtensions::SetActiveSafe(_proposeGO.Get(), !isGoing);
    // The look follows ownership alone; whether the boost is going affects only the call to take
    // it.
    if (UiNoAdsSwitcher* switcher = _noAdsSwitcher.Get()) switcher->SetState(isNoAdsFullPurchased);
}

void UiAdBoostIcon::SetTime(float secs) { _timer.Require().ChangeTo(secs); }

void UiAdBoostIcon::SetInfo(float mult) { _info.Require().TextLocalize().SetFloat("MULT", mult); }

void UiAdBoostIcon::ShowInfo() { _info.Require().Show(); }

void UiAdBoostIcon::HideInfo() { _info.Require().Hide(); }

}  // namespace tapcast::features

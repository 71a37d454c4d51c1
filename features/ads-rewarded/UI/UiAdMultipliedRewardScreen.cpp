/*
 * Gives one reward a showing, guarded by _isRewardGiven, which OnPreShow clears and
 * GiveWithoutHide sets. Collect and ApplyVideoReward both go through Give, which adds the hide
 * command and then has the derived screen add its reward through AddRewardCmds. InitScreen must
 * run first: without the hide signal Give does nothing.
 */
#include "features/ads-rewarded/UI/UiAdMultipliedRewardScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

void UiAdMultipliedRewardScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    InitRewardCmds(context);
    // Closing pays the plain reward just as collecting does; either button may be absent from the
    // scene.
    for (ui::UiButton* button : {_collectButton.Get(), _closeButton.Get()}) {
        if (button == nullptr) continue;
        button->Init(context);
        button->UpdateOnClick([this] { Collect(); });
    }
    if (UiAdButton* ad = _adButton.Get()) ad->Init(context, AdId());
}

void UiAdMultipliedRewardScreen::OnPreShow() {
    _isRewardGiven = false;
    if (UiAdButton* ad = _adButton.Get()) ad->UpdateButtonState();
}

void UiAdMultipliedRewardScreen::OnPreHide() {
    if (UiAdButton* ad = _adButton.Get()) ad->OnScreenClosed();
    // After a reward the flag is set, so the hide that Give asked for does not reach the hook; a
    // hide from elsewhere does.
    if (!_isRewardGiven && _hideCmd != nullptr) OnHiddenWithoutReward();
}

void UiAdMultipliedRewardScreen::SetReward(float money) {
    if (platform::scene::Label* text = _moneyText.Get())
        text->SetText("+" + shell::StrNumbExtension::StrNumb(money, 1, true));
}

void UiAdMultipliedRewardScreen::SetRvMultiText(int adMult) {
    if (platform::LocalizedTextComponent* text = _adButtonTextLocalize.Get())
        shell::LocalizationExtensions::SetFloat(*text, "MULT", static_cast<float>(adMult));
}

void UiAdMultipliedRewardScreen::SetScreenButtons(bool isRvMultiplierOffered, bool isNoAdsFullPurchased) {
    // An owner of the no-ads-full product gets the collect button even while the multiplier is
    // offered. The close button is left alone in both cases.
    const bool watch = isRvMultiplierOffered && !isNoAdsFullPurchased;
    if (ui::UiButton* collect = _collectButton.Get()) collect->Owner().SetActive(!watch);
    if (platform::scene::SceneObject* group = _watchGroup.Get()) group->SetActive(watch);
}

void UiAdMultipliedRewardScreen::Collect() { Give(false); }

void UiAdMultipliedRewardScreen::ApplyVideoReward() { Give(true); }

void UiAdMultipliedRewardScreen::Give(bool isMultiplied) {
    // The flag is tested here as well as in GiveWithoutHide, or a second tap would add another
    // hide command.
    if (_isRewardGiven || _hideCmd == nullptr) return;
    _hideCmd->Add().ScreenType = OwnScreenType();
    GiveWithoutHide(isMultiplied);
}

void UiAdMultipliedRewardScreen::GiveWithoutHide(bool isMultiplied) {
    if (_isRewardGiven) return;
    // Set before the derived screen's code runs, so a call back into this method from there adds
    // no second reward.
    _isRewardGiven = true;
    AddRewardCmds(isMultiplied);
}

}  // namespace tapcast::features

#include "features/subscribers/UI/UiSubsStageRewardScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

void UiSubsStageRewardScreen::InitScreen(shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _hideCmd = &signals.Get<shell::ScreenHideCmd>();
    _rewardCmd = &signals.Get<SubsApplyStageRewardCmd>();
    _nextStageConfirmCmd = &signals.Get<SubsNextStageConfirmCmd>();
    for (ui::UiButton* button : {_collectButton.Get(), _closeButton.Get()}) {
        if (button == nullptr) continue;
        button->Init(context);
        button->UpdateOnClick([this] { Collect(); });
    }
    if (UiAdButton* ad = _adButton.Get()) ad->Init(context, shell::EAdId::AdSubsMoney);
}

void UiSubsStageRewardScreen::OnPreShow() {
    _isRewardGiven = false;
    if (UiAdButton* ad = _adButton.Get()) ad->UpdateButtonState();
}

void UiSubsStageRewardScreen::OnPreHide() {
    if (UiAdButton* ad = _adButton.Get()) ad->OnScreenClosed();
}

void UiSubsStageRewardScreen::SetReward(float money) {
    if (platform::scene::Label* text = _moneyText.Get())
        text->SetText("+" + shell::StrNumbExtension::StrNumb(money, 1, true));
}

void UiSubsStageRewardScreen::SetRvMultiText(int adMult) {
    if (platform::LocalizedTextComponent* text = _adButtonTextLocalize.Get())
        shell::LocalizationExtensions::SetFloat(*text, "MULT", static_cast<float>(adMult));
}

void UiSubsStageRewardScreen::SetScreenButtons(bool isRvMultiplierOffered, bool isNoAdsFullPurchased) {
    const bool watch = isRvMultiplierOffered && !isNoAdsFullPurchased;
    if (ui::UiButton* collect = _collectButton.Get()) collect->Owner().SetActive(!watch);
    if (platform::scene::SceneObject* group = _watchGroup.Get()) group->SetActive(watch);
}

void UiSubsStageRewardScreen::Collect() {
    if (_isRewardGiven || _hideCmd == nullptr) return;
    _isRewardGiven = true;
    _nextStageConfirmCmd->Add();
    _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiSubsStageRewardScreen>();
    _rewardCmd->AddNextFrame().enabledRvReward = false;
}

void UiSubsStageRewardScreen::ApplyVideoReward() {
    if (_isRewardGiven || _hideCmd == nullptr) return;
    _isRewardGiven = true;
    _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiSubsStageRewardScreen>();
    _nextStageConfirmCmd->AddNextFrame();
    _rewardCmd->AddNextFrame().enabledRvReward = true;
}

}  // namespace tapcast::features

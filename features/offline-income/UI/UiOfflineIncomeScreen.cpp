/*
 * Fills the income screen and turns its buttons into commands. InitScreen binds the signals and
 * handlers; SetData then writes the head text, the amount and the button layout, and stores the
 * amount that SetReward multiplies for the dynamic button's label. A tap on that button copies the
 * current multiplier into a second field, which the hide leaves intact so that the payout can
 * still read it. Scene references are checked before use, so a scene may leave widgets out.
 */
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"

#include <cmath>
#include <string>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/text/InvariantFormat.h"

namespace tapcast::features {

namespace {

// The search resumes after the inserted text, so a replacement that contains the searched word is
// not replaced again. The searched word must not be empty, since an empty one matches at every
// position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

template <class T>
void InitButton(const platform::scene::Ref<T>& button, shell::IContextForUi& context) {
    if (T* b = button.Get()) b->Init(context);
}

void OnClick(const platform::scene::Ref<ui::UiButton>& button, std::function<void()> action) {
    if (ui::UiButton* b = button.Get()) b->UpdateOnClick(std::move(action));
}

}  // namespace

void UiOfflineIncomeScreen::InitScreen(shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _hideCmd = &signals.Get<shell::ScreenHideCmd>();
    _takeForGoldCmd = &signals.Get<OfflineRewardTakeForGoldCmd>();
    _acceptWithoutAdCmd = &signals.Get<AdOfferAcceptWithoutAdCmd>();
    if (UiNoAdsFullBanner* banner = _noAdsFullBanner.Get()) banner->Init(context);
    InitButton(_closeButton, context);
    InitButton(_collectButton, context);
    InitButton(_goldButton, context);
    InitButton(_freeButton, context);
    InitButton(_dynamicRv_collectBtn, context);
    for (const auto& button : _uiAdButtons)
        if (UiAdButton* b = button.Get()) b->Init(context, shell::EAdId::AdOfflineIncome);
    if (UiAdButton* b = _dynamicRv_RvBtn.Get()) b->Init(context, shell::EAdId::AdOfflineDynamicIncome);

    // Closing is what pays, so the close and collect buttons share this handler and neither
    // touches the money.
    const auto hide = [this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiOfflineIncomeScreen>(); };
    OnClick(_closeButton, hide);
    OnClick(_collectButton, hide);
    // Names the same ad id as the buttons in _uiAdButtons, but sends it as an acceptance without
    // an ad.
    OnClick(_freeButton, [this] { _acceptWithoutAdCmd->Add().Id = shell::EAdId::AdOfflineIncome; });
    OnClick(_goldButton, [this] { _takeForGoldCmd->Add(); });
    OnClick(_dynamicRv_collectBtn, [this] { _acceptWithoutAdCmd->Add().Id = shell::EAdId::AdOfflineDynamicIncome; });
    if (UiAdButton* b = _dynamicRv_RvBtn.Get()) b->UpdateOnClick([this] { OnDynamicRvTap(); });
    if (ui::StateGroup* group = _buttonsStateGroup.Get()) group->SetState(static_cast<int>(EButtonsState::Base));
}

// Stores the multiplier before passing the tap on, because SetReward can change dynamicRvMult
// afterwards. If the button offers 3 at the tap and 5 a moment later, GetMoneyMultForDynamicAd
// still returns 3.
void UiOfflineIncomeScreen::OnDynamicRvTap() {
    dynamicRvMultBtnClicked = dynamicRvMult;
    if (UiAdButton* b = _dynamicRv_RvBtn.Get()) b->OnTapDelayed();
}

void UiOfflineIncomeScreen::OnPreShow() {
    for (const auto& button : _uiAdButtons)
        if (UiAdButton* b = button.Get()) b->UpdateButtonState();
    if (UiAdButton* b = _dynamicRv_RvBtn.Get()) b->UpdateButtonState();
    // A multiplier tapped in an earlier showing must not pay this one.
    ResetDynamicMult();
}

void UiOfflineIncomeScreen::OnPreHide() {
    // The ad buttons' requests end with the screen.
    for (const auto& button : _uiAdButtons)
        if (UiAdButton* b = button.Get()) b->OnScreenClosed();
    if (UiAdButton* b = _dynamicRv_RvBtn.Get()) b->OnScreenClosed();
    // With the flag down, SetReward calls are ignored until the next SetData.
    // dynamicRvMultBtnClicked is deliberately not reset here, because the payout made on closing
    // needs the tapped value; the next OnPreShow resets it.
    _isDynamicRvMult = false;
    _offlineIncome = 0;
    dynamicRvMult = 1;
}

// Leaves _isDynamicRvMult and the stored amount alone, so data set before the show survives the
// reset in OnPreShow.
void UiOfflineIncomeScreen::ResetDynamicMult() {
    dynamicRvMult = 1;
    dynamicRvMultBtnClicked = 1;
}

void UiOfflineIncomeScreen::SetData(float offlineIncome, float offlineSecs, float adMult, float goldMult, bool isGoldMult,
                                    int goldCost, bool isNoAdsAvailable, bool isNoAdsPurchased, bool isDynamicRvMult) {
    // Both are totals rounded down, and only one is shown, so minutes is not a remainder after the
    // hours. 7500 seconds reads as 2 hours, 1500 seconds as 25 minutes and 59 seconds as 0
    // minutes.
    const float hours = std::floor(offlineSecs / 3600);
    const float minutes = std::floor(offlineSecs / 60);
    std::string head;
    if (hours > 0) {
        head = shell::LocalizationHelper::GetString(kHeadHoursKey);
        ReplaceAll(head, "HOUR", platform::InvariantFormat::Format(hours, "F0"));
    } else {
        head = shell::LocalizationHelper::GetString(kHeadMinsKey);
        ReplaceAll(head, "MIN", platform::InvariantFormat::Format(minutes, "F0"));
    }
    for (const auto& label : _headTexts)
        if (platform::scene::Label* l = label.Get()) l->SetText(head);

    for (const auto& text : _adButtonTextLocalizes)
        if (platform::LocalizedTextComponent* t = text.Get()) shell::LocalizationExtensions::SetFloat(*t, "MULT", adMult);

    if (UiNoAdsFullBanner* banner = _noAdsFullBanner.Get()) banner->SetVisible(isNoAdsAvailable && !isNoAdsPurchased);

    // An owner of no-ads sees the ad multiplier already applied: 200 with an adMult of 2 is shown
    // as 400. Otherwise the plain amount is shown.
    const float amount = isNoAdsPurchased ? offlineIncome * adMult : offlineIncome;
    if (platform::scene::Label* money = _moneyText.Get())
        money->SetText("+" + shell::StrNumbExtension::StrNumb(amount, 1, true));
    _offlineIncome = amount;
    _isDynamicRvMult = isDynamicRvMult;

    // The order of the checks is the priority: no-ads ownership beats gold, and gold beats the
    // dynamic button. With gold and dynamic both enabled the gold layout is shown; with none of
    // the three, Base.
    EButtonsState state = EButtonsState::Base;
    if (isNoAdsPurchased) {
        state = EButtonsState::NoAds;
    } else if (isGoldMult) {
        if (platform::LocalizedTextComponent* gold = _goldMultTextLocalize.Get()) {
            shell::LocalizationExtensions::SetFloat(*gold, "MULT", goldMult);
            shell::LocalizationExtensions::SetInt(*gold, "COST", goldCost);
        }
        state = EButtonsState::Gold;
    } else if (isDynamicRvMult) {
        state = EButtonsState::DynamicRv;
    }
    if (ui::StateGroup* group = _buttonsStateGroup.Get()) group->SetNewState(static_cast<int>(state));
}

// Updates the button's label only, not the money text. A stored amount of 150 and a val of 4 give
// 600, which StrNumb then formats.
void UiOfflineIncomeScreen::SetReward(int val) {
    if (!_isDynamicRvMult) return;
    dynamicRvMult = val;
    if (platform::scene::Label* text = _dynamicRv_RvBtnText.Get())
        text->SetText("COLLECT\n" + shell::StrNumbExtension::StrNumb(_offlineIncome * static_cast<float>(val), 1, true));
}

}  // namespace tapcast::features

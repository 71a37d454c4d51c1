/*
 * Draws the values handed to its setters and turns clicks into commands, leaving every decision
 * about the offer to the caller. SetReward writes a view's icon, state, amount, pulse and
 * checkbox, while SetAdCooldown replaces the text alone. For the same view the cooldown must
 * therefore be set after the reward, or the amount covers the time. Both format into the shared
 * _text buffer, which each clears first. Unassigned scene references are skipped.
 */
#include "features/ad-multi-rv/UI/UiAdMultiRvScreen.h"

#include <algorithm>
#include <cmath>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/localization/LocalizedString.h"

namespace tapcast::features {

namespace {

// Any state other than Taken and ReadyToTake gets the plain box.
UiAdMultiRvScreen::ECheckboxState CheckboxOf(shell::EAdMultiRvRewardState state) {
    using S = shell::EAdMultiRvRewardState;
    if (state == S::Taken) return UiAdMultiRvScreen::ECheckboxState::Taken;
    if (state == S::ReadyToTake) return UiAdMultiRvScreen::ECheckboxState::Available;
    return UiAdMultiRvScreen::ECheckboxState::Normal;
}

}  // namespace

void UiAdMultiRvScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _purchaseRefreshRewardsCmd = &context.PlixSignals().Get<AdMultiRvPurchaseRefreshRewardsCmd>();
    // A plain pointer without ownership, so the asset must outlive its use here. When it is null,
    // SetReward leaves the icons as they are.
    _displaysAsset = context.Assets().Resources.get();
    if (UiAdButton* ad = _adButton.Get()) ad->Init(context, shell::EAdId::AdMultiRv);
    if (ui::UiTimer* timer = _refreshTimer.Get())
        timer->Init(false, platform::LocalizedString("TextTable", "offer_reward_updated_in_time").GetLocalizedString());
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        close->UpdateOnClick([this] { OnCloseButtonClick(); });
    }
    if (ui::UiButton* refresh = _refreshButton.Get()) {
        refresh->Init(context);
        refresh->UpdateOnClick([this] { OnRefreshButtonClick(); });
    }
    // A view's position in the row becomes the RewardIdx of its take command, so the order of
    // _rewardViews must match the order of the rewards.
    for (int i = 0; i < ViewsCount(); ++i)
        if (UiAdMultiRvRewardView* view = View(i)) view->Init(context, i);
    if (platform::LocalizedTextComponent* text = _refreshButtonTextLocalize.Get())
        shell::LocalizationExtensions::SetString(*text, "gold_icon", std::string(shell::StrHelper::GoldIcon));
    _text.reserve(32);
}

void UiAdMultiRvScreen::FreeScreen() {
    for (int i = 0; i < ViewsCount(); ++i)
        if (UiAdMultiRvRewardView* view = View(i)) view->Free();
}

void UiAdMultiRvScreen::OnPreShow() {
    if (UiAdButton* ad = _adButton.Get()) ad->UpdateButtonState();
}

void UiAdMultiRvScreen::OnPreHide() {
    if (UiAdButton* ad = _adButton.Get()) ad->OnScreenClosed();
    // Pulses are rewound here but not destroyed, so the next show can reuse them; FreeScreen is
    // what kills them.
    for (int i = 0; i < ViewsCount(); ++i)
        if (UiAdMultiRvRewardView* view = View(i)) view->StopPulseAnim();
}

void UiAdMultiRvScreen::OnCloseButtonClick() { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiAdMultiRvScreen>(); }

void UiAdMultiRvScreen::OnRefreshButtonClick() { _purchaseRefreshRewardsCmd->Add(); }

// Gives null both for an index outside the row and for an unassigned reference, so callers need
// just one check.
UiAdMultiRvRewardView* UiAdMultiRvScreen::View(int idx) const {
    if (idx < 0 || idx >= ViewsCount()) return nullptr;
    return _rewardViews[static_cast<std::size_t>(idx)].Get();
}

void UiAdMultiRvScreen::SetAdButtonState(EAdButtonState state) {
    if (ui::StateGroup* group = _adButtonState.Get()) group->SetNewState(static_cast<int>(state));
}

void UiAdMultiRvScreen::SetState(bool isLocked) { SetAdButtonState(isLocked ? EAdButtonState::Locked : EAdButtonState::Available); }

void UiAdMultiRvScreen::SetResetState(int cost, bool isEnoughGold) {
    // Set before the price check, because the gold can change while the price stays the same and
    // the button must still switch.
    SetAdButtonState(isEnoughGold ? EAdButtonState::ResetRewards : EAdButtonState::ResetRewardsLocked);
    // The localized text is rebuilt only for a new price. _shownCost starts at -1, so even a first
    // price of 0 gets written.
    if (cost == _shownCost) return;
    _shownCost = cost;
    if (platform::LocalizedTextComponent* text = _refreshButtonTextLocalize.Get())
        shell::LocalizationExtensions::SetInt(*text, "VAL", cost);
}

void UiAdMultiRvScreen::SetUnlockedCount(int unlockedCount) {
    if (platform::scene::SceneObject* timer = _refreshTimerGO.Get()) timer->SetActive(unlockedCount > 0);
    // With 4 views, no unlock gives 0.25 / 4 = 0.0625, 2 unlocks give 0.5, and more unlocks than
    // views are held at 1. The check on ViewsCount keeps an empty row from dividing by zero.
    if (platform::scene::Image* bar = _progressBarMask.Get(); bar != nullptr && ViewsCount() > 0)
        bar->SetFillAmount(std::clamp(std::max(0.25f, static_cast<float>(unlockedCount)) / static_cast<float>(ViewsCount()), 0.f, 1.f));
}

void UiAdMultiRvScreen::SetReward(int idx, const RewardsService::DisplayData& display, shell::EAdMultiRvRewardState state) {
    UiAdMultiRvRewardView* view = View(idx);
    if (view == nullptr) return;
    if (_displaysAsset != nullptr) view->SetIcon(_displaysAsset->GetIcon(display.Id));
    view->SetState(state);
    // No amount to show (NaN): the text stays empty.
    _text.clear();
    if (!std::isnan(display.Amount)) shell::StrNumbExtension::StrNumbTo(_text, display.Amount, 0, true);
    view->SetText(_text);
    // The position is looked up across the row before this pulse starts: if another view stands at
    // 0.4 s, this one joins at 0.4 s, and if none pulses it starts at 0. A view already playing
    // ignores the position.
    if (state == shell::EAdMultiRvRewardState::ReadyToTake) view->PlayPulseAnim(FindPulseAnimCurrTime());
    else view->StopPulseAnim();
    // The checkbox list may be shorter than the row; rewards past its end go without a box. A
    // negative idx cannot get here, since View has already returned null for it.
    if (idx < static_cast<int>(_checkboxStates.size()))
        if (ui::StateGroup* box = _checkboxStates[static_cast<std::size_t>(idx)].Get())
            box->SetNewState(static_cast<int>(CheckboxOf(state)));
}

void UiAdMultiRvScreen::SetAdCooldown(int idx, float secsLeft) {
    UiAdMultiRvRewardView* view = View(idx);
    if (view == nullptr) return;
    _text.clear();
    shell::StrHelper::StrTimeHMSTo(_text, secsLeft);
    view->SetText(_text);
}

void UiAdMultiRvScreen::SetRefreshCooldown(float secsLeft) {
    // Rounded up, so 59.2 s shows as 60 and the last fraction of a second still shows as 1, with 0
    // left for the real end.
    if (ui::UiTimer* timer = _refreshTimer.Get()) timer->ChangeTo(std::ceil(secsLeft));
}

double UiAdMultiRvScreen::FindPulseAnimCurrTime() const {
    // A position of 0 counts as not pulsing, which is how rewound views and views without a pulse
    // are passed over.
    for (int i = 0; i < ViewsCount(); ++i)
        if (const UiAdMultiRvRewardView* view = View(i); view != nullptr && view->PulseAnimCurrTime() > 0) return view->PulseAnimCurrTime();
    return 0;
}

}  // namespace tapcast::features

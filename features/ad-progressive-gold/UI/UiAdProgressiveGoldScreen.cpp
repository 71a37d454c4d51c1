/*
 * Draws the values it is handed and turns button taps into commands, with no knowledge of the
 * chain's rules. InitScreen has to run before a tap, since it fetches the signals the handlers
 * write to and attaches those handlers. The ad button is refreshed before each show and told of
 * each hide. Scene references are checked before use, so a missing widget loses only its own part
 * of the display.
 */
#include "features/ad-progressive-gold/UI/UiAdProgressiveGoldScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

// Writes only a text that differs, so redrawing an unchanged amount leaves the label untouched.
void UiAdProgressiveRewardView::SetText(const std::string& text) {
    if (platform::scene::Label* label = _countText.Get(); label != nullptr && label->Text() != text) label->SetText(text);
}

// The enum's number is what selects the state, so the values have to agree with the states set up
// in the scene: Available selects 1.
void UiAdProgressiveRewardView::SetState(EAdProgressiveRewardState state) {
    if (ui::StateGroup* group = StateGroup.Get()) group->SetNewState(static_cast<int>(state));
}

void UiAdProgressiveCheckView::SetState(EAdProgressiveCheckState state) {
    if (ui::StateGroup* group = _stateGroup.Get()) group->SetNewState(static_cast<int>(state));
}

void UiAdProgressiveGoldScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _acceptWithoutAdCmd = &context.PlixSignals().Get<AdOfferAcceptWithoutAdCmd>();
    if (UiAdButton* ad = _adButton.Get()) ad->Init(context, shell::EAdId::AdGoldProgressive);
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        // The handler captures this, so the screen has to live as long as the button can call it.
        close->UpdateOnClick([this] { OnCloseButtonClick(); });
    }
    if (ui::UiButton* get = _getButton.Get()) {
        get->Init(context);
        get->UpdateOnClick([this] { OnGetButtonClick(); });
    }
    // Room for the short amount texts up front; SetRewardData reuses this one string for each
    // cell.
    _text.reserve(16);
}

void UiAdProgressiveGoldScreen::OnPreShow() {
    if (UiAdButton* ad = _adButton.Get()) ad->UpdateButtonState();
}

// A video asked for and not yet answered would keep the one-request runner busy.
void UiAdProgressiveGoldScreen::OnPreHide() {
    if (UiAdButton* ad = _adButton.Get()) ad->OnScreenClosed();
}

void UiAdProgressiveGoldScreen::OnCloseButtonClick() {
    _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiAdProgressiveGoldScreen>();
}

// Nothing is paid here: the tap only posts a command with this offer's id.
void UiAdProgressiveGoldScreen::OnGetButtonClick() { _acceptWithoutAdCmd->Add().Id = shell::EAdId::AdGoldProgressive; }

void UiAdProgressiveGoldScreen::SetButtonState(bool isNoAds) {
    if (ui::StateGroup* group = _adButtonStateGroup.Get())
        group->SetNewState(static_cast<int>(isNoAds ? EAdProgressiveButtonState::Get : EAdProgressiveButtonState::Ad));
}

void UiAdProgressiveGoldScreen::SetUnlockedCount(int unlockedCount) {
    // The check avoids a division by zero in a scene without cells. With 5 cells and 2 rewards
    // taken the bar is filled to 1 / 5 * 2 = 0.4.
    if (CellsCount() > 0) SetProgressBarValue(1.f / static_cast<float>(CellsCount()) * static_cast<float>(unlockedCount));
}

void UiAdProgressiveGoldScreen::SetRewardData(int index, int rewardCount, int unlockedCount) {
    if (index < 0 || index >= CellsCount()) return;
    if (UiAdProgressiveRewardView* view = _rewardViews[static_cast<std::size_t>(index)].Get()) {
        _text.clear();
        shell::StrNumbExtension::StrNumbTo(_text, rewardCount, 0, true);
        view->SetText(_text);
    }
    // Rewards are taken in order, so the count alone decides each state. With 2 taken, cells 0 and
    // 1 are Taken, cell 2 is Available and the later ones are Locked.
    SetRewardViewState(index, index < unlockedCount    ? EAdProgressiveRewardState::Taken
                              : index == unlockedCount ? EAdProgressiveRewardState::Available
                                                       : EAdProgressiveRewardState::Locked);
    SetCheckState(index, index < unlockedCount ? EAdProgressiveCheckState::Taken : EAdProgressiveCheckState::Normal);
}

void UiAdProgressiveGoldScreen::SetRewardViewState(int index, EAdProgressiveRewardState state) {
    if (index < 0 || index >= CellsCount()) return;
    if (UiAdProgressiveRewardView* view = _rewardViews[static_cast<std::size_t>(index)].Get()) view->SetState(state);
}

void UiAdProgressiveGoldScreen::SetCheckState(int index, EAdProgressiveCheckState state) {
    // Checked against the marks' own list, which may be shorter than the cells'. With 5 cells and
    // 4 marks, index 4 has a cell but no mark and is passed over.
    if (index < 0 || index >= static_cast<int>(_checkStates.size())) return;
    if (UiAdProgressiveCheckView* check = _checkStates[static_cast<std::size_t>(index)].Get()) check->SetState(state);
}

void UiAdProgressiveGoldScreen::SetProgressBarValue(float value) {
    if (platform::scene::Image* bar = _progressBarMask.Get()) bar->SetFillAmount(value);
}

// Switches the owning scene objects on or off and leaves the state and text they hold as they are.
void UiAdProgressiveGoldScreen::SetCellShown(int index, bool isShown) {
    if (index < 0 || index >= CellsCount()) return;
    if (UiAdProgressiveRewardView* view = _rewardViews[static_cast<std::size_t>(index)].Get()) view->Owner().SetActive(isShown);
    if (index < static_cast<int>(_checkStates.size()))
        if (UiAdProgressiveCheckView* check = _checkStates[static_cast<std::size_t>(index)].Get()) check->Owner().SetActive(isShown);
}

}  // namespace tapcast::features

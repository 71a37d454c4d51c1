/*
 * Joins the slider panel with a second view for a postponed relocation. Data and progress go
 * straight to the panel; UpdateVisibility swaps the two sets of pieces, and the timer and ad text
 * calls fill the waiting view. Its texts are written only when they differ from what the label
 * holds, and _scratch is a shared buffer whose content lasts no longer than the call that builds
 * it.
 */
#include "features/area/UI/UiAreaScreen.h"

#include <utility>

#include <fmt/format.h>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/TimeSpanFormat.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

using shell::SceneObjectExtensions;

void UiAreaScreen::InitScreen(shell::IContextForUi& context) {
    _screenHideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    ui::UiButton& close = _closeButton.Require();
    close.Init(context);
    close.UpdateOnClick([this] { _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiAreaScreen>(); });
    Panel().Init(context);
    if (UiAdButton* ad = _uiAdButton.Get()) ad->Init(context, shell::EAdId::AdDelayedAreaRelocate);
}

void UiAreaScreen::FreeScreen() { Panel().Free(); }

void UiAreaScreen::OnPreShow() {
    Panel()._progressBar.Require().OnPreShow();
    if (UiAdButton* ad = _uiAdButton.Get()) ad->UpdateButtonState();
}

void UiAreaScreen::OnPreHide() {
    // Ends the panel's routine, so no late sync of the name and bar arrives once the screen has
    // begun to hide.
    Panel().StopSwitchWait();
    if (UiAdButton* ad = _uiAdButton.Get()) ad->OnScreenClosed();
}

// Each call sets both groups, one on and the other off, so the result does not depend on which
// view was shown before.
void UiAreaScreen::UpdateVisibility(bool isPostponedRelocate) {
    if (UiAdButton* ad = _uiAdButton.Get()) SceneObjectExtensions::SetActiveSafe(ad->Owner(), isPostponedRelocate);
    SceneObjectExtensions::SetActiveSafe(_relocateBar.Get(), isPostponedRelocate);
    for (const auto* button : {&_leftButton, &_rightButton, &_relocateButton})
        if (ui::UiButton* b = button->Get()) SceneObjectExtensions::SetActiveSafe(b->Owner(), !isPostponedRelocate);
    SceneObjectExtensions::SetActiveSafe(_areaBar.Get(), !isPostponedRelocate);
}

void UiAreaScreen::UpdatePostponedRelocateTimer(float relocateProgress, std::chrono::seconds relocateTimer) {
    if (ui::UiProgressBar* bar = _postponedRelocateBar.Get()) bar->Set(relocateProgress);
    // The formatter appends, so leftovers from another text must go first.
    _scratch.clear();
    shell::TimeSpanFormat::AppendTo(_scratch, relocateTimer, _postponedRelocateTextFormat);
    SetTextIfChanged(_postponedRelocateText.Get(), _scratch);
}

// With a decrease of 1800 s and 7200 s left the labels say 30 minutes; at 1800 s left or less they
// switch to the skip text, equality included.
void UiAreaScreen::SetAdViewButtonText(std::chrono::seconds rvTimerDecrease, std::chrono::seconds upgradeTimer) {
    // Written again only when what it says changes: the wait view updates every second.
    const bool isSkip = upgradeTimer <= rvTimerDecrease;
    // The skip text carries no number, so a changed decrease matters only in the minutes case.
    // _isAdTextSet lets the first call through whatever the defaults hold.
    if (_isAdTextSet && isSkip == _adTextIsSkip && (isSkip || rvTimerDecrease == _adTextDecrease)) return;
    _isAdTextSet = true;
    _adTextIsSkip = isSkip;
    _adTextDecrease = rvTimerDecrease;
    if (!isSkip) {
        _scratch.clear();
        // Divided as a double, so 90 s becomes 1.5 and not 1.
        platform::Numbers::Append(_scratch, static_cast<double>(rvTimerDecrease.count()) / 60.0);
        const std::string minutes = _scratch;
        // The pattern is a field, unknown at compile time, so fmt checks it here and throws on a
        // malformed one. {0} is the minutes and {1} the unit.
        SetTextIfChanged(_postponedRelocateAdText.Get(),
                         fmt::format(fmt::runtime(_postponedRelocateAdTextFormat), minutes, kMinsUnit));
        SetTextIfChanged(_postponedRelocateAdSkipText.Get(),
                         fmt::format(fmt::runtime(_postponedRelocateAdSkipTextFormat), minutes, kMinsUnit));
        return;
    }
    SetTextIfChanged(_postponedRelocateAdText.Get(), kSkipText);
    _scratch.assign(shell::StrHelper::AdSkipTicket);
    _scratch += ' ';
    _scratch += kSkipText;
    SetTextIfChanged(_postponedRelocateAdSkipText.Get(), _scratch);
}

void UiAreaScreen::SetData(int areasCount, std::span<const float> incomeMults, int currArea, bool isAreaLocked,
                           bool isHideAreaScreenOnRelocate, float totalMoneyInArea, std::vector<shell::EStuffId> stuffsLeft,
                           std::vector<shell::EStuffId> stuffsByLowestLvl) {
    Panel().SetData(areasCount, incomeMults, currArea, isAreaLocked, isHideAreaScreenOnRelocate, totalMoneyInArea,
                    std::move(stuffsLeft), std::move(stuffsByLowestLvl));
}

void UiAreaScreen::UpdateProgress(float areaProgress) { Panel().UpdateProgress(areaProgress); }

// Accepts null, so callers can pass Get() unchecked for a label the scene does not have.
void UiAreaScreen::SetTextIfChanged(platform::scene::Label* label, const std::string& text) {
    if (label != nullptr && label->Text() != text) label->SetText(text);
}

}  // namespace tapcast::features

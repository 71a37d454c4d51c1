/*
 * Fills the panel of a running postponed upgrade: progress bar, remaining time, next level and the
 * texts of the two ad buttons. The setters are meant to be called over and over, so each label is
 * rewritten only when its content changes; the level and the ad texts remember the values last
 * shown, while the timer compares the finished string. Showing the screen forgets those values,
 * which forces a rebuild at the next call. Video loading is left to the controller beside the ad
 * button.
 */
#include "features/stuffs/UI/UiStuffItemDelayedUpgradePanel.h"

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/stuffs/UI/UiStuffDelayedUpgradeDecreaseAdButtonController.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/texts/DecreaseDurationText.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/TimeSpanFormat.h"
#include "game/shell/types/EAdId.h"

namespace tapcast::features {

void UiStuffItemDelayedUpgradePanel::Init(shell::IContextForUi& context, shell::EStuffId id) {
    _adButton->Init(context, shell::EAdId::AdStuffDelayedUpgrade);
    _adButtonController->Init(context, id);
    // If there are no stuffs assets, the scene's own sprite stays.
    if (const StuffsAssets* assets = context.Assets().Stuffs.get()) _iconImage->SetSprite(assets->GetStuffIcon(id));
}

void UiStuffItemDelayedUpgradePanel::OnScreenShown() {
    _adButtonController->OnScreenShown();
    // The words may be of another language now.
    _shownDecrease.reset();
    // Here -1 means that no level has been shown yet, so the next call with a real level passes
    // the check in SetNextUpgradeText.
    _shownNextLvl = -1;
}

void UiStuffItemDelayedUpgradePanel::OnScreenClosed() {
    _adButtonController->OnScreenClosed();
    _adButton->OnScreenClosed();
}

void UiStuffItemDelayedUpgradePanel::SetIfChanged(platform::scene::Label& label, const std::string& text) {
    if (label.Text() != text) label.SetText(text);
}

void UiStuffItemDelayedUpgradePanel::SetTimer(std::chrono::milliseconds remaining, float progress) {
    _upgradeProgressBar->Set(progress);
    // The buffer is reused between calls and the formatter appends to it, so it has to be emptied
    // first.
    _scratch.clear();
    shell::TimeSpanFormat::AppendTo(_scratch, remaining, _upgradeTimerTextFormat);
    SetIfChanged(*_upgradeTimerText, _scratch);
}

void UiStuffItemDelayedUpgradePanel::SetNextUpgradeText(int lvl) {
    // The check looks at the number alone; a change of language is picked up through the reset in
    // OnScreenShown.
    if (lvl == _shownNextLvl) return;
    _shownNextLvl = lvl;
    _nextUpgradeText->SetText(shell::LocalizationHelper::GetString("lvl") + " " + std::to_string(lvl));
}

void UiStuffItemDelayedUpgradePanel::SetAdViewButtonText(std::chrono::milliseconds decrease,
                                                         std::chrono::milliseconds remaining) {
    // Stands before the early return, so the button's state is refreshed on every call, even when
    // both texts stay the same.
    _adButtonController->UpdateButtonState();
    // True when one shortening covers all the time left, equality included. With a decrease of 30
    // minutes, 31 minutes left gives the duration texts, and 30 or fewer give the skip texts.
    const bool isSkip = !(remaining > decrease);
    // The texts depend only on these two; they are rebuilt when one changes.
    if (_shownDecrease == decrease && _shownIsSkip == isSkip) return;
    _shownDecrease = decrease;
    _shownIsSkip = isSkip;
    if (!isSkip) {
        _adButtonText->SetText(FormatDecreaseDuration(_adButtonTextFormat, decrease));
        _adSkipButtonText->SetText(FormatDecreaseDuration(_adSkipButtonTextFormat, decrease));
        return;
    }
    // Both buttons share the skip word and differ only in the icon before it.
    const std::string skip = _skipTextId.GetLocalizedString();
    _adButtonText->SetText(std::string(kWatchAdSprite) + " " + skip);
    _adSkipButtonText->SetText(std::string(shell::StrHelper::AdSkipTicket) + " " + skip);
}

std::string UiStuffItemDelayedUpgradePanel::FormatDecreaseDuration(std::string_view format,
                                                                   std::chrono::milliseconds span) const {
    // The word for minutes is fetched at each rebuild, so it follows the current language.
    return shell::DecreaseDurationText::Format(format, span, _minsTextId.GetLocalizedString());
}

}  // namespace tapcast::features

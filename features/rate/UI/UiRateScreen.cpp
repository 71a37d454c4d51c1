/*
 * Lets the player pick a number of stars and sends it as a command when confirmed. InitScreen
 * wires the buttons once, while OnPreShow clears the earlier choice at every showing. The index of
 * the last tapped star is the shared state: -1 means none yet, and it decides both the look of the
 * confirm button and whether a confirm counts. Confirming does not hide the screen; that is left
 * to whoever handles the command.
 */
#include "features/rate/UI/UiRateScreen.h"

#include <cstddef>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/helpers/SceneObjectExtensions.h"

namespace tapcast::features {

void UiRateScreen::InitScreen(shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _screenHideCmd = &signals.Get<shell::ScreenHideCmd>();
    _rateCmd = &signals.Get<RateCmd>();
    if (ui::UiButton* confirm = _confirmButton.Get()) {
        confirm->Init(context);
        confirm->UpdateOnClick([this] { OnConfirmButtonTap(); });
    }
    if (ui::UiButtonCountdownLock* later = _laterButton.Get()) {
        later->Init(
            context, [this] { _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiRateScreen>(); }, kLaterLockSecs);
    }
    for (std::size_t i = 0; i < _starButtons.size(); ++i) {
        ui::UiButton* star = _starButtons[i].Get();
        if (star == nullptr) continue;
        star->Init(context);
        // The index is captured by value, so each button keeps its own star after the loop has
        // moved on.
        star->UpdateOnClick([this, i] { OnStarTap(static_cast<int>(i)); });
    }
}

void UiRateScreen::OnPreShow() {
    _lastStarIndex = -1;
    for (const auto& lit : _starsGOs)
        if (platform::scene::SceneObject* object = lit.Get()) shell::SceneObjectExtensions::SetActiveSafe(*object, false);
    if (ui::UiButtonCountdownLock* later = _laterButton.Get()) later->OnScreenShown();
    if (platform::scene::Label* text = _confirmText.Get()) text->SetText(shell::LocalizationHelper::GetString("rate_choose"));
    if (platform::scene::Image* image = _confirmImage.Get()) image->SetSprite(_spriteGrey);
    PlayStars(_clipStarsImpulse);
}

void UiRateScreen::OnPreHide() {
    if (ui::UiButtonCountdownLock* later = _laterButton.Get()) later->OnScreenHidden();
}

// Lights every star up to the tapped one: index 2 lights the first three, and a later tap on index
// 0 leaves only the first lit.
void UiRateScreen::OnStarTap(int index) {
    if (index == _lastStarIndex) return;
    for (std::size_t i = 0; i < _starsGOs.size(); ++i)
        if (platform::scene::SceneObject* lit = _starsGOs[i].Get())
            shell::SceneObjectExtensions::SetActiveSafe(*lit, static_cast<int>(i) <= index);
    // Only the first choice turns the confirm button green and calms the stars; changing the
    // choice later leaves both as they are.
    if (_lastStarIndex < 0) {
        if (platform::scene::Image* image = _confirmImage.Get()) image->SetSprite(_spriteGreen);
        if (platform::scene::Label* text = _confirmText.Get())
            text->SetText(shell::LocalizationHelper::GetString("rate_confirm"));
        PlayStars(_clipStarsIdle);
    }
    _lastStarIndex = index;
}

void UiRateScreen::OnConfirmButtonTap() {
    // A confirm before a star is chosen does nothing. Otherwise the index from 0 becomes a count
    // from 1, so index 4 is sent as 5 stars.
    if (_lastStarIndex < 0 || _rateCmd == nullptr) return;
    _rateCmd->Add().Stars = _lastStarIndex + 1;
}

void UiRateScreen::PlayStars(const std::string& clip) {
    if (platform::scene::ClipAnimation* anim = _animStars.Get()) anim->Play(clip);
}

}  // namespace tapcast::features

/*
 * Show records the request in a few fields and starts the CrShowing routine if none is running;
 * the routine polls those fields to count, wait and hide. Requests therefore never restart a popup
 * that is up, they only change what its loop sees next. Init must run first, since it fetches the
 * signals that the routine and the tap use.
 */
#include "features/gold/UI/UiPiggyNotif.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::features {

// The declaration is enough because the type only serves as the key for ScreenType::Of.
class UiDonateShopScreen;

namespace {
double Now() { return platform::FrameHost::Require().Time(); }
}  // namespace

void UiPiggyNotif::Init(const shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _showCmd = &signals.Get<shell::ScreenShowCmd>();
    _audioPlayCmd = &signals.Get<shell::AudioPlayCmd>();
    // A new game (after a restart) starts with the popup down.
    StopRoutine(_routine);
    _isShowing = _isChangeRequested = false;
    // CrShowing only starts the hide; switching the object off is left to this callback.
    _anim.Require().Init([this] { Owner().SetActive(false); });
    ui::UiButton& button = _tapButton.Require();
    button.Init(context);
    button.UpdateOnClick([this] { _showCmd->Add().ScreenType = shell::ScreenType::Of<UiDonateShopScreen>(); });
}

void UiPiggyNotif::Show(int gold, bool isFull) {
    Owner().SetActive(true);
    if (platform::scene::SceneObject* full = _fullGO.Get()) full->SetActive(isFull);
    // A routine ended from outside (its object switched off) counts as not showing.
    if (!_isShowing || !IsRoutineRunning(_routine)) {
        // Done before _prevValue is overwritten below, so the count starts from the gold shown
        // last.
        _numb.Require().SetWithoutAnim(static_cast<float>(_prevValue));
        _routine = StartRoutine(CrShowing());
    }
    _isChangeRequested = true;
    _prevValue = _targetValue = gold;
    // With 3 seconds to show, a request at time 10 hides at 13, and another at 12 moves that to
    // 15.
    _hideTime = Now() + _showSecs;
}

platform::scene::Routine UiPiggyNotif::CrShowing() {
    _isShowing = true;
    _anim.Require().Show();
    co_await platform::scene::Delay(_delayAfterShow);
    _audioPlayCmd->Add().SoundType = shell::ESoundType::PiggyNotif;
    while (_isChangeRequested) {
        // Cleared before the count, so a request that arrives during the wait brings another pass.
        // Several requests within one wait merge into a single count to the newest target.
        _isChangeRequested = false;
        _numb.Require().PlayChange(static_cast<float>(_targetValue));
        // For 3 seconds shown and both delays at 0.5, the count gets 2 seconds and the color 1.6.
        const float countSecs = _showSecs - _delayBeforeHide - _delayAfterShow;
        if (ui::UiNumbColor* color = _numbColor.Get()) color->PlayColorIncForTime(countSecs * 0.8f);
        co_await platform::scene::Delay(countSecs);
        while (!_isChangeRequested && _hideTime > Now()) co_await platform::scene::NextFrame();
    }
    _anim.Require().Hide();
    // From here on a new Show starts a fresh routine.
    _isShowing = false;
}

}  // namespace tapcast::features

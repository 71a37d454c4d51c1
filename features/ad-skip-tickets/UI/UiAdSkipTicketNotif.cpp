/*
 * Shows the balance for a time and hides again, with one routine doing the timing. Show stores the
 * target, the hide time and a change request, and starts ShowRoutine only when none is running; a
 * running one picks the new values up from those fields. The end of the hide animation deactivates
 * the owner through the callback given in Init.
 */
#include "features/ad-skip-tickets/UI/UiAdSkipTicketNotif.h"

#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/CloneMap.h"

namespace tapcast::features {

// Copies the scene fields alone. The animation's callback and sequences are left out because they
// are bound to the original, so a clone needs its own Init.
UiAdSkipTicketNotif::UiAdSkipTicketNotif(const UiAdSkipTicketNotif& other)
    : Cloneable(other),
      ui::IUiPanelWidget(other),
      _showSecs(other._showSecs),
      _delayAfterShow(other._delayAfterShow),
      _delayBeforeHide(other._delayBeforeHide),
      _numb(other._numb),
      _emptyGO(other._emptyGO),
      _tapButton(other._tapButton) {
    _anim._icon = other._anim._icon;
    _anim._back = other._anim._back;
    _anim._ease = other._anim._ease;
}

UiAdSkipTicketNotif::~UiAdSkipTicketNotif() { _anim.Kill(); }

void UiAdSkipTicketNotif::OnDestroy() {
    _anim.Kill();
    Behaviour::OnDestroy();
}

void UiAdSkipTicketNotif::RemapReferences(const platform::scene::CloneMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_anim._icon);
    map.Remap(_anim._back);
    map.Remap(_numb);
    map.Remap(_emptyGO);
    map.Remap(_tapButton);
}

float UiAdSkipTicketNotif::Now() { return static_cast<float>(platform::FrameHost::Require().Time()); }

void UiAdSkipTicketNotif::Init(const shell::IContextForUi& context) {
    _showCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    _anim.Init([this] { Owner().SetActive(false); });
    if (ui::UiButton* tap = _tapButton.Get()) {
        tap->Init(context);
        tap->UpdateOnClick([this] { _showCmd->Add().ScreenType = shell::ScreenType::Of<UiDonateShopScreen>(); });
    }
}

void UiAdSkipTicketNotif::Free() {
    StopAllRoutines();
    _anim.Kill();
    // A stopped routine no longer clears this flag itself; left true, it would keep the next Show
    // from starting a routine.
    _isShowing = false;
    _isChangeRequested = false;
}

void UiAdSkipTicketNotif::Show(int adSkipTicket, bool isEmpty) {
    Owner().SetActive(true);
    if (platform::scene::SceneObject* empty = _emptyGO.Get()) empty->SetActive(isEmpty);
    if (!_isShowing) {
        if (ui::UiNumbFastToSlow* numb = _numb.Get()) numb->SetWithoutAnim(static_cast<float>(_prevValue));
        // The routine's first step runs now; the request below is what it plays next.
        (void)StartRoutine(ShowRoutine());
    }
    _isChangeRequested = true;
    _prevValue = _targetValue = adSkipTicket;
    _hideTime = Now() + _showSecs;
}

platform::scene::Routine UiAdSkipTicketNotif::ShowRoutine() {
    // Set in the first step, so a second Show in the same frame finds the routine running.
    _isShowing = true;
    _anim.Show();
    co_await platform::Delay(_delayAfterShow);
    for (;;) {
        if (_isChangeRequested) {
            _isChangeRequested = false;
            if (ui::UiNumbFastToSlow* numb = _numb.Get()) numb->PlayChange(static_cast<float>(_targetValue));
            // Spends during this wait merge into one later count to the newest target. With 3 s
            // shown and both delays 0.5 s, the wait is 2 s and ends 2.5 s after Show, leaving 0.5
            // s for the check below.
            co_await platform::Delay(_showSecs - _delayBeforeHide - _delayAfterShow);
            continue;
        }
        if (Now() < _hideTime) {
            co_await platform::NextFrame();
            continue;
        }
        break;
    }
    _anim.Hide();
    // Cleared while the hide still plays, so a spend in that time starts a new routine.
    _isShowing = false;
}

}  // namespace tapcast::features

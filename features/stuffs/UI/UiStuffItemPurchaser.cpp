/*
 * Turns a press on the buy button into purchase or screen commands, and repeats the purchase
 * during a hold. SetPurchaseReady supplies the flags, OnPointerDown acts on them and may start a
 * hold, and Update continues or ends it. Init must run before the first press, since it caches the
 * signals.
 */
#include "features/stuffs/UI/UiStuffItemPurchaser.h"

#include "features/stuffs/UI/UiStuffItemParts.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"

namespace tapcast::features {

class UiAreaScreen;

void UiStuffItemPurchaser::Init(const shell::IContextForUi& context, shell::EStuffId id) {
    _purchaseCmd = &context.PlixSignals().Get<StuffPurchaseCmd>();
    _screenShowCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    _audioPlayCmd = &context.PlixSignals().Get<shell::AudioPlayCmd>();
    _id = id;
}

// Leaves _isPressed alone, so a hold survives a spell in which the item is not ready.
void UiStuffItemPurchaser::SetPurchaseReady(bool isReady, bool isAreaLock, bool isNarrativeLock, bool isTierLock) {
    _isPurchaseReady = isReady;
    _isAreaLock = isAreaLock;
    _isNarrativeLock = isNarrativeLock;
    _isTierLock = isTierLock;
}

double UiStuffItemPurchaser::Now() const { return GetScene().Host().Time(); }

void UiStuffItemPurchaser::OnPointerDown() {
    // The order sets the priority: readiness beats every lock, and the area lock beats the other
    // two.
    if (_isPurchaseReady) {
        _isPressed = true;
        // With an initial delay of 0.5 and a step of 0.1, a press at 10.0 buys at once, then at
        // about 10.5 and 10.6.
        _nextPurchaseIterTime = Now() + _comboInitDelay;
        Purchase();
    } else if (_isAreaLock) {
        _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiAreaScreen>();
    } else if (_isNarrativeLock || _isTierLock) {
        _locker->OnLockIconTap(0);
    }
}

void UiStuffItemPurchaser::Purchase() {
    _audioPlayCmd->Add().SoundType = shell::ESoundType::StuffsScreenPurchase;
    StuffPurchaseCmd& cmd = _purchaseCmd->Add();
    cmd.Id = _id;
    cmd.LvlCount = 1;
}

void UiStuffItemPurchaser::OnScreenShown() { SetEnabled(true); }

void UiStuffItemPurchaser::OnScreenHidden() {
    _isPressed = false;
    SetEnabled(false);
}

void UiStuffItemPurchaser::OnDisable() {
    // A hold never outlives the screen: it does not come back when the screen shows again.
    _isPressed = false;
    Behaviour::OnDisable();
}

void UiStuffItemPurchaser::Update() {
    if (!_isPressed) return;
    // The release is polled, so the hold ends wherever the pointer is let go.
    if (!GetScene().GetInput().GetMouseButton(0)) {
        _isPressed = false;
        return;
    }
    const double now = Now();
    if (_isPurchaseReady && _nextPurchaseIterTime <= now) {
        // Counts from now, not from the missed time, so a slow frame or a wait for readiness
        // yields one purchase, not a burst.
        _nextPurchaseIterTime = now + _comboIterDelay;
        Purchase();
    }
}

}  // namespace tapcast::features

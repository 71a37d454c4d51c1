#pragma once
// The buy button's behaviour: a press on a ready item buys at once, again after the combo's
// first delay and then once per combo step for as long as the pointer is held; the hold stays
// armed while the money is short and buys as soon as the item is ready again. A press on an
// area-locked item opens the area screen, on an item held back by others it acts as a tap on
// the first lock icon; otherwise nothing happens. The per-frame step runs only while enabled,
// which the row keeps to the time its screen is shown.

#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/types/EStuffId.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiStuffItemLocker;

class UiStuffItemPurchaser final : public platform::scene::Behaviour {
public:
    // Scene fields.
    float _comboInitDelay = 0;
    float _comboIterDelay = 0;
    platform::scene::Ref<UiStuffItemLocker> _locker;

    void Init(const shell::IContextForUi& context, shell::EStuffId id);
    void SetPurchaseReady(bool isReady, bool isAreaLock, bool isNarrativeLock, bool isTierLock);
    void OnPointerDown();
    void Purchase();
    void OnScreenShown();
    void OnScreenHidden();

    bool IsPurchaseReady() const { return _isPurchaseReady; }
    bool IsAreaLock() const { return _isAreaLock; }
    bool IsNarrativeLock() const { return _isNarrativeLock; }
    bool IsTierLock() const { return _isTierLock; }
    bool IsPressed() const { return _isPressed; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    double Now() const;

    plix::PlixSignal<StuffPurchaseCmd>* _purchaseCmd = nullptr;
    plix::PlixSignal<shell::ScreenShowCmd>* _screenShowCmd = nullptr;
    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
    shell::EStuffId _id{};
    bool _isPurchaseReady = false;
    bool _isAreaLock = false;
    bool _isNarrativeLock = false;
    bool _isTierLock = false;
    bool _isPressed = false;
    double _nextPurchaseIterTime = 0;
};

}  // namespace tapcast::features

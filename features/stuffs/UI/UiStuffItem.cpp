/*
 * Turns an item's purchasing state into what one row shows. SetPurchasingState picks a single
 * state setter, and each setter does the same work in turn: Show switches the row's parts on or
 * off, the locker is shown or hidden, the purchaser gets its flags and, except during a postponed
 * upgrade, the buy button gets its look. Level and income come separately through SetLvlState and
 * do not depend on the state. Init has to run before any of this, since it hands the item and the
 * context to the parts.
 */
#include "features/stuffs/UI/UiStuffItem.h"

#include <cctype>
#include <string>

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/stuffs/UI/UiStuffDelayedUpgradeDecreaseAdButtonController.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/types/EAdId.h"

namespace tapcast::features {

namespace {

using State = EStuffPurchasingState;

// Compares the object's own flag, not its activity in the hierarchy, so the test also holds while
// a parent is switched off. An unchanged flag causes no call.
void SetActiveSafe(platform::scene::SceneObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActive(active);
}

}  // namespace

void UiStuffItem::Init(shell::IContextForUi& context, shell::EStuffId id) {
    _id = id;
    _locker->Init(context, id);
    _areaLock->Init(context);
    _button->Init();
    _purchaser->Init(context, id);
    _delayedUpgradePanel->Init(context, id);
    _purchaseForAdButton->Init(context, shell::EAdId::AdForStuff);
    _nameText->SetText(shell::LocalizationHelper::GetString(StuffNameKey(id)));
    // Without the stuffs assets the icon keeps the sprite set in the scene.
    if (const StuffsAssets* assets = context.Assets().Stuffs.get()) {
        _iconImage->SetSprite(assets->GetStuffIcon(id));
        _iconImage->SetNativeSize();
    }
}

void UiStuffItem::Free() { _button->Free(); }

void UiStuffItem::OnScreenShown() {
    _purchaser->OnScreenShown();
    _delayedUpgradePanel->OnScreenShown();
    _delayedUpgradePanel->_adButtonController->UpdateButtonState();
}

void UiStuffItem::OnScreenHidden() {
    _purchaser->OnScreenHidden();
    // Both ad buttons are told of the closing: this one directly, the postponement one through its
    // panel.
    _purchaseForAdButton->OnScreenClosed();
    _delayedUpgradePanel->OnScreenClosed();
}

void UiStuffItem::SetLvlState(float visualPassiveIncome, float visualTapIncome, int lvl, int lvlsInTier) {
    _lvlText->SetLvl(lvl);
    _lvlBar->SetLvl(lvl, lvlsInTier);
    _incomePanel->Set(visualPassiveIncome, visualTapIncome);
}

void UiStuffItem::SetPurchasingState(const StuffPurchasingStateDTO& dto, const std::vector<shell::EStuffId>* locks,
                                     bool pulse) {
    // A null list of locks counts as an empty one; the static object keeps the reference valid for
    // the whole call.
    static const std::vector<shell::EStuffId> kNoLocks;
    const std::vector<shell::EStuffId>& lockList = locks != nullptr ? *locks : kNoLocks;
    // Flags can be combined, so the order decides. A state with both AreaLock and DelayedUpgrade
    // shows the area lock and hides the postponement panel. AdPurchase and PurchasePossible choose
    // no branch here; the last two setters read them.
    if (Extension::Has(dto.State, State::MaxLevel)) SetMaxLevelState();
    else if (Extension::Has(dto.State, State::AreaLock)) SetAreaLockState();
    else if (Extension::Has(dto.State, State::NarrativeLock)) SetNarrativeLockState(lockList);
    else if (Extension::Has(dto.State, State::NeighbourLock)) SetNeighbourLockState(lockList);
    else if (Extension::Has(dto.State, State::DelayedUpgrade)) SetDelayedUpgradeState();
    else if (Extension::Has(dto.State, State::InitialLock)) SetInitialLockState(dto, pulse);
    else SetNormalState(dto, pulse);
}

// Writes all nine parts every time, so nothing of the previous state stays visible.
void UiStuffItem::Show(const Shown& shown) {
    SetActiveSafe(_defaultLockGO.Require(), shown.defaultLock);
    _lvlBar->SetVisible(shown.lvlBar);
    _lvlText->SetVisible(shown.lvlText);
    _lvlsInBulkText->SetVisible(shown.bulkText);
    _incomePanel->SetVisible(shown.income);
    _areaLock->SetVisible(shown.areaLock);
    _delayedUpgradePanel->SetVisible(shown.postponedPanel);
    SetActiveSafe(_button->Owner(), shown.buyButton);
    SetActiveSafe(_purchaseForAdButton->Owner(), shown.adButton);
}

void UiStuffItem::SetMaxLevelState() {
    // The values follow the field order of Shown: here the level bar, the level text, the income
    // and the buy button are on. A field added or moved there changes the meaning of each such
    // list.
    Show({false, true, true, false, true, false, false, true, false});
    _locker->Hide();
    // The four flags are, in order, ready, area lock, narrative lock and neighbour lock. At the
    // top level none applies.
    _purchaser->SetPurchaseReady(false, false, false, false);
    _button->SetMaxLvlLock();
}

void UiStuffItem::SetAreaLockState() {
    Show({false, true, true, false, true, true, false, true, false});
    _locker->Hide();
    _purchaser->SetPurchaseReady(false, true, false, false);
    _button->SetAreaLock();
}

void UiStuffItem::SetNarrativeLockState(const std::vector<shell::EStuffId>& locks) { SetLockedByOthers(locks, true); }

void UiStuffItem::SetNeighbourLockState(const std::vector<shell::EStuffId>& locks) { SetLockedByOthers(locks, false); }

void UiStuffItem::SetLockedByOthers(const std::vector<shell::EStuffId>& locks, bool isNarrative) {
    // Unlike the area lock, this state hides the income and names the locking items in the locker.
    // The narrative and neighbour cases look alike and differ only in the purchaser's flag.
    Show({false, true, true, false, false, false, false, true, false});
    _locker->ShowLocks(locks);
    _purchaser->SetPurchaseReady(false, false, isNarrative, !isNarrative);
    _button->SetNeighborsOrNarrativeLock();
}

void UiStuffItem::SetDelayedUpgradeState() {
    // Both purchase buttons give way to the panel, and of the level parts only the text stays. The
    // buy button is not restyled; the next state that shows it sets its look.
    Show({false, false, true, false, false, false, true, false, false});
    _locker->Hide();
    _purchaser->SetPurchaseReady(false, false, false, false);
}

void UiStuffItem::SetInitialLockState(const StuffPurchasingStateDTO& dto, bool pulse) {
    const bool isAd = Extension::Has(dto.State, State::AdPurchase);
    // The last two values are opposites, so the row offers either the buy button or the ad button,
    // not both.
    Show({true, false, false, false, false, false, false, !isAd, isAd});
    SetBuyState(dto, pulse, true);
}

void UiStuffItem::SetNormalState(const StuffPurchasingStateDTO& dto, bool pulse) {
    const bool isAd = Extension::Has(dto.State, State::AdPurchase);
    const bool isReady = Extension::Has(dto.State, State::PurchasePossible);
    // The bulk count appears only when the purchase is possible; the level and the income stay
    // visible either way.
    Show({false, true, true, isReady, true, false, false, !isAd, isAd});
    SetBuyState(dto, pulse, false);
}

void UiStuffItem::SetBuyState(const StuffPurchasingStateDTO& dto, bool pulse, bool isLockedByDefault) {
    const bool isAd = Extension::Has(dto.State, State::AdPurchase);
    const bool isReady = Extension::Has(dto.State, State::PurchasePossible);
    // An ad offer counts the levels up to the next tier. With LevelsCount 5 and
    // LevelsCountToNextTier 12, the text gets 12 for an ad and 5 for a plain purchase.
    _lvlsInBulkText->SetLvlsCount(isAd ? dto.LevelsCountToNextTier : dto.LevelsCount);
    _locker->Hide();
    _purchaser->SetPurchaseReady(isReady, false, false, false);
    // The pulse request counts only when the purchase is possible; the money lock stops any pulse.
    if (isReady) _button->SetPurchaseReady(dto.LevelsCost, isLockedByDefault, pulse);
    else _button->SetMoneyLock(dto.LevelsCost, isLockedByDefault);
}

}  // namespace tapcast::features

#pragma once
// One row of a stuffs screen: an item's name and icon, its level with the tier bar, the income
// it adds, and the buy button of its purchasing state, or what locks it, or the panel of its
// running postponed upgrade. The row reads no services: the stuffs system writes it through
// SetLvlState, SetPurchasingState and the panel's setters; the row only adds commands.

#include <vector>

#include "features/stuffs/Services/EStuffPurchasingState.h"
#include "features/stuffs/UI/UiStuffItemButton.h"
#include "features/stuffs/UI/UiStuffItemDelayedUpgradePanel.h"
#include "features/stuffs/UI/UiStuffItemParts.h"
#include "features/stuffs/UI/UiStuffItemPurchaser.h"
#include "game/shell/types/EStuffId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiAdButton;

class UiStuffItem final : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _rt;
    platform::scene::Ref<platform::scene::Label> _nameText;
    platform::scene::Ref<platform::scene::Image> _iconImage;
    platform::scene::Ref<UiStuffItemIncomePanel> _incomePanel;
    platform::scene::Ref<UiStuffItemLocker> _locker;
    platform::scene::Ref<UiStuffItemAreaLock> _areaLock;
    platform::scene::Ref<UiStuffItemLvlBar> _lvlBar;
    platform::scene::Ref<UiStuffItemLvlText> _lvlText;
    platform::scene::Ref<UiStuffItemButton> _button;
    platform::scene::Ref<UiStuffItemLvlsInBulkText> _lvlsInBulkText;
    platform::scene::Ref<UiStuffItemPurchaser> _purchaser;
    platform::scene::Ref<platform::scene::SceneObject> _defaultLockGO;
    platform::scene::Ref<UiAdButton> _purchaseForAdButton;
    platform::scene::Ref<UiStuffItemDelayedUpgradePanel> _delayedUpgradePanel;

    void Init(shell::IContextForUi& context, shell::EStuffId id);
    void Free();
    void OnScreenShown();
    void OnScreenHidden();

    void SetLvlState(float visualPassiveIncome, float visualTapIncome, int lvl, int lvlsInTier);
    // Exactly one state setter, by the first of MaxLevel, AreaLock, NarrativeLock,
    // NeighbourLock, DelayedUpgrade and InitialLock the state holds; else the normal state.
    void SetPurchasingState(const StuffPurchasingStateDTO& dto, const std::vector<shell::EStuffId>* locks, bool pulse);

    void SetMaxLevelState();
    void SetAreaLockState();
    void SetNarrativeLockState(const std::vector<shell::EStuffId>& locks);
    void SetNeighbourLockState(const std::vector<shell::EStuffId>& locks);
    void SetDelayedUpgradeState();
    void SetInitialLockState(const StuffPurchasingStateDTO& dto, bool pulse);
    void SetNormalState(const StuffPurchasingStateDTO& dto, bool pulse);

    platform::scene::RectTransform& Rt() const { return _rt.Require(); }
    UiStuffItemDelayedUpgradePanel& DelayedUpgradePanel() const { return _delayedUpgradePanel.Require(); }
    shell::EStuffId Id() const { return _id; }

private:
    // The parts every state sets, in the order of the table of states.
    struct Shown {
        bool defaultLock, lvlBar, lvlText, bulkText, income, areaLock, postponedPanel, buyButton, adButton;
    };
    void Show(const Shown& shown);
    // The narrative and neighbour states: the locks, and the purchaser's flag of the one.
    void SetLockedByOthers(const std::vector<shell::EStuffId>& locks, bool isNarrative);
    // The InitialLock and normal states: the buy button or the ad button, the bulk text's
    // count, the purchaser's ready flag and the button's look.
    void SetBuyState(const StuffPurchasingStateDTO& dto, bool pulse, bool isLockedByDefault);

    shell::EStuffId _id{};
};

}  // namespace tapcast::features

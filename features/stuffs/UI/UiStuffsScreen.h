#pragma once
// The four stuffs screens, one per item type: a vertical list with one row per item of the
// type (in index-in-type order), a head with the bulk-buying switch and a close button. The
// rows are written whether or not the screen is shown, so it is current when it opens. The
// four classes differ only in type, so that the screen manager sees four screens.

#include <vector>

#include "features/stuffs/Commands/StuffsBulkModeSwitchCmd.h"
#include "features/stuffs/UI/UiStuffItem.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/types/EStuffType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/scroll/UiScrollView.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiSwitchView.h"

namespace tapcast::features {

class UiStuffsScreenBulkHead final : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::SceneObject> _headWithoutBulkSwitch;
    platform::scene::Ref<platform::scene::SceneObject> _headWithBulkSwitch;
    platform::scene::Ref<ui::UiSwitchView> _switchView;

    // The switch asks for a flip; it shows the new mode only when the stuffs system says so.
    void Init(const shell::IContextForUi& context);
    void SetBulkModeAvailable(bool isAvailable);
    void SetBulkMode(bool isOn);
    platform::scene::RectTransform* TutorialGetSwitchRT() const;

private:
    plix::PlixSignal<StuffsBulkModeSwitchCmd>* _switchCmd = nullptr;
};

class UiStuffsScreen : public ui::UiScreenBase {
public:
    // Scene fields.
    shell::EStuffType _stuffType = shell::EStuffType::Property;
    platform::scene::Ref<ui::UiScrollView> _scrollView;
    std::vector<platform::scene::Ref<UiStuffItem>> _items;
    platform::scene::Ref<UiStuffsScreenBulkHead> _bulkHead;
    platform::scene::Ref<ui::UiButton> _closeButton;

    UiStuffItem& GetItem(int indexInType) const { return _items.at(static_cast<std::size_t>(indexInType)).Require(); }
    int ItemsCount() const { return static_cast<int>(_items.size()); }
    // Starts the list's animated scroll that brings the row to the top.
    void ScrollToStuff(int indexInType);
    void SetBulkModeAvailable(bool isAvailable) { _bulkHead->SetBulkModeAvailable(isAvailable); }
    void SetBulkMode(bool isOn) { _bulkHead->SetBulkMode(isOn); }
    void OnCloseTap();
    platform::scene::RectTransform* TutorialGetSwitchRT() const { return _bulkHead->TutorialGetSwitchRT(); }
    // The screen type of this screen's run-time class.
    virtual shell::ScreenType Type() const = 0;

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override;
    void OnPreShow() override;
    void OnPreHide() override;

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

template <class TSelf>
class UiStuffsScreenOf : public UiStuffsScreen {
public:
    shell::ScreenType Type() const final { return shell::ScreenType::Of<TSelf>(); }
};

class UiStuffsPropertiesScreen final : public UiStuffsScreenOf<UiStuffsPropertiesScreen> {};
class UiStuffsEquipmentsScreen final : public UiStuffsScreenOf<UiStuffsEquipmentsScreen> {};
class UiStuffsStyleScreen final : public UiStuffsScreenOf<UiStuffsStyleScreen> {};
class UiStuffsSkillsScreen final : public UiStuffsScreenOf<UiStuffsSkillsScreen> {};

}  // namespace tapcast::features

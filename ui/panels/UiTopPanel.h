#pragma once
// The top panel of the head-up display: the money, income and gold counters, the settings
// button, and the places of the feature widgets that live on it (tap-hold bar, area button,
// stuff-changed notification, subscribers bar, piggy and ad-ticket notifications, the QA area
// progress). Its counters are driven by UiTopPanelSystem.

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/panels/UiTopGoldText.h"
#include "ui/panels/UiTopIncomeText.h"
#include "ui/panels/UiTopMoneyText.h"
#include "ui/panels/UiWidgetSlot.h"
#include "ui/screens/UiMainPanelShower.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiTopPanel : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<UiMainPanelShower> _shower;
    platform::scene::Ref<UiButton> _settingsButton;
    UiTopMoneyText MoneyText;
    UiTopIncomeText IncomeText;
    UiTopGoldText GoldText;
    UiWidgetSlot<> TapHoldBar;  // driven by its feature; the panel does not initialise it
    UiWidgetSlot<IUiPanelWidget> AreaButton;
    UiWidgetSlot<> StuffChangedNotif;  // driven by its feature; the panel does not initialise it
    UiWidgetSlot<IUiPanelWidget> SubsBar;
    UiWidgetSlot<IUiPanelWidget> PiggyNotif;
    UiWidgetSlot<IUiPanelWidget> AdSkipTicketNotif;
    UiWidgetSlot<IUiProgressWidget> QaAreaProgress;
    bool ShowAreaProgressDebug = false;

    UiTopPanel() = default;
    UiTopPanel(const UiTopPanel&) = delete;
    UiTopPanel& operator=(const UiTopPanel&) = delete;

    // Takes the screen-show pool, initialises the widgets in their fixed order (feature
    // widgets whose place is still empty are skipped), activates and initialises the QA area
    // progress when asked to show it, and binds the settings button.
    void Init(const shell::IContextForUi& context);
    // Opens the settings screen.
    void OnSettingsTap();

    void ShowPanel(bool withAnim);
    void HidePanel(bool withAnim);

protected:
    void OnDestroy() override;

private:
    plix::PlixSignal<shell::ScreenShowCmd>* _screenShowCmd = nullptr;
};

}  // namespace tapcast::ui

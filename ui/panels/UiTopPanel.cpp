/*
 * Sets up the top panel's counters and widgets, passes show and hide requests on to its shower,
 * and turns a settings tap into a screen command. Init must run before a tap can be handled, since
 * it takes the command pool.
 */
#include "ui/panels/UiTopPanel.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "ui/panels/HudScreenTypes.h"

namespace tapcast::ui {

void UiTopPanel::Init(const shell::IContextForUi& context) {
    _screenShowCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    InitIfPlaced(AreaButton, context);
    MoneyText.Init(context);
    IncomeText.Init(context);
    GoldText.Init(context);
    InitIfPlaced(SubsBar, context);
    InitIfPlaced(PiggyNotif, context);
    InitIfPlaced(AdSkipTicketNotif, context);
    UiButton& settings = _settingsButton.Require();
    settings.Init(context);
    if (ShowAreaProgressDebug) {
        // The debug flag alone does nothing when the place is empty, because Face then gives null.
        if (IUiProgressWidget* progress = QaAreaProgress.Face()) {
            QaAreaProgress.Widget->Owner().SetActive(true);
            progress->Init(context);
        }
    }
    settings.UpdateOnClick([this] { OnSettingsTap(); });
}

void UiTopPanel::OnSettingsTap() { _screenShowCmd->Add().ScreenType = kSettingsScreen; }

void UiTopPanel::ShowPanel(bool withAnim) { _shower->Show(withAnim); }

void UiTopPanel::HidePanel(bool withAnim) { _shower->Hide(withAnim); }

void UiTopPanel::OnDestroy() {
    // The counters are plain members, not components, so no destroy step of their own would end
    // the pulse sequences their icons keep.
    MoneyText._moneyIcon.Kill();
    GoldText._goldIcon.Kill();
    IncomeText._incomeIcon.Kill();
    Component::OnDestroy();
}

}  // namespace tapcast::ui

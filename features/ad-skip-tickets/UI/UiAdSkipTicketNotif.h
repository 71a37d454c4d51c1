#pragma once
// The top panel's ticket notifier: after a spent ticket it appears, counts the balance down
// to the new value and hides `_showSecs` after the last spend; a spend while it shows only
// moves the count's target and the hide time. Its tap opens the donation shop. Its hidden
// end deactivates it.

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "features/ad-skip-tickets/UI/UiAdSkipTicketNotifAnim.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/numbers/UiNumbFastToSlow.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiAdSkipTicketNotif final : public platform::scene::Cloneable<UiAdSkipTicketNotif, platform::scene::Behaviour>,
                                  public ui::IUiPanelWidget {
public:
    // Scene fields.
    float _showSecs = 0;        // on screen after the last change
    float _delayAfterShow = 0;  // from the appear to the count's start
    float _delayBeforeHide = 0;  // of _showSecs, kept for the end
    UiAdSkipTicketNotifAnim _anim;
    platform::scene::Ref<ui::UiNumbFastToSlow> _numb;
    platform::scene::Ref<platform::scene::SceneObject> _emptyGO;
    platform::scene::Ref<ui::UiButton> _tapButton;

    UiAdSkipTicketNotif() = default;
    UiAdSkipTicketNotif(const UiAdSkipTicketNotif& other);
    ~UiAdSkipTicketNotif() override;

    void Init(const shell::IContextForUi& context) override;
    void Free() override;
    // Shows the balance `adSkipTicket`; `isEmpty` shows the empty mark.
    void Show(int adSkipTicket, bool isEmpty);
    // Where the next count starts.
    void SetAdSkipTicket(int value) { _prevValue = value; }

    int PrevValue() const { return _prevValue; }
    int TargetValue() const { return _targetValue; }
    float HideTime() const { return _hideTime; }
    bool IsShowing() const { return _isShowing; }

    void RemapReferences(const platform::scene::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    platform::scene::Routine ShowRoutine();
    static float Now();

    plix::PlixSignal<shell::ScreenShowCmd>* _showCmd = nullptr;
    int _prevValue = 0;
    int _targetValue = 0;
    float _hideTime = 0;
    bool _isChangeRequested = false;
    bool _isShowing = false;
};

}  // namespace tapcast::features

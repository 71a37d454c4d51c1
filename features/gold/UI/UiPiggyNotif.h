#pragma once
// The piggy popup of the top panel: the piggy pops in, the number counts up from the gold
// shown last to the newest gold, a mark shows when the piggy is full, a sound plays, and the
// popup hides itself a while after the last request. A request while it is up counts on to
// the newer gold and moves the hide time. A tap opens the donation shop. The popup's object
// is inactive while it is hidden; its routine runs on this component.

#include "features/gold/UI/UiPiggyNotifAnim.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "ui/numbers/UiNumbColor.h"
#include "ui/numbers/UiNumbFastToSlow.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiPiggyNotif final : public platform::scene::Behaviour, public ui::IUiPanelWidget {
public:
    // Scene fields.
    float _showSecs = 0;        // up for this long after the last request
    float _delayAfterShow = 0;  // from the pop-in to the count
    float _delayBeforeHide = 0;  // kept free of counting before the hide time
    platform::scene::Ref<UiPiggyNotifAnim> _anim;
    platform::scene::Ref<ui::UiNumbFastToSlow> _numb;
    platform::scene::Ref<ui::UiNumbColor> _numbColor;
    platform::scene::Ref<platform::scene::SceneObject> _fullGO;
    platform::scene::Ref<ui::UiButton> _tapButton;

    void Init(const shell::IContextForUi& context) override;
    // Asks for the popup with `gold`.
    void Show(int gold, bool isFull);
    // The gold the next count starts from.
    void SetGold(int gold) { _prevValue = gold; }

    bool IsShowing() const { return _isShowing; }
    bool IsChangeRequested() const { return _isChangeRequested; }
    int PrevValue() const { return _prevValue; }
    int TargetValue() const { return _targetValue; }
    double HideTime() const { return _hideTime; }

private:
    platform::scene::Routine CrShowing();

    plix::PlixSignal<shell::ScreenShowCmd>* _showCmd = nullptr;
    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
    int _prevValue = 0;
    int _targetValue = 0;
    double _hideTime = 0;
    bool _isChangeRequested = false;
    bool _isShowing = false;
    platform::scene::RoutineHandle _routine{};
};

}  // namespace tapcast::features

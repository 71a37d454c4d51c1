#pragma once
// The bottom panel of the head-up display: the four stuffs-screen toggles (indexed by
// EStuffType), the boosters-shop, donation-shop and multi-reward-ad buttons, and a column of
// side icons addressed by EIconId (the race and competition icons). The tutorial can make the
// toggles blink in turn, without end, until it stops them.

#include <array>
#include <map>
#include <vector>

#include "game/shell/types/EIconId.h"
#include "game/shell/types/EStuffType.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "ui/icons/UiIcon.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/icons/UiIconsPanelBase.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/panels/UiWidgetSlot.h"
#include "ui/screens/UiMainPanelShower.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiBotPanel : public UiIconsPanelBase {
public:
    static constexpr int kTogglesCount = 4;
    static constexpr double kToggleOnTime = 0.2;
    static constexpr double kToggleLoopPause = 0.5;

    // Scene fields.
    platform::scene::Ref<UiMainPanelShower> _shower;
    std::array<UiWidgetSlot<IUiStuffToggle>, kTogglesCount> _toggles;
    UiWidgetSlot<IUiPanelWidget> _boostersShopButton;
    UiWidgetSlot<IUiPanelWidget> _donateShopButton;
    UiWidgetSlot<IUiPanelWidget> _adMultiRvButton;
    std::vector<IconData> _iconDatas;

    // Initialises the toggles (each with its index as stuffs type), the three buttons, the
    // column and then every icon with its id. A repeated id throws std::invalid_argument.
    // Feature widgets whose place is still empty are skipped.
    void Init(const shell::IContextForUi& context) override;
    // Frees every icon still alive, forgets the ids and frees the column. An error on the way
    // is logged and rethrown.
    void Free() override;

    // By id. An id the panel does not hold throws std::out_of_range; GetIcon as the wrong icon
    // class throws std::bad_cast.
    using UiIconsPanelBase::HideIcon;
    using UiIconsPanelBase::ShowIcon;
    bool IsIconShown(shell::EIconId id) const;
    void ShowIcon(shell::EIconId id, bool isOnTop);
    void HideIcon(shell::EIconId id);
    template <class TIcon = UiIcon>
    TIcon& GetIcon(shell::EIconId id) const {
        return dynamic_cast<TIcon&>(FindIcon(id));
    }

    // The toggle of a stuffs type; null while its place is empty. Throws std::out_of_range for
    // a value outside the four types.
    IUiStuffToggle* GetToggle(shell::EStuffType stuffType) const;

    // Toggles each toggle on for 0.2 s in turn, rests 0.5 s, and starts over without end.
    void PlayToggleAnim();
    // Kills the loop where it stands and sets every toggle off.
    void StopToggleAnim();
    bool IsToggleAnimPlaying() const { return _toggleTween.IsActive(); }

    void ShowPanel(bool withAnim);
    void HidePanel(bool withAnim);

    const UiWidgetSlot<IUiPanelWidget>& BoostersShopButton() const { return _boostersShopButton; }
    const UiWidgetSlot<IUiPanelWidget>& DonateShopButton() const { return _donateShopButton; }
    const UiWidgetSlot<IUiPanelWidget>& AdMultiRvButton() const { return _adMultiRvButton; }

protected:
    void OnDestroy() override;

private:
    UiIcon& FindIcon(shell::EIconId id) const;
    void SetToggled(int index, bool isToggled) const;
    void KillToggleTween();

    platform::Sequence _toggleTween;
    platform::TweenEngine* _toggleTweenEngine = nullptr;
    std::map<shell::EIconId, platform::scene::Ref<UiIcon>> _idToIcon;
};

}  // namespace tapcast::ui

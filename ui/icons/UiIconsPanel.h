#pragma once
// A side column of icons addressed by EIconId: the ids and their icons are set in the scene,
// Init gives each icon its id. An id the column does not hold throws std::out_of_range; Get
// as the wrong icon class throws std::bad_cast. The whole column slides in and out through
// its panel shower.

#include <vector>

#include "game/shell/types/EIconId.h"
#include "platform/scene/Object.h"
#include "ui/icons/IconsById.h"
#include "ui/icons/UiIcon.h"
#include "ui/icons/UiIconsPanelBase.h"
#include "ui/screens/UiMainPanelShower.h"

namespace tapcast::ui {

class UiIconsPanel : public UiIconsPanelBase {
public:
    // Scene fields.
    platform::scene::Ref<UiMainPanelShower> _shower;
    std::vector<IconData> _iconDatas;

    // Maps every id to its icon and initialises the icon with it; a repeated id throws
    // std::invalid_argument.
    void Init(const shell::IContextForUi& context) override;
    // Frees every icon still alive, forgets the map and frees the column. An error on the way
    // is logged and rethrown.
    void Free() override;

    using UiIconsPanelBase::IsShown;
    bool IsShown(shell::EIconId id) const;
    // Whether the column is set up with an icon of this id.
    bool Holds(shell::EIconId id) const;
    void Show(shell::EIconId id, bool isOnTop);
    void Hide(shell::EIconId id);
    void Shake(shell::EIconId id);

    template <class TIcon = UiIcon>
    TIcon& Get(shell::EIconId id) const {
        return _icons.Get<TIcon>(id);
    }

    void ShowPanel(bool withAnim);
    void HidePanel(bool withAnim);

private:
    IconsById _icons;
};

}  // namespace tapcast::ui

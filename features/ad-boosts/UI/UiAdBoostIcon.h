#pragma once
// A boost's side icon on the left offers column: the call to take the boost while it is off,
// the time left, the multiplier's info label that slides out for an owner of the no-ads-full
// product, and the switch between the ads-on and the no-ads look.

#include "features/no-ads-full/UI/UiNoAdsSwitcher.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/icons/UiIcon.h"
#include "ui/icons/UiIconInfo.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class UiAdBoostIcon final : public ui::UiIcon {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::SceneObject> _proposeGO;
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<ui::UiIconInfo> _info;  // its text declares the float MULT
    platform::scene::Ref<UiNoAdsSwitcher> _noAdsSwitcher;

    // The icon's own init, then the timer with the assets' animated-timers setting.
    void Init(const shell::IContextForUi& context, shell::EIconId id) override;
    void SetGoing(bool isGoing, bool isNoAdsFullPurchased);
    void SetTime(float secs);
    void SetInfo(float mult);
    void ShowInfo();
    void HideInfo();
};

}  // namespace tapcast::features

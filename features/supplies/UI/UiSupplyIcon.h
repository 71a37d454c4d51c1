#pragma once
// The side icon of a running timed supply on the supplies column: its time left, its
// multiplier label and an info label that slides out on a tap.

#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/icons/UiIcon.h"
#include "ui/icons/UiIconInfo.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class UiSupplyIcon final : public ui::UiIcon {
public:
    // Scene fields.
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<platform::scene::Label> _multText;
    platform::scene::Ref<ui::UiIconInfo> _info;  // its text declares the float VAL

    // The icon's own init, then the timer with the assets' animated-timers setting.
    void Init(const shell::IContextForUi& context, shell::EIconId id) override;
    void SetTimer(float secs);
    // "x{mult}" and the info's VAL.
    void SetMult(float mult);
    void ShowInfo() { _info.Require().Show(); }
    void HideInfo() { _info.Require().Hide(); }
    bool IsInfoShown() const { return _info.Require().IsShown(); }
};

}  // namespace tapcast::features

#pragma once
// The fireboost's side icon on the right offers column. Stopped, it is the offer icon (its
// button opens the offer screen); going, its button is off and its timer shows the seconds
// left.

#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/icons/UiIcon.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class UiFireboostIcon final : public ui::UiIcon {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::SceneObject> _timerGO;
    platform::scene::Ref<ui::UiTimer> _timer;

    // The icon's own init, then the timer with the assets' animated-timers setting.
    void Init(const shell::IContextForUi& context, shell::EIconId id) override;
    void SetGoing(bool isGoing);
    void SetTime(float secs);
};

}  // namespace tapcast::features

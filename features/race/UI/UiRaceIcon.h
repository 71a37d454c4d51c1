#pragma once
// The race's icon on the bottom panel: the time until the race starts or ends, or a "!"
// badge once the race is decided.

#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/icons/UiIcon.h"
#include "ui/widgets/UiIndicator.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class UiRaceIcon final : public ui::UiIcon {
public:
    // Scene fields.
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<platform::scene::SceneObject> _timerObj;
    platform::scene::Ref<ui::UiIndicator> _indicator;

    void SetTime(float secs) {
        if (ui::UiTimer* timer = _timer.Get()) timer->ChangeTo(secs, false, "#000000", "#000000");
    }
    // The timer, or the badge in its place.
    void UpdateIconTimerState(bool timerShown) {
        if (platform::scene::SceneObject* object = _timerObj.Get()) object->SetActive(timerShown);
        if (ui::UiIndicator* badge = _indicator.Get()) {
            if (timerShown)
                badge->Set(0);
            else
                badge->Set(1, true);
        }
    }
};

}  // namespace tapcast::features

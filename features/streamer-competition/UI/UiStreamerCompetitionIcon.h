#pragma once
// The competition's icon on the bottom panel: the time left and "#" with the player's place,
// or a "!" badge once the competition has ended.

#include <string>

#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/icons/UiIcon.h"
#include "ui/widgets/UiIndicator.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class UiStreamerCompetitionIcon final : public ui::UiIcon {
public:
    // Scene fields.
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<platform::scene::SceneObject> _timerObj;
    platform::scene::Ref<ui::UiIndicator> _indicator;
    platform::scene::Ref<platform::scene::Label> _positionText;
    platform::scene::Ref<platform::scene::SceneObject> _positionObj;

    void SetTime(float secs) {
        if (ui::UiTimer* timer = _timer.Get()) timer->ChangeTo(secs, false, "#000000", "#000000");
    }
    // The time and the place, or the badge when neither shows.
    void UpdateIconState(bool timerShown, bool positionShown) {
        if (platform::scene::SceneObject* o = _timerObj.Get()) o->SetActive(timerShown);
        if (platform::scene::SceneObject* o = _positionObj.Get()) o->SetActive(positionShown);
        if (ui::UiIndicator* badge = _indicator.Get()) {
            if (!timerShown && !positionShown) badge->Set(1, true);
            else badge->Set(0, false);
        }
    }
    void SetPosition(int position) {
        if (platform::scene::Label* text = _positionText.Get()) text->SetText("#" + std::to_string(position));
    }
};

}  // namespace tapcast::features

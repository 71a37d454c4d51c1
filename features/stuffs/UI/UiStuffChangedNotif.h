#pragma once
// The toast of the top panel: it slides in, stays a moment and slides out, announcing an area
// change or an item's level-up. A request while it is on screen is dropped. No system calls
// it; a scene binding may.

#include "game/shell/types/EStuffId.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::features {

class UiStuffChangedNotif final : public platform::scene::Component {
public:
    static constexpr float kShownY = 10;
    static constexpr float kHiddenY = 150;
    static constexpr double kSlideSecs = 0.5;
    static constexpr double kStaySecs = 4.0 / 3;

    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _rt;
    platform::scene::Ref<platform::LocalizedTextComponent> _textLocalize;

    ~UiStuffChangedNotif() override;

    void ShowAreaChanged();
    void ShowStuffUp(shell::EStuffId id);
    // The show sequence, built on first use.
    platform::Sequence& GetTween();

protected:
    void OnDestroy() override;

private:
    // False when a toast is on screen (the request is dropped); else the show restarted.
    bool TryRestart();
    void Kill();

    platform::Sequence _tween;
    platform::TweenEngine* _engine = nullptr;
};

}  // namespace tapcast::features

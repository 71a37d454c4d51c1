#pragma once
// A label that slides out beside an icon (a boost's multiplier, say): Show slides its
// rectangle's anchored x to _shownPosX, Hide back to _hiddenPosX and switches the label
// off when it is in. Asking for the state it is already in does nothing; a new slide stops
// the running one where it stands.

#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::ui {

class UiIconInfo : public platform::scene::Component {
public:
    // Scene fields.
    float _shownPosX = 0;
    float _hiddenPosX = 0;
    float _animDur = 0;
    platform::scene::Ref<platform::scene::RectTransform> _infoRT;
    platform::scene::Ref<platform::LocalizedTextComponent> _textLocalize;
    bool _isShown = false;

    UiIconInfo() = default;
    UiIconInfo(const UiIconInfo&) = delete;
    UiIconInfo& operator=(const UiIconInfo&) = delete;

    void Show();
    void Hide();
    bool IsShown() const { return _isShown; }
    // The label's text, for the owner to fill its arguments.
    platform::LocalizedTextComponent& TextLocalize() const { return _textLocalize.Require(); }

protected:
    void OnDestroy() override;

private:
    platform::TweenEngine& Engine();
    void KillTween();

    platform::Tween _tween;
    platform::TweenEngine* _engine = nullptr;
};

}  // namespace tapcast::ui

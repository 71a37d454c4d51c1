#pragma once
// Slides and squashes a head-up display panel in and out. The panel's canvases go on at the
// start of a show and off only at the end of a hide. One tween at a time: a new show or hide
// stops the running one where it stands (no jump to its end, no completion) and goes on from
// there; without animation the new tween is completed at once, callbacks included.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/screens/EAnimType.h"
#include "ui/screens/UiCanvasShower.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::ui {

class UiMainPanelShower : public platform::scene::Component {
public:
    static constexpr float kSquashStep = 1.0f / 6.0f;  // each step of the top and bottom panels
    static constexpr float kSlideTime = 1.0f / 3.0f;   // the side panels' slide

    // Scene wiring.
    void SetType(EAnimType type) { _type = type; }
    UiCanvasShower& Shower() { return _shower; }

    // Throw std::out_of_range for a type outside the table.
    void Show(bool withAnim);
    void Hide(bool withAnim);

    EAnimType Type() const { return _type; }
    bool IsAnimating() const { return _tween.IsActive(); }
    // The panel's rect transform, found on its own object on first use.
    platform::scene::RectTransform& RT();

protected:
    void OnDestroy() override;

private:
    platform::Tween BuildShow(platform::TweenEngine& engine);
    platform::Tween BuildHide(platform::TweenEngine& engine);
    // The top and bottom panels' hide, ending at anchored (0, y).
    platform::Tween BuildSquashHide(platform::TweenEngine& engine, float y);
    platform::Tween Slide(platform::TweenEngine& engine, float x, bool in);
    [[noreturn]] void ThrowBadType() const;
    void KillTween();
    // Stores the tween, and runs it to its end now without animation.
    void Start(platform::Tween tween, bool withAnim, bool hideAtEnd);

    EAnimType _type = EAnimType::TopPanel;
    UiCanvasShower _shower;
    platform::Tween _tween;
    platform::scene::Ref<platform::scene::RectTransform> _fieldRt;
};

}  // namespace tapcast::ui

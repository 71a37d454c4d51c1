#pragma once
// One page of the two-page slider: its rectangle's anchored x is its position, and it glides
// towards a target at a speed that slows down near the target. The slider steps it once per
// frame while it moves; a page subclass may follow its position (the area screen's pages fade).

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace tapcast::features {

class UiSliderViewItem : public platform::scene::Component {
public:
    // Scene field.
    platform::scene::Ref<platform::scene::RectTransform> _rt;

    bool IsShown = false;
    bool IsMoving = false;
    float TargPos = 0;

    // The slider's slowdown settings.
    void Init(float slowdownMaxDelta, float slowdownK, float slowdownMin);
    // Anchored position (pos, 0).
    virtual void SetPos(float pos);
    void StartMove(float targPos, float rawStep);
    // One frame of the move: at `_rawStep` units per second, slowed down within
    // `_slowdownMaxDelta` of the target (never below `_slowdownMin` of the speed); the page
    // lands on the target when the step would reach it.
    virtual void ContinueMove(float deltaTime);
    float CurrPos() const;

private:
    float _rawStep = 0;
    float _slowdownMaxDelta = 0;
    float _slowdownK = 0;
    float _slowdownMin = 0;
};

}  // namespace tapcast::features

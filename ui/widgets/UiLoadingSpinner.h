#pragma once
// The spinner of a button that waits for an answer: the loading object turns by -359 degrees
// about z, relative to where it stands, in 1.5 s, looping without end (each loop
// from the start, or on from where the last ended: the owner's choice). It is built paused,
// restarted from its beginning when loading starts and paused when loading ends; the body
// (what the button shows at rest) and the loading object swap places with it.

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::ui {

class UiLoadingSpinner {
public:
    static constexpr float kTurnDegrees = -359;
    static constexpr double kTurnSecs = 1.5;

    UiLoadingSpinner() = default;
    // A copy (a cloned button) builds its own turn.
    UiLoadingSpinner(const UiLoadingSpinner&) {}
    UiLoadingSpinner& operator=(const UiLoadingSpinner&) = delete;

    // Builds the paused turn of `loading` (nothing without it), replacing one built before.
    void Build(platform::scene::SceneObject* loading, platform::LoopType loopType);
    // Loading: hides the body, shows the loading object and restarts the turn; else the
    // other way round with the turn paused. Missing objects are passed over.
    void Show(platform::scene::SceneObject* body, platform::scene::SceneObject* loading, bool isLoading);
    bool IsTurning() const { return _tween.IsActive() && _tween.IsPlaying(); }
    const platform::Tween& Tween() const { return _tween; }
    // From the owner's destruction, while its tween engine is the current one.
    void Kill();

private:
    platform::Tween _tween;
    platform::TweenEngine* _engine = nullptr;
};

}  // namespace tapcast::ui

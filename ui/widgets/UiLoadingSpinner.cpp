/*
 * Keeps one endless rotation tween for a loading object and restarts or pauses it as loading
 * starts and ends. Build has to come before Show for anything to turn; without it Show still swaps
 * the two objects.
 */
#include "ui/widgets/UiLoadingSpinner.h"

#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

void UiLoadingSpinner::Build(platform::scene::SceneObject* loading, platform::LoopType loopType) {
    if (loading == nullptr) return;
    // Comes after the null check, so a call without a loading object keeps the earlier tween.
    Kill();
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    _tween = engine.To(platform::LocalRotationZOf(loading->GetTransform()), kTurnDegrees, kTurnSecs)
                 .SetRelative()
                 .SetLoops(-1, loopType)
                 .SetAutoKill(false);
    _tween.Pause();
    _engine = &engine;
}

void UiLoadingSpinner::Show(platform::scene::SceneObject* body, platform::scene::SceneObject* loading, bool isLoading) {
    if (body != nullptr) shell::SceneObjectExtensions::SetActiveSafe(body, !isLoading);
    if (loading != nullptr) shell::SceneObjectExtensions::SetActiveSafe(loading, isLoading);
    if (!_tween.IsActive()) return;
    if (isLoading)
        _tween.Restart();
    else
        _tween.Pause();
}

void UiLoadingSpinner::Kill() {
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) _tween.Kill();
    // Forgetting the engine makes a second Kill do nothing.
    _engine = nullptr;
}

}  // namespace tapcast::ui

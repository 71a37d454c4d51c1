/*
 * Creates a sequence on first use, then only steers it.
 */
#include "features/narrative/UI/UiNarrativeKeptSequence.h"

#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

float PlayKeptSequence(platform::Sequence& tween, bool forward, const std::function<void(platform::Sequence&)>& build) {
    if (!tween) {
        tween = platform::TweenEngine::Require().NewSequence();
        build(tween);
        // Without this a finished sequence would be destroyed, leaving the reverse play nothing to
        // run.
        tween.SetAutoKill(false);
        tween.Pause();
    }
    if (forward) tween.PlayForward();
    else tween.PlayBackward();
    return static_cast<float>(tween.Duration());
}

}  // namespace tapcast::features

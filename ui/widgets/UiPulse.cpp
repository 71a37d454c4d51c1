/*
 * Chains two scale tweens, the second started when the first completes.
 */
#include "ui/widgets/UiPulse.h"

#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

void PulseScale(platform::scene::SceneObject* object, float scale, float secs) {
    if (object == nullptr) return;
    platform::TweenEngine* engine = platform::TweenEngine::Current();
    if (engine == nullptr) return;
    // The callback runs only after the first tween, when the object or the engine may be gone, so
    // it holds a Ref and looks both up again.
    const platform::scene::Ref<platform::scene::SceneObject> ref = object;
    engine->To(platform::LocalScaleOf(object->GetTransform()), scale, secs)
        .SetEase(platform::Ease::OutQuad)
        .OnComplete([ref, secs] {
            platform::TweenEngine* current = platform::TweenEngine::Current();
            platform::scene::SceneObject* o = ref.Get();
            if (current == nullptr || o == nullptr) return;
            // An object that stood at 0.8 before the pulse also ends at 1.
            current->To(platform::LocalScaleOf(o->GetTransform()), 1.0f, secs).SetEase(platform::Ease::OutQuad);
        });
}

}  // namespace tapcast::ui

#include "platform/scene/CanvasGroup.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace tapcast::platform::scene {

namespace {

// Visits the enabled groups from `object` up, stopping after one that ignores its parents
// or when visit returns false.
template <class Visit>
void WalkGroups(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            const auto* group = dynamic_cast<const CanvasGroup*>(&o->ComponentAt(i));
            if (group == nullptr || !group->Enabled()) continue;
            if (!visit(*group)) return;
            if (group->IgnoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::GroupAlpha(const SceneObject& object) {
    float alpha = 1;
    WalkGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const SceneObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        allowed = g.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const SceneObject& object) {
    bool blocks = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        blocks = g.BlocksRaycasts();
        return blocks;
    });
    return blocks;
}

}  // namespace tapcast::platform::scene

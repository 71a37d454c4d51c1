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

// True unless a group on the walk has the flag off.
bool AllGroupsHave(const SceneObject& object, bool (CanvasGroup::*flag)() const) {
    bool on = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        on = (g.*flag)();
        return on;
    });
    return on;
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

bool CanvasGroup::GroupsAllowInteraction(const SceneObject& object) { return AllGroupsHave(object, &CanvasGroup::Interactable); }

bool CanvasGroup::GroupsBlockRaycasts(const SceneObject& object) { return AllGroupsHave(object, &CanvasGroup::BlocksRaycasts); }

}  // namespace tapcast::platform::scene

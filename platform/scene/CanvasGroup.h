#pragma once
// A group setting over a UI subtree: alpha multiplies the alpha of every graphic below it,
// interactable off makes the selectables below it not interactable, blocks-hits off lets
// pointer hits pass through its graphics. The walk up from an object multiplies the enabled
// groups on the way and stops after one that ignores its parent groups.

#include "platform/scene/Component.h"

namespace tapcast::platform::scene {

class SceneObject;

class CanvasGroup final : public Cloneable<CanvasGroup, Component> {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // The combined effect of the groups at and above an object.
    static float GroupAlpha(const SceneObject& object);
    static bool GroupsAllowInteraction(const SceneObject& object);
    static bool GroupsBlockRaycasts(const SceneObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace tapcast::platform::scene

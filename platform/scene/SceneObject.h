#pragma once
// An object of the scene: a name, a place in the hierarchy (parent and ordered children),
// its own active flag, one transform (plain or rect) and its components. Objects are made
// and destroyed through the Scene (Scene.h); a destroyed object reads as absent through its
// handles at once and its memory is freed after the frame step.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace tapcast::platform::scene {

class RectTransform;
class Scene;

// Components that only make sense on a rect transform declare
//   static constexpr bool kRequiresRectTransform = true;
// and AddComponent turns a plain object into a rect one first (keeping its placement).
template <class T>
concept RequiresRectTransform = requires { T::kRequiresRectTransform; } && T::kRequiresRectTransform;

class SceneObject final : public Object {
public:
    // Only the scene makes objects.
    class Key {
        friend class Scene;
        Key() = default;
    };
    SceneObject(Key, Scene& scene, std::string name, bool rect);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    Scene& GetScene() const { return *scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsDestroyed() const { return destroyed_; }
    // Destroyed, or on its way (inside the OnDisable / OnDestroy calls of its destruction).
    bool IsBeingDestroyed() const { return destroying_ || destroyed_; }

    Transform& GetTransform() const { return *transform_; }
    RectTransform* GetRectTransform() const;
    // Turns a plain object into a rect one, keeping its local placement, and returns it.
    RectTransform& EnsureRectTransform();

    // Hierarchy. A null parent makes it a root of the scene. With worldPositionStays the
    // world placement is kept (the local values change), else the local values are kept.
    SceneObject* Parent() const { return parent_; }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    // Throws std::out_of_range past the last child.
    SceneObject& Child(std::size_t index) const;
    // A direct child by name, or a path of names ("Panel/Button"); the first match at each
    // step, active or not. Null when none.
    SceneObject* FindChild(std::string_view path) const;
    // Index among its siblings (the roots for a root).
    int SiblingIndex() const;
    // Moves it to `index` among its siblings (clamped): the others keep their order, so a
    // sibling taken from above index lands after the one that was there, one from below
    // lands before it.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // This object or one of its ancestors is `ancestor`.
    bool IsChildOf(const SceneObject& ancestor) const;
    void DestroyChildren();
    void Destroy();

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components. The transform counts as the first component for the lookups.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants, depth-first in hierarchy order; inactive objects are
    // skipped (with their subtrees) unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object and its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Calls visit(T&) for every match of GetComponentsInChildren, without a list.
    template <class T, class Visit>
    void ForEachComponentInChildren(bool includeInactive, Visit&& visit) const;

    std::size_t ComponentCount() const { return components_.size(); }  // the transform not counted
    Component& ComponentAt(std::size_t index) const { return *components_.at(index); }
    // Throws std::logic_error for the transform or a component of another object.
    void DestroyComponent(Component& component);

private:
    friend class Scene;
    friend class Transform;

    void AdoptComponent(std::unique_ptr<Component> component);
    template <class Visit>
    void VisitSubtree(bool includeInactive, Visit&& visit) const;

    Scene* scene_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool destroyed_ = false;
};

template <class Visit>
void SceneObject::VisitSubtree(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!visit(*this)) return;
    for (const auto& child : children_) child->VisitSubtree(includeInactive, visit);
}

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent: not a component");
    static_assert(!std::is_base_of_v<Transform, T>, "AddComponent: an object has exactly one transform");
    if constexpr (RequiresRectTransform<T>) EnsureRectTransform();
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    AdoptComponent(std::move(owned));
    return component;
}

template <class T>
T* SceneObject::GetComponent() const {
    if (auto* t = dynamic_cast<T*>(transform_.get())) return t;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    if (auto* t = dynamic_cast<T*>(transform_.get())) found.push_back(t);
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <class T, class Visit>
void SceneObject::ForEachComponentInChildren(bool includeInactive, Visit&& visit) const {
    VisitSubtree(includeInactive, [&](const SceneObject& object) {
        if (auto* t = dynamic_cast<T*>(object.transform_.get())) visit(*t);
        for (const auto& c : object.components_)
            if (auto* t = dynamic_cast<T*>(c.get())) visit(*t);
        return true;
    });
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const SceneObject& object) {
        if (found == nullptr) found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachComponentInChildren<T>(includeInactive, [&](T& t) { found.push_back(&t); });
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return Owner().GetComponent<T>();
}

}  // namespace tapcast::platform::scene

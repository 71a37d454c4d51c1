#pragma once
// Components: what an object of the scene carries (images, labels, buttons, the game's
// scripts). A component is created on an object (AddComponent, or as the copy of a template's
// component by Instantiate) and destroyed with it or on its own.
//
// Lifecycle calls, in this one order:
//   OnCreated   once, when the component is put on its object, even if the object is inactive;
//               for an instantiated tree, every copy's OnCreated (hierarchy order) runs before
//               any OnEnable;
//   OnEnable    each time it becomes active and enabled (the object active in the hierarchy
//               and the component's own flag on); right after OnCreated when it already is;
//   Start, FixedUpdate, Update, OnEndOfFrame  for behaviours only, from the frame host (Start
//               once, at the first frame it is active and enabled; see Behaviour.h);
//   OnDisable   each time it stops being active and enabled, and before OnDestroy when it was;
//   OnDestroy   once, when it or its object is destroyed (after every OnDisable of the
//               destroyed tree), whether or not it was ever enabled.
// Activity changes of a tree call the components of its objects in hierarchy order (an
// object's components in the order they were added, then its children depth-first).

#include <memory>
#include <string>

#include "platform/scene/Object.h"

namespace tapcast::platform::scene {

class CloneMap;
class RectTransform;
class Scene;
class SceneObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const;
    Scene& GetScene() const;
    Transform& GetTransform() const;
    // The owner's rect transform; null on a plain object.
    RectTransform* GetRectTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (and not destroyed).
    bool IsActiveAndEnabled() const { return enabledState_; }
    bool IsDestroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

    // The copy Instantiate puts on the copied object. The default refuses: components that
    // may live in templates derive Cloneable (below).
    virtual std::unique_ptr<Component> Clone() const;
    // After a tree was copied: point references into the template at the copies.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

protected:
    Component() = default;
    // A copy keeps the enabled flag and nothing of the original's place in the scene.
    Component(const Component& other);

    virtual void OnCreated() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    // Built-in follow-ups of the lifecycle, run after the overridable calls.
    virtual void Attached() {}
    virtual void EnabledStateChanged(bool enabled) { (void)enabled; }
    virtual void Detached() {}

    // Calls OnEnable or OnDisable when the active-and-enabled state differs from the truth.
    void RefreshEnabledState();
    void RunCreated();
    void RunDestroyed();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool enabledState_ = false;
    bool created_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
};

// Gives a component the copy Instantiate needs, by its copy constructor:
//   class UiRow final : public Cloneable<UiRow, Behaviour> { ... };
template <class Derived, class Base>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace tapcast::platform::scene

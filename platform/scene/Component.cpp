/*
 * Drives a component's lifecycle by comparing the state it should be in with the state last
 * announced. SetEnabled and RunDestroyed both go through RefreshEnabledState, which calls OnEnable
 * or OnDisable only on a difference. RunCreated and RunDestroyed each take effect once.
 */
#include "platform/scene/Component.h"

#include <stdexcept>
#include <typeinfo>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace tapcast::platform::scene {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

SceneObject& Component::Owner() const {
    if (owner_ == nullptr) throw std::logic_error("The component is not on an object.");
    return *owner_;
}

Scene& Component::GetScene() const { return Owner().GetScene(); }
Transform& Component::GetTransform() const { return Owner().GetTransform(); }
RectTransform* Component::GetRectTransform() const { return Owner().GetRectTransform(); }
const std::string& Component::Name() const { return Owner().Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshEnabledState();
}

std::unique_ptr<Component> Component::Clone() const {
    throw std::logic_error(std::string("The component cannot be copied: ") + typeid(*this).name());
}

void Component::RefreshEnabledState() {
    // Until RunCreated has set created_ this is false, so an earlier SetEnabled changes the flag
    // without calling OnEnable.
    const bool should = created_ && !destroying_ && !destroyed_ && enabled_ && owner_ != nullptr &&
                        owner_->ActiveInHierarchy() && !owner_->IsBeingDestroyed();
    if (should == enabledState_) return;
    // Stored before the call, so a nested refresh from inside OnEnable compares with the new state
    // and does not call OnEnable a second time.
    enabledState_ = should;
    if (should) {
        OnEnable();
    } else {
        OnDisable();
    }
    // The overridable call may have flipped the state back; the built-in follow-up goes with
    // the state as it stands.
    if (enabledState_ == should) EnabledStateChanged(should);
}

void Component::RunCreated() {
    if (created_) return;
    created_ = true;
    OnCreated();
}

void Component::RunDestroyed() {
    if (destroyed_) return;
    // This flag makes the refresh turn the state off, so OnDisable comes before OnDestroy.
    // IsDestroyed is still false during OnDisable and already true during OnDestroy.
    destroying_ = true;
    RefreshEnabledState();
    destroyed_ = true;
    OnDestroy();
    Detached();
    MarkDestroyed();
}

}  // namespace tapcast::platform::scene

/*
 * Keeps a component registered with its scene from Attached until Detached or destruction,
 * whichever comes first.
 */
#include "platform/scene/AnimatedComponent.h"

#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {

AnimatedComponent::~AnimatedComponent() {
    if (registeredIn_ != nullptr) registeredIn_->UnregisterAnimated(*this);
}

void AnimatedComponent::Attached() {
    registeredIn_ = &GetScene();
    registeredIn_->RegisterAnimated(*this);
}

void AnimatedComponent::Detached() {
    if (registeredIn_ != nullptr) registeredIn_->UnregisterAnimated(*this);
    // Cleared so that the destructor does not unregister a second time.
    registeredIn_ = nullptr;
}

}  // namespace tapcast::platform::scene

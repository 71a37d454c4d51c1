#pragma once
// A component the scene advances in the frame's animation phase (animators, clip
// animations, particles), by the scaled delta, while it is active and enabled.

#include "platform/scene/Component.h"

namespace tapcast::platform::scene {

class Scene;

class AnimatedComponent : public Component {
public:
    ~AnimatedComponent() override;
    virtual void Advance(float deltaTime) = 0;

protected:
    AnimatedComponent() = default;
    AnimatedComponent(const AnimatedComponent& other) : Component(other) {}

private:
    void Attached() override;
    void Detached() override;

    Scene* registeredIn_ = nullptr;
};

}  // namespace tapcast::platform::scene

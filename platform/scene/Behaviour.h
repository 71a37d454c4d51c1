#pragma once
// The base of the game's scripts: a component that the frame host steps and that owns
// routines. On top of the component lifecycle (Component.h) the host calls, while it is
// active and enabled: Start once (at the start of the first frame that finds it active and
// enabled: the frame after it was created or first enabled), then every frame FixedUpdate
// (0..n times), Update and OnEndOfFrame, in creation order (see platform/frame/FrameHost.h).
// OnApplicationPause and OnApplicationQuit reach it whatever its state.
// Its routines and delayed calls end when it is disabled (or its object deactivated) and
// when it is destroyed.

#include <functional>
#include <string>
#include <string_view>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace tapcast::platform::scene {

class Behaviour : public Component, public IFrameComponent {
public:
    ~Behaviour() override;

    // Final: the frame host trusts its change reports (EnabledStateChanged).
    bool IsActiveAndEnabled() const final { return Component::IsActiveAndEnabled(); }

    // Starts a routine now; refused (with a console error) while not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    bool StopRoutine(RoutineHandle handle) { return routines_.Stop(handle); }
    void StopAllRoutines() { routines_.StopAll(); }
    bool IsRoutineRunning(RoutineHandle handle) const { return routines_.IsRunning(handle); }
    std::size_t RoutineCount() const { return routines_.Count(); }

    // Calls `call` after `seconds` of scaled frame time (from the next frame on), unless
    // cancelled by name or by the owner's disabling first. Several may share a name.
    void CallDelayed(std::string name, double seconds, std::function<void()> call);
    void CancelDelayed(std::string_view name) { routines_.StopNamed(name); }
    bool IsDelayedCallPending(std::string_view name) const { return routines_.HasNamed(name); }

protected:
    // Its activity state is the component's, which reports every change.
    Behaviour() { ReportActivityChanges(); }
    Behaviour(const Behaviour& other) : Component(other), IFrameComponent(other) { ReportActivityChanges(); }

private:
    void Attached() override;
    void EnabledStateChanged(bool enabled) override;
    void Detached() override;

    RoutineRunner routines_;
    FrameHost* host_ = nullptr;
};

}  // namespace tapcast::platform::scene

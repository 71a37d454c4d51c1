/*
 * Ties a script to the scene's frame host and its routines to its activity. It joins the host when
 * attached and leaves it when detached or destroyed, and routines can start only while it is
 * active and enabled.
 */
#include "platform/scene/Behaviour.h"

#include "platform/console/Console.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {

namespace {

// Takes its parameters by value because the coroutine frame keeps them through the wait, long
// after CallDelayed has returned.
Routine CallAfter(double seconds, std::function<void()> call) {
    co_await Delay(seconds);
    call();
}

}  // namespace

Behaviour::~Behaviour() {
    // Detached clears host_, so this removes the component only if it is destroyed while still
    // registered.
    if (host_ != nullptr) host_->Remove(*this);
}

void Behaviour::Attached() {
    host_ = &GetScene().Host();
    host_->Add(*this);
}

void Behaviour::Detached() {
    routines_.StopAll();
    if (host_ != nullptr) host_->Remove(*this);
    host_ = nullptr;
}

void Behaviour::EnabledStateChanged(bool enabled) {
    // Called after every change that stands (the last of any made by OnEnable/OnDisable).
    NoteActivityChange();
    if (!enabled) routines_.StopAll();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Console::LogError("Routine couldn't be started because the component '" + Name() + "' is not active and enabled.");
        return {};
    }
    return routines_.Start(std::move(routine));
}

void Behaviour::CallDelayed(std::string name, double seconds, std::function<void()> call) {
    if (!IsActiveAndEnabled()) {
        Console::LogError("Delayed call '" + name + "' couldn't be started because the component '" + Name() +
                          "' is not active and enabled.");
        return;
    }
    routines_.Start(CallAfter(seconds, std::move(call)), std::move(name));
}

}  // namespace tapcast::platform::scene

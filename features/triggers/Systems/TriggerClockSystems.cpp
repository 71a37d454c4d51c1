/*
 * Gives both clock kinds their progress: RunImpl reads Clock once, writes the same value into each
 * live record, and the base's Evaluate compares it with the target.
 */
#include "features/triggers/Systems/TriggerClockSystems.h"

#include "game/shell/time/TimeService.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::features {

template <class T>
void TriggerClockSystem<T>::InitImpl(shell::IContextForSystems& context) {
    _timeService = &context.Services().Get<shell::TimeService>();
    _frameHost = &platform::FrameHost::Require();
}

template <class T>
void TriggerClockSystem<T>::RunImpl() {
    const double now = _frameHost->Time();
    if (_nextCheckTime > now) return;
    // Counted from now, not from the old deadline, so a long frame brings one refresh: after 12.4
    // the next is due at 13.4.
    _nextCheckTime = now + 1;
    const double clock = Clock();
    for (Data& data : this->Datas) data.CurrProgress = clock;
}

// The template bodies are in this source file, so both kinds are instantiated here for other files
// to link against.
template class TriggerClockSystem<TriggerRealSecs>;
template class TriggerClockSystem<TriggerAreaSecs>;

double TriggerRealSecsSystem::Clock() const { return _timeService->RealSecsFromGameStart(); }

double TriggerAreaSecsSystem::Clock() const { return _timeService->GameSecsFromAreaStart(); }

}  // namespace tapcast::features

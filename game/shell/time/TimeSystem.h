#pragma once
// Moves the clocks and timers of TimeService once a frame, late in the main group: the
// frame's scaled time, then the seconds of each offline-time event of the frame. In the
// frame of a relocation the area clocks start again from 0 and the frame time is dropped;
// time away that arrived in that frame is still applied (after the reset, so the new area's
// real clock starts with it), or it would be lost to every real timer.

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/time/OfflineTimeAppliedEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::shell {

class TimeService;

class TimeSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<OfflineTimePassedEvent, plix::Consume> _offlineTimePassedEvent{this};
    plix::Pool<AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<OfflineTimeAppliedEvent, plix::Produce> _offlineTimeAppliedEvent{this};

    TimeService* _timeService = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
};

}  // namespace tapcast::shell

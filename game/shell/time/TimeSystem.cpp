/*
 * Feeds TimeService from the frame host and from the offline events, and answers each offline
 * event with one applied event. Init must run first, as it looks up both sources. The offline loop
 * runs whether or not the area changed.
 */
#include "game/shell/time/TimeSystem.h"

#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::shell {

void TimeSystem::Init(plix::IPlixSystemsInitData& initData) {
    _timeService = &AsContextForSystems(initData).Services().Get<TimeService>();
    _frameHost = &platform::FrameHost::Require();
}

void TimeSystem::Run() {
    if (!_areaRelocatedEvent->IsEmpty())
        _timeService->ResetSecsFromAreaStart();
    else
        _timeService->AddGameDeltaSecs(_frameHost->DeltaTime());

    for (const OfflineTimePassedEvent& passed : _offlineTimePassedEvent) {
        _timeService->AddOfflineDeltaSecs(passed.Secs);
        _offlineTimeAppliedEvent->Add();
    }
}

}  // namespace tapcast::shell

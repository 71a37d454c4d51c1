/*
 * Polls the area progress once a frame and drives the stuffs holder from it. The two flags form
 * one small state (idle, loading, loaded), and a relocation puts it back to idle so that the area
 * after the new one can be preloaded in turn. Run uses the pointers that Init stores without
 * checking them, so Init must come first.
 */
#include "features/world-stuffs/Systems/WorldStuffsAddrSystem.h"

#include "features/area/Services/AreaService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "world/WorldContext.h"
#include "world/stuffs/WorldStuffsHolder.h"

namespace tapcast::features {

void WorldStuffsAddrSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _configArea = context.Configs().Area.get();
    _areaService = &context.Services().Get<AreaService>();
    _worldStuffs = &context.World().Stuffs.Require();
}

void WorldStuffsAddrSystem::Run() {
    const int area = _areaService->Area();
    if (!_isNextAreaPreloadingStarted) {
        // The last area has no successor: with Count 5, area 4 fails 4 + 1 < 5 and nothing is
        // loaded.
        if (area + 1 < _configArea->Count && _areaService->CachedProgress() >= kPreloadProgress) {
            _isNextAreaPreloadingStarted = true;
            _isNextAreaPreloadingEnded = false;
            _worldStuffs->StartLoadingArea(area + 1);
        }
    } else if (!_isNextAreaPreloadingEnded && _worldStuffs->TryLoadPended()) {
        _isNextAreaPreloadingEnded = true;
    }

    if (!_areaRelocatedEvent->IsEmpty()) {
        // The new area's preloaded objects stay; every other area's go once hidden.
        _worldStuffs->StartReleasingExcept(area);
        _isNextAreaPreloadingStarted = false;
        _isNextAreaPreloadingEnded = false;
    }

    // Frame time as of the start of the frame.
    const double now = platform::FrameHost::Require().Time();
    if (now >= _nextReleaseTime) {
        // Counted from now, not from the old deadline, so a long gap brings no burst of attempts.
        _nextReleaseTime = now + kReleaseInterval;
        (void)_worldStuffs->TryReleasePended();
    }
}

}  // namespace tapcast::features

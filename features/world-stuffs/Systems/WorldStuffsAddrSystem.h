#pragma once
// Keeps the areas' scene objects loaded when they are needed: once the progress in the
// current area reaches 0.9 the next area's objects start loading through the stuffs holder
// (polled once a frame until done), a relocation lets go of every other area's objects, and
// a release attempt, made in the first run, comes at most every 10 s of frame time.

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"

namespace tapcast::world {
class WorldStuffsHolder;
}

namespace tapcast::features {

class AreaService;
class ConfigArea;

class WorldStuffsAddrSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr float kPreloadProgress = 0.9f;
    static constexpr double kReleaseInterval = 10;

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsNextAreaPreloadingStarted() const { return _isNextAreaPreloadingStarted; }
    bool IsNextAreaPreloadingEnded() const { return _isNextAreaPreloadingEnded; }

private:
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};

    const ConfigArea* _configArea = nullptr;
    AreaService* _areaService = nullptr;
    world::WorldStuffsHolder* _worldStuffs = nullptr;
    bool _isNextAreaPreloadingStarted = false;
    bool _isNextAreaPreloadingEnded = false;
    double _nextReleaseTime = 0;
};

}  // namespace tapcast::features

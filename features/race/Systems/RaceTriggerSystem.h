#pragma once
// Unlocks the first race: from the trigger area on, a saved unlock rule is made at every
// start and relocation until the first race's popup has shown; when the newest rule settles
// (succeeded or not), the first race is asked for.

#include <cstdint>

#include "features/race/Commands/CreateFirstRaceCmd.h"
#include "features/triggers/Commands/TriggerCreateCmd.h"
#include "features/triggers/Events/TriggerDoneEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"

namespace tapcast::features {

class AreaService;
class ConfigRace;
class RaceService;
class TriggersService;

class RaceTriggerSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void CreateGameTrigger();

    plix::Pool<TriggerDoneEvent, plix::Consume> _triggerDoneEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<TriggerCreateCmd, plix::Produce> _triggerCreateCmd{this};
    plix::Pool<CreateFirstRaceCmd, plix::Produce> _createFirstRaceCmd{this};

    RaceService* _raceService = nullptr;
    TriggersService* _triggersService = nullptr;
    const ConfigRace* _configRace = nullptr;
    AreaService* _areaService = nullptr;
    std::int32_t _triggerToken = -1;
};

}  // namespace tapcast::features

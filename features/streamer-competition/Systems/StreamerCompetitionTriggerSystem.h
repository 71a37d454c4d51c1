#pragma once
// Unlocks the first competition: from the trigger area on, a saved unlock rule is made at
// every start and relocation until the first competition's popup has shown; when the newest
// rule settles (succeeded or not) and that popup has still not shown, the first competition
// is asked for. A rule that settles after the popup has shown asks for nothing, so it never
// replaces a competition under way.

#include <cstdint>

#include "features/streamer-competition/Commands/CreateFirstCompetitionCmd.h"
#include "features/triggers/Commands/TriggerCreateCmd.h"
#include "features/triggers/Events/TriggerDoneEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"

namespace tapcast::features {

class AreaService;
class ConfigStreamerCompetition;
class StreamerCompetitionService;
class TriggersService;

class StreamerCompetitionTriggerSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void CreateCompetitionTrigger();

    plix::Pool<TriggerDoneEvent, plix::Consume> _triggerDoneEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<TriggerCreateCmd, plix::Produce> _triggerCreateCmd{this};
    plix::Pool<CreateFirstCompetitionCmd, plix::Produce> _createFirstCompetitionCmd{this};

    const ConfigStreamerCompetition* _config = nullptr;
    StreamerCompetitionService* _service = nullptr;
    TriggersService* _triggersService = nullptr;
    AreaService* _areaService = nullptr;
    std::int32_t _triggerToken = -1;
};

}  // namespace tapcast::features

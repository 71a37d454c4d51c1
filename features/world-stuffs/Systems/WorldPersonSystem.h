#pragma once
// Drives the main character from the frame's events. Each frame: the finished highlight
// flashes end; then at most one body animation, by the first rule that applies (a fireboost
// change plays its start or end; a switch step beginning, the idle; a step that shows the
// tripod, the pose looked up from the tripod's own area and tier; the end of a switch run,
// the hello the first time and afterwards the reaction to its last item or the talk chain;
// a narrative scene's release, the talk chain); then the placement (a relocation, the new
// area's; a narrative set-up, the default; a release, the area's again). The pose is also set
// at init, with its switch animation. Nothing is saved.
//
// A pose map without an item for the tripod's area and tier keeps the current pose, with an
// error line under Stuffs (the world check refuses such a mode at start).

#include <optional>

#include "features/narrative/Events/NarrativeReleaseEvent.h"
#include "features/narrative/Events/NarrativeSetupEvent.h"
#include "features/world-stuffs/Events/WorldStuffSwitchStepEvent.h"
#include "features/world-stuffs/Events/WorldStuffSwitchStepStartedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/FireboostStateChangedEvent.h"
#include "game/shell/signals/WorldStuffSwitchEndedEvent.h"

namespace tapcast::world {
class WorldAssets;
class WorldPerson;
}  // namespace tapcast::world

namespace tapcast::features {

class AreaService;
class StuffsService;

class WorldPersonSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsHelloAnimPlayed() const { return _isHelloAnimPlayed; }

private:
    // Throws the pose map's error when it has no item for the tripod's area and tier.
    bool IsFreePose() const;
    // None, with the error logged, when the pose map has no item.
    std::optional<bool> TryFreePose() const;
    bool IsSwitchStepTripod();
    void UpdatePersonPose();

    plix::Pool<WorldStuffSwitchStepEvent, plix::Consume> _switchStepEvent{this};
    plix::Pool<WorldStuffSwitchStepStartedEvent, plix::Consume> _switchStepStartedEvent{this};
    plix::Pool<shell::WorldStuffSwitchEndedEvent, plix::Consume> _switchEndedEvent{this};
    plix::Pool<shell::FireboostStateChangedEvent, plix::Consume> _fireboostStateChangedEvent{this};
    plix::Pool<NarrativeSetupEvent, plix::Consume> _narrativeSetupEvent{this};
    plix::Pool<NarrativeReleaseEvent, plix::Consume> _narrativeReleaseEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};

    const world::WorldAssets* _worldAssets = nullptr;
    AreaService* _areaService = nullptr;
    StuffsService* _stuffsService = nullptr;
    world::WorldPerson* _person = nullptr;
    bool _isHelloAnimPlayed = false;
};

}  // namespace tapcast::features

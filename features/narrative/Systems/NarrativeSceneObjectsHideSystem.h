#pragma once
// While a scene is set up, switches off the renderers of the equipment objects and area
// objects the narrative config names (but in the scenes a rule excepts) and of every side
// character; switches them on again when the scene is released. Both happen behind closed
// curtains.

#include "features/narrative/Events/NarrativeReleaseEvent.h"
#include "features/narrative/Events/NarrativeSetupEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::world {
class WorldStuffsHolder;
}

namespace tapcast::features {

class ConfigNarrative;

class NarrativeSceneObjectsHideSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void SetRenderersEnabled(int sceneIdx, bool isEnabled);

    plix::Pool<NarrativeSetupEvent, plix::Consume> _setupEvent{this};
    plix::Pool<NarrativeReleaseEvent, plix::Consume> _releaseEvent{this};

    const ConfigNarrative* _configNarrative = nullptr;
    world::WorldStuffsHolder* _worldStuffs = nullptr;
};

}  // namespace tapcast::features

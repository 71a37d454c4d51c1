#pragma once
// The world of the running game: the equipment holder, the main character, the tap-and-hold
// particles, the narrative's world side and the golden tip effect. Its Init runs at every
// game initialisation; Free does nothing, so the next Init initialises the same objects again.

#include <memory>

#include "game/shell/contexts/IContextForWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "world/narrative/WorldNarrative.h"
#include "world/person/WorldPerson.h"
#include "world/stuffs/WorldStuffsHolder.h"
#include "world/taphold/WorldTapHold.h"

namespace tapcast::platform {
class AssetLoader;
}

namespace tapcast::world {

class WorldContext final : public platform::scene::Component {
public:
    static constexpr const char* kMissingPart = "WorldContext: a world object is not set";

    WorldContext() = default;

    // Character, then holder (with the character), then tap-hold, then narrative. Throws
    // std::logic_error kMissingPart when one of the four is not set.
    void Init(const shell::IContextForWorld& context);
    void Free() {}

    // Scene-set.
    platform::scene::Ref<WorldStuffsHolder> Stuffs;
    platform::scene::Ref<WorldPerson> Person;
    platform::scene::Ref<WorldTapHold> TapHold;
    platform::scene::Ref<WorldNarrative> Narrative;
    platform::scene::Ref<platform::scene::ParticleSystem> GoldenTipEffect;

    static constexpr const char* kPersonTemplateKey = "world/templates/person.json";

    // The world's objects as the game's scene lays them out: "World" under `parent` with
    // "Stuffs", "Person" (made from kPersonTemplateKey through `loader`, waiting for it),
    // "TapHold", "Narrative" and "GoldenTipEffect". Throws std::runtime_error
    // "<key>: <member path>: <what>" for a template it cannot use (nothing is built then).
    static WorldContext& Build(platform::scene::SceneObject* parent, platform::scene::Scene& scene,
                               platform::AssetLoader& loader);
};

}  // namespace tapcast::world

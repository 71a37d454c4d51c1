#pragma once
// The part of the stuffs holder that shows equipment worn by the main character.

#include <memory>

#include "game/shell/types/WorldStuffDesc.h"
#include "platform/scene/Object.h"
#include "world/assets/WorldAssets.h"
#include "world/person/WorldPerson.h"
#include "world/stuffs/WorldSwitchTracks.h"

namespace tapcast::world {

class WorldStuffsOnPerson {
public:
    WorldStuffsOnPerson(std::shared_ptr<const WorldAssets> worldAssets, WorldPerson& person)
        : _person(person), _worldAssets(std::move(worldAssets)) {}

    // Throw std::invalid_argument "stuff {0} is not for person" for a desc of no person record.
    void Show(const shell::WorldStuffDesc& desc, bool withAnim);
    void Hide(const shell::WorldStuffDesc& desc, bool withAnim);

private:
    const WorldPersonStuffAsset& Record(const shell::WorldStuffDesc& desc) const;

    platform::scene::Ref<WorldPerson> _person;
    std::shared_ptr<const WorldAssets> _worldAssets;
    WorldSwitchTracks _tracks;
};

}  // namespace tapcast::world

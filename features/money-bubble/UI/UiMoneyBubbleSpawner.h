#pragma once
// Where a bubble appears: by the main character's hands while it stands arms free, else by
// its tripod; the world point is turned into a main-canvas point and handed to the mover.

#include "platform/scene/Object.h"
#include "platform/scene/Vectors.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {
class IScreenHelper;
}

namespace tapcast::world {
class WorldPerson;
}

namespace tapcast::features {

class UiMoneyBubbleMover;

class UiMoneyBubbleSpawner {
public:
    // Scene fields.
    platform::scene::Vector2 _armsSpawnPoint;
    platform::scene::Vector2 _tripodSpawnPoint;
    platform::scene::Ref<UiMoneyBubbleMover> _mover;
    // The world's main character (WorldContext.Person); without one the tripod point serves.
    platform::scene::Ref<world::WorldPerson> _worldPerson;

    void Init(const shell::IContextForUi& context);
    void Spawn();

private:
    ui::IScreenHelper* _screenHelper = nullptr;
};

}  // namespace tapcast::features

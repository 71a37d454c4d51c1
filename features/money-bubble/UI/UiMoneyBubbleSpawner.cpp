/*
 * Starts the mover at one of two scene points, chosen by the character's pose at the moment of the
 * call; Init has to come first for the point to be converted to the canvas.
 */
#include "features/money-bubble/UI/UiMoneyBubbleSpawner.h"

#include "features/money-bubble/UI/UiMoneyBubbleMover.h"
#include "game/shell/contexts/IContextForUi.h"
#include "ui/scaling/IScreenHelper.h"
#include "world/person/WorldPerson.h"

namespace tapcast::features {

void UiMoneyBubbleSpawner::Init(const shell::IContextForUi& context) { _screenHelper = &context.ScreenHelper(); }

void UiMoneyBubbleSpawner::Spawn() {
    const world::WorldPerson* person = _worldPerson.Get();
    const platform::scene::Vector2 point = person != nullptr && person->IsArmsFreePose ? _armsSpawnPoint : _tripodSpawnPoint;
    const platform::scene::Vector3 world{point.x, point.y, 0};
    // Before Init there is no screen helper, and the world coordinates are passed on as they are.
    const platform::scene::Vector3 canvas = _screenHelper != nullptr ? _screenHelper->WorldPosToCanvasPos(world) : world;
    if (UiMoneyBubbleMover* mover = _mover.Get()) mover->StartMoving(canvas);
}

}  // namespace tapcast::features

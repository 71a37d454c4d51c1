/*
 * Drives the spawner from a single endless routine, whose handle tells whether a start or a stop
 * has a loop to deal with.
 */
#include "ui/effects/FallingIconsManager.h"

#include <algorithm>
#include <cstddef>

#include "platform/random/Random.h"
#include "platform/scene/CloneMap.h"

namespace tapcast::ui {

void FallingIconsManager::RemapReferences(const platform::scene::CloneMap& map) {
    map.Remap(_settings.fallingIconSpawner);
}

void FallingIconsManager::StartEffect() {
    if (IsEffectRunning()) return;
    _spawnRoutine = StartRoutine(SpawnLoop());
}

void FallingIconsManager::StopEffect() {
    if (IsEffectRunning()) StopRoutine(_spawnRoutine);
    _spawnRoutine = {};
    // Done even when the loop has already ended on its own, because icons it launched may still be
    // falling.
    if (FallingIconSpawner* spawner = _settings.fallingIconSpawner.Get()) spawner->ClearIcons();
}

platform::scene::Routine FallingIconsManager::SpawnLoop() {
    for (;;) {
        // Looked up again each round, since the spawner may be destroyed during a wait. A negative
        // limit counts as 0; cast directly, -1 would become a huge number and lift the limit.
        FallingIconSpawner* spawner = _settings.fallingIconSpawner.Get();
        if (spawner != nullptr && spawner->ActiveIconsCount() < static_cast<std::size_t>(std::max(0, _settings.maxIcons)))
            spawner->SpawnIcon();
        co_await platform::scene::Delay(platform::Random::Shared().Range(_settings.minSpawnInterval, _settings.maxSpawnInterval));
    }
}

}  // namespace tapcast::ui

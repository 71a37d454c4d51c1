#pragma once
// The loop of the falling icons rain behind a popup: while it runs it launches an icon
// whenever fewer than `maxIcons` fall, then waits a random spawn interval. Screens start it
// when they are about to show and stop it when they are about to hide; stopping hides and
// queues every icon still falling.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "ui/effects/FallingIconSpawner.h"

namespace tapcast::ui {

class FallingIconsManager final : public platform::scene::Cloneable<FallingIconsManager, platform::scene::Behaviour> {
public:
    // The scene's values; intervals in seconds of scaled frame time.
    struct Settings {
        platform::scene::Ref<FallingIconSpawner> fallingIconSpawner;
        int maxIcons = 10;
        float minSpawnInterval = 0.5f;
        float maxSpawnInterval = 2;
    };

    FallingIconsManager() = default;
    explicit FallingIconsManager(Settings settings) : _settings(settings) {}
    // A copy keeps the scene values (pointed at the copied tree), not a running loop.
    FallingIconsManager(const FallingIconsManager& other) : Cloneable(other), _settings(other._settings) {}
    FallingIconsManager& operator=(const FallingIconsManager&) = delete;

    // Starts the loop unless it runs. Refused, like any routine, while the manager is not
    // active and enabled.
    void StartEffect();
    // Ends the loop when it runs, then clears the spawner's icons.
    void StopEffect();
    // The loop ends on its own too when the manager is disabled.
    bool IsEffectRunning() const { return IsRoutineRunning(_spawnRoutine); }

    Settings& Values() { return _settings; }
    const Settings& Values() const { return _settings; }

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    platform::scene::Routine SpawnLoop();

    Settings _settings;
    platform::scene::RoutineHandle _spawnRoutine;
};

}  // namespace tapcast::ui

#pragma once
// The particles under the player's finger while a tap-and-hold earns money. They follow the
// cursor while the hold lasts and play on where the finger left them until `_minPlayTime`
// has passed since the last show.

#include "game/shell/contexts/IContextForWorld.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Transform.h"

namespace tapcast::world {

class WorldTapHold final : public platform::scene::Cloneable<WorldTapHold, platform::scene::Behaviour> {
public:
    WorldTapHold() = default;

    // Keeps the context's screen coordinate service.
    void Init(const shell::IContextForWorld& context);
    void Show();
    void Hide();
    void UpdatePosByCursor();

    // Scene-set.
    float _minPlayTime = 0.5f;
    platform::scene::Ref<platform::scene::ParticleSystem> _ps;

    bool IsPlaying() const { return _isPlaying; }

protected:
    void Update() override;

private:
    ui::IScreenHelper* _screenHelper = nullptr;
    double _minStopTime = 0;
    bool _isPlaying = false;
};

}  // namespace tapcast::world

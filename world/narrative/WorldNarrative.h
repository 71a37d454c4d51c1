#pragma once
// The world side of the narrative scenes. For now it keeps the narrative assets of the A/B
// mode; the scene loading and acting come with the narrative scenes.

#include <memory>

#include "game/shell/contexts/IContextForWorld.h"
#include "platform/scene/Component.h"

namespace tapcast::world {

class NarrativeAssets;

class WorldNarrative final : public platform::scene::Component {
public:
    WorldNarrative() = default;

    // Once per game initialisation, after the character, the holder and the tap-hold.
    void Init(const shell::IContextForWorld& context);
    const std::shared_ptr<NarrativeAssets>& Assets() const { return _narrativeAssets; }
    bool IsInited() const { return _isInited; }

private:
    std::shared_ptr<NarrativeAssets> _narrativeAssets;
    bool _isInited = false;
};

}  // namespace tapcast::world

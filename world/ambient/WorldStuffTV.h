#pragma once
// A screen in the scene that plays its clips one after the other, with a pause between
// clips, without end, while its object is active; enabling it again starts at the first
// clip. It drives the video player beside it on its object. With no clips it does nothing.

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/video/VideoPlayer.h"

namespace tapcast::world {

class WorldStuffTV final : public platform::scene::Cloneable<WorldStuffTV, platform::scene::Behaviour> {
public:
    WorldStuffTV() = default;
    WorldStuffTV(const WorldStuffTV& other) : Cloneable(other), _delayBetweenClips(other._delayBetweenClips), _clips(other._clips) {}

    // Scene-set.
    float _delayBetweenClips = 0;
    std::vector<platform::VideoClipAsset> _clips;
    platform::scene::Ref<platform::video::VideoPlayer> _player;

    // The "worldTV" member of a template node, {delayBetweenClips, clips: [{id, length}]},
    // with the video player of the same object. Throws std::runtime_error
    // "worldTV.<member>: <what>".
    static void ReadValues(const nlohmann::json& value, WorldStuffTV& tv);

    // The clip the loop is at (0 before the first).
    std::size_t ClipIndex() const { return _index; }

protected:
    void OnEnable() override;

private:
    platform::scene::Routine Loop();
    std::size_t _index = 0;
};

}  // namespace tapcast::world

#pragma once
// Clouds drifting sideways over an area backdrop without end: each cloud goes from where it
// stands to `_posXmin`, reappears at `_posXmax`, drifts back to its starting x and on, at
// `_speed` world units per second. The tweens live from enabling to disabling; enabling
// again starts new laps from where the clouds stand.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace tapcast::world {

class WorldStuffAreaClouds final : public platform::scene::Cloneable<WorldStuffAreaClouds, platform::scene::Behaviour> {
public:
    WorldStuffAreaClouds() = default;
    // A copy drifts its own clouds: the transforms are found again by name.
    WorldStuffAreaClouds(const WorldStuffAreaClouds& other);

    // Scene-set.
    float _speed = 1;
    float _posXmin = 0;
    float _posXmax = 1;
    std::vector<platform::scene::Ref<platform::scene::Transform>> _clouds;

    // The "worldClouds" member of a template node, {speed, posXmin, posXmax, clouds: child
    // names}, onto the component of `owner`'s object. Throws std::runtime_error
    // "worldClouds.<member>: <what>": a speed of 0 or less never moves, bounds that are not
    // apart restart each other without end.
    static void ReadValues(const nlohmann::json& value, WorldStuffAreaClouds& clouds);

    std::size_t TweenCount() const { return _tweens.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::string> _cloudNames;
    std::vector<platform::Tween> _tweens;
};

}  // namespace tapcast::world

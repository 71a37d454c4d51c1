#pragma once
// Scene objects of the world made from object templates (their renderers, animators and
// skeletons are template members, platform/assets/ObjectTemplateMembers.h).
// The root gets the world component (a scene object or a side character) when the template
// has none. A side character's root holds its scene values:
//   "worldSlave": {"spineMap": "world/SlaveSpineMap.json", "idleAnimName": "idle",
//                  "idleAnimRepeatCounts": 2, "actionAnimsNames": ["wave", "stretch"]}
// Any node may carry the ambient widgets of the area scene, which run while it is active:
//   "worldClouds": {"speed": 0.4, "posXmin": -8, "posXmax": 8, "clouds": ["cloud_0"]}
//   "worldTV": {"delayBetweenClips": 2, "clips": [{"id": "tv_news", "length": 6}]}   beside a "videoPlayer"

#include <string_view>

#include "platform/assets/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"
#include "world/scene/WorldSceneObject.h"
#include "world/scene/WorldSlave.h"

namespace tapcast::world {

class WorldTemplates {
public:
    // Instantiates under `parent`, inactive, with its component initialised (the creation
    // function of every loading part of the stuffs holder).
    static WorldSceneObject& CreateSceneObject(const platform::ObjectTemplate& tmpl, platform::scene::SceneObject& parent);
    static WorldSlave& CreateSlave(const platform::ObjectTemplate& tmpl, platform::scene::SceneObject& parent);
    // The "worldSlave" member; throws std::runtime_error "worldSlave.<member>: <what>".
    static void ReadSlaveValues(const nlohmann::json& value, WorldSlave& slave);
};

}  // namespace tapcast::world

#pragma once
// Scene objects of the world made from object templates (their renderers, animators and
// skeletons are template members, platform/assets/ObjectTemplateMembers.h).
// The root gets the world component (a scene object or a side character) when the template
// has none. A side character's root holds its scene values:
//   "worldSlave": {"spineMap": "world/SlaveSpineMap.json", "idleAnimName": "idle",
//                  "idleAnimRepeatCounts": 2, "actionAnimsNames": ["wave", "stretch"]}
// The main character's root holds its own ("world/templates/person.json"):
//   "worldPerson": {"spineMap": "world/PersonSpineMap.json", "speaksBetweenEmotion": 2,
//                   "scaleRules": {"defaultPos": [0, -3], "defaultScale": 0.016,
//                                  "rules": [{"area": 0, "pos": [-0.3, -2.6], "scale": 0.014}]},
//                   "anims": {"camInArmsGroupName": "CAM/", ... every name filter},
//                   "highlights": {"clothes": "switch_clothes", "hair": ..., "watchArmsFreePose": ...,
//                                  "watchArmsBusyPose": ...}}      direct children with a clip animation
// Any node may carry the ambient widgets of the area scene, which run while it is active:
//   "worldClouds": {"speed": 0.4, "posXmin": -8, "posXmax": 8, "clouds": ["cloud_0"]}
//   "worldTV": {"delayBetweenClips": 2, "clips": [{"id": "tv_news", "length": 6}]}   beside a "videoPlayer"

#include <string_view>

#include "platform/assets/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"
#include "world/person/WorldPerson.h"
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
    // Instantiates the main character under `parent`, active, with its scene values read
    // (not initialised: the world context's Init does that); throws std::runtime_error
    // "worldPerson.<member>: <what>".
    static WorldPerson& CreatePerson(const platform::ObjectTemplate& tmpl, platform::scene::SceneObject& parent);
    // The "worldPerson" member, onto a character whose children are made already.
    static void ReadPersonValues(const nlohmann::json& value, WorldPerson& person);
};

}  // namespace tapcast::world

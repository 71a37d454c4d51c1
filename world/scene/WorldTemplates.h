#pragma once
// Scene objects of the world made from object templates (their renderers, animators and
// skeletons are template members, platform/assets/ObjectTemplateMembers.h).
// The root gets the world component (a scene object or a side character) when the template
// has none; "spineMap" on a side character's root is the key of its spine map JSON.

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
};

}  // namespace tapcast::world

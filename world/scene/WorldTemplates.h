#pragma once
// Scene objects of the world made from object templates. Beside the template's own members,
// a node may carry a sprite renderer:
//   "spriteRenderer": {"sprite": "house_0", "sortingOrder": 3, "sortingLayer": "World",
//                      "color": "#FFFFFFFF"}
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
    // Adds the renderers the template's nodes describe to the instantiated tree.
    static void AddRenderers(const platform::ObjectTemplateNode& node, platform::scene::SceneObject& object);
};

}  // namespace tapcast::world

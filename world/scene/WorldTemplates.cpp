#include "world/scene/WorldTemplates.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "world/assets/WorldAssetsLoader.h"

namespace tapcast::world {

using platform::ObjectTemplate;
using platform::ObjectTemplateNode;
using platform::scene::Color;
using platform::scene::Renderer;
using platform::scene::SceneObject;
using platform::scene::SpriteRenderer;

namespace {

template <class T>
T& Create(const ObjectTemplate& tmpl, SceneObject& parent) {
    SceneObject& object = tmpl.Instantiate(parent.GetScene(), &parent);
    object.SetActive(false);
    T* component = object.GetComponent<T>();
    if (component == nullptr) component = &object.AddComponent<T>();
    return *component;
}

}  // namespace

WorldSceneObject& WorldTemplates::CreateSceneObject(const ObjectTemplate& tmpl, SceneObject& parent) {
    WorldSceneObject& obj = Create<WorldSceneObject>(tmpl, parent);
    obj.Init();
    return obj;
}

WorldSlave& WorldTemplates::CreateSlave(const ObjectTemplate& tmpl, SceneObject& parent) {
    WorldSlave& slave = Create<WorldSlave>(tmpl, parent);
    if (auto it = tmpl.Root().Extra.find("spineMap"); it != tmpl.Root().Extra.end() && it->is_string() && !slave._spineMap)
        slave._spineMap = WorldAssetsLoader::LoadSpineMap(platform::AssetLoader::Require(), it->get<std::string>());
    slave.Init();
    return slave;
}

}  // namespace tapcast::world

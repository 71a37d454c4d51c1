#include "world/scene/WorldTemplates.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateJson.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "world/ambient/WorldStuffAreaClouds.h"
#include "world/ambient/WorldStuffTV.h"
#include "world/assets/WorldAssetsLoader.h"

namespace tapcast::world {

using platform::ObjectTemplate;
using platform::ObjectTemplateNode;
using platform::scene::Color;
using platform::scene::Renderer;
using platform::scene::SceneObject;
using platform::scene::SpriteRenderer;

namespace {

// The ambient widgets of a node ("worldClouds", "worldTV") and of its children, on the
// objects instantiated from them (children in node order).
void AddAmbientWidgets(const ObjectTemplateNode& node, SceneObject& object) {
    if (auto it = node.Extra.find("worldClouds"); it != node.Extra.end())
        WorldStuffAreaClouds::ReadValues(*it, object.AddComponent<WorldStuffAreaClouds>());
    if (auto it = node.Extra.find("worldTV"); it != node.Extra.end())
        WorldStuffTV::ReadValues(*it, object.AddComponent<WorldStuffTV>());
    const std::size_t children = std::min(node.children.size(), object.ChildCount());
    for (std::size_t i = 0; i < children; ++i) AddAmbientWidgets(node.children[i], object.Child(i));
}

template <class T>
T& Create(const ObjectTemplate& tmpl, SceneObject& parent) {
    SceneObject& object = tmpl.Instantiate(parent.GetScene(), &parent);
    object.SetActive(false);
    AddAmbientWidgets(tmpl.Root(), object);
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
    if (auto it = tmpl.Root().Extra.find("worldSlave"); it != tmpl.Root().Extra.end()) ReadSlaveValues(*it, slave);
    slave.Init();
    return slave;
}

void WorldTemplates::ReadSlaveValues(const nlohmann::json& value, WorldSlave& slave) {
    using namespace platform::template_json;
    const std::string where = "worldSlave";
    RequireObject(value, where);
    for (const auto& [name, member] : value.items()) {
        const std::string at = Member(where, name);
        if (name == "spineMap") {
            slave._spineMap = WorldAssetsLoader::LoadSpineMap(platform::AssetLoader::Require(), ReadName(member, at));
        } else if (name == "idleAnimName") {
            slave._idleAnimName = ReadString(member, at);
        } else if (name == "idleAnimRepeatCounts") {
            slave._idleAnimRepeatCounts = ReadInt(member, at);
            if (slave._idleAnimRepeatCounts < 0) Fail(at, "0 or more is expected");
        } else if (name == "actionAnimsNames") {
            RequireArray(member, at);
            slave._actionAnimsNames.clear();
            for (std::size_t i = 0; i < member.size(); ++i) slave._actionAnimsNames.push_back(ReadName(member[i], Index(at, i)));
        } else {
            Fail(at, "unknown member");
        }
    }
}

}  // namespace tapcast::world

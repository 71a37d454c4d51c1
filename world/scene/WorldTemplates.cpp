/*
 * Turns object templates into world objects: a template is instantiated under a parent, its root
 * gets the world component if it has none, and JSON kept in the root node's extra members is read
 * into that component's fields. Scene objects and side characters share one creation path, which
 * switches the object off first and ends with Init. The main character takes a separate path with
 * no Init, and its values are mandatory. The readers write straight into the component's fields
 * and throw at the first bad value, so fields read before it keep their new values.
 */
#include "world/scene/WorldTemplates.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateJson.h"
#include "platform/scene/ClipAnimation.h"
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
    // Widgets are optional per node. Each is added to the object made from that same node, and its
    // values are read in the same statement, so a widget does not stay behind without them.
    if (auto it = node.Extra.find("worldClouds"); it != node.Extra.end())
        WorldStuffAreaClouds::ReadValues(*it, object.AddComponent<WorldStuffAreaClouds>());
    if (auto it = node.Extra.find("worldTV"); it != node.Extra.end())
        WorldStuffTV::ReadValues(*it, object.AddComponent<WorldStuffTV>());
    // Node i is matched to object child i by index alone, so this relies on the template having
    // made the children in node order. The smaller count keeps both indexings in range: with 3
    // nodes and 2 children only indices 0 and 1 are visited.
    const std::size_t children = std::min(node.children.size(), object.ChildCount());
    for (std::size_t i = 0; i < children; ++i) AddAmbientWidgets(node.children[i], object.Child(i));
}

// The shared first half of creation: it returns the root's T, either one the template made or one
// added here. Init is left to the caller, so that values can still be read in between.
template <class T>
T& Create(const ObjectTemplate& tmpl, SceneObject& parent) {
    SceneObject& object = tmpl.Instantiate(parent.GetScene(), &parent);
    // Switched off before widgets and component are added, because the widgets run while their
    // object is active and would otherwise be live during setup. The object is handed back still
    // inactive.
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
    // The values must be in place before Init, which checks the loop names against the skeleton
    // and drops unknown ones; names read later would miss that check. A template without this
    // member keeps the field defaults: no names and 0 idle repeats.
    if (auto it = tmpl.Root().Extra.find("worldSlave"); it != tmpl.Root().Extra.end()) ReadSlaveValues(*it, slave);
    slave.Init();
    return slave;
}

// Goes through the members that are present instead of asking for a fixed set, so each one is
// optional and an absent one leaves its field as it was. A new member needs its own branch here,
// or templates that use it fail as unknown.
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
            // Emptied first so that a repeated read replaces the list: reading two names twice
            // leaves two entries, not four. An empty array therefore means no actions.
            slave._actionAnimsNames.clear();
            for (std::size_t i = 0; i < member.size(); ++i) slave._actionAnimsNames.push_back(ReadName(member[i], Index(at, i)));
        } else {
            Fail(at, "unknown member");
        }
    }
}

WorldPerson& WorldTemplates::CreatePerson(const ObjectTemplate& tmpl, SceneObject& parent) {
    SceneObject& object = tmpl.Instantiate(parent.GetScene(), &parent);
    WorldPerson* person = object.GetComponent<WorldPerson>();
    if (person == nullptr) person = &object.AddComponent<WorldPerson>();
    auto it = tmpl.Root().Extra.find("worldPerson");
    // Unlike a side character's values, these are required. Fail throws, so the iterator
    // dereferenced below is never the end one.
    if (it == tmpl.Root().Extra.end()) platform::template_json::Fail("worldPerson", "missing");
    // Must follow the instantiation, since the highlights are looked up among the object's
    // children.
    ReadPersonValues(*it, *person);
    return *person;
}

namespace {

// The filters in the order the anims holder declares them.
struct AnimsFilter {
    // The JSON key; it also names the member in error messages.
    const char* member;
    // Pointer to the string field this key fills, applied to the person's `_anims` in
    // ReadPersonValues.
    std::string WorldPersonAnimsHolder::*field;
};
// Drives both the check for unknown keys and the reading loop, so a new filter needs just one row.
// Every row is a required key: adding one makes templates that lack it fail to load.
constexpr AnimsFilter kAnimsFilters[] = {
    {"camInArmsGroupName", &WorldPersonAnimsHolder::_camInArmsGroupName},
    {"freeArmsGroupName", &WorldPersonAnimsHolder::_freeArmsGroupName},
    {"idleName", &WorldPersonAnimsHolder::_idleName},
    {"helloName", &WorldPersonAnimsHolder::_helloName},
    {"speakIdleName", &WorldPersonAnimsHolder::_speakIdleName},
    {"speakAnimsName", &WorldPersonAnimsHolder::_speakAnimsName},
    {"emotionAnimsName", &WorldPersonAnimsHolder::_emotionAnimsName},
    {"reactHouseName", &WorldPersonAnimsHolder::_reactHouseName},
    {"reactCarName", &WorldPersonAnimsHolder::_reactCarName},
    {"reactClothesName", &WorldPersonAnimsHolder::_reactClothesName},
    {"reactHairName", &WorldPersonAnimsHolder::_reactHairName},
    {"reactSkillsName", &WorldPersonAnimsHolder::_reactSkillsName},
    {"boostStartName", &WorldPersonAnimsHolder::_boostStartName},
    {"boostLoopName", &WorldPersonAnimsHolder::_boostLoopName},
    {"boostEndName", &WorldPersonAnimsHolder::_boostEndName},
    {"poseToArmsFreeSwitch", &WorldPersonAnimsHolder::_poseToArmsFreeSwitch},
    {"poseToArmsHoldSwitch", &WorldPersonAnimsHolder::_poseToArmsHoldSwitch},
};

struct HighlightMember {
    const char* member;
    WorldPersonStuffSwitchHighlights::AnimRef WorldPersonStuffSwitchHighlights::*field;
};
// Used like the filter table, but the JSON value is the name of a child object, which is resolved
// to its clip animation before the field is set.
constexpr HighlightMember kHighlights[] = {
    {"clothes", &WorldPersonStuffSwitchHighlights::_clothes},
    {"hair", &WorldPersonStuffSwitchHighlights::_hair},
    {"watchArmsFreePose", &WorldPersonStuffSwitchHighlights::_watchArmsFreePose},
    {"watchArmsBusyPose", &WorldPersonStuffSwitchHighlights::_watchArmsBusyPose},
};

// Calls `known` with each key and throws at the first one it rejects. Callers make sure the value
// is an object beforehand, as iterating an array would yield its indices as keys.
template <class Known>
void RefuseUnknownMembers(const nlohmann::json& value, const std::string& where, Known known) {
    for (const auto& item : value.items())
        if (!known(item.key())) platform::template_json::Fail(platform::template_json::Member(where, item.key()), "unknown member");
}

// Builds the rules in a local and returns them whole, so an error in a later entry leaves the
// character's current rules untouched. All keys are required, but the list itself may be empty.
ScaleRules ReadScaleRules(const nlohmann::json& value, const std::string& where) {
    using namespace platform::template_json;
    RequireObject(value, where);
    ScaleRules rules;
    rules.DefaultPos = ReadVector2(Required(value, where, "defaultPos"), Member(where, "defaultPos"));
    rules.DefaultScale = ReadFloat(Required(value, where, "defaultScale"), Member(where, "defaultScale"));
    const std::string at = Member(where, "rules");
    const nlohmann::json& list = Required(value, where, "rules");
    RequireArray(list, at);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string item = Index(at, i);
        RequireObject(list[i], item);
        ScaleRules::Rule rule;
        rule.Area = ReadInt(Required(list[i], item, "area"), Member(item, "area"));
        rule.Pos = ReadVector2(Required(list[i], item, "pos"), Member(item, "pos"));
        rule.Scale = ReadFloat(Required(list[i], item, "scale"), Member(item, "scale"));
        // Entries keep their order in the JSON, and two for the same area are both kept.
        rules.Rules.push_back(rule);
    }
    return rules;
}

}  // namespace

void WorldTemplates::ReadPersonValues(const nlohmann::json& value, WorldPerson& person) {
    using namespace platform::template_json;
    const std::string where = "worldPerson";
    RequireObject(value, where);
    // Runs before any field is written. The list has to match the members read below: one read
    // there but not named here would be refused whenever a template supplied it.
    RefuseUnknownMembers(value, where, [](const std::string& name) {
        return name == "spineMap" || name == "speaksBetweenEmotion" || name == "scaleRules" || name == "anims" || name == "highlights";
    });

    person._spineMap = WorldAssetsLoader::LoadSpineMap(platform::AssetLoader::Require(),
                                                       ReadName(Required(value, where, "spineMap"), Member(where, "spineMap")));
    const std::string speaks = Member(where, "speaksBetweenEmotion");
    person._speaksBetweenEmotion = ReadInt(Required(value, where, "speaksBetweenEmotion"), speaks);
    if (person._speaksBetweenEmotion < 0) Fail(speaks, "0 or more is expected");
    person._scaleRules = ReadScaleRules(Required(value, where, "scaleRules"), Member(where, "scaleRules"));

    const std::string anims = Member(where, "anims");
    const nlohmann::json& animsValue = Required(value, where, "anims");
    RequireObject(animsValue, anims);
    RefuseUnknownMembers(animsValue, anims, [](const std::string& name) {
        return std::any_of(std::begin(kAnimsFilters), std::end(kAnimsFilters), [&](const AnimsFilter& f) { return name == f.member; });
    });
    for (const AnimsFilter& filter : kAnimsFilters)
        person._anims.*filter.field = ReadName(Required(animsValue, anims, filter.member), Member(anims, filter.member));

    const std::string highlights = Member(where, "highlights");
    const nlohmann::json& highlightsValue = Required(value, where, "highlights");
    RequireObject(highlightsValue, highlights);
    RefuseUnknownMembers(highlightsValue, highlights, [](const std::string& name) {
        return std::any_of(std::begin(kHighlights), std::end(kHighlights), [&](const HighlightMember& h) { return name == h.member; });
    });
    const SceneObject& owner = person.Owner();
    for (const HighlightMember& h : kHighlights) {
        const std::string at = Member(highlights, h.member);
        const std::string child = ReadName(Required(highlightsValue, highlights, h.member), at);
        platform::scene::ClipAnimation* anim = nullptr;
        // Looks at direct children only and stops at the first one that has both the name and a
        // clip animation. A child with the right name but no clip leaves `anim` null, so the
        // search goes on to a later child of the same name.
        for (std::size_t i = 0; i < owner.ChildCount() && anim == nullptr; ++i)
            if (owner.Child(i).Name() == child) anim = owner.Child(i).GetComponent<platform::scene::ClipAnimation>();
        if (anim == nullptr) Fail(at, "no child \"" + child + "\" with a clip animation");
        person._stuffsSwitchesHighlights.*h.field = anim;
    }
}

}  // namespace tapcast::world

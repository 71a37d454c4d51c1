/*
 * Reads a backdrop's cloud settings from a template and runs the drift with tweens. ReadValues
 * checks the numbers and turns child names into transforms, so it has to run before OnEnable for
 * there to be clouds to move. OnEnable gives each cloud two tweens that restart each other on
 * completion, and OnDisable kills them all.
 */
#include "world/ambient/WorldStuffAreaClouds.h"

#include "platform/assets/TemplateJson.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::world {

using platform::Tween;
using platform::TweenEngine;
using platform::scene::Transform;

WorldStuffAreaClouds::WorldStuffAreaClouds(const WorldStuffAreaClouds& other)
    : Cloneable(other), _speed(other._speed), _posXmin(other._posXmin), _posXmax(other._posXmax), _cloudNames(other._cloudNames) {}

void WorldStuffAreaClouds::ReadValues(const nlohmann::json& value, WorldStuffAreaClouds& clouds) {
    using namespace platform::template_json;
    const std::string where = "worldClouds";
    RequireObject(value, where);
    bool hasMax = false;
    for (const auto& [name, member] : value.items()) {
        const std::string at = Member(where, name);
        if (name == "speed") {
            clouds._speed = ReadFloat(member, at);
            // Written as a negated comparison so that a NaN fails too.
            if (!(clouds._speed > 0)) Fail(at, "must be positive");
        } else if (name == "posXmin") {
            clouds._posXmin = ReadFloat(member, at);
        } else if (name == "posXmax") {
            clouds._posXmax = ReadFloat(member, at);
            hasMax = true;
        } else if (name == "clouds") {
            RequireArray(member, at);
            clouds._cloudNames.clear();
            for (std::size_t i = 0; i < member.size(); ++i) clouds._cloudNames.push_back(ReadName(member[i], Index(at, i)));
        } else {
            Fail(at, "unknown member");
        }
    }
    // Checked after the loop because the members may come in any order, and one left out keeps its
    // default. With only posXmin = 5 given, the default posXmax of 1 fails, and the error names
    // posXmin since posXmax was not in the template.
    if (!(clouds._posXmax > clouds._posXmin)) Fail(Member(where, hasMax ? "posXmax" : "posXmin"), "must be above posXmin");
    // Names are looked up once all members are read; clearing first keeps a second read from
    // doubling the clouds.
    clouds._clouds.clear();
    for (const std::string& name : clouds._cloudNames) {
        platform::scene::SceneObject* cloud = clouds.Owner().FindChild(name);
        if (cloud == nullptr) Fail(Member(where, "clouds"), "no child \"" + name + "\"");
        clouds._clouds.emplace_back(&cloud->GetTransform());
    }
}

void WorldStuffAreaClouds::OnEnable() {
    TweenEngine* engine = TweenEngine::Current();
    if (engine == nullptr) return;
    for (const auto& ref : _clouds) {
        Transform* cloud = ref.Get();
        if (cloud == nullptr) continue;
        // One lap is two tweens. With a cloud at x = 0, bounds -10 and 10 and speed 1, toMin takes
        // 10 s to reach -10, the cloud jumps to 10, and toStart takes 10 s back to 0, where toMin
        // can begin again without a visible jump.
        Tween toMin = engine->To(platform::LocalPositionOf(*cloud).Axis(0), _posXmin, _speed);
        Tween toStart = engine->To(platform::LocalPositionOf(*cloud).Axis(0), cloud->LocalPosition().x, _speed);
        // Speed-based makes _speed units per second instead of a duration. Without auto-kill off,
        // a finished tween could not be restarted for the next lap.
        for (Tween* t : {&toMin, &toStart}) t->SetEase(platform::Ease::Linear).SetSpeedBased().SetAutoKill(false).Pause();
        const float posXmax = _posXmax;
        // The callbacks hold the tween handles by value because the locals are gone when they run.
        // The jump to posXmax has to come before Restart, so that toStart sets out from the right
        // edge.
        toMin.OnComplete([cloud, toStart, posXmax]() mutable {
            platform::scene::Vector3 p = cloud->LocalPosition();
            p.x = posXmax;
            cloud->SetLocalPosition(p);
            toStart.Restart();
        });
        toStart.OnComplete([toMin]() mutable { toMin.Restart(); });
        toMin.Play();
        _tweens.push_back(toMin);
        _tweens.push_back(toStart);
    }
}

void WorldStuffAreaClouds::OnDisable() {
    // Both tweens of a pair have to go, as either one left alive could restart its partner.
    for (Tween& t : _tweens) t.Kill(false);
    _tweens.clear();
}

}  // namespace tapcast::world

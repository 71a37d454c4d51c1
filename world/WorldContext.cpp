#include "world/WorldContext.h"

#include <stdexcept>

#include "platform/scene/Scene.h"

namespace tapcast::world {

using platform::scene::ParticleSystem;
using platform::scene::SceneObject;

void WorldContext::Init(const shell::IContextForWorld& context) {
    if (!Stuffs || !Person || !TapHold || !Narrative) throw std::logic_error(kMissingPart);
    Person->Init();
    Stuffs->Init(context, *Person);
    TapHold->Init(context);
    Narrative->Init(context);
}

WorldContext& WorldContext::Build(SceneObject* parent, platform::scene::Scene& scene,
                                  std::shared_ptr<const WorldSpineMapAsset> personSpineMap) {
    SceneObject& root = scene.CreateObject("World", parent);
    auto& world = root.AddComponent<WorldContext>();
    world.Stuffs = &scene.CreateObject("Stuffs", &root).AddComponent<WorldStuffsHolder>();
    auto& person = scene.CreateObject("Person", &root).AddComponent<WorldPerson>();
    person._spineMap = std::move(personSpineMap);
    world.Person = &person;
    SceneObject& tapHoldObject = scene.CreateObject("TapHold", &root);
    auto& tapHold = tapHoldObject.AddComponent<WorldTapHold>();
    auto& particles = tapHoldObject.AddComponent<ParticleSystem>();
    particles.SetPlayOnAwake(false);
    tapHold._ps = &particles;
    world.TapHold = &tapHold;
    auto& narrative = scene.CreateObject("Narrative", &root).AddComponent<WorldNarrative>();
    narrative._effectZoom._worldT = &root.GetTransform();
    narrative._effectZoom._stuffsT = &world.Stuffs->Owner().GetTransform();
    world.Narrative = &narrative;
    auto& golden = scene.CreateObject("GoldenTipEffect", &root).AddComponent<ParticleSystem>();
    golden.SetPlayOnAwake(false);
    world.GoldenTipEffect = &golden;
    return world;
}

}  // namespace tapcast::world

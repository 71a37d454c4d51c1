/*
 * Assembles the world's object tree and later initialises its parts. Build creates the objects and
 * wires the references between them, but does not call Init; that is left to the caller, who
 * passes the shell context. Init relies on the references Build has set.
 */
#include "world/WorldContext.h"

#include <stdexcept>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/scene/Scene.h"
#include "world/scene/WorldTemplates.h"

namespace tapcast::world {

using platform::scene::ParticleSystem;
using platform::scene::SceneObject;

void WorldContext::Init(const shell::IContextForWorld& context) {
    // Checked before the first Init call, so a missing part leaves none of the others half
    // initialised. GoldenTipEffect is not tested because Init does not use it.
    if (!Stuffs || !Person || !TapHold || !Narrative) throw std::logic_error(kMissingPart);
    // The character goes first because the holder's Init is handed it.
    Person->Init();
    Stuffs->Init(context, *Person);
    TapHold->Init(context);
    Narrative->Init(context);
}

WorldContext& WorldContext::Build(SceneObject* parent, platform::scene::Scene& scene, platform::AssetLoader& loader) {
    auto handle = loader.LoadAssetAsync<platform::ObjectTemplate>(kPersonTemplateKey);
    const platform::ObjectTemplate* personTemplate = handle.WaitForResult();
    // Thrown before the first CreateObject, so a failed load leaves the scene untouched.
    if (personTemplate == nullptr) throw std::runtime_error(handle.OperationException());

    SceneObject& root = scene.CreateObject("World", parent);
    auto& world = root.AddComponent<WorldContext>();
    world.Stuffs = &scene.CreateObject("Stuffs", &root).AddComponent<WorldStuffsHolder>();
    try {
        WorldPerson& person = WorldTemplates::CreatePerson(*personTemplate, root);
        person.Owner().SetName("Person");
        world.Person = &person;
    } catch (const std::runtime_error& e) {
        // The root and the holder exist by now; destroying the root keeps a half-built world out
        // of the scene. The rethrown message gets the template key in front, to show which asset
        // was at fault.
        scene.Destroy(root);
        throw std::runtime_error(std::string(kPersonTemplateKey) + ": " + e.what());
    }
    SceneObject& tapHoldObject = scene.CreateObject("TapHold", &root);
    auto& tapHold = tapHoldObject.AddComponent<WorldTapHold>();
    auto& particles = tapHoldObject.AddComponent<ParticleSystem>();
    particles.SetPlayOnAwake(false);
    tapHold._ps = &particles;
    world.TapHold = &tapHold;
    auto& narrative = scene.CreateObject("Narrative", &root).AddComponent<WorldNarrative>();
    // The zoom effect works on the root and the holder, so both have to exist before the narrative
    // is wired.
    narrative._effectZoom._worldT = &root.GetTransform();
    narrative._effectZoom._stuffsT = &world.Stuffs->Owner().GetTransform();
    world.Narrative = &narrative;
    auto& golden = scene.CreateObject("GoldenTipEffect", &root).AddComponent<ParticleSystem>();
    golden.SetPlayOnAwake(false);
    world.GoldenTipEffect = &golden;
    return world;
}

}  // namespace tapcast::world

/*
 * Loads, shows and hides the scene objects of equipment, with instances told apart by their desc.
 * StartLoadingArea starts loading an area's records ahead of use, and Show forces the load of
 * whatever is still not there. Hide and SetRendererEnabled load nothing and act only on an object
 * that already exists.
 */
#include "world/stuffs/WorldStuffsOnScene.h"

#include <stdexcept>

#include "platform/assets/ObjectTemplate.h"
#include "world/scene/WorldTemplates.h"

namespace tapcast::world {

namespace {

// The lambda holds its own copy of the desc, since StartLoadingArea passes a temporary that is
// gone before the predicate is used.
auto SameDesc(const shell::WorldStuffDesc& desc) {
    return [desc](const WorldStuffsOnScene::Instance& i) { return i.Desc.IsSame(desc); };
}

}  // namespace

WorldStuffsOnScene::WorldStuffsOnScene(std::shared_ptr<const WorldAssets> worldAssets, platform::scene::SceneObject& root)
    : WorldLoadingPart(std::move(worldAssets), root,
                       [](const platform::ObjectTemplate& t, platform::scene::SceneObject& parent) -> WorldSceneObject& {
                           return WorldTemplates::CreateSceneObject(t, parent);
                       }) {}

void WorldStuffsOnScene::StartLoadingArea(int area) {
    const auto descOf = [area](const WorldSceneStuffAsset& r) { return shell::WorldStuffDesc(area, r.Id, r.Tier, r.Variant); };
    StartLoadingRecords(
        area, _worldAssets->EnumerateAllSceneStuffs(area), [&](const WorldSceneStuffAsset& r) { return SameDesc(descOf(r)); },
        [&](const WorldSceneStuffAsset& r) { return std::make_unique<Instance>(descOf(r), r); });
}

void WorldStuffsOnScene::Show(const shell::WorldStuffDesc& desc, bool withAnim) {
    Instance* instance = _instances.ForceLoadOrCreate(SameDesc(desc), [&] {
        return std::make_unique<Instance>(desc, *_worldAssets->FindSceneStuff(desc));
    });
    if (instance == nullptr) throw std::runtime_error(desc.ToString() + " not loaded after force loading");
    WorldSceneObject& obj = *instance->GetObj();
    // A repeated Show leaves the object as it is, so a running show animation is neither restarted
    // nor cut short, even with withAnim false.
    if (obj.IsShownOrShowing()) return;
    if (withAnim) obj.PlayShow();
    else obj.ShowWithoutAnim();
}

void WorldStuffsOnScene::Hide(const shell::WorldStuffDesc& desc, bool withAnim) {
    // Equipment without an object has nothing to hide; one being released can still be on screen,
    // so the lookup covers it too.
    Instance* instance = _instances.FindLoadedOrReleasingWithObj(SameDesc(desc));
    if (instance == nullptr) return;
    WorldSceneObject& obj = *instance->GetObj();
    if (obj.IsHiddenOrHiding()) return;
    if (withAnim) obj.PlayHide();
    else obj.HideWithoutAnim();
}

void WorldStuffsOnScene::SetRendererEnabled(const shell::WorldStuffDesc& desc, bool isEnabled) {
    if (Instance* instance = _instances.FindLoadedOrReleasingWithObj(SameDesc(desc))) instance->GetObj()->SetRendererEnabled(isEnabled);
}

}  // namespace tapcast::world

/*
 * Brings the persons and props of one narrative scene onto the stage and takes them off again.
 * Init has to supply the assets first; StartLoadingScene then resolves the scene's ids and starts
 * the loads, and IsSceneLoaded is polled until it has created the objects. GetPerson and
 * SetPropShow work on those objects, and ReleaseScene destroys them and gives the assets back. A
 * separate zoom effect tweens the world and its stuffs together.
 */
#include "world/narrative/WorldNarrative.h"

#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/helpers/IsDoneOrReload.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::world {

using platform::ObjectTemplate;
using platform::scene::SceneObject;

// Replaces a running zoom with one towards the shown or the normal state and returns its length in
// the engine's time units. Targets are absolute, so a zoom interrupted halfway carries on from
// where it stands.
float WorldNarrativeEffectZoom::Play(bool isShow) {
    if (_tween) _tween.Kill(false);
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    platform::Sequence seq = engine.NewSequence();
    // The first tween is appended and the others joined to it, so move and scales run side by side
    // and not one after another.
    const auto add = [&](platform::Tween tween, bool first) {
        tween.SetEase(platform::Ease::InOutQuad);
        if (first) seq.Append(tween);
        else seq.Join(tween);
    };
    add(engine.To(platform::PositionOf(*_worldT).Axis(1), isShow ? -2.0f : 0.0f, kDuration), true);
    add(engine.To(platform::LocalScaleOf(*_worldT), isShow ? 1.2f : 1.0f, kDuration), false);
    add(engine.To(platform::LocalScaleOf(*_stuffsT), isShow ? 0.8f : 1.0f, kDuration), false);
    // The sequence outlives its completion because _tween keeps it; the next Play kills it.
    seq.SetAutoKill(false);
    _tween = seq;
    return static_cast<float>(seq.Duration());
}

void WorldNarrative::Init(const shell::IContextForWorld& context) {
    // May be null at this point; StartLoadingScene is where that is reported.
    _narrativeAssets = context.Assets().Narrative;
    _isInited = true;
}

void WorldNarrative::StartLoadingScene(std::string_view sceneId) {
    if (!_narrativeAssets) throw std::logic_error("WorldNarrative: no narrative assets");
    const NarrativeSceneAsset& scene = _narrativeAssets->GetScene(sceneId);
    // Collected locally first: an unknown person or prop id throws here, before any load has begun
    // or a member has changed.
    std::vector<PersonInstance> persons;
    std::vector<PropInstance> props;
    for (const std::string& id : scene.GetActingPersonsIds()) persons.push_back({id, platform::AssetReference(_narrativeAssets->GetPerson(id))});
    for (const std::string& id : scene.GetActingPropsIds()) props.push_back({id, platform::AssetReference(_narrativeAssets->GetProp(id))});
    _isLoadFailed = false;
    for (PersonInstance& p : persons) {
        (void)p.Ref.LoadAssetAsync<ObjectTemplate>();
        // Appended to what is already held, so instances of an earlier scene stay until
        // ReleaseScene.
        _persons.push_back(std::move(p));
    }
    for (PropInstance& p : props) {
        (void)p.Ref.LoadAssetAsync<ObjectTemplate>();
        _props.push_back(std::move(p));
    }
}

// One poll of an instance's load. A failing reference warns once (the load test's warning)
// and is retried on every poll; kMaxFailedPolls failures in a row mark the scene failed.
template <class Instance>
bool WorldNarrative::IsReady(Instance& instance) {
    const platform::AssetHandleBase& handle = instance.Ref.OperationHandle();
    // Worked out before IsDoneOrReload, which may start the load again and so change the handle's
    // state.
    const bool failing = !handle.IsValid() || (handle.IsDone() && handle.Status() == platform::AsyncOperationStatus::Failed);
    const bool ready = shell::IsDoneOrReload<ObjectTemplate>(instance.Ref, instance.Id, plix::ELogTag::Narrative, !instance.Warned);
    if (ready) {
        instance.FailedPolls = 0;
        return true;
    }
    if (failing) {
        instance.Warned = true;
        if (++instance.FailedPolls >= kMaxFailedPolls && !_isLoadFailed) {
            _isLoadFailed = true;
            plix::PlixLogger::Err(plix::ELogTag::Narrative, "WorldNarrative: {0} failed to load {1} times in a row", instance.Id,
                                  instance.FailedPolls);
        }
    } else {
        // A poll that finds the load still under way breaks the run, so only failing polls
        // directly after one another add up.
        instance.FailedPolls = 0;
    }
    return false;
}

// Creates objects only once every reference is ready, so a scene never appears in part. Polling
// stops at the first instance that is not ready, and those behind it are looked at in a later
// call. The null tests below make further calls after success harmless: existing objects are kept.
bool WorldNarrative::IsSceneLoaded() {
    for (PersonInstance& p : _persons)
        if (!IsReady(p)) return false;
    for (PropInstance& p : _props)
        if (!IsReady(p)) return false;
    SceneObject& owner = Owner();
    for (PersonInstance& p : _persons) {
        if (p.Person != nullptr) continue;
        const ObjectTemplate& tmpl = *p.Ref.Asset<ObjectTemplate>();
        SceneObject& object = tmpl.Instantiate(owner.GetScene(), &owner);
        WorldNarrativePerson* person = object.GetComponent<WorldNarrativePerson>();
        // A template may bring the component itself; adding one only when it is absent avoids a
        // second.
        if (person == nullptr) person = &object.AddComponent<WorldNarrativePerson>();
        // Template values are applied before Init, so Init sees them in place.
        if (auto it = tmpl.Root().Extra.find("worldNarrativePerson"); it != tmpl.Root().Extra.end())
            WorldNarrativePerson::ReadValues(*it, *person);
        person->Init(_narrativeAssets);
        p.Person = person;
    }
    for (PropInstance& p : _props) {
        if (p.Prop != nullptr) continue;
        SceneObject& object = p.Ref.Asset<ObjectTemplate>()->Instantiate(owner.GetScene(), &owner);
        // Props start hidden and wait for SetPropShow.
        object.SetActive(false);
        p.Prop = &object;
    }
    return true;
}

// Each object is destroyed before the asset it was made from is released. Instances whose object
// was never created are released as well, so a scene can be dropped in the middle of loading.
// References from GetPerson are dead after this.
void WorldNarrative::ReleaseScene() {
    for (PersonInstance& p : _persons) {
        if (p.Person != nullptr) p.Person->Owner().Destroy();
        p.Ref.ReleaseAsset();
    }
    _persons.clear();
    for (PropInstance& p : _props) {
        if (p.Prop != nullptr) p.Prop->Destroy();
        p.Ref.ReleaseAsset();
    }
    _props.clear();
    _isLoadFailed = false;
}

WorldNarrativePerson& WorldNarrative::GetPerson(std::string_view id) const {
    // An instance still loading has no Person yet and counts as not acting, so this throws until
    // IsSceneLoaded has returned true.
    for (const PersonInstance& p : _persons)
        if (p.Id == id && p.Person != nullptr) return *p.Person;
    throw std::out_of_range("person " + std::string(id) + " is not acting in scene");
}

void WorldNarrative::SetPropShow(std::string_view id, bool isShow) {
    for (PropInstance& p : _props) {
        if (p.Id != id || p.Prop == nullptr) continue;
        // SetActive is skipped when the state already matches, so repeated calls do nothing.
        if (p.Prop->ActiveSelf() != isShow) p.Prop->SetActive(isShow);
        return;
    }
    throw std::out_of_range("prop " + std::string(id) + " is not acting in scene");
}

}  // namespace tapcast::world

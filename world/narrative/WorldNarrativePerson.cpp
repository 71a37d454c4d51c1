/*
 * Places, dresses and poses one acting person. Init comes first: it supplies the positions and the
 * base x scale MoveToPos works from, and switches the skeleton off, so PlayEmotion has to pose it
 * by hand. SetClothesViaName picks the folder later emotions are looked up in, while
 * SetClothesViaIndex changes slots at once, using the spine map ReadValues loaded.
 */
#include "world/narrative/WorldNarrativePerson.h"

#include <cmath>
#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TemplateJson.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"
#include "world/assets/WorldAssetsLoader.h"

namespace tapcast::world {

using plix::ELogTag;
using plix::PlixLogger;
using platform::skeleton::SkeletonMeshRenderer;
using platform::skeleton::SkeletonPlayer;

// Shares the spine map and leaves the rest at its defaults: the copy has no position, clothes
// folder or running move, so it needs its own Init and its first placement is a jump again.
WorldNarrativePerson::WorldNarrativePerson(const WorldNarrativePerson& other) : Cloneable(other), _spineMap(other._spineMap) {}

void WorldNarrativePerson::Init(std::shared_ptr<const NarrativeAssets> narrativeAssets) {
    _narrativeAssets = std::move(narrativeAssets);
    if (!_sk) _sk = GetComponent<SkeletonPlayer>();
    if (!_meshRenderer) _meshRenderer = GetComponent<SkeletonMeshRenderer>();
    SkeletonPlayer& sk = RequireSkeleton();
    sk.SetEnabled(false);
    sk.SetOffscreenUpdate(platform::skeleton::SkeletonOffscreenUpdate::Full);
    // A facing flip passes through a scale of 0: moves keep the size the person was made with.
    _baseScaleX = std::fabs(Owner().GetTransform().LocalScale().x);
}

SkeletonPlayer& WorldNarrativePerson::RequireSkeleton() const {
    SkeletonPlayer* sk = _sk.Get();
    if (sk == nullptr) throw std::logic_error("WorldNarrativePerson " + Owner().Name() + " has no skeleton");
    return *sk;
}

float WorldNarrativePerson::MoveToPos(std::string_view posId) {
    // The running move is stopped before the id is looked up, so an unknown id throws with the
    // person halted and the stored position unchanged.
    if (_tweenMoving) _tweenMoving.Kill(false);
    _tweenMoving = {};
    const PositionsData& p = _narrativeAssets->GetPositions(posId);
    platform::scene::Transform& transform = Owner().GetTransform();
    platform::scene::Vector3 scale = transform.LocalScale();
    // With a base scale of 0.5, an id starting with "r" gives x 0.5 and another id -0.5. The
    // transform's own x is no use here: a turn stopped midway may have left it at 0.1.
    scale.x = posId.starts_with('r') ? _baseScaleX : -_baseScaleX;
    if (SkeletonMeshRenderer* renderer = _meshRenderer.Get()) renderer->SetSortingOrder(_narrativeAssets->SortingOrderBase + p.SortingOrderOffset);
    const bool wasPlaced = _posId.has_value();
    _posId = std::string(posId);
    const platform::scene::Vector3 target{p.PersonPos.first, p.PersonPos.second, 0};
    if (!wasPlaced) {
        transform.SetLocalPosition(target);
        transform.SetLocalScale(scale);
        return 0;
    }
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    platform::Sequence seq = engine.NewSequence();
    seq.Append(engine.To(platform::LocalPositionOf(transform), target, MOVE_DURATION));
    // Joined to the move, so both run together and the sequence lasts 0.35 s, not 0.7.
    seq.Join(engine.To(platform::LocalScaleOf(transform), scale, MOVE_DURATION));
    seq.OnComplete([this] { _tweenMoving = {}; });
    _tweenMoving = seq;
    return static_cast<float>(seq.Duration());
}

void WorldNarrativePerson::PlayEmotion(std::string_view emotion) {
    // With the folder "CL_red/" the emotion "sad" becomes "CL_red/sad"; before SetClothesViaName
    // the folder is empty and the bare emotion name is used.
    const std::string name = _clothesFolder + std::string(emotion);
    PlixLogger::Verb(ELogTag::SkeletalAnim, "WorldNarrativePerson:: PlayEmotion -> emotion = " + std::string(emotion) +
                                                " | animationName = " + name);
    SkeletonPlayer& sk = RequireSkeleton();
    if (!sk.Data() || sk.Data()->FindAnimation(name) == nullptr) {
        PlixLogger::Warn(ELogTag::SkeletalAnim, "WorldNarrativePerson:: {0} has no animation \"{1}\"; the pose is kept",
                         Owner().Name(), name);
        return;
    }
    sk.SetAnimation(0, name, false);
    // The player is switched off, so the start of the animation has to be pushed through to the
    // bones and the mesh here.
    sk.Update(0);
    sk.Apply();
    sk.RebuildMesh();
}

void WorldNarrativePerson::SetClothesViaName(std::string_view clothesName) {
    // Takes effect at the next PlayEmotion; the pose held now does not change.
    _clothesFolder = "CL_" + std::string(clothesName) + "/";
}

void WorldNarrativePerson::SetClothesViaIndex(int clothesIndex) {
    if (!_spineMap) throw std::out_of_range("No spine item with key C_" + std::to_string(clothesIndex) + " found");
    SkeletonPlayer& sk = RequireSkeleton();
    for (const SlotAttPair& pair : _spineMap->GetPairs("C_" + std::to_string(clothesIndex))) {
        PlixLogger::Verb(ELogTag::SkeletalAnim, "WorldNarrativePerson:: SetClothesViaIndex -> clothesIndex {0} | slot = {1} | att = {2}",
                         clothesIndex, pair.Slot, pair.Att);
        if (pair.Att.empty()) sk.Slots().ClearSlot(pair.Slot);
        else sk.Slots().SetAttachment(pair.Slot, pair.Att);
    }
}

void WorldNarrativePerson::ReadValues(const nlohmann::json& value, WorldNarrativePerson& person) {
    using namespace platform::template_json;
    const std::string where = "worldNarrativePerson";
    RequireObject(value, where);
    for (const auto& [name, member] : value.items()) {
        const std::string at = Member(where, name);
        if (name == "spineMap") person._spineMap = WorldAssetsLoader::LoadSpineMap(platform::AssetLoader::Require(), ReadName(member, at));
        else Fail(at, "unknown member");
    }
}

}  // namespace tapcast::world

#pragma once
// A person acting in a narrative scene, on the root of its object template. Its skeleton is
// switched off: it never animates over time, each emotion is posed at once (update by 0,
// apply, mesh rebuild) and held until the next. The template's root may carry
//   "worldNarrativePerson": {"spineMap": "narrative/persons/MiaSpineMap.json"}
// the map of its numbered clothes ("C_<n>") to (attachment, slot) pairs.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "platform/tween/Tween.h"
#include "world/assets/WorldSpineMapAsset.h"
#include "world/narrative/NarrativeAssets.h"

namespace tapcast::world {

class WorldNarrativePerson final : public platform::scene::Cloneable<WorldNarrativePerson, platform::scene::Behaviour> {
public:
    static constexpr float MOVE_DURATION = 0.35f;

    WorldNarrativePerson() = default;
    WorldNarrativePerson(const WorldNarrativePerson& other);

    // Keeps the assets, finds the skeleton and its renderer when the editor set none, switches
    // the skeleton off (full update off screen) and notes the x scale the person faces with.
    void Init(std::shared_ptr<const NarrativeAssets> narrativeAssets);

    // Empty until first placed.
    const std::optional<std::string>& PosId() const { return _posId; }
    // The first placement is at once (0 s); later ones move and turn over MOVE_DURATION,
    // going on from where a running move stands. Facing right for ids starting with "r".
    // Throws the assets' error for an unknown position.
    float MoveToPos(std::string_view posId);
    // Poses `folder + emotion`; an animation the skeleton lacks keeps the pose, with a warning.
    void PlayEmotion(std::string_view emotion);
    void SetClothesViaName(std::string_view clothesName);
    // Puts on the pairs of "C_<index>"; an empty attachment clears its slot. Throws the spine
    // map's error for an index it lacks.
    void SetClothesViaIndex(int clothesIndex);

    const std::string& ClothesFolder() const { return _clothesFolder; }
    float BaseScaleX() const { return _baseScaleX; }
    const platform::Tween& MovingTween() const { return _tweenMoving; }

    // The "worldNarrativePerson" member; throws std::runtime_error "worldNarrativePerson.<member>: <what>".
    static void ReadValues(const nlohmann::json& value, WorldNarrativePerson& person);

    std::shared_ptr<const WorldSpineMapAsset> _spineMap;
    platform::scene::Ref<platform::skeleton::SkeletonPlayer> _sk;
    platform::scene::Ref<platform::skeleton::SkeletonMeshRenderer> _meshRenderer;

private:
    platform::skeleton::SkeletonPlayer& RequireSkeleton() const;

    std::shared_ptr<const NarrativeAssets> _narrativeAssets;
    std::string _clothesFolder;
    std::optional<std::string> _posId;
    platform::Tween _tweenMoving;
    float _baseScaleX = 1;
};

}  // namespace tapcast::world

#pragma once
// The records of the world assets: what each area can show of the player's equipment. Read
// only once loaded; array order is the tie-break of every look-up.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/values/PlixEnum.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EWorldSceneOtherId.h"

namespace tapcast::world {

// Left side: the current tier of the named item; right side: the tier in the record.
// There is no greater-or-equal.
PLIX_ENUM(ESceneOtherRelation, int32_t,
          Equal = 0, Less = 1, LessOrEqual = 2, Greater = 3)
PLIX_ENUM(EStuffConditionRelation, int32_t,
          Equal = 0, Less = 1, LessOrEqual = 2, Greater = 3)

// An equipment object placed in the scene. `Ref` is the key of its object template.
struct WorldSceneStuffAsset {
    shell::EStuffId Id = shell::EStuffId::House;
    int32_t Tier = 0;
    int32_t Variant = 0;
    std::string Ref;
};

// An area backdrop (Back) or a box that follows the tripod (Box).
struct WorldSceneOtherAsset {
    using ERelation = ESceneOtherRelation;
    shell::EWorldSceneOtherId Id = shell::EWorldSceneOtherId::Back;
    int32_t Index = 0;
    std::string Ref;
    // Read for a Box only.
    shell::EStuffId PredStuffId = shell::EStuffId::House;
    ERelation PredRelation = ERelation::Equal;
    int32_t PredStuffTier = 0;
};

// An item worn by the main character.
struct WorldPersonStuffAsset {
    shell::EStuffId Id = shell::EStuffId::House;
    int32_t Tier = 0;
    int32_t Variant = 0;
    std::string SpineItem;
    std::string SpineAnimShortName;
    std::string SwitchGoName;
    // The switch animations, "SWITCH/" + short name + "_appear" and "_disappear", made once
    // when the record is read.
    std::string AppearAnimName;
    std::string DisappearAnimName;
};

// An item carried by a side character.
struct WorldSlaveStuffAsset {
    shell::EStuffId Id = shell::EStuffId::House;
    int32_t Tier = 0;
    int32_t Variant = 0;
    std::string SpineItem;
    std::string SpineItemHighlightA;
    std::string SpineItemHighlightB;
    std::string SpineAnimShortName;
    // "SWITCH/" + short name + "_appear" and "_switch", made once when the record is read.
    std::string AppearAnimName;
    std::string SwitchAnimName;
};

struct WorldSlaveAsset {
    std::string Id;
    std::string Ref;
    std::vector<WorldSlaveStuffAsset> Stuffs;
};

// One vote for the variant of item `DependedId` at tier `DependedTier`.
struct WorldStuffCondition {
    using ERelation = EStuffConditionRelation;
    shell::EStuffId DependedId = shell::EStuffId::House;
    int32_t DependedTier = 0;
    int32_t DependedPreferedVariant = 0;
    shell::EStuffId PredicateId = shell::EStuffId::House;
    ERelation PredicateRelation = ERelation::Equal;
    int32_t PredicateTier = 0;
};

struct PersonPoseItem {
    int32_t Area = 0;
    int32_t TripodTier = 0;
    bool IsFreePos = false;
};

// The name of a switch animation of a short name: "SWITCH/" + short name + suffix.
std::string SwitchAnimName(const std::string& shortName, std::string_view suffix);

// Whether `current` stands in `relation` to `recordTier`. Throws std::out_of_range for a
// relation outside the enum.
bool RelationHolds(ESceneOtherRelation relation, int32_t current, int32_t recordTier);
bool RelationHolds(EStuffConditionRelation relation, int32_t current, int32_t recordTier);

}  // namespace tapcast::world

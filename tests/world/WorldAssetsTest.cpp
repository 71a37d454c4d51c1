/*
 * Exercises the world assets in three ways: lookups, parse errors and the shipped content. The
 * lookups run on small JSON texts with deliberate duplicates, which show that the first match
 * wins. Lookups that return a pointer answer a miss with null, while the pose map, the spine map
 * and a bad area index throw. Parse errors are compared as whole messages, with the file name and
 * the path to the member. The last test loads the real file and walks through its areas.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/world/WorldTestSupport.h"
#include "world/assets/WorldAssets.h"

namespace tapcast::world {
namespace {

using shell::EStuffId;
using shell::EWorldSceneOtherId;
using shell::WorldStuffDesc;

// "test.json" is just the name that error messages start with; no file is read. Text that is not
// valid JSON throws in `json::parse`, before FromJson runs.
WorldAssets Parse(const char* text) { return WorldAssets::FromJson(nlohmann::json::parse(text), "test.json"); }

// Area 0 is an empty object, so the lists of an area may be left out. Area 1 repeats the same Cam
// and the same Light under different references, to tell the first match from the second. Two of
// its conditions are about Cam tier 2 and one is about tier 1. A relation may be written as a name
// or as a number.
const char* kTwoAreas = R"({
  "_assetsByArea": [
    {},
    {"_sceneStuffs": [{"Id": "Cam", "Tier": 2, "Variant": 0, "Ref": "first"}, {"Id": "Cam", "Tier": 2, "Variant": 0, "Ref": "second"}],
     "_slaves": [{"Id": "s1", "Ref": "r1", "Stuffs": [{"Id": "Light", "Tier": 0, "Variant": 0, "SpineItem": "l1",
                   "SpineItemHighlightA": "a", "SpineItemHighlightB": "b", "SpineAnimShortName": "light"}]},
                 {"Id": "s2", "Ref": "r2", "Stuffs": [{"Id": "Light", "Tier": 0, "Variant": 0, "SpineItem": "l2",
                   "SpineItemHighlightA": "a", "SpineItemHighlightB": "b", "SpineAnimShortName": "light"}]}],
     "_conditions": [{"DependedId": "Cam", "DependedTier": 2, "DependedPreferedVariant": 1, "PredicateId": "House", "PredicateRelation": "Less", "PredicateTier": 1},
                     {"DependedId": "Cam", "DependedTier": 1, "DependedPreferedVariant": 1, "PredicateId": "House", "PredicateRelation": 0, "PredicateTier": 1},
                     {"DependedId": "Cam", "DependedTier": 2, "DependedPreferedVariant": 3, "PredicateId": "Car", "PredicateRelation": "Greater", "PredicateTier": 0}]}
  ],
  "_personPoseMap": [{"Area": 0, "TripodTier": 0, "IsFreePos": true}, {"Area": 0, "TripodTier": 1, "IsFreePos": false}]
})";

TEST(WorldAssetsLookups, FirstMatchOfTheDescsArea) {
    const WorldAssets assets = Parse(kTwoAreas);
    ASSERT_NE(assets.FindSceneStuff(WorldStuffDesc(1, EStuffId::Cam, 2, 0)), nullptr);
    EXPECT_EQ(assets.FindSceneStuff(WorldStuffDesc(1, EStuffId::Cam, 2, 0))->Ref, "first");
    // The same stuff in area 0 is not found: a lookup does not go on to other areas.
    EXPECT_EQ(assets.FindSceneStuff(WorldStuffDesc(0, EStuffId::Cam, 2, 0)), nullptr);
    EXPECT_EQ(assets.FindSlaveStuff(WorldStuffDesc(1, EStuffId::Light, 0, 0)).first->Id, "s1");
    // No Light of tier 1 exists, and the miss shows as a null stuff in the pair.
    EXPECT_EQ(assets.FindSlaveStuff(WorldStuffDesc(1, EStuffId::Light, 1, 0)).second, nullptr);
    // Variant 5 appears in no condition, so the votes are picked by id and tier alone. The first
    // and third conditions match and keep their order, which makes `votes[1]` the one for variant
    // 3.
    const auto votes = assets.EnumerateConditionsForDepended(WorldStuffDesc(1, EStuffId::Cam, 2, 5));
    ASSERT_EQ(votes.size(), 2u);
    EXPECT_EQ(votes[1]->DependedPreferedVariant, 3);
    // There are two areas, so index 2 is the first one out of range.
    EXPECT_THROW(assets.EnumerateAllSceneStuffs(2), std::out_of_range);
}

TEST(WorldAssetsLookups, PoseMapAndItsErrors) {
    WorldAssets assets = Parse(kTwoAreas);
    EXPECT_TRUE(assets.GetIsFreePos(0, 0));
    EXPECT_FALSE(assets.GetIsFreePos(0, 1));
    // Five tiers per area: item 7 is area 1, tier 2; item 44 the last tier of area 8.
    assets._personPoseMap.resize(45);
    // Rewrites area and tier from each item's position: the area is the index divided by five and
    // the tier is the remainder. Until this call the 43 items added by the resize have no numbers
    // of their own.
    assets.RenumberPoseMap(5);
    EXPECT_EQ(assets._personPoseMap[7].Area, 1);
    EXPECT_EQ(assets._personPoseMap[7].TripodTier, 2);
    EXPECT_EQ(assets._personPoseMap[44].Area, 8);
    EXPECT_EQ(assets._personPoseMap[44].TripodTier, 4);
    try {
        // The 45 items end at area 8, so area 9 is a miss, and it throws rather than answering
        // false.
        assets.GetIsFreePos(9, 0);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "no free pos item for area 9, tripodTier 0");
    }
}

TEST(WorldAssetsLookups, SpineMapPairs) {
    const WorldSpineMapAsset map = WorldSpineMapAsset::FromJson(nlohmann::json::parse(R"({"_items": [
        {"Key": "hat", "Pairs": [{"Att": "a1", "Slot": "s1"}, {"Att": "a2", "Slot": "s2"}]},
        {"Key": "hat", "Pairs": [{"Att": "x", "Slot": "s1"}, {"Att": "y", "Slot": "s3"}, {"Att": "z", "Slot": "s4"}]}]})"), "map.json");
    // Both items have the key "hat", and the pairs come from the first.
    EXPECT_EQ(map.GetPairs("hat").front().Att, "a1");
    // The full list merges nothing: 2 + 3 = 5, although slot "s1" occurs twice.
    EXPECT_EQ(map.GetAllPairs().size(), 5u);
    try {
        (void)map.GetPairs("Hat");
        FAIL();
    } catch (const std::out_of_range& e) {
        // Keys are case-sensitive, so "Hat" does not find "hat".
        EXPECT_STREQ(e.what(), "No spine item with key Hat found");
    }
}

TEST(WorldAssetsLookups, BoxRelations) {
    // The tier is the left operand and 1 the right one: Greater asks 2 > 1 and LessOrEqual asks 1
    // <= 1. The equal tiers in the last two rows tell LessOrEqual from Less.
    const std::vector<std::tuple<ESceneOtherRelation, int, bool>> cases = {
        {ESceneOtherRelation::Greater, 2, true}, {ESceneOtherRelation::Equal, 2, false},
        {ESceneOtherRelation::LessOrEqual, 1, true}, {ESceneOtherRelation::Less, 1, false}};
    for (const auto& [relation, tier, holds] : cases) EXPECT_EQ(RelationHolds(relation, tier, 1), holds);
    // A number outside the enum, as a cast can produce, throws instead of passing for a relation
    // that does not hold.
    EXPECT_THROW(RelationHolds(static_cast<ESceneOtherRelation>(4), 1, 1), std::out_of_range);
}

TEST(WorldAssetsJson, ErrorNamesTheFileAndTheMember) {
    // A number in quotes is not converted, an unknown relation name is refused, and
    // `_personPoseMap` is required even when there are no areas. The indexes in the path count
    // from zero.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"_assetsByArea": [{"_sceneStuffs": [{"Id": "Cam", "Tier": "2", "Variant": 0, "Ref": "r"}]}], "_personPoseMap": []})",
         "test.json: _assetsByArea[0]._sceneStuffs[0].Tier: expected an integer"},
        {R"({"_assetsByArea": [{"_sceneOthers": [{"Id": "Box", "Index": 0, "Ref": "r", "PredStuffId": "Tripod", "PredRelation": "GreaterOrEqual", "PredStuffTier": 1}]}], "_personPoseMap": []})",
         "test.json: _assetsByArea[0]._sceneOthers[0].PredRelation: not a member of ESceneOtherRelation"},
        {R"({"_assetsByArea": []})", "test.json: _personPoseMap: missing"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Parse(text);
            // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
            ADD_FAILURE() << message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

// The shipped content: every area the game reaches has its backdrop and a pose per tripod tier.
TEST(WorldAssetsContent, EveryAreaHasABackAndPoses) {
    platform::FrameHost host;
    platform::AssetLoader loader(host, testing::RepoData());
    loader.MakeCurrent();
    shell::AssetsContext assets;
    // Must be an ASSERT: the lines below dereference `assets.World`.
    ASSERT_EQ(WorldAssetsLoader::Load(assets, loader), "");
    // Also keeps the loop from passing on an empty list of areas.
    ASSERT_GE(assets.World->AreasCount(), 5);
    for (int area = 0; area < assets.World->AreasCount(); ++area) {
        EXPECT_NE(assets.World->FindOther(area, EWorldSceneOtherId::Back, 0), nullptr) << area;
        // A missing item throws, so this proves that tiers 0 to 2 have a pose entry; whether the
        // position is free does not matter here.
        for (int tier = 0; tier < 3; ++tier) EXPECT_NO_THROW(assets.World->GetIsFreePos(area, tier));
    }
}

}  // namespace
}  // namespace tapcast::world

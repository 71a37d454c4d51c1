// The narrative config as read from its file: one wrong value per rule of the check, each
// refused with its one line, against the shipped area split (9 areas of 50 levels, MaxLvl
// 449); and the shipped file itself.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "tests/features/ConfigJsonTestSupport.h"

namespace tapcast::features::test {
namespace {

// Stands at the head of each refusal; the table below builds its whole expected line from it.
constexpr const char* kFile = "ConfigNarrative.json";

// Reads the file again at each call. The area config supplies the limits that the narrative is
// checked against, so a change in the shipped area split moves the ranges expected below.
std::shared_ptr<ConfigArea> ShippedArea() { return ConfigArea::FromJson(ReadShippedConfig("ConfigArea.json"), "ConfigArea.json"); }

// Three scenes whose locks leave each one able to start: the first locks area 1 and Cam at
// 20, the second Mic at 60, the third Skill4 at the last level.
nlohmann::json ValidNarrative() {
    // The table below leans on these numbers. There are three scenes, so scene indices run from 0
    // to 2, while TripodUpScene and MicUpScene may be 0 to 3. The second scene needs Cam at 19 and
    // the third needs Mic at 59, each one below the lock set by the scene before it. Changing a
    // level, a lock or the order of the scenes can turn an accepted case into a refused one.
    return nlohmann::json::parse(R"({
      "InTextVarC": 3, "InTextVarX": 10, "InTextVarBigMoneyK": 100, "InTextVarBiggestMoneyK": 1000,
      "TripodUpScene": 1, "TripodUpLvl": 30, "MicUpScene": 2, "MicUpLvl": 60,
      "UseBackButton": true,
      "_scenes": [
        {"SceneId": "intro",
         "Targets": {"IsAreaChange": false, "Area": 0, "AreaProgress": 0, "All": []},
         "Locks": {"IsAreaChange": true, "Area": 1, "AreaProgress": 0, "All": [{"Stuff": "Cam", "Lvl": 20}]}},
        {"SceneId": "second",
         "Targets": {"IsAreaChange": true, "Area": 0, "AreaProgress": 0.5, "All": [{"Stuff": "Cam", "Lvl": 19}]},
         "Locks": {"IsAreaChange": false, "Area": 0, "AreaProgress": 0, "All": [{"Stuff": "Mic", "Lvl": 60}]}},
        {"SceneId": "third",
         "Targets": {"IsAreaChange": true, "Area": 1, "AreaProgress": 0.2, "All": [{"Stuff": 7, "Lvl": 59}]},
         "Locks": {"IsAreaChange": false, "Area": 0, "AreaProgress": 0, "All": [{"Stuff": "Skill4", "Lvl": 449}]}}
      ],
      "SceneStuffsHideRules": [{"Id": "House", "ExceptionSceneIds": [0, 2]}],
      "SceneOthersHideRules": [{"Id": "Back", "ExceptionSceneIds": [1]}, {"Id": 1, "ExceptionSceneIds": []}],
      "UseAutoPlay": true,
      "AutoPlayDelaySecsPerCharacter": 0.05
    })");
}

// Samples at least one value of each shape: plain fields, scenes, targets, locks, and both lists
// of hide rules.
TEST(ConfigNarrativeTest, AValidFileIsReadFieldByField) {
    const auto c = ConfigNarrative::FromJson(ValidNarrative(), kFile, *ShippedArea());
    // An ASSERT, because the scene lookups below throw when there are fewer scenes.
    ASSERT_EQ(c->ScenesCount(), 3);
    EXPECT_EQ(c->GetScene(2).SceneId, "third");
    EXPECT_TRUE(c->GetScene(1).Targets.IsAreaChange);
    EXPECT_EQ(c->GetScene(1).Targets.AreaProgress, 0.5f);
    ASSERT_EQ(c->GetScene(2).Targets.All.size(), 1u);
    // The file gives this item as the number 7, while the other scenes give theirs by name; both
    // forms must end in the same enum.
    EXPECT_EQ(c->GetScene(2).Targets.All[0].Stuff, shell::EStuffId::Mic);
    EXPECT_EQ(c->GetScene(0).Locks.All[0].Lvl, 20);
    ASSERT_EQ(c->SceneOthersHideRules.size(), 2u);
    // Given as the number 1 in the file, next to a rule whose id is the name Back.
    EXPECT_EQ(c->SceneOthersHideRules[1].Id, shell::EWorldSceneOtherId::Box);
    EXPECT_EQ(c->SceneStuffsHideRules[0].ExceptionSceneIds, (std::vector<int>{0, 2}));
    EXPECT_EQ(c->TripodUpScene, 1);
    EXPECT_EQ(c->MicUpLvl, 60);
    // 0.05 has no exact binary form, so this comparison allows a rounding difference; the 0.5
    // above is exact and needs none.
    EXPECT_FLOAT_EQ(c->AutoPlayDelaySecsPerCharacter, 0.05f);
    // One past the last scene and one before the first: both ends of the range must throw, not
    // only the upper one.
    for (const int index : {3, -1}) {
        try {
            (void)c->GetScene(index);
            // Reached only when GetScene returned instead of throwing.
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(e.what(), "No scene with " + std::to_string(index) + " index found in narrative config");
        }
    }
}

// One value of the valid file replaced (null takes it away); "" where the file must still be
// accepted.
TEST(ConfigNarrativeTest, EachRuleRefusesItsFaultWithOneLineNamingTheFileAndTheField) {
    struct Case {
        // A JSON Pointer, where a number is an index from 0: "/_scenes/1/Locks/All/0/Lvl" is the
        // level of the first lock item of the second scene. The message writes the same place as
        // _scenes[1].Locks.All[0].Lvl.
        const char* pointer;
        nlohmann::json value;
        // The text after the file name and its colon, compared in full.
        const char* line;
    };
    // Put into the first scene's targets, this asks for the very level at which that scene itself
    // locks Cam. Cam could never get to 20 while the scene waits, so equality is refused, not only
    // a higher level.
    const nlohmann::json camAt20 = nlohmann::json::parse(R"([{"Stuff": "Cam", "Lvl": 20}])");
    // With 50 levels to an area, area 1 starts at level 50. The first scene locks area 1, so an
    // item target of 50 is out of reach even though House has no lock of its own.
    const nlohmann::json houseAt50 = nlohmann::json::parse(R"([{"Stuff": "House", "Lvl": 50}])");
    // The same deadlock by area: the first scene would need area 1 while holding area 1 back.
    const nlohmann::json inArea1 = nlohmann::json::parse(R"({"IsAreaChange": true, "Area": 1, "AreaProgress": 0, "All": []})");
    // Limits are tried on both sides where they matter. Nine areas give 0 to 8 for a target but 1
    // to 8 for a lock, and levels run 0 to 449 for a target but 1 to 449 for a lock. The free
    // raise of Mic to 60 is refused at MicUpScene 1, because the scene at index 1 is then next and
    // locks Mic at 60. At the valid value 2 the scene at index 2 is next, and it locks only
    // Skill4.
    const Case cases[] = {
        // every field there, typed
        {"/UseAutoPlay", nullptr, R"(field "UseAutoPlay": missing)"},
        {"/_scenes/1/Locks/All/0/Lvl", nullptr, R"(field "_scenes[1].Locks.All[0].Lvl": missing)"},
        {"/_scenes/0/Targets/IsAreaChange", 1, R"(field "_scenes[0].Targets.IsAreaChange": true or false is expected)"},
        {"/InTextVarX", "x", R"(field "InTextVarX": a number is expected)"},
        {"/InTextVarC", 1e39, R"(field "InTextVarC": out of the float range)"},
        {"/_scenes/2/Targets/All/0/Lvl", 2.5, R"(field "_scenes[2].Targets.All[0].Lvl": an integer is expected)"},
        {"/_scenes", nlohmann::json::object(), R"(field "_scenes": an array is expected)"},
        // SceneId not empty; item and hide-rule ids known, by name or number
        {"/_scenes/1/SceneId", "", R"(field "_scenes[1].SceneId": must not be empty)"},
        {"/_scenes/0/Locks/All/0/Stuff", "Camera", R"(field "_scenes[0].Locks.All[0].Stuff": not a member of EStuffId: "Camera")"},
        {"/_scenes/2/Targets/All/0/Stuff", 17, R"(field "_scenes[2].Targets.All[0].Stuff": not a member of EStuffId: 17)"},
        {"/SceneStuffsHideRules/0/Id", "cam", R"(field "SceneStuffsHideRules[0].Id": not a member of EStuffId: "cam")"},
        {"/SceneOthersHideRules/0/Id", "Sky", R"(field "SceneOthersHideRules[0].Id": not a member of EWorldSceneOtherId: "Sky")"},
        // areas and levels, where IsAreaChange makes them count
        {"/_scenes/1/Targets/Area", 9, R"(field "_scenes[1].Targets.Area": must be 0 to 8)"},
        {"/_scenes/1/Targets/Area", -1, R"(field "_scenes[1].Targets.Area": must be 0 to 8)"},
        {"/_scenes/1/Targets/AreaProgress", 1.5, R"(field "_scenes[1].Targets.AreaProgress": must be 0 to 1)"},
        {"/_scenes/1/Targets/AreaProgress", -0.1, R"(field "_scenes[1].Targets.AreaProgress": must be 0 to 1)"},
        {"/_scenes/0/Targets/Area", 99, ""},
        {"/_scenes/0/Locks/Area", 0, R"(field "_scenes[0].Locks.Area": must be 1 to 8)"},
        {"/_scenes/0/Locks/Area", 9, R"(field "_scenes[0].Locks.Area": must be 1 to 8)"},
        {"/_scenes/1/Locks/Area", 0, ""},
        {"/_scenes/2/Targets/All/0/Lvl", 450, R"(field "_scenes[2].Targets.All[0].Lvl": must be 0 to 449)"},
        {"/_scenes/2/Targets/All/0/Lvl", -1, R"(field "_scenes[2].Targets.All[0].Lvl": must be 0 to 449)"},
        {"/_scenes/2/Targets/All/0/Lvl", 0, ""},
        {"/_scenes/2/Locks/All/0/Lvl", 0, R"(field "_scenes[2].Locks.All[0].Lvl": must be 1 to 449)"},
        {"/_scenes/2/Locks/All/0/Lvl", 450, R"(field "_scenes[2].Locks.All[0].Lvl": must be 1 to 449)"},
        // scene numbers, their levels and scene indices
        {"/TripodUpScene", 4, R"(field "TripodUpScene": must be 0 to 3)"},
        {"/MicUpScene", -1, R"(field "MicUpScene": must be 0 to 3)"},
        {"/MicUpScene", 3, ""},
        {"/TripodUpLvl", 450, R"(field "TripodUpLvl": must be 0 to 449)"},
        {"/MicUpLvl", -1, R"(field "MicUpLvl": must be 0 to 449)"},
        {"/SceneStuffsHideRules/0/ExceptionSceneIds/1", 3, R"(field "SceneStuffsHideRules[0].ExceptionSceneIds[1]": must be 0 to 2)"},
        {"/SceneOthersHideRules/0/ExceptionSceneIds/0", -1, R"(field "SceneOthersHideRules[0].ExceptionSceneIds[0]": must be 0 to 2)"},
        // the auto-play delay and the in-text values
        {"/AutoPlayDelaySecsPerCharacter", -0.01, R"(field "AutoPlayDelaySecsPerCharacter": must not be negative)"},
        {"/AutoPlayDelaySecsPerCharacter", 0, ""},
        {"/InTextVarBigMoneyK", 0, R"(field "InTextVarBigMoneyK": must be positive)"},
        {"/InTextVarBiggestMoneyK", -2, R"(field "InTextVarBiggestMoneyK": must be positive)"},
        {"/InTextVarC", -5, ""},
        // no scene that can never start: its own locks count, a played scene's do not
        {"/_scenes/0/Targets/All", camAt20,
         R"(field "_scenes[0].Targets.All[0].Lvl": 20 is at or above the lock 20 on Cam while this scene is next)"},
        {"/_scenes/1/Targets/All/0/Lvl", 25, ""},
        {"/_scenes/1/Targets/All", nlohmann::json::parse(R"([{"Stuff": "Mic", "Lvl": 60}])"),
         R"(field "_scenes[1].Targets.All[0].Lvl": 60 is at or above the lock 60 on Mic while this scene is next)"},
        {"/_scenes/0/Targets/All", houseAt50,
         R"(field "_scenes[0].Targets.All[0].Lvl": 50 is at or above 50, the first level of the area 1 locked while this scene is next)"},
        {"/_scenes/0/Targets", inArea1,
         R"(field "_scenes[0].Targets.Area": area 1 is at or past the area 1 locked while this scene is next)"},
        {"/_scenes/1/Targets/All/0/Lvl", 49, ""},
        // no free raise at or above the lock on its item after its scene
        {"/MicUpScene", 1, R"(field "MicUpLvl": 60 is at or above the lock 60 on Mic after scene 1)"},
        {"/TripodUpLvl", 449, ""},
    };
    // Read once for the whole table, since no case changes it.
    const auto area = ShippedArea();
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one replaced value never carries over into the next.
        nlohmann::json j = ValidNarrative();
        // Assigning through a pointer to an absent key adds that key, so a path in the table has
        // to be spelled just as in the valid file to test what it says.
        j[nlohmann::json::json_pointer(c.pointer)] = c.value;
        const std::string error = ErrorOf([&] { (void)ConfigNarrative::FromJson(j, kFile, *area); });
        // An empty line turns into the "no error" that ErrorOf returns when nothing was thrown.
        // Otherwise the full message is built, as in ConfigNarrative.json: field "TripodUpScene":
        // must be 0 to 3.
        const std::string expected = *c.line == '\0' ? "no error" : std::string(kFile) + ": " + c.line;
        EXPECT_EQ(error, expected) << c.pointer << " = " << c.value.dump();
    }
}

// Pins the shipped story itself, so adding, removing or reordering scenes in the data file means
// changing this test with it.
TEST(ConfigNarrativeTest, TheShippedFileHoldsTheStoryOfAreasZeroToThreeAndEveryScenePlays) {
    const auto area = ShippedArea();
    const auto c = ConfigNarrative::FromJson(ReadShippedConfig("ConfigNarrative.json"), kFile, *area);
    EXPECT_TRUE(c->UseAutoPlay);
    EXPECT_TRUE(c->UseBackButton);
    EXPECT_GT(c->AutoPlayDelaySecsPerCharacter, 0);
    // Six scenes: the opening at 0, the scout's at 1, and one closing each of the areas 0 to 3 at
    // 2 to 5.
    ASSERT_EQ(c->ScenesCount(), 6);
    // The opening scene needs nothing; each area's last scene needs the area done and holds the
    // next area back.
    EXPECT_FALSE(c->GetScene(0).Targets.IsAreaChange);
    EXPECT_TRUE(c->GetScene(0).Targets.All.empty());
    // The scene index runs two ahead of the area. For a = 1, the scene at index 3 is scene_03,
    // needs area 1 at progress 1 and locks area 2.
    for (int a = 0; a < 4; ++a) {
        const ConfigScene& s = c->GetScene(a + 2);
        EXPECT_EQ(s.SceneId, "scene_0" + std::to_string(a + 2));
        EXPECT_TRUE(s.Targets.IsAreaChange);
        EXPECT_EQ(s.Targets.Area, a);
        EXPECT_EQ(s.Targets.AreaProgress, 1);
        EXPECT_TRUE(s.Locks.IsAreaChange);
        EXPECT_EQ(s.Locks.Area, a + 1);
    }
    // The camera's second tier calls the scout, whose scene holds its third tier back.
    ASSERT_EQ(c->GetScene(1).Targets.All.size(), 1u);
    EXPECT_EQ(c->GetScene(1).Targets.All[0].Stuff, shell::EStuffId::Cam);
    EXPECT_EQ(c->GetScene(1).Targets.All[0].Lvl, area->LvlsInTier);
    // The lock lies one full tier above the target, so the level that calls the scene can be
    // reached while its lock holds. Both are measured in LvlsInTier, so a new tier size in the
    // area config calls for new levels in the narrative file.
    EXPECT_EQ(c->GetScene(1).Locks.All[0].Lvl, 2 * area->LvlsInTier);
    EXPECT_EQ(c->TripodUpScene, 2);
    EXPECT_EQ(c->MicUpScene, 2);
    // Counts the rules that list at least one scene, over both lists together; a rule with an
    // empty list adds 0.
    int excepted = 0;
    for (const auto& rule : c->SceneStuffsHideRules) excepted += rule.ExceptionSceneIds.empty() ? 0 : 1;
    for (const auto& rule : c->SceneOthersHideRules) excepted += rule.ExceptionSceneIds.empty() ? 0 : 1;
    EXPECT_EQ(excepted, 1);
    // A pair of empty strings is the answer when no scene is out of reach.
    EXPECT_EQ(FindUnreachable(*c, *area), (std::pair<std::string, std::string>{}));
}

}  // namespace
}  // namespace tapcast::features::test

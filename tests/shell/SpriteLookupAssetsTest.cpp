/*
 * Loads the sprite lookup assets from the game's own data and checks the ids they return, then
 * feeds the loader broken JSON and checks the error text. The loader fills an AssetsContext and
 * returns an empty string on success. Lookups answer with a sprite id, or an empty one when the id
 * or index has no place in the array. Captured log lines separate the lookups that count as faults
 * from those that do not.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/assets/SpriteLookupAssetsLoader.h"
#include "game/shell/configs/AssetsContext.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/DataRoot.h"
#include "platform/frame/FrameHost.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::shell {
namespace {

// Loads the game data anew for each test. The constructor body runs after all members are built,
// so log already captures during Load, although it is declared last. The host must come before the
// loader that is built on it.
struct GameAssets : ::testing::Test {
    GameAssets() : loader(host, platform::DefaultDataRoot()) {
        const std::string error = SpriteLookupAssetsLoader::Load(assets, loader);
        EXPECT_EQ(error, "");
    }
    platform::FrameHost host;
    platform::AssetLoader loader;
    AssetsContext assets;
    testing::LogCapture log;
};

TEST_F(GameAssets, TheGameDataFillsEveryLookupAsset) {
    // World and Narrative are the two fields this loader leaves unfilled.
    const auto missing = assets.MissingFields();
    EXPECT_EQ(missing, (std::vector<std::string_view>{"World", "Narrative"}));
    EXPECT_EQ(assets.Stuffs->GetStuffIcon(EStuffId::Cam), "icon_stuff_Cam0");
    EXPECT_EQ(assets.Stuffs->GetStuffTypeIcon(EStuffType::Skill), "icon_stuff_type_Skill");
    EXPECT_EQ(assets.Supplies->GetIcon(ESupplyId::Rewind2), "icon_supply_Rewind2");
    EXPECT_FALSE(assets.Supplies->RewindForAdIcon.empty());
    EXPECT_EQ(assets.Areas->GetPreview(1, true), "area_1_preview");
    EXPECT_EQ(assets.Areas->GetPreview(1, false), "area_1_preview_locked");
    EXPECT_EQ(assets.Areas->GetFullPic(0), "area_0_full");
    EXPECT_EQ(assets.RewardsSprites->GetIcon(ESimpleRewardItemType::NoAdsFull), "icon_reward_NoAdsFull");
    EXPECT_EQ(assets.Resources->GetIcon(ERewardDisplayId::RandomSupply), "icon_reward_display_RandomSupply");
    EXPECT_EQ(assets.Tasks->GetIcon(ETaskType::UpStuffOfType), "icon_task_UpStuffOfType");
    EXPECT_EQ(assets.Upgrades->GetIcon(EUpgradeId::PiggyMax), "icon_upgrade_PiggyMax");
    EXPECT_EQ(assets.AdSkipTicket->GetIcon(EAdSkipTicketId::AdSkipTicket_4), "icon_ad_skip_ticket_4");
    // Covers the loading in the constructor as well as the lookups above.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GameAssets, CompetitionIconsByIndexAreEmptyOutsideTheArray) {
    const auto& competition = *assets.StreamerCompetitionAssets;
    EXPECT_EQ(competition.GetIcon(ERaceCompetitionPlaceAssetPos::Place_2), "icon_competition_place_2");
    // A plain number is an index from 0, so 2 gives the third place, while the enumerator Place_2
    // gives the second.
    EXPECT_EQ(competition.GetIcon(2), "icon_competition_place_3");
    EXPECT_EQ(competition.GetIcon(-1), "");
    // The size is the first index past the end.
    EXPECT_EQ(competition.GetIcon(static_cast<int>(competition.Icons.Size())), "");
    EXPECT_TRUE(log.lines.empty());  // counted places are no fault
}

// An id no member has would read past the array; it gives no sprite and an error line.
TEST_F(GameAssets, AnIdOutsideTheArrayGivesNoSpriteAndAnError) {
    EXPECT_EQ(assets.Stuffs->GetStuffIcon(static_cast<EStuffId>(99)), "");
    EXPECT_EQ(assets.Upgrades->GetIcon(static_cast<EUpgradeId>(-1)), "");
    EXPECT_EQ(assets.Areas->GetFullPic(40), "");
    // Each line names the asset, the id type, the bad value and the array's size. Three failed
    // lookups give three lines, in the order of the calls.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "Error|DM_LOG:: Mixed|StuffsAssets: no sprite for EStuffId 99 (it holds 17)",
                              "Error|DM_LOG:: Mixed|UpgradesAssets: no sprite for EUpgradeId -1 (it holds 16)",
                              "Error|DM_LOG:: Mixed|AreasAssets: no sprite for area 40 (it holds 9)",
                          }));
}

TEST(SpriteLookupAssetsLoad, BadConfigsNameTheFileAndField) {
    struct Case {
        const char* file;
        const char* json;
        const char* message;
    };
    // Messages are matched from their start, so a row may stop early. The two SuppliesAssets rows
    // show the order of checks: seven entries with a number at index 6 fail on that entry, while
    // seven strings pass and the missing RewindForAdIcon is reported next.
    const std::vector<Case> cases = {
        {"TasksAssets", R"({"Icons": ["a"]})", "assets/TasksAssets.json: field \"Icons\": 14 sprite ids are expected, it has 1"},
        {"StuffsAssets", R"({"StuffIcons": []})", "assets/StuffsAssets.json: field \"StuffIcons\": 17 sprite ids"},
        {"SuppliesAssets", R"({"Icons": ["a","b","c","d","e","f",7]})", "assets/SuppliesAssets.json: field \"Icons[6]\""},
        {"SuppliesAssets", R"({"Icons": ["a","b","c","d","e","f","g"]})", "assets/SuppliesAssets.json: field \"RewindForAdIcon\": missing"},
        {"AreasAssets", R"({"Areas": [{"PreviewUnlocked": "a", "PreviewLocked": "b"}]})",
         "assets/AreasAssets.json: field \"Areas[0].FullPic\""},
        {"UpgradesAssets", "[", "Asset \"assets/UpgradesAssets.json\" is not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        tapcast::testing::TempDir dir;
        // Each case starts from a full copy of the game's assets and overwrites one file, so the
        // error can come only from that file.
        std::filesystem::copy(platform::DefaultDataRoot() / "assets", dir.path() / "assets");
        tapcast::testing::WritePlain(dir.path() / "assets" / (std::string(c.file) + ".json"), c.json);
        platform::FrameHost host;
        platform::AssetLoader loader(host, dir.path());
        AssetsContext assets;
        const std::string error = SpriteLookupAssetsLoader::Load(assets, loader);
        EXPECT_TRUE(error.starts_with(c.message)) << error;
        // Stuffs stays null even when the broken file is another one, such as UpgradesAssets.
        EXPECT_EQ(assets.Stuffs, nullptr);  // nothing half-filled
    }
}

}  // namespace
}  // namespace tapcast::shell

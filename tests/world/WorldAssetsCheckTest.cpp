/*
 * Runs the consistency check over the shipped world assets, first as they are and then with one
 * thing broken at a time. The fixture loads the real asset file once per test. Each refusal row
 * changes a copy of those assets, or the expectations they are held against, and compares the
 * check's answer with one exact line. An empty answer means that the assets fit. The rows lean on
 * the shipped content, so a change in the number of areas or tiers there has to be followed here.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/WorldTestSupport.h"
#include "world/assets/WorldAssetsCheck.h"

namespace tapcast::world {
namespace {

using shell::EWorldSceneOtherId;

// Passed to the check as the name of the file, which then opens each refusal line.
constexpr std::string_view kFile = "world/WorldAssets.json";
// Turns up in the refusal about the number of areas, to tell which config the count came from.
constexpr std::string_view kAreas = "configs/Ab18Main/ConfigArea.json";

class WorldAssetsCheckTest : public ::testing::Test {
protected:
    // Throws when loading fails, so that no test goes on to dereference `assets.World` without a
    // loaded world behind it.
    WorldAssetsCheckTest() : loader(host, testing::RepoData()) {
        loader.MakeCurrent();
        const std::string error = WorldAssetsLoader::Load(assets, loader);
        if (!error.empty()) throw std::runtime_error(error);
    }
    // What the shipped world must fit: 9 areas, 50 / 10 = 5 tiers in each, and the data folder in
    // which references are looked up. Returned by value, so a row can alter its own.
    WorldAssetsCheck::Expected Shipped() const { return {9, WorldAssetsCheck::TiersPerArea(50, 10), kAreas, testing::RepoData()}; }

    // The loader is built from the host, so the host must be declared first.
    platform::FrameHost host;
    platform::AssetLoader loader;
    shell::AssetsContext assets;
};

TEST_F(WorldAssetsCheckTest, ShippedWorldFitsTheShippedAreas) {
    EXPECT_EQ(WorldAssetsCheck::TiersPerArea(50, 10), 5);
    // A started tier counts as a whole one: 51 by 10 rounds up to 6.
    EXPECT_EQ(WorldAssetsCheck::TiersPerArea(51, 10), 6);
    EXPECT_EQ(WorldAssetsCheck::Check(*assets.World, kFile, Shipped()), "");
}

// One row per refusal: what is changed in the shipped world (or in what it must fit) and the
// one line that refuses it.
TEST_F(WorldAssetsCheckTest, EachRefusalIsOneLineNamingTheMember) {
    // `change` gets both sides of the comparison, because a mismatch can come from the assets or
    // from what is expected of them.
    struct Case {
        const char* what;
        std::function<void(WorldAssets&, WorldAssetsCheck::Expected&)> change;
        std::string line;
    };
    // Erases the area's Back entries whatever their Index, so none is left to stand in for the one
    // with Index 0.
    const auto removeBack = [](WorldAreaAsset& area) {
        std::erase_if(area._sceneOthers, [](const WorldSceneOtherAsset& o) { return o.Id == EWorldSceneOtherId::Back; });
    };
    // Pose items lie area by area, five tiers each, so erasing item 14 = 2 × 5 + 4 leaves out area
    // 2, tier 4. Asking for six tiers fails first at area 0, tier 5, as the shipped tiers end at
    // 4. A reference must name a file: a folder is refused like a missing name, while an empty key
    // or one with ".." is refused with the loader's kind of message.
    const std::vector<Case> cases = {
        {"more areas in the config", [](WorldAssets&, WorldAssetsCheck::Expected& e) { e.AreasCount = 10; },
         "world/WorldAssets.json: _assetsByArea: 9 areas, but configs/Ab18Main/ConfigArea.json has Count 10"},
        {"an area less", [](WorldAssets& w, WorldAssetsCheck::Expected&) { w._assetsByArea.pop_back(); },
         "world/WorldAssets.json: _assetsByArea: 8 areas, but configs/Ab18Main/ConfigArea.json has Count 9"},
        {"no backdrop", [&](WorldAssets& w, WorldAssetsCheck::Expected&) { removeBack(w._assetsByArea[3]); },
         "world/WorldAssets.json: _assetsByArea[3]._sceneOthers: no Back of Index 0"},
        {"only a second backdrop",
         [](WorldAssets& w, WorldAssetsCheck::Expected&) { w._assetsByArea[6]._sceneOthers.front().Index = 1; },
         "world/WorldAssets.json: _assetsByArea[6]._sceneOthers: no Back of Index 0"},
        {"a pose missing", [](WorldAssets& w, WorldAssetsCheck::Expected&) { w._personPoseMap.erase(w._personPoseMap.begin() + 14); },
         "world/WorldAssets.json: _personPoseMap: no item for area 2, TripodTier 4"},
        {"a sixth tier", [](WorldAssets&, WorldAssetsCheck::Expected& e) { e.TiersPerArea = 6; },
         "world/WorldAssets.json: _personPoseMap: no item for area 0, TripodTier 5"},
        {"a vote for variant 10",
         [](WorldAssets& w, WorldAssetsCheck::Expected&) { w._assetsByArea[1]._conditions[2].DependedPreferedVariant = 10; },
         "world/WorldAssets.json: _assetsByArea[1]._conditions[2].DependedPreferedVariant: 10 is outside 0..9"},
        {"a vote for variant -1",
         [](WorldAssets& w, WorldAssetsCheck::Expected&) { w._assetsByArea[0]._conditions[0].DependedPreferedVariant = -1; },
         "world/WorldAssets.json: _assetsByArea[0]._conditions[0].DependedPreferedVariant: -1 is outside 0..9"},
        {"a scene stuff naming no file",
         [](WorldAssets& w, WorldAssetsCheck::Expected&) { w._assetsByArea[2]._sceneStuffs[4].Ref = "world/templates/area2/none.json"; },
         "world/WorldAssets.json: _assetsByArea[2]._sceneStuffs[4].Ref: \"world/templates/area2/none.json\" names no file"},
        {"a box naming a folder",
         [](WorldAssets& w, WorldAssetsCheck::Expected&) { w._assetsByArea[0]._sceneOthers[2].Ref = "world/templates"; },
         "world/WorldAssets.json: _assetsByArea[0]._sceneOthers[2].Ref: \"world/templates\" names no file"},
        {"a side character outside the data folder",
         [](WorldAssets& w, WorldAssetsCheck::Expected&) { w._assetsByArea[8]._slaves[0].Ref = "../CMakeLists.txt"; },
         "world/WorldAssets.json: _assetsByArea[8]._slaves[0].Ref: Asset key \"../CMakeLists.txt\" is refused: it names a "
         "parent folder (\"..\")"},
        {"an empty reference", [](WorldAssets& w, WorldAssetsCheck::Expected&) { w._assetsByArea[5]._sceneStuffs[0].Ref.clear(); },
         "world/WorldAssets.json: _assetsByArea[5]._sceneStuffs[0].Ref: Asset key is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy for each row, so that an item erased by one row is back for the next.
        WorldAssets world = *assets.World;
        WorldAssetsCheck::Expected expected = Shipped();
        c.change(world, expected);
        // The whole text is compared, so a row that set off a second refusal line would fail as
        // well.
        EXPECT_EQ(WorldAssetsCheck::Check(world, kFile, expected), c.line);
    }
}

}  // namespace
}  // namespace tapcast::world

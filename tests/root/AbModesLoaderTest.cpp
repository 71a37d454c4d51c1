/*
 * Checks that loading a game mode either succeeds whole or is refused with an error text that says
 * where the data is wrong. The fixture copies the data directory to a temporary root, a test
 * spoils one part of it, and AbModesLoader::LoadMode reads the result into the modes collection.
 * An empty returned string means success; after a refusal the collection must hold no mode. Tests
 * with several cases clear the collection and call SetUp again before each case, so that one
 * case's damage never reaches the next.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "features/stuffs/Configs/ConfigArea.h"
#include "game/root/configs/AbModesLoader.h"
#include "game/root/configs/ConfigReaders.h"
#include "game/root/notifications/ConfigNotifs.h"
#include "game/shell/types/ConfigExtra.h"
#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::root {
namespace {

// Without TAPCAST_SOURCE_DIR the data is looked for under the working directory, so the test must
// then be started from the source root.
std::filesystem::path RepoData() {
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

// A writable copy of the shipped data, to break one file at a time.
class AbModesLoaderTest : public ::testing::Test {
protected:
    // Also called from inside tests to restore a pristine copy. The old tree has to go first,
    // since a recursive copy without an overwrite option fails on files that already exist. The
    // test's name in the path keeps tests that run in parallel out of each other's directories.
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("tapcast-abmodes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::copy(RepoData(), root, std::filesystem::copy_options::recursive);
        loader.MakeCurrent();
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path Config(std::string_view name) const { return root / "configs" / "Ab18Main" / name; }
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // following Load reads it.
    void Write(std::string_view name, std::string_view text) const { std::ofstream(Config(name)) << text; }
    // Configs come from the copy under root, while the fixture's loader is built on the source
    // data. Edits to world or narrative files therefore go through LoadEdited, which makes a
    // loader on the copy. A null readers argument is passed on as it is.
    std::string Load(const ConfigReaders* readers = nullptr) {
        return AbModesLoader::LoadMode(modes, shell::EAbMode::Ab18Main, root, loader, readers);
    }

    // A fresh copy with one JSON file under it edited, loaded through a loader of the copy.
    std::string LoadEdited(const std::string& key, const std::function<void(nlohmann::json&)>& edit) {
        // Emptied first, so that a later check for no modes speaks of this load alone.
        modes.Modes.clear();
        SetUp();
        const std::filesystem::path file = root / key;
        // Parsing ends and the input stream closes within this statement, before the same file is
        // opened again for writing.
        nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
        edit(json);
        std::ofstream(file) << json.dump();
        platform::AssetLoader fromCopy(host, root);
        return AbModesLoader::LoadMode(modes, shell::EAbMode::Ab18Main, root, fromCopy);
    }

    std::filesystem::path root;
    // Must stay declared before loader, whose initialiser takes it by name.
    platform::FrameHost host;
    platform::AssetLoader loader{host, RepoData()};
    shell::AbModesCollection modes;
};

// The table names every field of the configs context once, in its declared order.
TEST(ConfigReaders, OneEntryPerConfigField) {
    const ConfigReaders readers;
    // A freshly made context has nothing loaded, so its missing fields are the full list, in
    // order.
    const auto fields = shell::ConfigsContext{}.MissingFields();
    ASSERT_EQ(readers.Entries().size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(readers.Entries()[i].Field, fields[i]);
        // The class name follows from the field: Extra gives ConfigExtra, which is also the stem
        // of its JSON file.
        EXPECT_EQ(readers.Entries()[i].ClassName, "Config" + std::string(fields[i]));
    }
    // A second table, because the first is const and Set changes the table. A name that is no
    // config field is a programming error, hence logic_error and not an error text.
    ConfigReaders changed;
    EXPECT_THROW(changed.Set("Nope", {}), std::logic_error);
}

TEST_F(AbModesLoaderTest, ShippedModeLoadsItsBuiltConfigsAndLeavesTheRestEmpty) {
    ASSERT_EQ(Load(), "");
    shell::ConfigsContext& configs = modes.GetConfigs(shell::EAbMode::Ab18Main);
    // ASSERT is used for the configs dereferenced below, so that a missing one ends the test
    // instead of crashing it; the others need only EXPECT.
    ASSERT_NE(configs.Extra, nullptr);
    ASSERT_NE(configs.Area, nullptr);
    EXPECT_NE(configs.Stuffs, nullptr);
    EXPECT_NE(configs.DonatesProducts, nullptr);
    ASSERT_NE(configs.Notifs, nullptr);
    EXPECT_EQ(configs.Notifs->Invalid(), "");
    EXPECT_FALSE(configs.Notifs->Notifications.empty());
    EXPECT_GT(configs.Extra->GameRestartRewardGold, 0);
    EXPECT_GT(configs.Area->Count, 0);
    ConfigReaders built;
    RegisterConfigReaders(built);
    for (const ConfigReader& entry : built.Entries()) {
        // Entries may be without a reader, but Extra must not be one of them.
        if (!entry.Read) {
            EXPECT_NE(std::string(entry.Field), "Extra");
        }
    }
    EXPECT_NE(modes.GetAssets(shell::EAbMode::Ab18Main).World, nullptr);
}

// A file that has a reader but is missing or wrong refuses the mode, naming the file and field.
TEST_F(AbModesLoaderTest, BrokenFileRefusesTheModeNamingFileAndField) {
    // One way to spoil a config file, with what the error must say about it: the field it begins
    // with and a detail found somewhere in it.
    struct Case {
        const char* file;
        const char* text;  // null: the file is removed
        const char* field;
        const char* detail;
    };
    // The cases run from a file that is absent, through text that is not JSON, to valid JSON with
    // a wrong member: HourMin as a string, HourMin as 24, and an unknown Kind inside the list,
    // which must be named with its index.
    const Case cases[] = {
        {"ConfigExtra.json", nullptr, "Extra", "cannot be read"},
        {"ConfigNotifs.json", "{ not json", "Notifs", "parse"},
        {"ConfigNotifs.json", R"({"SecsBeforeGiftWithRequest":1,"SecsAfterGiftWithRequest":1,"HourMin":"9",
            "HourMax":22,"NotificationsInterval":30,"MinimalAllowedScheduleTime":10,"Notifications":[]})",
         "Notifs", "HourMin"},
        {"ConfigNotifs.json", R"({"SecsBeforeGiftWithRequest":1,"SecsAfterGiftWithRequest":1,"HourMin":24,
            "HourMax":22,"NotificationsInterval":30,"MinimalAllowedScheduleTime":10,"Notifications":[]})",
         "Notifs", "HourMin 24"},
        {"ConfigNotifs.json", R"({"SecsBeforeGiftWithRequest":1,"SecsAfterGiftWithRequest":1,"HourMin":9,
            "HourMax":22,"NotificationsInterval":30,"MinimalAllowedScheduleTime":10,
            "Notifications":[{"Kind":"Weekly","Id":"w"}]})",
         "Notifs", "Notifications[0].Kind"},
        {"ConfigArea.json", nullptr, "Area", "ConfigArea.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.detail);
        modes.Modes.clear();
        // Puts back the file that the case before removed or overwrote.
        SetUp();
        if (c.text == nullptr) std::filesystem::remove(Config(c.file));
        else Write(c.file, c.text);
        const std::string error = Load();
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        // rfind with position 0 matches at the start only, so the error has to begin with the
        // field, not merely mention it.
        EXPECT_EQ(error.rfind(c.field, 0), 0u) << error;
        EXPECT_NE(error.find(c.detail), std::string::npos) << error;
        EXPECT_TRUE(modes.Modes.empty());
        // A refused mode must not be left half registered: asking for its data throws just as for
        // a mode never loaded.
        EXPECT_THROW(modes.GetData(shell::EAbMode::Ab18Main), std::out_of_range);
    }
}

// The restart adds its gold and waits its delay after the promo: a negative one refuses the mode.
TEST_F(AbModesLoaderTest, ANegativeRestartRewardOrDelayRefusesTheMode) {
    // Read once from the untouched copy; each round edits its own duplicate, so only one field is
    // negative at a time.
    const nlohmann::json shipped = nlohmann::json::parse(std::ifstream(Config("ConfigExtra.json")));
    for (const char* field : {"GameRestartRewardGold", "PromoDelayBeforeRestart"}) {
        SCOPED_TRACE(field);
        modes.Modes.clear();
        SetUp();
        nlohmann::json edited = shipped;
        edited[field] = -1;
        Write("ConfigExtra.json", edited.dump());
        const std::string error = Load();
        EXPECT_NE(error.find("ConfigExtra.json"), std::string::npos) << error;
        // For the first field the expected text is "GameRestartRewardGold": must not be negative,
        // with the quotes around the name.
        EXPECT_NE(error.find(std::string("\"") + field + "\": must not be negative"), std::string::npos) << error;
        EXPECT_TRUE(modes.Modes.empty());
    }
}

// A product the game sells must be in the product list with a content type that fits its
// reward; else the purchase would be paid and grant nothing (or no-ads without its event).
TEST_F(AbModesLoaderTest, AProductSoldWithoutAFittingEntryRefusesTheModeNamingBothFiles) {
    // Both files are read before the loop changes anything, and serve as the starting point of
    // each case.
    const nlohmann::json shippedProducts = nlohmann::json::parse(std::ifstream(Config("ConfigDonatesProducts.json")));
    const nlohmann::json shippedDonates = nlohmann::json::parse(std::ifstream(Config("ConfigDonates.json")));
    struct Case {
        const char* product;
        const char* content;  // the entry's new content type; null: the entry is dropped
        // When true, the case also switches on AdSkipTicketIAP in ConfigDonates.json, so that the
        // ticket packs count as sold.
        bool ticketsInStore;
        const char* line;
    };
    const std::string donates = "configs/Ab18Main/ConfigDonates.json";
    const std::string products = "configs/Ab18Main/ConfigDonatesProducts.json";
    // The first six cases drop a product from the list while the game still sells it. The next two
    // give a content type that promises a no-ads part the reward does not hold. The last two go
    // the other way: the reward of Special5b holds no-ads-full, so neither SingleReward nor the
    // weaker BundleWithNoAds is enough.
    const Case cases[] = {
        {"ShopGoldA", nullptr, false, "sells ShopGoldA (a gold pack) but "},
        {"ShopPiggy", nullptr, false, "sells ShopPiggy (the piggy bank) but "},
        {"Welcome", nullptr, false, "sells Welcome (the offer Welcome) but "},
        {"Triple1_B", nullptr, false, "sells Triple1_B (a track of the offer Triple1_All) but "},
        {"NoAdsFullNoDiscountNew", nullptr, false, "sells NoAdsFullNoDiscountNew (the no-ads product) but "},
        {"AdSkipTicket_2", nullptr, true, "sells AdSkipTicket_2 (a ticket pack) but "},
        {"ShopGoldB", "BundleWithNoAds", false, "its reward holds no no-ads part"},
        {"Welcome", "BundleWithNoAdsFull", false, "its reward holds no no-ads-full part"},
        {"Special5b", "SingleReward", false, "its reward holds no-ads-full, which needs BundleWithNoAdsFull"},
        {"Special5b", "BundleWithNoAds", false, "its reward holds no-ads-full, which needs BundleWithNoAdsFull"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + (c.content != nullptr ? std::string(" as ") + c.content : " dropped"));
        modes.Modes.clear();
        SetUp();
        nlohmann::json edited = shippedProducts;
        auto& list = edited["Products"];
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)["Id"] != c.product) continue;
            // Erasing invalidates the iterator, which is why the loop must leave right after the
            // edit and not go on to the next entry.
            if (c.content == nullptr) list.erase(it);
            else (*it)["Product"]["IAPContentType"] = c.content;
            break;
        }
        Write("ConfigDonatesProducts.json", edited.dump());
        if (c.ticketsInStore) {
            nlohmann::json donatesEdited = shippedDonates;
            donatesEdited["AdSkipTicketIAP"] = true;
            Write("ConfigDonates.json", donatesEdited.dump());
        }
        const std::string error = Load();
        EXPECT_NE(error.find(c.line), std::string::npos) << error;
        EXPECT_NE(error.find(donates), std::string::npos) << error;
        EXPECT_NE(error.find(products), std::string::npos) << error;
        // The error names two files, yet must stay on a single line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        EXPECT_TRUE(modes.Modes.empty());
    }
}

// A world the game could not show refuses the mode with one line: areas that are not the
// configured areas (naming both files), or an area, a pose or a reference it could not use.
TEST_F(AbModesLoaderTest, WorldAssetsTheGameCouldNotShowRefuseTheMode) {
    using Json = nlohmann::json;
    // Builds an edit that brings the area list to the given length, cutting from the end or
    // repeating the last area. From the shipped 9 areas, 5 drops four and 10 adds one copy. The
    // count is captured by value because the edit runs after this call has returned.
    const auto areasTo = [](std::size_t count) {
        return [count](Json& world) {
            Json& areas = world["_assetsByArea"];
            while (areas.size() > count) areas.erase(areas.size() - 1);
            while (areas.size() < count) areas.push_back(areas.back());
        };
    };
    struct Case {
        std::function<void(Json&)> edit;
        const char* line;
    };
    // Both a shorter and a longer area list are refused, since the count must equal the one in
    // ConfigArea.json. The other cases each break one item inside a list of the right length: a
    // missing Back, a missing pose, a variant beyond its range and a reference to an absent file.
    const Case cases[] = {
        {areasTo(5), "world/WorldAssets.json: _assetsByArea: 5 areas, but configs/Ab18Main/ConfigArea.json has Count 9"},
        {areasTo(10), "world/WorldAssets.json: _assetsByArea: 10 areas, but configs/Ab18Main/ConfigArea.json has Count 9"},
        {[](Json& w) { w["_assetsByArea"][7]["_sceneOthers"].erase(0); },
         "world/WorldAssets.json: _assetsByArea[7]._sceneOthers: no Back of Index 0"},
        {[](Json& w) { w["_personPoseMap"].erase(44); }, "world/WorldAssets.json: _personPoseMap: no item for area 8, TripodTier 4"},
        {[](Json& w) { w["_assetsByArea"][0]["_conditions"][0]["DependedPreferedVariant"] = 12; },
         "world/WorldAssets.json: _assetsByArea[0]._conditions[0].DependedPreferedVariant: 12 is outside 0..9"},
        {[](Json& w) { w["_assetsByArea"][1]["_slaves"][0]["Ref"] = "world/templates/area1/gone.json"; },
         "world/WorldAssets.json: _assetsByArea[1]._slaves[0].Ref: \"world/templates/area1/gone.json\" names no file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The whole error is compared, not a part of it, so a change of wording or of the path to
        // the member must be made here too.
        EXPECT_EQ(LoadEdited("world/WorldAssets.json", c.edit), c.line);
        EXPECT_TRUE(modes.Modes.empty());
    }
}

// A narrative scene that could fail while playing, or a narrative file that does not read,
// refuses the mode with one line naming the file and the member.
TEST_F(AbModesLoaderTest, NarrativeScenesTheGameCouldNotPlayRefuseTheMode) {
    using Json = nlohmann::json;
    // Paths are relative to the narrative directory. In scene_01 the removed frame is the one that
    // placed leo, so the error points at a later action that uses him, with its index counted
    // after the removal. In NarrativeAssets.json the second person takes the id of the first, and
    // the error blames the later entry.
    const struct {
        const char* file;
        std::function<void(Json&)> edit;
        const char* line;
    } cases[] = {
        {"scenes/scene_03.json", [](Json& s) { s["_frames"][2]["Actions"][3] = "speak"; },
         "narrative/scenes/scene_03.json: _frames[2].Actions[3]: failed to parse speak, nobody is named"},
        {"scenes/scene_01.json", [](Json& s) { s["_frames"].erase(0); },
         "narrative/scenes/scene_01.json: _frames[1].Actions[0]: failed to parse cl-atts_leo_1, person leo is not placed by a "
         "pos in this frame or before"},
        {"NarrativeAssets.json", [](Json& a) { a["_persons"][1]["Id"] = "mia"; },
         "narrative/NarrativeAssets.json: _persons[1]: the id mia is used before"},
        {"scenes/scene_00.json", [](Json& s) { s.erase("_frames"); }, "narrative/scenes/scene_00.json: _frames: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(LoadEdited(std::string("narrative/") + c.file, c.edit), c.line);
        EXPECT_TRUE(modes.Modes.empty());
    }
}

// A scene's emotion of the main character must be an animation of the character's skeleton,
// as its template names it.
TEST_F(AbModesLoaderTest, AnEmotionTheMainCharactersSkeletonLacksRefusesTheMode) {
    // The edit is made in the skeleton, while the emotion that needs the animation stays in the
    // scene, so the load must compare the two files to notice the gap.
    const std::string error = LoadEdited("world/skeletons/person.json", [](nlohmann::json& skeleton) {
        auto& animations = skeleton["animations"];
        for (auto it = animations.begin(); it != animations.end(); ++it)
            if ((*it)["name"] == "NAR/THINK") {
                // The loop ends here because the iterator is no longer valid after the erase.
                animations.erase(it);
                break;
            }
    });
    EXPECT_NE(error.find("NAR/THINK"), std::string::npos) << error;
    EXPECT_TRUE(modes.Modes.empty());
}

// A config without a reader is not even opened: its file may be absent or broken.
TEST_F(AbModesLoaderTest, ConfigWithoutReaderStaysEmpty) {
    // With its reader in place this text would refuse the mode; that the load still succeeds shows
    // the file was passed over.
    Write("ConfigExtra.json", "{ broken");
    ConfigReaders readers;
    RegisterConfigReaders(readers);
    // An empty reader takes the registered one away, and the field itself stays in the table.
    readers.Set("Extra", {});
    ASSERT_EQ(Load(&readers), "");
    EXPECT_EQ(modes.GetConfigs(shell::EAbMode::Ab18Main).Extra, nullptr);
    // Notifs keeps its reader and must still load, so taking one reader away leaves the others
    // working.
    EXPECT_NE(modes.GetConfigs(shell::EAbMode::Ab18Main).Notifs, nullptr);
}

}  // namespace
}  // namespace tapcast::root

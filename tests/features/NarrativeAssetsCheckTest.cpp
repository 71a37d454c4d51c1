/*
 * Runs the narrative asset check over the shipped data and over deliberately damaged copies of it.
 * The fixture loads the real assets through the loader, a test edits a copy, and the check answers
 * with one error line, or an empty string when nothing is wrong. The expected texts therefore
 * depend on the shipped content, such as how many actions a frame holds, and must follow when that
 * content changes. The last test reads the JSON files directly and compares the localized texts
 * with the frames of their scenes.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/NarrativeAssetsCheck.h"
#include "features/narrative/NarrativeParseHelper.h"
#include "game/shell/configs/AssetsContext.h"
#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"
#include "tests/world/WorldTestSupport.h"
#include "world/narrative/NarrativeAssetsLoader.h"

namespace tapcast::features {
namespace {

using world::NarrativeAssets;
using world::NarrativeSceneAsset;

class NarrativeCheckFixture : public ::testing::Test {
protected:
    NarrativeCheckFixture() : loader(host, world::testing::RepoData()) {
        loader.MakeCurrent();
        const std::string error = world::NarrativeAssetsLoader::Load(assets, loader);
        // Fatal gtest assertions can't be used in a constructor, so a load error is thrown, which
        // fails the test before its body can use assets that did not load.
        if (!error.empty()) throw std::runtime_error(error);
    }
    std::string CheckEdited(const std::function<void(NarrativeAssets&)>& edit,
                            const std::set<std::string, std::less<>>* mainAnims = nullptr) {
        // The edit works on a copy, so one case can't leak into the next and the loaded assets
        // stay as shipped.
        NarrativeAssets edited = *assets.Narrative;
        edit(edited);
        return NarrativeAssetsCheck::Check(edited, loader, {NarrativeAssets::kDefaultKey, mainAnims});
    }
    // Hands out the action list itself, so a case can replace or append an action in place. Scene
    // and frame must exist in the shipped assets.
    std::vector<std::string>& Actions(NarrativeAssets& a, int scene, int frame) {
        return a._scenes[static_cast<std::size_t>(scene)]._frames[static_cast<std::size_t>(frame)].Actions;
    }

    // The loader is constructed with the host, so the host has to stay declared before it; members
    // are built in this order and destroyed in reverse.
    platform::FrameHost host;
    platform::AssetLoader loader;
    shell::AssetsContext assets;
};

// Animation names as the main character's emotions are looked up: the prefix NAR/ and the emotion
// in upper case. So em_me_dance asks for NAR/DANCE, which is absent here.
const std::set<std::string, std::less<>> kMainAnims = {"NAR/HAPPY", "NAR/THINK", "NAR/SURPRISED", "NAR/SAD"};

TEST_F(NarrativeCheckFixture, TheShippedAssetsPass) {
    EXPECT_EQ(NarrativeAssetsCheck::Check(*assets.Narrative, loader, {NarrativeAssets::kDefaultKey, &kMainAnims}), "");
}

TEST_F(NarrativeCheckFixture, EveryConfiguredSceneNeedsItsSceneAsset) {
    ConfigNarrative config;
    config.SetScenes({{"scene_00", {}, {}}, {"scene_05", {}, {}}});
    const std::string file = "configs/Ab18Main/ConfigNarrative.json";
    EXPECT_EQ(NarrativeAssetsCheck::CheckConfigScenes(config, *assets.Narrative, file), "");
    // The index in the message is the place in the config's list, not the number in the id:
    // scene_06 stands second, hence _scenes[1]. A shipped scene_06 would need another missing id
    // here.
    config.SetScenes({{"scene_00", {}, {}}, {"scene_06", {}, {}}});
    EXPECT_EQ(NarrativeAssetsCheck::CheckConfigScenes(config, *assets.Narrative, file),
              file + ": _scenes[1].SceneId: no scene asset scene_06 in narrative/NarrativeAssets.json");
}

TEST_F(NarrativeCheckFixture, EachFaultIsOneLineNamingFileAndMember) {
    const std::string assetsFile = "narrative/NarrativeAssets.json: ";
    const std::string scene0 = "narrative/scenes/scene_00.json: ";
    // Indexes in the errors come from the shipped data. Scene 0 has two actions in frame 0 and
    // three in frame 1, so an appended action is reported as Actions[2] and Actions[3]. Two
    // persons are shipped, so the copied first one becomes _persons[2].
    const struct {
        const char* name;
        // This has to be std::function rather than a function pointer, because the cases that call
        // Actions capture the fixture.
        std::function<void(NarrativeAssets&)> edit;
        // An empty error marks the one case whose message is compared only by its beginning.
        std::string error;
    } cases[] = {
        {"empty position id", [](NarrativeAssets& a) { a._positions[1].Id = ""; }, assetsFile + "_positions[1]: the id is empty"},
        {"twice a person", [](NarrativeAssets& a) { a._persons.push_back(a._persons[0]); },
         assetsFile + "_persons[2]: the id mia is used before"},
        {"twice a scene", [](NarrativeAssets& a) { a._scenes[1].SceneId = "scene_00"; },
         assetsFile + "_scenes[1]: the id scene_00 is used before"},
        {"main position", [](NarrativeAssets& a) { a.MainPersonPosId = "x"; },
         assetsFile + "MainPersonPosId: Narrative position x is not found"},
        {"a ref that does not read", [](NarrativeAssets& a) { a._props[0].Ref = "narrative/templates/none.json"; }, ""},
        {"no frame", [](NarrativeAssets& a) { a._scenes[0]._frames.clear(); }, scene0 + "_frames: a scene needs at least one frame"},
        {"bad action", [this](NarrativeAssets& a) { Actions(a, 0, 2)[1] = "speak"; },
         scene0 + "_frames[2].Actions[1]: failed to parse speak, nobody is named"},
        {"unknown type", [this](NarrativeAssets& a) { Actions(a, 0, 0).push_back("dance_mia"); },
         scene0 + "_frames[0].Actions[2]: failed to parse dance_mia, action type is unknown"},
        {"pos of a stranger", [this](NarrativeAssets& a) { Actions(a, 0, 1)[0] = "pos_bob_r1"; },
         scene0 + "_frames[1].Actions[0]: failed to parse pos_bob_r1, person bob is not found"},
        {"pos at no position", [this](NarrativeAssets& a) { Actions(a, 0, 1)[0] = "pos_mia_z9"; },
         scene0 + "_frames[1].Actions[0]: failed to parse pos_mia_z9, Narrative position z9 is not found"},
        {"unknown prop", [this](NarrativeAssets& a) { Actions(a, 0, 0).push_back("prop_cake_on"); },
         scene0 + "_frames[0].Actions[2]: failed to parse prop_cake_on, prop cake is not found"},
        {"speaks before placed", [this](NarrativeAssets& a) { Actions(a, 0, 0)[1] = "speak_mia"; },
         scene0 + "_frames[0].Actions[1]: failed to parse speak_mia, person mia is not placed by a pos in this frame or before"},
        {"clothes index not in the map", [this](NarrativeAssets& a) { Actions(a, 0, 1).push_back("cl-atts_mia_9"); },
         scene0 + "_frames[1].Actions[3]: failed to parse cl-atts_mia_9, No spine item with key C_9 found"},
        {"emotion the skeleton lacks", [this](NarrativeAssets& a) { Actions(a, 0, 1)[1] = "em_mia_angry"; },
         scene0 + "_frames[1].Actions[1]: failed to parse em_mia_angry, person mia has no animation ANGRY in narrative/skeletons/mia.json"},
        {"emotion after a folder", [this](NarrativeAssets& a) { Actions(a, 1, 2).push_back("cl-folder_leo_party"); },
         "narrative/scenes/scene_01.json: _frames[2].Actions[1]: failed to parse em_leo_happy, person leo has no animation "
         "CL_party/HAPPY in narrative/skeletons/leo.json"},
        {"main emotion", [this](NarrativeAssets& a) { Actions(a, 0, 0)[0] = "em_me_dance"; },
         scene0 + "_frames[0].Actions[0]: failed to parse em_me_dance, the main character has no animation NAR/DANCE"},
    };
    // In "emotion after a folder" the folder is appended behind em_leo_happy, yet the fault lands
    // on that earlier action, now looked up as CL_party/HAPPY. The clothes folder of a frame thus
    // counts for its emotions wherever in the frame it is listed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = CheckEdited(c.edit, &kMainAnims);
        if (c.error.empty()) EXPECT_TRUE(error.starts_with(assetsFile + "_props[0].Ref: the template narrative/templates/none.json does not read")) << error;
        else EXPECT_EQ(error, c.error);
    }
}

// Reads a data file without the asset loader. A missing file also ends in a throw, since parse
// refuses empty input.
nlohmann::json ReadData(const std::string& key) {
    std::ifstream in(world::testing::RepoData() / key);
    return nlohmann::json::parse(in);
}

TEST_F(NarrativeCheckFixture, EveryShippedSceneHasALinePerFrameInFourLocalesSpokenExactlyWhereAFrameSpeaks) {
    // Both sets gather over all scenes and locales and are judged once, after the loops.
    std::set<std::string> placeholders;
    std::set<std::string> kinds;
    for (const NarrativeSceneAsset& scene : assets.Narrative->_scenes) {
        ASSERT_GE(scene.FramesCount(), 3);
        ASSERT_LE(scene.FramesCount(), 10);
        std::vector<bool> speaks;
        for (int f = 0; f < scene.FramesCount(); ++f) {
            bool speak = false;
            for (const std::string& action : scene.GetActions(f)) {
                // The underscore belongs to the prefix, so a bare "speak" that names nobody does
                // not make the frame a speaking one.
                speak = speak || action.starts_with("speak_");
                // The kind is the text before the first underscore. The dash stays inside it, so
                // cl-atts_mia_1 counts as cl-atts.
                kinds.insert(action.substr(0, action.find('_')));
            }
            speaks.push_back(speak);
        }
        for (const char* locale : {"en", "es", "ru", "hi"}) {
            SCOPED_TRACE(scene.SceneId + " " + locale);
            const nlohmann::json table = ReadData(std::string("narrative/") + locale + "/NarrativeLocalizationAsset.json");
            // Stays empty when the locale's table has no pair for the scene, which the assertion
            // after the loop turns into a failure.
            std::string ref;
            for (const auto& pair : table["Pairs"])
                if (pair["Id"] == scene.SceneId) ref = pair["AssetRef"];
            ASSERT_FALSE(ref.empty());
            const auto texts = ReadData(ref)["texts"].get<std::vector<std::string>>();
            // Has to stop the test on a mismatch, because the loop below indexes speaks by the
            // position of the text.
            ASSERT_EQ(texts.size(), speaks.size());
            for (std::size_t f = 0; f < texts.size(); ++f) {
                // Works both ways: a speaking frame without text fails, and so does a silent frame
                // that has one.
                EXPECT_EQ(!texts[f].empty(), speaks[f]) << f;
                for (const char* p : {"{BIGMONEY}", "{BIGGESTMONEY}", "{SUBS}", "{MULT}", "{VAR_C}", "{VAR_X}"})
                    if (texts[f].find(p) != std::string::npos) placeholders.insert(p);
            }
        }
    }
    // Each of the six placeholders must occur somewhere in the shipped texts, though not in every
    // locale or scene.
    EXPECT_EQ(placeholders.size(), 6u);
    // An exact match: the shipped scenes must use all seven kinds between them and no other, so a
    // new kind has to be added here.
    EXPECT_EQ(kinds, (std::set<std::string>{"cl-atts", "cl-folder", "curtains", "em", "pos", "prop", "speak"}));
}

}  // namespace
}  // namespace tapcast::features

// Component members of object templates: parsed once at load, shared by the instances.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Animator.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "platform/video/VideoPlayer.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::platform {
namespace {

// One template that uses each component member checked below. The root's alpha starts at 0 so that
// the "color.a" track has a visible effect, and "Glow" names no colour channel, so its values can
// only be seen through a binding.
constexpr const char* kFull = R"({
  "name": "thing",
  "spriteRenderer": {"sprite": "thing_0", "sortingOrder": 4, "sortingLayer": "World", "color": "#FFFFFF00"},
  "animator": {
    "parameters": [{"name": "IsShow", "type": "Bool", "default": false}],
    "layers": [{"name": "Base", "default": "Hidden",
      "states": [{"name": "Hidden", "clip": {"duration": 0}},
                 {"name": "Showing", "clip": {"duration": 0.5,
                   "events": [{"time": 0.5, "name": "OnAnimatorShowingEnd"}],
                   "tracks": [{"property": "color.a", "keys": [[0, 0], [0.5, 1]]},
                              {"property": "Glow", "keys": [[0, 1], [0.5, 0]]}]}}],
      "transitions": [{"from": "Hidden", "to": "Showing", "conditions": [{"parameter": "IsShow", "mode": "If"}]}]}]},
  "children": [
    {"name": "rig", "skeleton": {"data": "sk/rig.json", "enabled": false, "offscreen": "AnimationOnly",
                                 "sortingOrder": 7, "sortingLayer": "World"}},
    {"name": "pulse", "spriteRenderer": {"sprite": "dot"},
     "clipAnimation": {"clips": [{"name": "beat", "duration": 1, "loop": true,
                                  "tracks": [{"property": "color.r", "keys": [[0, 0.25]]}]}],
                       "default": "beat", "playAutomatically": true}},
    {"name": "tv", "videoPlayer": {"clip": "tv_news", "length": 6}}
  ]})";

// Loads templates through the real loader from files in a temporary folder, then instantiates them
// in a scene whose frames advance by a fixed 0.1 s. Load is the path for good templates, and
// LoadError wraps it to turn a failure into text that can be compared.
class AssetsTemplateMembers : public ::testing::Test {
protected:
    AssetsTemplateMembers() : loader(host, dir.path()), scene(host) {
        std::filesystem::create_directories(dir.path() / "sk");
        std::filesystem::create_directories(dir.path() / "t");
        testing::WritePlain(dir.path() / "sk" / "rig.json",
                            R"({"animations": [{"name": "idle", "duration": 1}], "slots": [{"name": "hand", "attachments": ["cup"]}]})");
        // The animation has no "duration", which gives a template error whose cause lies in a
        // second file.
        testing::WritePlain(dir.path() / "sk" / "broken.json", R"({"animations": [{"name": "idle"}], "slots": []})");
        testing::WritePlain(dir.path() / "t" / "full.json", kFull);
        // The skeleton cache is shared by the whole process, while each test writes its own files
        // under the same names. Clearing it keeps a skeleton parsed by an earlier test from being
        // used here.
        skeleton::SkeletonAsset::ClearCache();
    }
    // The returned reference leads into the asset held through the handle member. The next Load
    // replaces that handle, so use the reference only until then. A failed load becomes an
    // exception with the loader's text.
    const ObjectTemplate& Load(const std::string& key) {
        handle = loader.LoadAssetAsync<ObjectTemplate>(key);
        const ObjectTemplate* t = handle.WaitForResult();
        if (t == nullptr) throw std::runtime_error(handle.OperationException());
        return *t;
    }
    // Writes the JSON under the key, loads it and returns the error text. Calling it again with
    // the same key overwrites the file, so each call must read it afresh.
    std::string LoadError(const std::string& key, const std::string& json) {
        testing::WritePlain(dir.path() / key, json);
        try {
            Load(key);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        // Reached only if the template was accepted; the word matches no expected message, so the
        // comparison fails with a clear value.
        return "loaded";
    }

    testing::TempDir dir;
    // Must stay above the host, which is built from it. The loader and the scene in turn need the
    // host, so these members depend on their order.
    FrameHostSettings settings = [] {
        FrameHostSettings s;
        s.simulatedDelta = 0.1;
        return s;
    }();
    FrameHost host{settings};
    AssetLoader loader;
    scene::Scene scene;
    AssetHandle<ObjectTemplate> handle;
};

TEST_F(AssetsTemplateMembers, ATemplateWithEveryMemberInstantiatesItsComponentsSharingTheirData) {
    const ObjectTemplate& tmpl = Load("t/full.json");
    scene::SceneObject& a = tmpl.Instantiate(scene);
    scene::SceneObject& b = tmpl.Instantiate(scene);

    auto* sprite = a.GetComponent<scene::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Sprite(), "thing_0");
    EXPECT_EQ(sprite->SortingOrder(), 4);
    EXPECT_EQ(sprite->SortingLayerId(), scene::Renderer::SortingLayerNameToId("World"));
    auto* animator = a.GetComponent<scene::Animator>();
    ASSERT_NE(animator, nullptr);
    // Comparing the controller pointers shows that both instances use one parsed controller; equal
    // contents alone would not prove it. The skeleton data below is compared in the same way.
    EXPECT_EQ(animator->Controller(), b.GetComponent<scene::Animator>()->Controller());

    auto* player = a.FindChild("rig")->GetComponent<skeleton::SkeletonPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Data(), b.FindChild("rig")->GetComponent<skeleton::SkeletonPlayer>()->Data());
    EXPECT_FALSE(player->Enabled());
    EXPECT_EQ(player->OffscreenUpdate(), skeleton::SkeletonOffscreenUpdate::AnimationOnly);
    auto* mesh = a.FindChild("rig")->GetComponent<skeleton::SkeletonMeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->SortingOrder(), 7);
    // Looking up the base class finds the mesh renderer, so code that only knows renderers can
    // sort and colour a skeleton too.
    EXPECT_EQ(a.FindChild("rig")->GetComponent<scene::Renderer>(), mesh);  // the mesh is its object's renderer

    auto* video = a.FindChild("tv")->GetComponent<video::VideoPlayer>();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->Clip().has_value());
    EXPECT_EQ(video->Clip()->length, 6.0);

    // Colour tracks drive the node's sprite; other properties wait for a binding.
    float glow = -1;
    // The binding is in place before the first step, so no value of the track is missed. The -1
    // lies outside the track's range of 0 to 1 and would show that the binding was never called.
    animator->BindProperty("Glow", [&](float v) { glow = v; });
    animator->SetBool("IsShow", true);
    host.StepFrames(4);  // enters Showing in frame 1, 0.3 s in
    // At 0.3 s of a 0.5 s track the alpha has risen from 0 to 0.3 / 0.5 = 0.6, while Glow has
    // fallen from 1 to 0.4.
    EXPECT_NEAR(sprite->GetColor().a, 0.6f, 1e-4);
    EXPECT_NEAR(glow, 0.4f, 1e-4);
    // Shared data must not mean shared state: the second instance never had IsShow set, so its
    // sprite keeps the template's alpha of 0.
    EXPECT_FLOAT_EQ(b.GetComponent<scene::SpriteRenderer>()->GetColor().a, 0);  // its own copy
    auto* pulse = a.FindChild("pulse")->GetComponent<scene::ClipAnimation>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->IsPlaying("beat"));
    // The track has a single key, so it is constant and the value does not depend on how far the
    // clip has played.
    EXPECT_FLOAT_EQ(a.FindChild("pulse")->GetComponent<scene::SpriteRenderer>()->GetColor().r, 0.25f);
}

// Each message is the template's key, then the path to the member, then the reason. When a
// skeleton file is at fault, its own key and path follow those of the template member that refers
// to it, so both files can be found from one line.
TEST_F(AssetsTemplateMembers, ABadMemberNamesTheKeyAndItsPath) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The cases cover references to undefined states, parameters and clips as well as missing,
    // misspelt, out-of-range and unordered values. Key times may not go back: [1, 0] followed by
    // [0, 1] is reported at the second key, keys[1].
    const std::vector<Case> cases = {
        {R"({"name": "x", "animator": {"layers": [{"states": [{"name": "A", "clip": {"duration": 1}}],
             "transitions": [{"to": "B"}]}]}})",
         "t/bad.json: animator.layers[0].transitions[0].to: no state \"B\""},
        {R"({"name": "x", "animator": {"parameters": [{"name": "IsShow", "type": "Boolean"}], "layers": []}})",
         "t/bad.json: animator.parameters[0].type: one of Float, Int, Bool, Trigger is expected"},
        {R"({"name": "x", "children": [{"name": "y", "animator": {"layers": [{"states": [{"name": "A",
             "clip": {"duration": 1, "tracks": [{"property": "color.a", "keys": [[1, 0], [0, 1]]}]}}]}]}}]})",
         "t/bad.json: children[0].animator.layers[0].states[0].clip.tracks[0].keys[1]: keys must be in time order"},
        {R"({"name": "x", "animator": {"layers": [{"states": [{"name": "A", "clip": {"duration": 1}}],
             "transitions": [{"to": "A", "conditions": [{"parameter": "Missing"}]}]}]}})",
         "t/bad.json: animator.layers[0].transitions[0].conditions[0].parameter: no parameter \"Missing\""},
        {R"({"name": "x", "clipAnimation": {"clips": [{"name": "a", "duration": 1}], "default": "b"}})",
         "t/bad.json: clipAnimation.default: no clip \"b\""},
        {R"({"name": "x", "skeleton": {"enabled": true}})", "t/bad.json: skeleton.data: missing"},
        {R"({"name": "x", "skeleton": {"data": "sk/rig.json", "offscreen": "Sometimes"}})",
         "t/bad.json: skeleton.offscreen: one of Full, AnimationOnly, None is expected"},
        {R"({"name": "x", "children": [{"name": "y", "skeleton": {"data": "sk/broken.json"}}]})",
         "t/bad.json: children[0].skeleton.data: sk/broken.json: animations[0].duration: missing"},
        {R"({"name": "x", "videoPlayer": {"clip": "a", "length": -1}})", "t/bad.json: videoPlayer.length: 0 or more seconds are expected"},
        {R"({"name": "x", "spriteRenderer": {"sprite": "a", "order": 1}})", "t/bad.json: spriteRenderer.order: unknown member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The whole message is compared, so a change to the wording of an error must be made here
        // too.
        EXPECT_EQ(LoadError("t/bad.json", c.json), c.message);
    }
}

}  // namespace
}  // namespace tapcast::platform

// A scene object over a small template: its animator's "IsShow" clips run the show and hide
// to their end events; highlights, sub sprites and the sorting lift follow.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/ObjectTemplate.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "world/scene/WorldTemplates.h"

namespace tapcast::world {
namespace {

using platform::scene::SpriteRenderer;

// Show and hide clips of 0.5 s: the main sprite fades in or out and the highlights flash.
constexpr const char* kAnimator = R"({
  "parameters": [{"name": "IsShow", "type": "Bool"}],
  "layers": [{"default": "Hidden",
    "states": [{"name": "Hidden", "clip": {"duration": 0}},
               {"name": "Showing", "clip": {"duration": 0.5, "events": [{"time": 0.5, "name": "OnAnimatorShowingEnd"}],
                 "tracks": [{"property": "color.a", "keys": [[0, 0], [0.5, 1]]},
                            {"property": "SwitchHighlightA", "keys": [[0, 0], [0.5, 1]]}]}},
               {"name": "Shown", "clip": {"duration": 0}},
               {"name": "Hiding", "clip": {"duration": 0.5, "events": [{"time": 0.5, "name": "OnAnimatorHidingEnd"}],
                 "tracks": [{"property": "color.a", "keys": [[0, 1], [0.5, 0]]}]}}],
    "transitions": [{"from": "Hidden", "to": "Showing", "conditions": [{"parameter": "IsShow", "mode": "If"}]},
                    {"from": "Hiding", "to": "Showing", "conditions": [{"parameter": "IsShow", "mode": "If"}]},
                    {"from": "Showing", "to": "Shown", "exitTime": 1},
                    {"from": "Showing", "to": "Hiding", "conditions": [{"parameter": "IsShow", "mode": "IfNot"}]},
                    {"from": "Shown", "to": "Hiding", "conditions": [{"parameter": "IsShow", "mode": "IfNot"}]},
                    {"from": "Hiding", "to": "Hidden", "exitTime": 1}]}]})";

// Builds the object tree for the tests. The window has a sprite of its own and a highlight beneath
// it, while the pivot has no sprite, which gives the two highlights different bases for their
// sorting order. Red and green start colours let a test tell a copied colour from one left alone.
nlohmann::json Template(bool withAnimator) {
    auto json = nlohmann::json::parse(R"({
      "name": "house",
      "spriteRenderer": {"sprite": "house", "sortingOrder": 10},
      "children": [
        {"name": "window", "spriteRenderer": {"sprite": "window", "sortingOrder": 12, "color": "#FF0000FF"},
         "children": [{"name": "switch_window", "spriteRenderer": {"sprite": "glow", "sortingOrder": 0}}]},
        {"name": "effect", "spriteRenderer": {"sprite": "smoke", "color": "#00FF00FF"}},
        {"name": "pivot", "children": [{"name": "switch_roof", "spriteRenderer": {"sprite": "glow"}}]}
      ]})");
    // Left out on request, so the same tree also serves the object that has no clips to wait for.
    if (withAnimator) json["animator"] = nlohmann::json::parse(kAnimator);
    return json;
}

// Owns a template, a frame host and a scene, and builds one object from them. The members
// initialise in declaration order, so host must stand before scene, and tmpl and scene before obj.
// The reference obj points at an object living in the scene and must not be used once the House is
// gone.
struct House {
    explicit House(bool withAnimator = true)
        : tmpl(platform::ObjectTemplate::FromJson(Template(withAnimator))),
          scene(host),
          obj(WorldTemplates::CreateSceneObject(tmpl, scene.CreateObject("world"))) {}
    SpriteRenderer& Sprite(const std::string& path) const {
        // Looks from the object itself first, then from each direct child in turn, so a highlight
        // one level deeper is found by its bare name. The object found must carry a
        // SpriteRenderer, because the component pointer is dereferenced unchecked.
        auto* object = obj.Owner().FindChild(path);
        if (object == nullptr) {
            for (std::size_t i = 0; i < obj.Owner().ChildCount() && object == nullptr; ++i) object = obj.Owner().Child(i).FindChild(path);
        }
        return *(object != nullptr ? object : &obj.Owner())->GetComponent<SpriteRenderer>();
    }
    SpriteRenderer& Main() const { return *obj.Owner().GetComponent<SpriteRenderer>(); }
    // Steps until the state changes; the frames it took.
    int FramesUntilNot(EWorldSceneObjectState state) {
        // Steps before it looks, so the smallest answer is 1 even if the state had already
        // changed. A clip of 0.5 s needs 31 frames, well under the limit of 100; running into the
        // limit gives -1, which no expected count matches.
        for (int f = 1; f <= 100; ++f) {
            host.StepFrames(1);
            if (obj.State != state) return f;
        }
        return -1;
    }

    platform::ObjectTemplate tmpl;
    platform::FrameHost host;
    platform::scene::Scene scene;
    WorldSceneObject& obj;
};

TEST(WorldSceneObject, HighlightsSitOneStepAboveTheirParentsSpriteOrElseTheMainRenderer) {
    House h;
    EXPECT_FALSE(h.obj.Owner().ActiveSelf());
    // The window sprite is at 12, so its highlight goes to 13 in place of the 0 in the template.
    // The roof highlight's parent has no sprite, so it counts from the main renderer: 10 + 1 = 11.
    EXPECT_EQ(h.Sprite("switch_window").SortingOrder(), 13);
    EXPECT_EQ(h.Sprite("switch_roof").SortingOrder(), 11);
    ASSERT_EQ(h.obj.SubRenderers().size(), 1u);  // the window; "effect" keeps its own colour
    EXPECT_EQ(h.obj.SwitchHighlights().size(), 2u);
}

TEST(WorldSceneObject, AShowRunsToItsEndEventWithSubSpritesFollowingAndHighlightsFlashing) {
    House h;
    h.obj.PlayShow();
    // The state, the activation and the transparent highlights are in place when PlayShow returns,
    // before a frame has run.
    EXPECT_EQ(h.obj.State, EWorldSceneObjectState::Showing);
    EXPECT_TRUE(h.obj.Owner().ActiveSelf());
    EXPECT_TRUE(h.Sprite("switch_window").Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(h.Sprite("switch_window").GetColor().a, 0);

    h.host.StepFrames(16);  // Showing entered in frame 1, 0.25 s in
    // Taken before the next step, because the main sprite's colour moves on in that same frame
    // while the window receives this earlier value. The alpha is 0.25 / 0.5 = 0.5.
    const platform::scene::Color main = h.Main().GetColor();
    EXPECT_NEAR(main.a, 0.5f, 1e-4);
    h.host.StepFrames(1);  // the object's step (before the animators') copies what the clip set
    EXPECT_EQ(h.Sprite("window").GetColor(), main);
    EXPECT_NEAR(h.Sprite("switch_roof").GetColor().a, 0.5f, 1e-4);
    EXPECT_NEAR(h.Sprite("switch_window").GetColor().a, 0.5f, 1e-4);
    EXPECT_EQ(h.Sprite("effect").GetColor(), (platform::scene::Color{0, 1, 0, 1}));

    // The count goes on from the 17 frames already stepped: 17 + 14 = 31, one frame to enter the
    // clip and 30 to play it.
    EXPECT_EQ(h.FramesUntilNot(EWorldSceneObjectState::Showing), 14);  // the end event at 0.5 s, frame 31
    EXPECT_EQ(h.obj.State, EWorldSceneObjectState::Shown);
    // The object's step in frame 31 still sees the clip's value of frame 30, 29/30, so a full 1
    // here has to come with the end event.
    EXPECT_FLOAT_EQ(h.Sprite("window").GetColor().a, 1);
    EXPECT_FLOAT_EQ(h.Sprite("switch_window").GetColor().a, 0);
    EXPECT_FALSE(h.Sprite("switch_window").Owner().ActiveSelf());
    EXPECT_FALSE(h.Sprite("switch_roof").Owner().ActiveSelf());
    EXPECT_EQ(h.Sprite("effect").GetColor(), (platform::scene::Color{0, 1, 0, 1}));
}

TEST(WorldSceneObject, TheHideLiftStaysOnceUntilAHideClipEnds) {
    House h;
    h.obj.ShowWithoutAnim();
    h.obj.PlayShow();
    h.FramesUntilNot(EWorldSceneObjectState::Showing);

    // Two hides lift the order once; the end lowers it again and hides the object.
    h.obj.PlayHide();
    // The second hide comes while the first is running. A lift added per call would give 12 for
    // the main sprite and 2 for the effect.
    h.obj.PlayHide();
    EXPECT_EQ(h.Main().SortingOrder(), 11);
    EXPECT_EQ(h.Sprite("effect").SortingOrder(), 1);
    // One frame to enter the hide clip and 30 to play its 0.5 s; the second PlayHide did not
    // restart or lengthen it.
    EXPECT_EQ(h.FramesUntilNot(EWorldSceneObjectState::Hiding), 31);
    EXPECT_EQ(h.obj.State, EWorldSceneObjectState::Hidden);
    EXPECT_FALSE(h.obj.Owner().ActiveSelf());
    EXPECT_EQ(h.Main().SortingOrder(), 10);

    // A show before the hide ends starts the show clip and keeps the lift until a later hide ends.
    h.obj.PlayShow();
    h.FramesUntilNot(EWorldSceneObjectState::Showing);
    h.obj.PlayHide();
    h.host.StepFrames(10);
    h.obj.PlayShow();
    // The first frame enters the show clip and the second plays 1/60 s of it, so alpha is about
    // 0.03. Carrying on from the interrupted hide would leave it near 0.7.
    h.host.StepFrames(2);
    EXPECT_EQ(h.obj.State, EWorldSceneObjectState::Showing);
    EXPECT_LT(h.Main().GetColor().a, 0.2f);  // the show clip from its start
    h.FramesUntilNot(EWorldSceneObjectState::Showing);
    EXPECT_EQ(h.obj.State, EWorldSceneObjectState::Shown);
    // Still 10 + 1: finishing a show does not take the lift away.
    EXPECT_EQ(h.Main().SortingOrder(), 11);
    h.obj.PlayHide();
    h.FramesUntilNot(EWorldSceneObjectState::Hiding);
    // The last hide found the order already lifted and added nothing, so its end brings it back to
    // exactly 10.
    EXPECT_EQ(h.Main().SortingOrder(), 10);
    EXPECT_EQ(h.Sprite("switch_window").SortingOrder(), 13);
}

TEST(WorldSceneObject, WithoutAnAnimatorShowAndHideAreInstant) {
    House h(false);
    // No frame is stepped in this test: state and activation must change inside the calls, and the
    // order must end where it began.
    h.obj.PlayShow();
    EXPECT_EQ(h.obj.State, EWorldSceneObjectState::Shown);
    EXPECT_TRUE(h.obj.Owner().ActiveSelf());
    h.obj.PlayHide();
    EXPECT_EQ(h.obj.State, EWorldSceneObjectState::Hidden);
    EXPECT_FALSE(h.obj.Owner().ActiveSelf());
    EXPECT_EQ(h.Main().SortingOrder(), 10);
}

}  // namespace
}  // namespace tapcast::world

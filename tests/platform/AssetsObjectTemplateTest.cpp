/*
 * Parses object templates from JSON text and builds scene objects from them. The first test
 * follows one template from parsing to a finished tree of parents, children and components, and
 * instantiates it twice. The second feeds in malformed templates and checks that each error starts
 * with the path of the member at fault.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/ObjectTemplate.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform {
namespace {

// "kind" is not a built-in member and must survive in the root's Extra. Badge has a position and
// no "rect", so it becomes a plain object, while an empty "rect" is still written for Name.
constexpr const char* kRow = R"({
  "name": "Row", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "anchoredPosition": [0, -10], "sizeDelta": [0, 80]},
  "kind": "leaderboard_row",
  "children": [
    {"name": "Icon", "rect": {"sizeDelta": [64, 64]}, "image": {"sprite": "icon_money", "color": "#FF000080"}},
    {"name": "Name", "rect": {}, "label": {"text": "Bot", "fontSize": 24}},
    {"name": "Badge", "active": false, "position": [1, 2, 3], "scale": [2, 2, 1]}
  ]})";

TEST(AssetsObjectTemplate, BuildsTheTreeWithItsComponents) {
    FrameHost host;
    scene::Scene scene(host);
    const auto tpl = ObjectTemplate::FromJson(nlohmann::json::parse(kRow));
    EXPECT_EQ(tpl.Root().Extra["kind"], "leaderboard_row");

    scene::SceneObject& parent = scene.CreateUiObject("List");
    scene::SceneObject& row = tpl.Instantiate(scene, &parent);
    EXPECT_EQ(row.Parent(), &parent);
    ASSERT_NE(row.GetRectTransform(), nullptr);
    EXPECT_EQ(row.GetRectTransform()->SizeDelta(), (scene::Vector2{0, 80}));
    EXPECT_EQ(row.GetRectTransform()->Pivot(), (scene::Vector2{0.5f, 1}));
    ASSERT_EQ(row.ChildCount(), 3u);

    const auto* icon = row.FindChild("Icon")->GetComponent<scene::Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Sprite(), "icon_money");
    // The last two hex digits of the colour are its alpha: 0x80 is 128, so 128 / 255 or about
    // 0.502.
    EXPECT_FLOAT_EQ(icon->GetColor().a, 128.0f / 255.0f);
    const auto* name = row.FindChild("Name")->GetComponent<scene::Label>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text(), "Bot");
    EXPECT_EQ(name->FontSize(), 24);

    scene::SceneObject& badge = *row.FindChild("Badge");
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_EQ(badge.GetRectTransform(), nullptr);
    EXPECT_EQ(badge.GetTransform().LocalPosition(), (scene::Vector3{1, 2, 3}));
    // An inactive child does not affect its parent: only Badge is off.
    EXPECT_TRUE(row.ActiveInHierarchy());

    // Two copies are two trees.
    tpl.Instantiate(scene, &parent);
    EXPECT_EQ(parent.ChildCount(), 2u);
}

// Paths are built from member names and zero-based indexes, so "children[1].rect.pivot" is the
// second child's pivot. An unknown member inside a component such as "label" is an error, unlike
// one on the node itself, which is kept as extra data.
TEST(AssetsObjectTemplate, ErrorsNameTheMember) {
    struct Case {
        const char* json;
        const char* message;
    };
    const std::vector<Case> cases = {
        {R"({"active": true})", "name: missing"},
        {R"([1])", "template: an object is expected"},
        {R"({"name": 3})", "name: a string is expected"},
        {R"({"name": "a", "active": 1})", "active: true or false is expected"},
        {R"({"name": "a", "children": [{"name": "b"}, {"name": "c", "rect": {"pivot": [1]}}]})",
         "children[1].rect.pivot: an array of 2 numbers is expected"},
        {R"({"name": "a", "image": {"sprite": "s", "color": "blue"}})", "image.color: a colour"},
        {R"({"name": "a", "label": {"txt": "x"}})", "label.txt: unknown member"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)ObjectTemplate::FromJson(nlohmann::json::parse(c.json));
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only the start of the message is compared, so wording after the path and the main
            // reason may change freely.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }
}

}  // namespace
}  // namespace tapcast::platform

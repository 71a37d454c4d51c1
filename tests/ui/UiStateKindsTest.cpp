// Every state kind writes its record onto its target, and Take reads the same values back.

#include <gtest/gtest.h>

#include <memory>

#include "platform/console/Console.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/Button.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutComponents.h"
#include "platform/scene/Renderer.h"
#include "tests/ui/WidgetsTestSupport.h"
#include "ui/states/SceneObjectMultiple.h"
#include "ui/states/StateComponentElements.h"
#include "ui/states/StateImageElements.h"
#include "ui/states/StateLocalization.h"
#include "ui/states/StateSceneObjectMultiple.h"
#include "ui/states/StateTransformElements.h"

namespace tapcast::ui::test {
namespace {

namespace sc = platform::scene;

// Two states: index 0 as the target stands (taken from it), index 1 as the test fills it.
template <class TElement>
TElement& ElementOn(sc::SceneObject& object, typename TElement::TargetType& target) {
    // The order is needed: Take reads from the target, so the target comes first, and it writes
    // into record 0, so the list must already have its size. Fields of record 1 that a test does
    // not set keep the defaults of the record type.
    auto& element = object.AddComponent<TElement>();
    element.SetTarget(&target);
    element.States().resize(2);
    // Lets a test select the second state by name as well as by index.
    element.States()[1]._name = "on";
    element.TakeTargetToState(0);
    return element;
}

// All state elements sit on one object, while their targets may be on that object or elsewhere; an
// element reaches its target only through SetTarget.
class UiStateKindsTest : public ::testing::Test {
protected:
    UiWorld world;
    sc::SceneObject& object = world.Ui("target");
};

TEST_F(UiStateKindsTest, ComponentKindsWriteTheirFields) {
    auto& button = object.AddComponent<sc::Button>();
    auto& group = object.AddComponent<sc::CanvasGroup>();
    auto& grid = object.AddComponent<sc::GridLayoutGroup>();
    auto& sizes = object.AddComponent<sc::LayoutSizes>();
    auto& renderer = object.AddComponent<sc::SpriteRenderer>();
    auto& label = world.Ui("label").AddComponent<sc::Label>();

    auto& bs = ElementOn<StateButton>(object, button);
    bs.States()[1]._interactable = false;
    bs.States()[1]._enable = false;  // kept, never written
    auto& gs = ElementOn<StateCanvasGroup>(object, group);
    gs.States()[1]._alpha = 0.25f;
    gs.States()[1]._interactable = false;
    gs.States()[1]._blocksRaycasts = false;
    gs.States()[1]._ignoreParentGroups = true;
    auto& ls = ElementOn<StateGridLayoutGroup>(object, grid);
    ls.States()[1]._padding = {1, 2, 3, 4};
    ls.States()[1]._cellSize = {40, 50};
    ls.States()[1]._spacing = {5, 6};
    ls.States()[1]._startCorner = sc::GridCorner::LowerRight;
    ls.States()[1]._startAxis = sc::GridAxis::Vertical;
    ls.States()[1]._childAlignment = sc::LayoutAnchor::MiddleCenter;
    ls.States()[1]._constraint = sc::GridConstraint::FixedRowCount;
    // Set after the grid's state was taken and before one is applied, so that a 7 at the end shows
    // that the element does not write this field.
    grid.constraintCount = 7;
    auto& es = ElementOn<StateLayoutElement>(object, sizes);
    es.States()[1]._enable = false;
    es.States()[1]._minWidth = 1;
    es.States()[1]._preferredHeight = 2;
    es.States()[1]._flexibleWidth = 3;
    auto material = std::make_shared<sc::Material>("glow");
    auto& ms = ElementOn<StateSharedMaterial>(object, renderer);
    ms.States()[1]._material = material;
    auto& rs = ElementOn<StateRichText>(object, label);
    rs.States()[1]._alignment = sc::TextAlignment::Center;
    rs.States()[1]._fontStyle = sc::kFontStyleBold;
    rs.States()[1]._fontSize = 20;
    rs.States()[1]._color = {1, 0, 0, 1};

    // The elements have different types, so the list type is spelled out and each pointer is cast
    // to the common state base to reach SetState. The cast is unchecked: put only state elements
    // in this list.
    for (sc::Component* c : std::initializer_list<sc::Component*>{&bs, &gs, &ls, &es, &ms, &rs})
        static_cast<StateElementBase*>(c)->SetState("on");

    EXPECT_FALSE(button.Interactable());
    // The record says false for this field, yet the button stays enabled.
    EXPECT_TRUE(button.Enabled());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_TRUE(group.IgnoreParentGroups());
    EXPECT_EQ(grid.padding, (sc::LayoutPadding{1, 2, 3, 4}));
    EXPECT_EQ(grid.cellSize, (sc::Vector2{40, 50}));
    EXPECT_EQ(grid.spacing, (sc::Vector2{5, 6}));
    EXPECT_EQ(grid.startCorner, sc::GridCorner::LowerRight);
    EXPECT_EQ(grid.startAxis, sc::GridAxis::Vertical);
    EXPECT_EQ(grid.childAlignment, sc::LayoutAnchor::MiddleCenter);
    EXPECT_EQ(grid.constraint, sc::GridConstraint::FixedRowCount);
    EXPECT_EQ(grid.constraintCount, 7);  // not part of the state
    EXPECT_FALSE(sizes.Enabled());
    EXPECT_FLOAT_EQ(sizes.minWidth, 1);
    EXPECT_FLOAT_EQ(sizes.preferredHeight, 2);
    EXPECT_FLOAT_EQ(sizes.flexibleWidth, 3);
    // The record's height was not filled in, and after the write the size still holds -1, the
    // value that minWidth also returns to below.
    EXPECT_FLOAT_EQ(sizes.minHeight, -1);
    EXPECT_EQ(renderer.SharedMaterial(), material);
    EXPECT_EQ(label.Alignment(), sc::TextAlignment::Center);
    EXPECT_EQ(label.Style(), sc::kFontStyleBold);
    EXPECT_FLOAT_EQ(label.FontSize(), 20);
    EXPECT_EQ(label.GetColor(), (sc::Color{1, 0, 0, 1}));

    // Back to the taken state: every target as it stood.
    for (sc::Component* c : std::initializer_list<sc::Component*>{&bs, &gs, &ls, &es, &ms, &rs})
        static_cast<StateElementBase*>(c)->SetState(0);
    // These values were read by ElementOn before anything was applied, so this is a round trip
    // through Take and SetState. A null material is restored like any other value.
    EXPECT_TRUE(button.Interactable());
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_EQ(grid.startCorner, sc::GridCorner::UpperLeft);
    EXPECT_TRUE(sizes.Enabled());
    EXPECT_FLOAT_EQ(sizes.minWidth, -1);
    EXPECT_EQ(renderer.SharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(label.FontSize(), 36);
}

TEST_F(UiStateKindsTest, BehaviourSceneObjectAndAnimationKinds) {
    auto& group = object.AddComponent<sc::CanvasGroup>();
    // The element's target type is a base that the canvas group converts to, so one kind can
    // switch different components on and off.
    auto& behaviour = ElementOn<StateBehaviour>(object, group);
    behaviour.States()[1]._enable = false;
    behaviour.SetState(1);
    EXPECT_FALSE(group.Enabled());

    sc::SceneObject& child = world.Ui("child", &object);
    auto& shown = ElementOn<StateSceneObject>(object, child);
    shown.States()[1]._active = false;
    shown.SetState(1);
    EXPECT_FALSE(child.ActiveSelf());
    // Overwrites the record taken at the start: the child was active then and is hidden now, so
    // index 0 turns from true to false.
    shown.TakeTargetToState(0);
    EXPECT_FALSE(shown.States()[0]._active);

    auto& clips = object.AddComponent<sc::ClipAnimation>();
    sc::AnimationClipData idle;
    idle.name = "idle";
    idle.duration = 1;
    clips.AddClip(idle);
    sc::AnimationClipData pulse = idle;
    pulse.name = "pulse";
    clips.AddClip(pulse);
    auto& anim = ElementOn<StateAnimation>(object, clips);
    EXPECT_EQ(anim.States()[0]._clipName, "");  // no default clip
    // Take reads the default clip of the component, so the same call that gave an empty name
    // before now gives idle.
    clips.SetDefaultClip("idle");
    anim.TakeTargetToState(0);
    EXPECT_EQ(anim.States()[0]._clipName, "idle");
    anim.States()[1]._clipName = "pulse";
    // Applying the state starts the clip within the call; no frame is stepped before the check.
    anim.SetState(1);
    EXPECT_TRUE(clips.IsPlaying("pulse"));
}

TEST_F(UiStateKindsTest, ImageKindsWriteInOrderAndPreparedColours) {
    auto& image = object.AddComponent<sc::Image>();
    auto material = std::make_shared<sc::Material>("grey");

    auto& full = ElementOn<StateTypedImage>(object, image);
    // A reference into the list: it holds only as long as the list is not resized.
    StateTypedImageInfo& on = full.States()[1];
    on._enable = false;
    on._material = material;
    on._color = {0, 1, 0, 0.5f};
    on._raycastTarget = false;
    on._sprite = "btn_green";
    on._preserveAspect = true;
    on._fillCenter = false;
    on._type = sc::ImageType::Sliced;
    full.SetState(1);
    EXPECT_FALSE(image.Enabled());
    EXPECT_EQ(image.GetMaterial(), material);
    EXPECT_EQ(image.GetColor(), (sc::Color{0, 1, 0, 0.5f}));
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_EQ(image.Sprite(), "btn_green");
    EXPECT_TRUE(image.PreserveAspect());
    EXPECT_FALSE(image.FillCenter());
    EXPECT_EQ(image.Type(), sc::ImageType::Sliced);
    // Brings the image back to its first look, so that the elements made below take that look as
    // their state 0 and not the green button.
    full.SetState(0);
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.Sprite(), "");
    EXPECT_EQ(image.Type(), sc::ImageType::Simple);

    // From here on several elements share one image. Each writes only its own part, so the checks
    // do not depend on what the others left behind.
    auto& colour = ElementOn<StateImageColor>(object, image);
    colour.States()[1]._color = {0.2f, 0.3f, 0.4f, 1};
    colour.SetState(1);
    EXPECT_EQ(image.GetColor(), (sc::Color{0.2f, 0.3f, 0.4f, 1}));

    auto& mat = ElementOn<StateImageMaterial>(object, image);
    mat.States()[1]._material = material;
    mat.SetState(1);
    EXPECT_EQ(image.GetMaterial(), material);

    auto& sprite = ElementOn<StateImageSprite>(object, image);
    sprite.States()[1]._sprite = "icon";
    sprite.SetState(1);
    EXPECT_EQ(image.Sprite(), "icon");

    auto& label = world.Ui("label").AddComponent<sc::Label>();
    // The same kind is used on a label here and on an image below, through the graphic type they
    // have in common.
    auto& graphic = ElementOn<StateGraphicColor>(object, label);
    graphic.States()[1]._color = {1, 1, 0, 1};
    graphic.SetState(1);
    EXPECT_EQ(label.GetColor(), (sc::Color{1, 1, 0, 1}));
    auto& graphicOnImage = ElementOn<StateGraphicColor>(object, image);
    graphicOnImage.States()[1]._color = {0, 0, 1, 1};
    graphicOnImage.SetState(1);
    EXPECT_EQ(image.GetColor(), (sc::Color{0, 0, 1, 1}));
}

TEST_F(UiStateKindsTest, TransformKindsWriteRotationsFromEulerOrQuaternionAndTakePositiveAngles) {
    sc::Transform& plain = world.scene.CreateObject("plain").GetTransform();
    auto& ts = ElementOn<StateTransform>(object, plain);
    ts.States()[1]._localPosition = {1, 2, 3};
    ts.States()[1]._localVector3Rotation = {0, 0, 90};
    ts.States()[1]._localScale = {2, 2, 1};
    ts.SetState(1);
    EXPECT_EQ(plain.LocalPosition(), (sc::Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(plain.LocalEulerAngles().z, 90);
    EXPECT_EQ(plain.LocalScale(), (sc::Vector3{2, 2, 1}));
    // Reading the angle back gives a value from 0 up to 360: -30 comes out as -30 + 360 = 330.
    // Compare taken angles with that in mind.
    plain.SetLocalEulerAngles({0, 0, -30});
    ts.TakeTargetToState(0);
    EXPECT_FLOAT_EQ(ts.States()[0]._localVector3Rotation.z, 330);

    sc::RectTransform& rect = *world.Ui("rect", &object).GetRectTransform();
    auto& rs = ElementOn<StateRectTransform>(object, rect);
    // Filled in place after ElementOn, and changed once more below; the reference stays valid
    // because the list keeps its size.
    StateRectTransformInfo& on = rs.States()[1];
    on._anchorMin = {0, 0};
    on._anchorMax = {1, 0};
    on._anchoredPosition = {10, 20};
    on._sizeDelta = {-40, 60};
    on._pivot = {0, 1};
    // Both rotations are filled with different angles, 45 in the quaternion and 10 in the vector,
    // so that the result tells which of them was written.
    on._localRotation = sc::Quaternion::Euler({0, 0, 45});
    on._localVector3Rotation = {0, 0, 10};
    on._localScale = {0.5f, 0.5f, 1};
    rs.SetState(1);
    EXPECT_EQ(rect.AnchorMin(), (sc::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (sc::Vector2{1, 0}));
    EXPECT_EQ(rect.AnchoredPosition(), (sc::Vector2{10, 20}));  // after the local position
    EXPECT_EQ(rect.SizeDelta(), (sc::Vector2{-40, 60}));
    EXPECT_EQ(rect.Pivot(), (sc::Vector2{0, 1}));
    // The angle is worked out from a quaternion, which costs some rounding, so it is compared with
    // a tolerance.
    EXPECT_NEAR(rect.LocalEulerAngles().z, 45, 1e-3);  // the quaternion
    EXPECT_EQ(rect.LocalScale(), (sc::Vector3{0.5f, 0.5f, 1}));
    on._useVectorRotation = true;
    // Index 1 is already the current state. SetState writes the record again all the same, which
    // is why the changed flag takes effect.
    rs.SetState(1);
    EXPECT_NEAR(rect.LocalEulerAngles().z, 10, 1e-3);
}

TEST_F(UiStateKindsTest, LocalizationKindSetsTheStringReference) {
    sc::SceneObject& title = world.Ui("title");
    title.SetActive(false);  // no tables here: the reference alone is looked at
    auto& text = title.AddComponent<platform::LocalizedTextComponent>();
    text.SetReference("TextTable", "rate_choose");
    // Record 0 takes the reference set just above, so the reference must be set before the element
    // is made.
    auto& element = ElementOn<StateLocalization>(title, text);
    element.States()[1]._string = platform::LocalizedString("TextTable", "rate_confirm");
    element.SetState(1);
    EXPECT_EQ(text.StringReference().EntryReference(), "rate_confirm");
    element.SetState(0);
    EXPECT_EQ(text.StringReference().EntryReference(), "rate_choose");
    EXPECT_EQ(text.StringReference().TableReference(), "TextTable");
}

TEST_F(UiStateKindsTest, SharedObjectIsShownOnlyWhileNoVoterHidesIt) {
    // Built as a template and copied, as a scene loads: each voter applies its state when made.
    sc::SceneObject& templ = world.Ui("panel");
    templ.SetActive(false);
    sc::SceneObject& shared = world.Ui("shared", &templ);
    auto& multiple = shared.AddComponent<SceneObjectMultiple>();
    // Both voters get the same two states, hide at index 0 and show at index 1, and the same
    // target. AddState is used here rather than resizing the list, which would leave the states
    // without an owner, as the next test does on purpose.
    for (const char* name : {"hider", "shower"}) {
        auto& voter = world.Ui(name, &templ).AddComponent<StateSceneObjectMultiple>();
        voter.SetTarget(&multiple);
        voter.AddState("hide", false);
        voter.AddState("show", true);
    }
    // Sets the votes on the template, one against and one in favour, so that the copy starts with
    // a disagreement.
    templ.FindChild("hider")->GetComponent<StateSceneObjectMultiple>()->SetState(0);
    templ.FindChild("shower")->GetComponent<StateSceneObjectMultiple>()->SetState(1);

    sc::SceneObject& copy = world.scene.Instantiate(templ);
    // The copy of an inactive template is inactive too, so it is switched on here before the votes
    // are checked.
    copy.SetActive(true);
    sc::SceneObject& copyShared = *copy.FindChild("shared");
    auto& hider = *copy.FindChild("hider")->GetComponent<StateSceneObjectMultiple>();
    auto& shower = *copy.FindChild("shower")->GetComponent<StateSceneObjectMultiple>();
    // The copied voter points at the shared object inside the copy, not at the one in the
    // template.
    EXPECT_EQ(hider.Target(), copyShared.GetComponent<SceneObjectMultiple>());
    // One vote to hide outweighs one vote to show.
    EXPECT_FALSE(copyShared.ActiveSelf());

    // The only hiding vote is withdrawn, so the object appears. Below, the other voter hides it
    // alone and then lets it go, which shows that the voters have equal weight.
    hider.SetState(1);
    EXPECT_TRUE(copyShared.ActiveSelf());
    shower.SetState(0);
    EXPECT_FALSE(copyShared.ActiveSelf());
    shower.SetState(1);
    EXPECT_TRUE(copyShared.ActiveSelf());

    // Take stores whether the shared object is shown now. Index 0 was the hide state and becomes
    // true.
    hider.TakeTargetToState(0);
    EXPECT_TRUE(hider.States()[0]._isActive);
}

TEST_F(UiStateKindsTest, AVoterStateWithoutItsOwnerWarnsAndCountsAsOneVoter) {
    // Must exist before the first SetState, or the first warning would be missed.
    platform::ConsoleRecorder console;
    sc::SceneObject& shared = world.Ui("shared");
    auto& multiple = shared.AddComponent<SceneObjectMultiple>();
    auto& voter = object.AddComponent<StateSceneObjectMultiple>();
    voter.SetTarget(&multiple);
    // Records made by resizing do not get the link to their element that the voting uses to tell
    // voters apart.
    voter.States().resize(2);
    voter.States()[0]._name = "off";
    voter.States()[0]._isActive = false;
    voter.States()[1]._name = "on";
    voter.SetState(0);
    EXPECT_FALSE(shared.ActiveSelf());
    EXPECT_EQ(multiple.HiddenVotes(), 1u);
    // The show vote cancels the hide vote of the other record, because both ownerless states count
    // as the same voter. Counted apart, the hide vote would remain and keep the object hidden.
    voter.SetState(1);
    EXPECT_TRUE(shared.ActiveSelf());
    const auto warnings = console.Texts(platform::ConsoleKind::Warning);
    // One warning for each of the two SetState calls, with the name of the state and then the name
    // of the shared object.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "_state == null:off shared");
}

}  // namespace
}  // namespace tapcast::ui::test

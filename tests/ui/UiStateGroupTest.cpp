// State groups and elements: clamping to each element's own range, names, self-listing,
// the creation step, and the failures of empty lists and missing targets.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Image.h"
#include "tests/ui/WidgetsTestSupport.h"
#include "ui/states/EmptyStateElement.h"
#include "ui/states/StateComponentElements.h"
#include "ui/states/StateGroup.h"
#include "ui/states/StateImageElements.h"
#include "ui/states/StateIndexElements.h"

namespace tapcast::ui::test {
namespace {

using platform::scene::Image;
using platform::scene::SceneObject;

// An element over an image's sprite whose states are named after their sprites.
StateImageSprite& SpriteElement(SceneObject& object, Image& target, const std::vector<std::string>& sprites) {
    auto& element = object.AddComponent<StateImageSprite>();
    element.SetTarget(&target);
    for (const std::string& sprite : sprites) {
        StateImageSpriteInfo& info = element.States().emplace_back();
        info._name = sprite;
        info._sprite = sprite;
    }
    return element;
}

StateGroup& GroupOf(SceneObject& object, int stateCount) {
    // The group's own states are named s0, s1, s2, which match no sprite name. A name found
    // through the group therefore came from an element, not from the group's list.
    auto& group = object.AddComponent<StateGroup>();
    for (int i = 0; i < stateCount; ++i) group.States().emplace_back()._name = "s" + std::to_string(i);
    return group;
}

// One three-state group drives two images: the button's back with states a, b, c and its icon with
// only a, b. The members are references into the scene, so world must stay declared first, and
// each later member may use only those above it.
class UiStateGroupTest : public ::testing::Test {
protected:
    UiStateGroupTest()
        : root(world.Ui("button")),
          back(root.AddComponent<Image>()),
          icon(world.Ui("icon", &root).AddComponent<Image>()),
          backStates(SpriteElement(root, back, {"a", "b", "c"})),
          iconStates(SpriteElement(icon.Owner(), icon, {"a", "b"})),
          group(GroupOf(root, 3)) {
        // The order matters to the tests: the back element is at index 0, where the group takes
        // its state name from, and the icon element is at index 1.
        group.AddElement(backStates).AddElement(iconStates);
    }

    UiWorld world;
    SceneObject& root;
    Image& back;
    Image& icon;
    StateImageSprite& backStates;
    StateImageSprite& iconStates;
    StateGroup& group;
};

TEST_F(UiStateGroupTest, AGroupClampsToItsRangeAndEachElementToItsOwn) {
    struct Case {
        int value;
        int groupState;
        const char* backSprite;
        const char* iconSprite;
    };
    const Case cases[] = {
        {2, 2, "c", "b"},   // the two-state element ends at its last state
        {1, 1, "b", "b"},
        {-5, 0, "a", "a"},
        {99, 2, "c", "b"},
        {0, 0, "a", "a"},
    };
    // The cases share one group, so each starts from the state the case before it left. For 99 the
    // group stops at 2, the back shows c, and the icon element stops at its own last index, 1,
    // which is b.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        group.SetState(c.value);
        EXPECT_EQ(group.State(), c.groupState);
        EXPECT_EQ(back.Sprite(), c.backSprite);
        EXPECT_EQ(icon.Sprite(), c.iconSprite);
        EXPECT_EQ(iconStates.State(), std::min(c.groupState, 1));
    }
    EXPECT_EQ(group.MaxState(), 2);
    // The name is the first element's a, not the group's own s0.
    EXPECT_EQ(group.StateName(), "a");
}

TEST_F(UiStateGroupTest, NamesAreSetOnEveryElementThatHasThemAndLeaveTheGroupIndex) {
    // Puts both elements on b first, so that the icon's b below shows that an unknown name left it
    // alone.
    group.SetState(1);
    group.SetState("c");  // only the first element has it
    EXPECT_EQ(back.Sprite(), "c");
    EXPECT_EQ(icon.Sprite(), "b");
    EXPECT_EQ(group.State(), 1);
    EXPECT_EQ(group.StateName(), "c");

    group.SetState("a");
    EXPECT_EQ(back.Sprite(), "a");
    EXPECT_EQ(icon.Sprite(), "a");

    // A name the element lacks is ignored without a throw, and the index stays at the 0 that a had
    // set.
    backStates.SetState("nothing");
    EXPECT_EQ(backStates.State(), 0);
    EXPECT_EQ(backStates.GetStateIndex("B"), -1);  // exact, case-sensitive
    EXPECT_EQ(backStates.GetStateIndex("b"), 1);
    EXPECT_EQ(backStates.GetState("c"), &backStates.States()[2]);
    EXPECT_EQ(backStates.GetState("d"), nullptr);
    // The group looks only through its own state names here, and a belongs to its elements.
    EXPECT_EQ(group.GetStateIndex("a"), -1);
    EXPECT_TRUE(group.IsStatesExists());
}

TEST_F(UiStateGroupTest, SetNewStateWithTheCurrentIndexDoesNothing) {
    group.SetState(2);
    // Makes the icon disagree with the group's index, so that a repeated write would be visible as
    // b. SetNewState compares only the group's index and does not look at the elements.
    iconStates.SetState(0);  // changed by other means
    group.SetNewState(2);
    EXPECT_EQ(icon.Sprite(), "a");
    group.SetNewState(1);
    EXPECT_EQ(icon.Sprite(), "b");
    EXPECT_EQ(back.Sprite(), "b");
}

TEST_F(UiStateGroupTest, AGroupThatListsItselfSkipsThatPlace) {
    // Puts the group first in its own list. Passing the state on to itself would recurse without
    // end, so that place answers as the shared empty element, and the places after it are still
    // served.
    group.Elements().insert(group.Elements().begin(), platform::scene::Ref<StateElementBase>(group));
    EXPECT_EQ(&group.GetElement(0), &EmptyStateElement::Element());
    group.SetState(2);
    EXPECT_EQ(group.State(), 2);
    EXPECT_EQ(back.Sprite(), "c");
    EXPECT_EQ(group.StateName(), "");  // the empty element comes first
    EXPECT_FALSE(group.IsStatesExists());
}

TEST_F(UiStateGroupTest, AnElementThatIsGoneIsSkipped) {
    // The list keeps the place of the destroyed element, so the indexes of the others do not
    // shift. Place 1 now answers as the empty element.
    world.scene.Destroy(iconStates);
    group.SetState(1);
    EXPECT_EQ(back.Sprite(), "b");
    EXPECT_EQ(&group.GetElement(1), &EmptyStateElement::Element());
}

TEST_F(UiStateGroupTest, ACopiedGroupPushesItsSceneIndexToItsElementsWhenCreated) {
    group.SetState(1);
    // Both sprites are changed behind the elements' backs while the group stays at 1. If the copy
    // shows b, its group applied the index when created instead of just copying the images.
    back.SetSprite("x");
    icon.SetSprite("x");
    SceneObject& copy = world.scene.Instantiate(root);
    auto* copyGroup = copy.GetComponent<StateGroup>();
    ASSERT_NE(copyGroup, nullptr);
    EXPECT_EQ(copyGroup->State(), 1);
    EXPECT_EQ(copy.GetComponent<Image>()->Sprite(), "b");
    EXPECT_EQ(copy.Child(0).GetComponent<Image>()->Sprite(), "b");
    EXPECT_EQ(back.Sprite(), "x");  // the template is left alone
}

TEST_F(UiStateGroupTest, StateIndexAndStateNameDriveAnotherElement) {
    SceneObject& driver = world.Ui("driver");
    auto& byIndex = driver.AddComponent<StateIndex>();
    byIndex.SetTarget(&backStates);
    // The record holds an index for the other element: state 0 of the driver means state 2 of the
    // back element, which is sprite c.
    byIndex.States().emplace_back()._state = 2;
    byIndex.SetState(0);
    EXPECT_EQ(back.Sprite(), "c");

    auto& byName = driver.AddComponent<StateName>();
    byName.SetTarget(&backStates);
    byName.States().resize(2);
    byName.States()[0]._stateName = "b";
    byName.SetState(0);
    EXPECT_EQ(back.Sprite(), "b");
    // Take works the other way round: it reads the name of the state the target is in, b, and
    // stores it in record 1.
    byName.TakeTargetToState(1);
    EXPECT_EQ(byName.States()[1]._stateName, "b");
}

// One colour element over an image, with no states yet.
class UiStateElementFailures : public ::testing::Test {
protected:
    UiStateElementFailures() { element.SetTarget(&image); }

    UiWorld world;
    SceneObject& object = world.Ui("o");
    Image& image = object.AddComponent<Image>();
    StateImageColor& element = object.AddComponent<StateImageColor>();
};

TEST_F(UiStateElementFailures, EmptyListsBadIndexesAndMissingTargetsFail) {
    // The list is still empty, so even index 0 is out of range, while the plain queries below
    // answer with neutral values.
    EXPECT_THROW(element.SetState(0), std::out_of_range);
    EXPECT_EQ(element.MaxState(), 0);
    EXPECT_EQ(element.StateName(), "");
    EXPECT_FALSE(element.IsStatesExists());

    element.States().emplace_back()._color = {1, 0, 0, 1};
    EXPECT_THROW(element.ApplyStateToTarget(1), std::out_of_range);
    EXPECT_THROW(element.ApplyStateToTarget("none"), std::out_of_range);
    EXPECT_THROW(element.TakeTargetToState(-1), std::out_of_range);

    element.SetTarget(nullptr);
    // The missing target is looked at before the index, so 5 passes quietly here though the list
    // holds one state. SetState is stricter and throws without a target.
    element.ApplyStateToTarget(0);  // nothing without a target
    element.ApplyStateToTarget(5);
    element.TakeTargetToState(0);
    EXPECT_THROW(element.SetState(0), std::logic_error);
    EXPECT_EQ(element.State(), 0);

    // This overload writes to the image it is given, so the element's own missing target does not
    // matter.
    element.ApplyStateToTarget("", image);
    EXPECT_EQ(image.GetColor(), (platform::scene::Color{1, 0, 0, 1}));
}

TEST_F(UiStateElementFailures, ADestroyedElementDropsItsStates) {
    element.States().resize(3);
    world.scene.Destroy(element);
    EXPECT_TRUE(element.States().empty());
    EXPECT_FALSE(element.IsStatesExists());
}

}  // namespace
}  // namespace tapcast::ui::test

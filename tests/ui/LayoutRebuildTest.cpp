/*
 * Checks when a requested rebuild runs and which child elements a group works with. The first
 * tests step a simulated frame host: MarkToRebuild leaves a request pending, further marks in the
 * same frame join it, and the rebuild runs before that frame's step returns unless the element is
 * disabled or destroyed first. CountingLayout records the rebuilds and Requester asks for them
 * from inside an update. The later tests call the group directly and tell remembered child
 * elements from ones looked up afresh, through destruction, copying and rescaling.
 */
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Behaviour.h"
#include "tests/ui/LayoutTestSupport.h"

namespace tapcast::ui::test {
namespace {

// Notes each rebuild with the frame it ran in.
class CountingLayout final : public platform::scene::Cloneable<CountingLayout, LayoutElement> {
public:
    void RebuildImmediate(bool isResized) override {
        rebuilds.push_back({GetScene().Host().FrameCount(), isResized});
        // Marks after the rebuild has been recorded and while it is still running. If such a mark
        // were honoured, the element would ask for another rebuild each time it ran.
        if (markWhileRebuilding) MarkToRebuild();
    }
    Sizes GetSizes() const override { return {}; }

    struct Rebuild {
        std::uint64_t frame;
        bool isResized;
        bool operator==(const Rebuild&) const = default;
    };
    std::vector<Rebuild> rebuilds;
    bool markWhileRebuilding = false;
};

// Asks for rebuilds in the update of one frame, and notes what the layout looked like then.
class Requester final : public platform::scene::Behaviour {
public:
    // Acts in one chosen frame only. The child grows before the marks, so the rebuild has a
    // changed size to pick up, and the pending state is read last, while the update is still
    // running.
    void Update() override {
        if (GetScene().Host().FrameCount() != frame) return;
        if (grow != nullptr) RectOf(*grow).SetSizeDelta({60, 20});
        for (int i = 0; i < marks; ++i) target->MarkToRebuild();
        pendingDuringUpdate = target->IsRebuilding();
    }
    // Borrowed pointers: target must be set before the chosen frame comes, while grow may stay
    // null.
    LayoutElement* target = nullptr;
    SceneObject* grow = nullptr;
    std::uint64_t frame = 1;
    int marks = 2;
    bool pendingDuringUpdate = false;
};

// Two marks in frame 2 must give a single entry, {2, false}: same frame, not resized by a parent.
// The later mark is made between steps and must add exactly one more, with no waiter left on the
// host.
TEST(LayoutRebuild, MarksInOneFrameGiveOneRebuildAtItsEnd) {
    LayoutWorld w;
    CountingLayout& layout = w.Object("layout", {10, 10}).AddComponent<CountingLayout>();
    Requester& requester = w.scene.CreateObject("requester").AddComponent<Requester>();
    requester.target = &layout;
    requester.frame = 2;

    w.host.StepFrames(3);

    EXPECT_TRUE(requester.pendingDuringUpdate);
    EXPECT_EQ(layout.rebuilds, (std::vector<CountingLayout::Rebuild>{{2, false}}));
    EXPECT_FALSE(layout.IsRebuilding());

    layout.MarkToRebuild();
    w.host.StepFrames(2);
    EXPECT_EQ(layout.rebuilds.size(), 2u) << "a later request rebuilds again";
    EXPECT_EQ(w.host.WaiterCount(), 0u);
}

TEST(LayoutRebuild, ARequestDuringTheRebuildIsIgnored) {
    LayoutWorld w;
    CountingLayout& layout = w.Object("layout", {10, 10}).AddComponent<CountingLayout>();
    layout.markWhileRebuilding = true;
    layout.MarkToRebuild();
    w.host.StepFrames(3);
    EXPECT_EQ(layout.rebuilds.size(), 1u);
    EXPECT_FALSE(layout.IsRebuilding());
}

// The child grows from 50 to 60 in the update, and one step must already show it: the row is 60 +
// 10 + 80 = 150 wide and the second child's centre is at 60 + 10 + 40 = 110.
TEST(LayoutRebuild, RowPlacesAChildThatGrewThisFrameBeforeTheFrameEnds) {
    LayoutWorld w;
    SceneObject& root = w.Object("row", {300, 100});
    SceneObject& a = w.Object("a", {50, 20}, &root);
    SceneObject& b = w.Object("b", {80, 40}, &root);
    HorizontalLayout& row = w.AddGroup<HorizontalLayout>(root);
    row.SetLayoutMode(ELayoutMode::FitContentSize);
    row.SetSpacing(10);
    Requester& requester = w.scene.CreateObject("requester").AddComponent<Requester>();
    requester.target = &row;
    requester.grow = &a;

    w.host.StepFrames(1);

    EXPECT_EQ(SizeOf(root), (Vector2{150, 40}));
    EXPECT_EQ(Anchored(b), (Vector2{110, -20}));
}

TEST(LayoutRebuild, AnInactiveElementDropsTheRequest) {
    LayoutWorld w;
    SceneObject& o = w.Object("layout", {10, 10});
    CountingLayout& layout = o.AddComponent<CountingLayout>();
    o.SetActive(false);
    layout.MarkToRebuild();
    // Had the request stayed pending here, the mark made after reactivation would count as a
    // repeat and no rebuild would follow.
    EXPECT_FALSE(layout.IsRebuilding());

    o.SetActive(true);
    layout.MarkToRebuild();
    w.host.StepFrames(1);
    EXPECT_EQ(layout.rebuilds.size(), 1u) << "the dropped request left no mark behind";
}

TEST(LayoutRebuild, DisablingWhilePendingCancelsAndFreesTheMark) {
    LayoutWorld w;
    SceneObject& o = w.Object("layout", {10, 10});
    CountingLayout& layout = o.AddComponent<CountingLayout>();
    layout.MarkToRebuild();
    layout.SetEnabled(false);
    w.host.StepFrames(2);
    EXPECT_TRUE(layout.rebuilds.empty());
    EXPECT_FALSE(layout.IsRebuilding());
    EXPECT_EQ(w.host.WaiterCount(), 0u) << "the shared wait left the host";

    // Enabling again does not bring the cancelled request back; the single rebuild counted below
    // comes from the new mark.
    layout.SetEnabled(true);
    layout.MarkToRebuild();
    w.host.StepFrames(1);
    EXPECT_EQ(layout.rebuilds.size(), 1u);
}

TEST(LayoutRebuild, DestroyingWhilePendingLeavesNothingBehind) {
    LayoutWorld w;
    SceneObject& o = w.Object("layout", {10, 10});
    // No reference to the component is kept, since it would dangle once the object is destroyed on
    // the next line.
    o.AddComponent<CountingLayout>().MarkToRebuild();
    o.Destroy();
    w.host.StepFrames(2);
    EXPECT_EQ(w.host.WaiterCount(), 0u);
}

// An empty row 500 wide with expand width set throws on rebuild. The error must reach the host's
// handler and the pending state must still be cleared, or the second mark would be ignored and the
// count would stay at 1.
TEST(LayoutRebuild, AFailedRebuildIsReportedAndTheNextRequestRuns) {
    LayoutWorld w;
    std::vector<std::string> reports;
    w.host.SetExceptionHandler([&](std::exception_ptr error, std::string_view) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reports.emplace_back(e.what());
        }
    });
    SceneObject& root = w.Object("row", {500, 100});
    HorizontalLayout& row = w.AddGroup<HorizontalLayout>(root);
    row.SetLayoutMode(ELayoutMode::ControlContentSize);
    row.SetExpandChild(true, false);

    row.MarkToRebuild();
    w.host.StepFrames(1);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(row.IsRebuilding());

    row.MarkToRebuild();
    w.host.StepFrames(1);
    EXPECT_EQ(reports.size(), 2u);
}

// Children's elements: cached at creation for a non-dynamic group, looked up for a dynamic one.
struct CacheWorld : LayoutWorld {
    SceneObject& root = Object("row", {300, 100});
    HorizontalLayout* row = nullptr;
    // Call it after creating the children that should be remembered: a non-dynamic group notes
    // their elements when it is added, and later ones are missed until dynamic is switched off
    // again.
    HorizontalLayout& MakeRow(bool dynamic) {
        row = &AddGroup<HorizontalLayout>(root);
        row->SetDynamic(dynamic);
        row->SetLayoutMode(ELayoutMode::FitContentSize);
        return *row;
    }
};

// The late text stays 1x1 for a cached row, giving 30 + 1 = 31 in width. A dynamic row finds its
// element, sizes it to 50 and reaches 30 + 50 = 80, holding no cached entries.
TEST(LayoutRebuild, ChildrenAddedLaterAreMeasuredByTheirRectangleUnlessDynamic) {
    for (const bool dynamic : {false, true}) {
        SCOPED_TRACE(dynamic ? "dynamic" : "cached");
        CacheWorld w;
        w.Text("first", "abc", &w.root);
        HorizontalLayout& row = w.MakeRow(dynamic);
        SceneObject& late = w.Text("late", "hello", &w.root);

        row.RebuildImmediate(false);

        EXPECT_EQ(SizeOf(late), dynamic ? (Vector2{50, 24}) : (Vector2{1, 1}));
        EXPECT_EQ(SizeOf(w.root), dynamic ? (Vector2{80, 24}) : (Vector2{31, 24}));
        EXPECT_EQ(row.GetSizes().PreferredWidth, dynamic ? 80 : 31);
        EXPECT_EQ(row.CachedChildLayoutCount(), dynamic ? 0u : 1u);
    }
}

// The hidden child comes first on purpose: skipping it must neither end the pass over the children
// nor shift which element belongs to which child.
TEST(LayoutRebuild, AHiddenChildDoesNotCostTheNextOnesTheirRebuild) {
    CacheWorld w;
    SceneObject& hidden = w.Text("hidden", "abc", &w.root);
    SceneObject& shown = w.Text("shown", "hello", &w.root);
    HorizontalLayout& row = w.MakeRow(false);
    hidden.SetActive(false);

    row.RebuildImmediate(false);

    EXPECT_EQ(SizeOf(shown), (Vector2{50, 24}));
    EXPECT_EQ(SizeOf(w.root), (Vector2{50, 24}));
    EXPECT_EQ(row.GetSizes(), (Sizes{0, 50, 0, 24, 1}));
}

// Covers two ways a remembered element can vanish: with its whole object, or alone while the
// object stays. In the second case the child still takes part, but its text no longer resizes it.
TEST(LayoutRebuild, ADestroyedCachedElementIsPassedOver) {
    CacheWorld w;
    SceneObject& gone = w.Text("gone", "abc", &w.root);
    SceneObject& kept = w.Text("kept", "hello", &w.root);
    SceneObject& text = w.Text("text", "hi", &w.root);
    HorizontalLayout& row = w.MakeRow(false);
    gone.Destroy();
    w.scene.Destroy(*text.GetComponent<TextLayout>());

    row.RebuildImmediate(false);

    EXPECT_EQ(SizeOf(kept), (Vector2{50, 24}));
    EXPECT_EQ(SizeOf(text), (Vector2{1, 1})) << "measured by its rectangle";
}

TEST(LayoutRebuild, TurningDynamicOffRemembersThePresentChildren) {
    CacheWorld w;
    HorizontalLayout& row = w.MakeRow(true);
    SceneObject& text = w.Text("text", "hello", &w.root);
    row.SetDynamic(false);
    EXPECT_EQ(row.CachedChildLayoutCount(), 1u);
    row.RebuildImmediate(false);
    EXPECT_EQ(SizeOf(text), (Vector2{50, 24}));
}

// A copy must remember its own children's elements; if it held the template's, the template's
// texts would be resized instead. Expected width is 1 + 30 + 5 + 50 + 2 = 88 and height 3 + 24 + 4
// = 31.
TEST(LayoutRebuild, ACopyLaysOutItsOwnChildren) {
    CacheWorld w;
    w.Text("abc", "abc", &w.root);
    w.Text("hello", "hello", &w.root);
    HorizontalLayout& row = w.MakeRow(false);
    row.SetSpacing(5);
    row.SetPaddings(1, 2, 3, 4);

    SceneObject& copy = w.scene.Instantiate(w.root);
    HorizontalLayout& copied = *copy.GetComponent<HorizontalLayout>();
    EXPECT_EQ(copied.CachedChildLayoutCount(), 2u);
    EXPECT_EQ(copied.Spacing(), 5);
    EXPECT_EQ(copied.LayoutMode(), ELayoutMode::FitContentSize);
    copied.RebuildImmediate(false);

    EXPECT_EQ(SizeOf(copy), (Vector2{88, 31}));
    EXPECT_EQ(SizeOf(*copy.FindChild("hello")), (Vector2{50, 24}));
    EXPECT_EQ(SizeOf(w.root), (Vector2{300, 100})) << "the template is untouched";
    EXPECT_EQ(SizeOf(*w.root.FindChild("hello")), (Vector2{1, 1}));
}

// A multiplier of 2 gives the same sizes as 1, so children shrink but do not grow. Inactive
// children are scaled as well, 40 to 20 at one half, although placement skips them.
TEST(LayoutRebuild, RescalingShrinksEveryChildAndRefitsItsElement) {
    struct Case {
        float multiplier;
        Vector2 plain, hidden, text;
    };
    // The text starts 90 x 24 ("aaaa bbbb"); at half width (45) it wraps to 40 x 48.
    const Case cases[] = {
        {0.5f, {25, 10}, {20, 20}, {40, 48}},
        {1.0f, {50, 20}, {40, 40}, {90, 24}},
        {2.0f, {50, 20}, {40, 40}, {90, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        LayoutWorld w;
        SceneObject& root = w.Object("row", {300, 100});
        SceneObject& plain = w.Object("plain", {50, 20}, &root);
        SceneObject& hidden = w.Object("hidden", {40, 40}, &root);
        SceneObject& text = w.Text("text", "aaaa bbbb", &root);
        hidden.SetActive(false);
        // Brings the text from its initial 1x1 to 90x24 first; otherwise the rescale would start
        // from a width of 1.
        text.GetComponent<TextLayout>()->RebuildImmediate(false);
        HorizontalLayout& row = w.AddGroup<HorizontalLayout>(root);

        row.RebuildAndRescaleChilds(c.multiplier);

        EXPECT_EQ(SizeOf(plain), c.plain);
        EXPECT_EQ(SizeOf(hidden), c.hidden);
        EXPECT_EQ(SizeOf(text), c.text);
    }
}

}  // namespace
}  // namespace tapcast::ui::test

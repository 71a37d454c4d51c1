/*
 * Checks where rows and columns place their children and what size the group itself ends up with.
 * A table drives the main test: each case gets its own LayoutWorld, the children are created first
 * and the group added after them, Configure applies the settings, and one direct RebuildImmediate
 * call is compared with numbers worked out beforehand. The other tests cover the alignment
 * factors, the defaults and the control mode, in which a row may throw std::logic_error while a
 * column changes nothing.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/LayoutTestSupport.h"

namespace tapcast::ui::test {
namespace {

using A = ELayoutAlignment;
using M = ELayoutMode;

// Filled by position, so a spec that sets active must spell out the pivot first, as kHidden does.
struct ChildSpec {
    float w, h;
    Vector2 pivot{0.5f, 0.5f};
    bool active = true;
};

struct Paddings {
    float left = 0, right = 0, top = 0, bot = 0;
};

struct PlaceCase {
    const char* name;
    bool column;
    M mode;
    A alignment;
    Paddings pad;
    float spacing;
    Vector2 groupSize;
    std::vector<ChildSpec> children;
    // Passed on to RebuildImmediate. When true, a fitting group keeps the rectangle it was given:
    // the 140x40 content is aligned inside 300x100 instead of shrinking the group around it.
    bool isResized;
    Vector2 expectedGroupSize;
    std::vector<Vector2> expectedAnchored;  // active children, in order
};

// With the spacing of 10 these two form a block of 50 + 10 + 80 = 140 in a row. Centred in a width
// of 300 it starts at 0.5 x (300 - 140) = 80, so the centres land at 80 + 25 = 105 and 80 + 60 +
// 40 = 180.
const ChildSpec kA{50, 20};
const ChildSpec kB{80, 40};
// Alone in a fitting group it leaves zero children, and the expected sizes then take one spacing
// off: a row is 0 - 10 + 14 = 4 wide, while a column would be -10 + 8 = -2 high and is held at 0.
const ChildSpec kHidden{70, 70, {0.5f, 0.5f}, false};
const Paddings kPads{10, 4, 6, 2};
const Vector2 kRow{300, 100};
const Vector2 kColumn{200, 300};

// Worked by hand from the placement rules: children 50x20 and 80x40, spacing 10.
const std::vector<PlaceCase> kPlaceCases = {
    // Rows: x0 = column factor x (W - block) + left - right.
    {"row upper left", false, M::None, A::UpperLeft, {}, 10, kRow, {kA, kB}, false, kRow, {{25, -10}, {100, -20}}},
    {"row middle center", false, M::None, A::MiddleCenter, {}, 10, kRow, {kA, kB}, false, kRow, {{105, -50}, {180, -50}}},
    {"row lower right, paddings shift the block", false, M::None, A::LowerRight, kPads, 10, kRow, {kA, kB}, false, kRow,
     {{191, -94}, {266, -84}}},
    {"row left 10 right 4 starts at 6", false, M::None, A::UpperLeft, {10, 4, 0, 0}, 10, kRow, {kA, kB}, false, kRow,
     {{31, -10}, {106, -20}}},
    {"row skips an inactive child", false, M::None, A::UpperLeft, {}, 10, kRow, {kA, kHidden, kB}, false, kRow,
     {{25, -10}, {100, -20}}},
    {"row places corners whatever the pivot", false, M::None, A::UpperLeft, {}, 10, kRow,
     {{50, 20, {0, 1}}, {80, 40, {1, 0}}}, false, kRow, {{0, 0}, {140, -40}}},
    {"row fit hugs children and paddings", false, M::FitContentSize, A::UpperLeft, kPads, 10, kRow, {kA, kB}, false,
     {154, 48}, {{35, -16}, {110, -26}}},
    {"row fit aligns rows within the tallest", false, M::FitContentSize, A::MiddleCenter, kPads, 10, kRow, {kA, kB}, false,
     {154, 48}, {{35, -26}, {110, -26}}},
    {"row fit resized by its parent places in its rectangle", false, M::FitContentSize, A::MiddleCenter, {}, 10, kRow,
     {kA, kB}, true, kRow, {{105, -50}, {180, -50}}},
    {"row fit with one child", false, M::FitContentSize, A::MiddleCenter, kPads, 10, kRow, {kA}, false, {64, 28},
     {{35, -16}}},
    {"row fit with no active child", false, M::FitContentSize, A::UpperLeft, kPads, 10, kRow, {kHidden}, false, {4, 8},
     {}},
    {"row fit never below zero", false, M::FitContentSize, A::UpperLeft, {}, 10, kRow, {}, false, {0, 0}, {}},
    // Columns: y0 = -row factor x (H - block) - top + bottom.
    {"column upper left", true, M::None, A::UpperLeft, {}, 10, kColumn, {kA, kB}, false, kColumn, {{25, -10}, {40, -50}}},
    {"column lower center, bottom at the edge shifted by bottom - top", true, M::None, A::LowerCenter, kPads, 10, kColumn,
     {kA, kB}, false, kColumn, {{106, -244}, {106, -284}}},
    {"column middle right", true, M::None, A::MiddleRight, {}, 10, kColumn, {kA, kB}, false, kColumn,
     {{175, -125}, {160, -165}}},
    {"column skips an inactive child", true, M::None, A::UpperLeft, {}, 10, kColumn, {kA, kHidden, kB}, false, kColumn,
     {{25, -10}, {40, -50}}},
    {"column places corners whatever the pivot", true, M::None, A::UpperLeft, {}, 10, kColumn,
     {{50, 20, {0, 1}}, {80, 40, {1, 0}}}, false, kColumn, {{0, 0}, {80, -70}}},
    {"column fit hugs children and paddings", true, M::FitContentSize, A::UpperLeft, kPads, 10, kColumn, {kA, kB}, false,
     {94, 78}, {{35, -16}, {50, -56}}},
    {"column fit centres within the widest", true, M::FitContentSize, A::MiddleCenter, kPads, 10, kColumn, {kA, kB}, false,
     {94, 78}, {{50, -16}, {50, -56}}},
    {"column fit with one child", true, M::FitContentSize, A::LowerRight, kPads, 10, kColumn, {kA}, false, {64, 28},
     {{35, -16}}},
    {"column fit with no active child", true, M::FitContentSize, A::UpperLeft, kPads, 10, kColumn, {kHidden}, false,
     {14, 0}, {}},
};

void Configure(LayoutGroup& group, const PlaceCase& c) {
    group.SetLayoutMode(c.mode);
    group.SetChildAlignment(c.alignment);
    group.SetPaddings(c.pad.left, c.pad.right, c.pad.top, c.pad.bot);
    group.SetSpacing(c.spacing);
}

// Both anchors must be at the parent's top-left corner, or the anchored position would be measured
// from another point and the expected numbers would not apply. Since y points up, positions inside
// the group have a negative y.
void ExpectAt(const SceneObject& o, Vector2 expected) {
    SCOPED_TRACE(o.Name());
    EXPECT_FLOAT_EQ(Anchored(o).x, expected.x);
    EXPECT_FLOAT_EQ(Anchored(o).y, expected.y);
    EXPECT_EQ(RectOf(o).AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(RectOf(o).AnchorMax(), (Vector2{0, 1}));
}

TEST(LayoutGroup, PlacesRowsAndColumns) {
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.name);
        LayoutWorld w;
        SceneObject& root = w.Object("group", c.groupSize);
        // Kept apart because expectedAnchored lists active children only: index i here matches
        // index i there, with no gap for a hidden child.
        std::vector<SceneObject*> active;
        std::vector<SceneObject*> hidden;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            const ChildSpec& s = c.children[i];
            SceneObject& child = w.Object("child" + std::to_string(i), {s.w, s.h}, &root, s.pivot);
            child.SetActive(s.active);
            (s.active ? active : hidden).push_back(&child);
        }
        LayoutGroup& group = c.column ? static_cast<LayoutGroup&>(w.AddGroup<VerticalLayout>(root))
                                      : static_cast<LayoutGroup&>(w.AddGroup<HorizontalLayout>(root));
        Configure(group, c);

        group.RebuildImmediate(c.isResized);

        EXPECT_FLOAT_EQ(SizeOf(root).x, c.expectedGroupSize.x);
        EXPECT_FLOAT_EQ(SizeOf(root).y, c.expectedGroupSize.y);
        // An ASSERT, because a count mismatch has to stop the test before the loop below indexes
        // past the end of expectedAnchored.
        ASSERT_EQ(active.size(), c.expectedAnchored.size());
        for (std::size_t i = 0; i < active.size(); ++i) ExpectAt(*active[i], c.expectedAnchored[i]);
        // Children start with centred anchors and placement moves these to {0, 1}, so a minimum
        // still at the centre shows that the rebuild passed this child by.
        for (const SceneObject* h : hidden) EXPECT_EQ(RectOf(*h).AnchorMin(), (Vector2{0.5f, 0.5f})) << "an inactive child is left alone";
    }
}

// The enum values form a 3 x 3 grid read row by row: value % 3 gives the column and value / 3 the
// row, each times 0.5. Value 5 gives x = 2 x 0.5 = 1 and y = 1 x 0.5 = 0.5.
TEST(LayoutGroup, AlignmentFactorsSplitIntoColumnAndRow) {
    const float x[] = {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1};
    const float y[] = {0, 0, 0, 0.5f, 0.5f, 0.5f, 1, 1, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(LayoutGroup::GetAlignmentsX(static_cast<ELayoutAlignment>(i)), x[i]) << i;
        EXPECT_EQ(LayoutGroup::GetAlignmentsY(static_cast<ELayoutAlignment>(i)), y[i]) << i;
    }
}

// Tests that leave the alignment or spacing unset count on these values, so changing a default
// also moves their expected positions.
TEST(LayoutGroup, DefaultsAreAPlainUpperLeftGroup) {
    LayoutWorld w;
    SceneObject& root = w.Object("row", kRow);
    const HorizontalLayout& row = w.AddGroup<HorizontalLayout>(root);
    EXPECT_EQ(row.LayoutMode(), M::None);
    EXPECT_EQ(row.ChildAlignment(), A::UpperLeft);
    EXPECT_FALSE(row.IsDynamic());
    EXPECT_FALSE(row.IsExpandChildWidth());
    EXPECT_FALSE(row.IsExpandChildHeight());
    EXPECT_EQ(row.Spacing(), 0);
    EXPECT_EQ(row.LeftPadding() + row.RightPadding() + row.TopPadding() + row.BotPadding(), 0);
}

// Spare room matters only along an axis whose expand flag is set: {140, 500} with width alone
// passes although 460 of height is left over.
struct ControlCase {
    const char* name;
    bool expandWidth, expandHeight;
    Vector2 groupSize;
    bool throws;
};

// Children ask 130 x 40 with one spacing of 10 between them: 140 wide is exactly enough.
const std::vector<ControlCase> kControlCases = {
    {"no expand flag, spare room", false, false, {500, 500}, false},
    {"expand width, no spare width", true, false, {140, 500}, false},
    {"expand width, spare width", true, false, {141, 40}, true},
    {"expand height, no spare height", false, true, {500, 40}, false},
    {"expand height, spare height", false, true, {140, 41}, true},
};

// The throwing cases exceed the need by a single unit, 141 against 140 and 41 against 40, and the
// passing expand cases meet it exactly, which pins the limit.
TEST(LayoutGroup, RowControlModeRefusesOnlyToExpand) {
    for (const ControlCase& c : kControlCases) {
        SCOPED_TRACE(c.name);
        LayoutWorld w;
        SceneObject& root = w.Object("row", c.groupSize);
        SceneObject& a = w.Object("a", {50, 20}, &root);
        w.Object("b", {80, 40}, &root);
        HorizontalLayout& row = w.AddGroup<HorizontalLayout>(root);
        row.SetLayoutMode(M::ControlContentSize);
        row.SetSpacing(10);
        row.SetExpandChild(c.expandWidth, c.expandHeight);

        if (c.throws) {
            EXPECT_THROW(row.RebuildImmediate(false), std::logic_error);
        } else {
            row.RebuildImmediate(false);
            EXPECT_EQ(RectOf(a).AnchorMin(), (Vector2{0.5f, 0.5f})) << "nothing is placed";
            EXPECT_EQ(SizeOf(root), c.groupSize);
        }
    }
}

// No children and the default spacing of 0 need a width of 0, so 10 is spare and throws. Once the
// width is 0 the same row rebuilds without throwing, so the first failure has not left it
// unusable.
TEST(LayoutGroup, RowControlModeWithNoChildrenCountsAnyRoomAsSpare) {
    LayoutWorld w;
    SceneObject& root = w.Object("row", {10, 10});
    HorizontalLayout& row = w.AddGroup<HorizontalLayout>(root);
    row.SetLayoutMode(M::ControlContentSize);
    row.SetExpandChild(true, false);
    EXPECT_THROW(row.RebuildImmediate(false), std::logic_error);
    RectOf(root).SetSizeDelta({0, 10});
    EXPECT_NO_THROW(row.RebuildImmediate(false));
}

// Unlike a row, a column in this mode does not throw, even with both expand flags set and far more
// room than its one child takes.
TEST(LayoutGroup, ColumnControlModeLeavesEverything) {
    LayoutWorld w;
    SceneObject& root = w.Object("column", {500, 500});
    SceneObject& a = w.Object("a", {50, 20}, &root);
    VerticalLayout& column = w.AddGroup<VerticalLayout>(root);
    column.SetLayoutMode(M::ControlContentSize);
    column.SetExpandChild(true, true);
    column.RebuildImmediate(false);
    EXPECT_EQ(RectOf(a).AnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(SizeOf(root), (Vector2{500, 500}));
}

}  // namespace
}  // namespace tapcast::ui::test

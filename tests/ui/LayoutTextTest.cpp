/*
 * Checks that a text element takes the size of its label and that groups build on those sizes.
 * Single texts are rebuilt directly first, then rows and columns of texts, where one call on the
 * outer group has to size the children before it can measure and place them. The last test reads
 * GetSizes alone, without a rebuild.
 */
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/LayoutTestSupport.h"

namespace tapcast::ui::test {
namespace {

void ExpectSize(const SceneObject& o, Vector2 expected) {
    SCOPED_TRACE(o.Name());
    EXPECT_FLOAT_EQ(SizeOf(o).x, expected.x);
    EXPECT_FLOAT_EQ(SizeOf(o).y, expected.y);
}

void ExpectAt(const SceneObject& o, Vector2 expected) {
    SCOPED_TRACE(o.Name());
    EXPECT_FLOAT_EQ(Anchored(o).x, expected.x);
    EXPECT_FLOAT_EQ(Anchored(o).y, expected.y);
}

// The start size matters only when isResized is true, where its width sets the wrap: at 55, "aaaa
// bbbb" breaks into two lines of 40, giving 40x48. Empty text gives 0x0, not one line's height.
struct TextCase {
    const char* name;
    const char* text;
    Vector2 startSize;
    bool isResized;
    Vector2 expected;
};

// Characters 10 wide, lines 24 high; wrapping only when resized (at the current width).
const std::vector<TextCase> kTextCases = {
    {"grows to its text", "hello world", {50, 10}, false, {110, 24}},
    {"shrinks to its text", "aaaa bbbb", {300, 100}, false, {90, 24}},
    {"resized keeps its width and wraps", "hello world", {50, 10}, true, {50, 48}},
    {"resized wraps to the widest line", "aaaa bbbb", {55, 10}, true, {40, 48}},
    {"resized, wide enough for one line", "aaaa bbbb", {300, 100}, true, {90, 24}},
    {"empty text", "", {40, 40}, false, {0, 0}},
};

TEST(TextLayout, SizesItselfToItsText) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        LayoutWorld w;
        SceneObject& text = w.Text("text", c.text, nullptr);
        // Set after creation, because Text makes the object 1x1 and a resized rebuild would wrap
        // at that width.
        RectOf(text).SetSizeDelta(c.startSize);
        text.GetComponent<TextLayout>()->RebuildImmediate(c.isResized);
        ExpectSize(text, c.expected);
    }
}

TEST(TextLayout, SizesAreTheUnconstrainedTextWithNoMinimum) {
    LayoutWorld w;
    SceneObject& text = w.Text("text", "hello world", nullptr);
    RectOf(text).SetSizeDelta({30, 30});
    EXPECT_EQ(text.GetComponent<TextLayout>()->GetSizes(), (Sizes{0, 110, 0, 24, 1}));
}

// Without a label the element leaves its rectangle alone and reports it as its size. The label
// must be looked for again later, not just when the element is added.
TEST(TextLayout, FindsALabelAddedAfterIt) {
    LayoutWorld w;
    SceneObject& o = w.Object("text", {5, 5});
    TextLayout& layout = o.AddComponent<TextLayout>();
    layout.RebuildImmediate(false);
    ExpectSize(o, {5, 5});
    EXPECT_EQ(layout.GetSizes(), (Sizes{0, 5, 0, 5, 1}));
    Label& label = o.AddComponent<Label>();
    label.SetFontSize(kFontSize);
    label.SetText("abc");
    layout.RebuildImmediate(false);
    ExpectSize(o, {30, 24});
}

// The width is 30 + 5 + 50 = 85, and the second centre lies at 30 + 5 + 25 = 60.
TEST(TextLayout, RowOfTextsHugsThem) {
    LayoutWorld w;
    SceneObject& root = w.Object("row", {300, 100});
    SceneObject& abc = w.Text("abc", "abc", &root);
    SceneObject& hello = w.Text("hello", "hello", &root);
    HorizontalLayout& row = w.AddGroup<HorizontalLayout>(root);
    row.SetLayoutMode(ELayoutMode::FitContentSize);
    row.SetSpacing(5);

    row.RebuildImmediate(false);

    ExpectSize(root, {85, 24});
    ExpectAt(abc, {15, -12});
    ExpectAt(hello, {60, -12});
}

TEST(TextLayout, OneCallOnTheOutermostGroupSettlesTheTree) {
    LayoutWorld w;
    SceneObject& outer = w.Object("column", {500, 500});
    SceneObject& inner = w.Object("row", {1, 1}, &outer);
    w.Text("abc", "abc", &inner);
    w.Text("hello", "hello", &inner);
    SceneObject& hi = w.Text("hi", "hi", &outer);
    // The inner row is added before the column, because a non-dynamic column remembers its
    // children's elements when added; the other way round it would measure this child by its 1x1
    // rectangle.
    HorizontalLayout& row = w.AddGroup<HorizontalLayout>(inner);
    row.SetLayoutMode(ELayoutMode::FitContentSize);
    row.SetSpacing(5);
    VerticalLayout& column = w.AddGroup<VerticalLayout>(outer);
    column.SetLayoutMode(ELayoutMode::FitContentSize);
    column.SetSpacing(4);

    column.RebuildImmediate(false);

    ExpectSize(inner, {85, 24});
    ExpectSize(hi, {20, 24});
    // The wider child sets 85, and the heights add up to 24 + 4 + 24 = 52. The last text is
    // centred at -(24 + 4 + 12) = -40.
    ExpectSize(outer, {85, 52});
    ExpectAt(inner, {42.5f, -12});
    ExpectAt(hi, {10, -40});
}

// Sizes lists minimum and preferred width, minimum and preferred height, then a count. Texts have
// a minimum of 0 and the plain child its full 40x30, so a row prefers 30 + 50 + 40 = 120 by 30 and
// a column 50 by 24 + 24 + 30 = 78. The hidden 999x999 child adds nothing, not even to the count.
TEST(TextLayout, GroupSizesSumAlongTheAxisAndMaxAcrossIt) {
    LayoutWorld w;
    for (const bool column : {false, true}) {
        SCOPED_TRACE(column ? "column" : "row");
        SceneObject& root = w.Object("group", {7, 9});
        w.Text("abc", "abc", &root);
        w.Text("hello", "hello", &root);
        w.Object("plain", {40, 30}, &root);
        w.Object("hidden", {999, 999}, &root).SetActive(false);
        LayoutGroup& group = column ? static_cast<LayoutGroup&>(w.AddGroup<VerticalLayout>(root))
                                    : static_cast<LayoutGroup&>(w.AddGroup<HorizontalLayout>(root));

        EXPECT_EQ(group.GetSizes(), (Sizes{7, 7, 9, 9, 1})) << "mode None: the own rectangle";
        group.SetLayoutMode(ELayoutMode::FitContentSize);
        group.SetSpacing(100);
        group.SetPaddings(100, 100, 100, 100);
        const Sizes expected = column ? Sizes{40, 50, 30, 78, 3} : Sizes{40, 120, 30, 30, 3};
        EXPECT_EQ(group.GetSizes(), expected) << "spacing and padding left out";
    }
}

}  // namespace
}  // namespace tapcast::ui::test

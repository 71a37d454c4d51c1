// Aligners, the text sizer and the progress bars: positions and sizes by hand.

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Label.h"
#include "tests/ui/WidgetsTestSupport.h"
#include "ui/widgets/UiAligners.h"
#include "ui/widgets/UiProgressBars.h"
#include "ui/widgets/UiTextSizer.h"

namespace tapcast::ui::test {
namespace {

namespace sc = platform::scene;

// Each test gets a new world with one empty "holder" object, so sizes, children and components set
// in one test do not reach the next. The expected numbers are worked out by hand from the sizes
// the test itself sets.
class WidgetsLayoutTest : public ::testing::Test {
protected:
    // Creates a UI child of `parent` and gives its rect the size delta `size`. The returned
    // reference is to the child's own rect, so a test can go on to move it, change its pivot or
    // switch its owner off.
    sc::RectTransform& Item(const char* name, sc::SceneObject& parent, sc::Vector2 size) {
        sc::RectTransform& rt = *world.Ui(name, &parent).GetRectTransform();
        rt.SetSizeDelta(size);
        return rt;
    }

    UiWorld world;
    // Has to stay below `world`: members are initialised in order of declaration, and this
    // initialiser already calls `world.Ui`.
    sc::SceneObject& holder = world.Ui("holder");
};

TEST_F(WidgetsLayoutTest, AHorizontalRowIsCentredAndSkipsInactiveItems) {
    auto& aligner = holder.AddComponent<UiHorizontalAligner>();
    aligner._holderRT = holder.GetRectTransform();
    aligner._space = 10;
    sc::RectTransform& a = Item("a", holder, {100, 40});
    sc::RectTransform& hidden = Item("hidden", holder, {70, 40});
    sc::RectTransform& b = Item("b", holder, {50, 40});
    // The odd height and the corner pivot are set before Align on purpose: Align must put pivot
    // and anchors at the centre, yet leave y alone.
    a.SetAnchoredPositionY(7);
    a.SetPivot({0, 0});
    hidden.Owner().SetActive(false);
    aligner._items = {&a, &hidden, &b};
    aligner.Align();
    EXPECT_EQ(a.Pivot(), (sc::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(a.AnchorMin(), (sc::Vector2{0.5f, 0.5f}));
    // The active widths and one space make 100 + 10 + 50 = 160, so the row runs from -80 to 80.
    // The centre of `a` is -80 + 50 = -30 and that of `b` is 80 - 25 = 55. The hidden item adds
    // neither its 70 nor a second space.
    EXPECT_FLOAT_EQ(a.AnchoredPosition().x, -30);
    EXPECT_FLOAT_EQ(a.AnchoredPosition().y, 7);
    EXPECT_FLOAT_EQ(b.AnchoredPosition().x, 55);

    aligner._shift = 5;
    aligner.Align();
    EXPECT_FLOAT_EQ(a.AnchoredPosition().x, -25);
    EXPECT_FLOAT_EQ(b.AnchoredPosition().x, 60);

    aligner._isResizable = true;  // the shift counts only for a fixed holder
    aligner._offsetLeft = 4;
    aligner._offsetRight = 6;
    aligner.Align();
    EXPECT_FLOAT_EQ(a.AnchoredPosition().x, -30);
    // Both offsets join the width, 4 + 160 + 6 = 170, but uneven as they are they do not move the
    // items: `a` is back at -30.
    EXPECT_FLOAT_EQ(aligner.Width(), 170);
}

// In this mode the gaps follow from the holder's width and `_space` is not set. The outer dots
// touch the edges, so their centres are at ±(150 - 10) = ±140, and the 280 between them is split
// into three steps of 93.33, which gives ±46.67 for the inner two.
TEST_F(WidgetsLayoutTest, AFitContainerRowSpreadsItemsFromEdgeToEdge) {
    auto& aligner = holder.AddComponent<UiHorizontalAligner>();
    aligner._holderRT = holder.GetRectTransform();
    holder.GetRectTransform()->SetSizeDelta({300, 20});
    aligner._isFitContainerMode = true;
    std::vector<sc::RectTransform*> dots;
    for (const char* name : {"d0", "d1", "d2", "d3"}) {
        dots.push_back(&Item(name, holder, {20, 20}));
        aligner._items.emplace_back(dots.back());
    }
    aligner.Align();
    const float expected[] = {-140, -140.0f / 3, 140.0f / 3, 140};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(dots[i]->AnchoredPosition().x, expected[i], 1e-4) << i;

    // With a single active dot there are no gaps to share out, so the edge-to-edge rule cannot
    // place it.
    for (int i = 1; i < 4; ++i) dots[i]->Owner().SetActive(false);
    aligner.Align();
    EXPECT_FLOAT_EQ(dots[0]->AnchoredPosition().x, 0);  // one dot stands in the middle
}

TEST_F(WidgetsLayoutTest, TextSizersResizeBeforeTheRowIsLaidOut) {
    auto& aligner = holder.AddComponent<UiHorizontalAligner>();
    aligner._holderRT = holder.GetRectTransform();
    sc::SceneObject& text = world.Ui("price", &holder);
    auto& label = text.AddComponent<sc::Label>();
    label.SetFontSize(20);
    label.SetText("12345");
    auto& sizer = text.AddComponent<UiTextSizer>();
    aligner._items = {text.GetRectTransform()};
    // The test never calls the sizer itself, so the size checked below must come from Align
    // running this list.
    aligner._textsSizers = {&sizer};
    aligner.Align();
    EXPECT_FLOAT_EQ(text.GetRectTransform()->Width(), 50);   // 5 × 0.5 × 20
    EXPECT_FLOAT_EQ(text.GetRectTransform()->Height(), 24);  // 1.2 × 20
    EXPECT_FLOAT_EQ(text.GetRectTransform()->AnchoredPosition().x, 0);
}

// No item list is assigned here: the column takes the holder's children in the order they were
// created. `a` starts at the top offset, -5, and `b` follows at -(5 + 40 + 10) = -55. The height
// is 5 + 40 + 10 + 60 + 3 = 118. If the inactive 99 counted, `b` would be pushed down by another
// 109.
TEST_F(WidgetsLayoutTest, AColumnStacksActiveChildrenFromTheTop) {
    auto& aligner = holder.AddComponent<UiVerticalAligner>();
    aligner._offsetTop = 5;
    aligner._space = 10;
    aligner._offsetBot = 3;
    aligner._isResizable = true;
    sc::RectTransform& a = Item("a", holder, {10, 40});
    Item("off", holder, {10, 99}).Owner().SetActive(false);
    sc::RectTransform& b = Item("b", holder, {10, 60});
    a.SetAnchoredPositionX(12);
    aligner.Align();
    EXPECT_FLOAT_EQ(a.AnchoredPosition().y, -5);
    EXPECT_FLOAT_EQ(a.AnchoredPosition().x, 12);
    EXPECT_FLOAT_EQ(b.AnchoredPosition().y, -55);
    EXPECT_FLOAT_EQ(aligner.Height(), 118);
}

TEST_F(WidgetsLayoutTest, AGridCentresItsColumnsAndCountsRows) {
    // `xs` holds the expected x of each child in order. Column centres are 40 + 10 = 50 apart and
    // centred on zero, so three columns give -50, 0, 50 and two give -25, 25.
    struct Case {
        int columns;
        int children;
        std::vector<float> xs;
        float height;
    };
    // Cells 40 × 30, space 10 × 5, offsets 2 and 3.
    const Case cases[] = {
        {3, 5, {-50, 0, 50, -50, 0}, 2 + 35 + 30 + 3},   // unfinished last row adds its height
        {2, 4, {-25, 25, -25, 25}, 2 + 35 + 35 + 3},     // a finished one keeps its space
        {1, 1, {0}, 2 + 35 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        // A new grid for each case, since children left from the case before would be counted as
        // cells.
        sc::SceneObject& grid = world.Ui("grid");
        auto& aligner = grid.AddComponent<UiGridAligner>();
        aligner._columnsCount = c.columns;
        aligner._cellSize = {40, 30};
        aligner._spaceX = 10;
        aligner._spaceY = 5;
        aligner._offsetTop = 2;
        aligner._offsetBot = 3;
        std::vector<sc::RectTransform*> cells;
        for (int i = 0; i < c.children; ++i) cells.push_back(&Item("cell", grid, {1, 1}));
        // Counted by mistake, this child would show in the height: it would finish the last row of
        // the first case and open a third row in the second.
        Item("off", grid, {1, 1}).Owner().SetActive(false);
        aligner.Align();
        for (int i = 0; i < c.children; ++i) {
            EXPECT_FLOAT_EQ(cells[i]->AnchoredPosition().x, c.xs[i]) << i;
            // `i / c.columns` is an integer division and gives the row: child 4 of three columns
            // is in row 1, at -(2 + 35) = -37.
            EXPECT_FLOAT_EQ(cells[i]->AnchoredPosition().y, -(2 + 35.0f * (i / c.columns))) << i;
            EXPECT_EQ(cells[i]->SizeDelta(), (sc::Vector2{40, 30}));
        }
        EXPECT_FLOAT_EQ(grid.GetRectTransform()->Height(), c.height);
    }
}

TEST_F(WidgetsLayoutTest, AProgressBarClampsItsProgressToTheMeasuredWidth) {
    holder.GetRectTransform()->SetSizeDelta({200, 20});
    sc::RectTransform& filler = Item("filler", holder, {0, 16});
    // With anchors and pivot on the left edge, the filler's x is its gap from that edge. The full
    // width is then 200 - 4 - 6 = 190, and progress 0.5 gives 95.
    filler.SetAnchors({0, 0.5f}, {0, 0.5f});
    filler.SetPivot({0, 0.5f});
    filler.SetAnchoredPositionX(4);
    auto& bar = holder.AddComponent<UiProgressBar>();
    bar._fillerRT = &filler;
    bar._offsetRight = 6;
    const struct {
        float progress;
        float width;
    } cases[] = {{0.5f, 95}, {1.7f, 190}, {-0.2f, 0}, {1, 190}};
    for (const auto& c : cases) {
        bar.Set(c.progress);
        EXPECT_FLOAT_EQ(filler.Width(), c.width) << c.progress;
        EXPECT_FLOAT_EQ(filler.Height(), 16);
    }
    // A second measurement would give 400 - 4 - 6 = 390, so the unchanged 190 shows that the first
    // one is kept.
    holder.GetRectTransform()->SetSizeDelta({400, 20});  // measured once
    bar.Set(1);
    EXPECT_FLOAT_EQ(filler.Width(), 190);
}

TEST_F(WidgetsLayoutTest, ATimedBarFillsItsHeightOverTheGivenSeconds) {
    holder.GetRectTransform()->SetSizeDelta({20, 100});
    auto& bar = holder.AddComponent<UiProgressBarTimed>();
    bar.SetWithoutSmooth(0.2f);
    EXPECT_FLOAT_EQ(holder.GetRectTransform()->Height(), 20);
    bar.FillSmooth(1);
    world.host.StepFor(0.5);
    // Half of the way from 20 to 100 is 60. One frame of 0.05 s moves the bar by 80 × 0.05 = 4,
    // hence the tolerance.
    EXPECT_NEAR(holder.GetRectTransform()->Height(), 60, 4.1);  // the start frame may count
    world.host.StepFor(0.6);
    EXPECT_FLOAT_EQ(holder.GetRectTransform()->Height(), 100);
    EXPECT_FALSE(bar.IsUpdating());
    bar.SetWithoutSmooth(0);
    // Zero seconds must fill the bar within the call: no frame is stepped before the checks.
    bar.FillSmooth(0);
    EXPECT_FLOAT_EQ(holder.GetRectTransform()->Height(), 100);
    EXPECT_FALSE(bar.IsUpdating());
}

}  // namespace
}  // namespace tapcast::ui::test

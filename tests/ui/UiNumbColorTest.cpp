/*
 * Runs UiNumbColor through short scripts and checks how the label's colour and font material
 * follow a count of permanent rises and a timer for temporary looks. RunScript gives each script a
 * new world and applies its steps in order, and ExpectLook then compares the look, counter and
 * timer, so a step builds on what the earlier ones left. A permanent rise outranks a timed look,
 * and materials handed over by UpdateMats reach the label with the next colour change. The tests
 * without a script cover changed materials, missing materials and copying.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Material.h"
#include "tests/ui/UiNumbTestSupport.h"
#include "ui/numbers/UiNumbColor.h"

namespace tapcast::ui {
namespace {

using platform::scene::Color;
using platform::scene::Material;

// The label is given its authored material before UpdateMats, and UpdateMats leaves it there. A
// test can therefore tell a label that has not been recoloured from one set back to the base
// material.
struct ColorWorld : testing::NumbWorld {
    ColorWorld() {
        label.SetFontSharedMaterial(authored);
        color.UpdateMats(base, outline);
    }
    std::shared_ptr<Material> authored = std::make_shared<Material>("authored");
    std::shared_ptr<Material> base = std::make_shared<Material>("base");
    std::shared_ptr<Material> outline = std::make_shared<Material>("outline");
    UiNumbColor& color = number.AddComponent<UiNumbColor>();
};

enum class Look { Norm, Inc, Dec };

// The state expected after a step. The counter is signed because it can go below zero.
struct Expect {
    Look look;
    int counter;
    bool timerOn;
};

struct ColorStep {
    const char* what;
    std::function<void(ColorWorld&)> act;
    Expect after;
};

void ExpectLook(ColorWorld& w, const Expect& e) {
    switch (e.look) {
        case Look::Norm:
            // Looks are compared with the default colours, so a script must not call SetColors.
            // Materials are compared by pointer, so an equal copy would not pass.
            EXPECT_EQ(w.label.GetColor(), UiNumbColor::DEFAULT_COLOR_NORM);
            EXPECT_EQ(w.label.FontSharedMaterial(), w.base);
            break;
        case Look::Inc:
            EXPECT_EQ(w.label.GetColor(), UiNumbColor::DEFAULT_COLOR_INC);
            EXPECT_EQ(w.label.FontSharedMaterial(), w.outline);
            break;
        case Look::Dec:
            EXPECT_EQ(w.label.GetColor(), UiNumbColor::DEFAULT_COLOR_DEC);
            EXPECT_EQ(w.label.FontSharedMaterial(), w.outline);
            break;
    }
    EXPECT_EQ(w.color.PermanentIncCounter(), e.counter);
    EXPECT_EQ(w.color.IsTimerOn(), e.timerOn);
}

void Permanent(ColorWorld& w, bool on) { w.color.SetColorIncPermanent(on); }

void RunScript(const char* name, const std::vector<ColorStep>& steps) {
    SCOPED_TRACE(name);
    // A new world for each script keeps counters and timers from leaking into the next one.
    ColorWorld w;
    for (const ColorStep& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(w);
        ExpectLook(w, s.after);
    }
}

TEST(UiNumbColor, PermanentRisesAreCounted) {
    // The counter runs 1, 2, 1, 0, 0, -1, 0. The look goes back to normal when it reaches 0 from
    // either side, while the step from 0 to -1 leaves the look alone. That is why the fall set by
    // hand survives one more off, and why the last on gives normal and not a rise.
    RunScript("on, on, off, off, off, on",
              {
                  {"on", [](ColorWorld& w) { Permanent(w, true); }, {Look::Inc, 1, false}},
                  {"on again", [](ColorWorld& w) { Permanent(w, true); }, {Look::Inc, 2, false}},
                  {"off: one rise still on", [](ColorWorld& w) { Permanent(w, false); }, {Look::Inc, 1, false}},
                  {"off: none left", [](ColorWorld& w) { Permanent(w, false); }, {Look::Norm, 0, false}},
                  {"a fall shown by hand", [](ColorWorld& w) { w.color.SetColorDec(); }, {Look::Dec, 0, false}},
                  {"a further off changes nothing", [](ColorWorld& w) { Permanent(w, false); }, {Look::Dec, -1, false}},
                  {"on brings it back to 0: normal", [](ColorWorld& w) { Permanent(w, true); }, {Look::Norm, 0, false}},
              });
}

TEST(UiNumbColor, TimedLooksEndAfterTheirTimeAndYieldToPermanentRises) {
    // The steps add up: 0.49 s is short of the 0.5 s end and 0.49 + 0.011 = 0.501 s is just past
    // it. When the timer ends, the look returns to normal.
    RunScript("a timed rise ends on the first frame at its end",
              {
                  {"rise for 0.5 s", [](ColorWorld& w) { w.color.PlayColorIncForTime(0.5f); }, {Look::Inc, 0, true}},
                  {"0.49 s later", [](ColorWorld& w) { w.host.StepFor(0.49); }, {Look::Inc, 0, true}},
                  {"0.5 s later", [](ColorWorld& w) { w.host.StepFor(0.011); }, {Look::Norm, 0, false}},
              });
    // A timed rise is refused as well, although it would look the same. If it started a timer, its
    // end would take the look to normal while the permanent rise is still on.
    RunScript("a timed fall is refused while a permanent rise is on",
              {
                  {"on", [](ColorWorld& w) { Permanent(w, true); }, {Look::Inc, 1, false}},
                  {"fall for 1 s", [](ColorWorld& w) { w.color.PlayColorDecForTime(1); }, {Look::Inc, 1, false}},
                  {"rise for 1 s", [](ColorWorld& w) { w.color.PlayColorIncForTime(1); }, {Look::Inc, 1, false}},
                  {"2 s later", [](ColorWorld& w) { w.host.StepFor(2); }, {Look::Inc, 1, false}},
              });
    // The timer must be cancelled and not just covered over: at 1.5 s the fall's 1 s end has
    // passed, and a live timer would have reset the look.
    RunScript("a permanent rise cancels a running timer",
              {
                  {"fall for 1 s", [](ColorWorld& w) { w.color.PlayColorDecForTime(1); }, {Look::Dec, 0, true}},
                  {"on", [](ColorWorld& w) { Permanent(w, true); }, {Look::Inc, 1, false}},
                  {"past the fall's end", [](ColorWorld& w) { w.host.StepFor(1.5); }, {Look::Inc, 1, false}},
              });
    // The rise starts at 0.8 s and moves the end from 1 s to 1.8 s. At 1.3 s the old end has
    // passed without effect, and at 1.81 s the new one has been reached.
    RunScript("a new timed look moves the end",
              {
                  {"fall for 1 s", [](ColorWorld& w) { w.color.PlayColorDecForTime(1); }, {Look::Dec, 0, true}},
                  {"0.8 s later", [](ColorWorld& w) { w.host.StepFor(0.8); }, {Look::Dec, 0, true}},
                  {"rise for 1 s", [](ColorWorld& w) { w.color.PlayColorIncForTime(1); }, {Look::Inc, 0, true}},
                  {"past the fall's end", [](ColorWorld& w) { w.host.StepFor(0.5); }, {Look::Inc, 0, true}},
                  {"past the rise's end", [](ColorWorld& w) { w.host.StepFor(0.51); }, {Look::Norm, 0, false}},
              });
}

TEST(UiNumbColor, NewMaterialsWaitForTheNextColourChange) {
    ColorWorld w;
    auto base2 = std::make_shared<Material>("base2");
    auto outline2 = std::make_shared<Material>("outline2");
    w.color.UpdateMats(base2, outline2);
    // Handing over materials does not touch the label. The next rise and the next normal then use
    // the second pair, so the first pair never appears.
    EXPECT_EQ(w.label.FontSharedMaterial(), w.authored);
    w.color.SetColorInc();
    EXPECT_EQ(w.label.FontSharedMaterial(), outline2);
    w.color.SetColorNorm();
    EXPECT_EQ(w.label.FontSharedMaterial(), base2);
}

TEST(UiNumbColor, BeforeTheFontsAreWiredOnlyTheColourChanges) {
    // The plain NumbWorld is used because ColorWorld calls UpdateMats in its constructor, and here
    // the component must have no materials.
    testing::NumbWorld w;
    auto authored = std::make_shared<Material>("authored");
    w.label.SetFontSharedMaterial(authored);
    auto& color = w.number.AddComponent<UiNumbColor>();
    const Color norm{0.1f, 0.2f, 0.3f, 1};
    const Color inc{0, 1, 0, 1};
    const Color dec{1, 0, 0, 1};
    color.SetColors(norm, inc, dec);
    color.SetColorInc();
    EXPECT_EQ(w.label.GetColor(), inc);
    // With no materials to apply, a colour change leaves the label's own material in place and
    // does not clear it.
    EXPECT_EQ(w.label.FontSharedMaterial(), authored);
    color.SetColorDec();
    EXPECT_EQ(w.label.GetColor(), dec);
    color.SetColorNorm();
    EXPECT_EQ(w.label.GetColor(), norm);
    EXPECT_EQ(w.label.FontSharedMaterial(), authored);
}

TEST(UiNumbColor, ACopyKeepsColoursAndMaterialsAndStartsNormal) {
    ColorWorld w;
    const Color inc{0, 1, 0, 1};
    w.color.SetColors(UiNumbColor::DEFAULT_COLOR_NORM, inc, UiNumbColor::DEFAULT_COLOR_DEC);
    // Leaves the original with a counter of 1, so the 0 read from the copy shows that the count is
    // not carried over while colours and materials are.
    w.color.SetColorIncPermanent(true);
    auto& copyObject = w.scene.Instantiate(w.number, &w.canvas);
    auto& copy = *copyObject.GetComponent<UiNumbColor>();
    EXPECT_EQ(copy.PermanentIncCounter(), 0);
    EXPECT_EQ(copy.ColorInc(), inc);
    copy.SetColorInc();
    const auto& copyLabel = *copyObject.GetComponent<platform::scene::Label>();
    EXPECT_EQ(copyLabel.GetColor(), inc);
    EXPECT_EQ(copyLabel.FontSharedMaterial(), w.outline);
    // The copy must refer to the label on its own object; a reference still naming the original's
    // label would recolour the wrong number.
    EXPECT_EQ(&copy.Base(), &copyLabel);
}

}  // namespace
}  // namespace tapcast::ui

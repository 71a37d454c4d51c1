// The area screen's widgets on a bare scene over simulated time: the two-page slider under
// injected drags and switches, its pages' slowdown near their targets, the navigation dots, and
// the stepped bar with its glow.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "features/area/UI/UiBarSlicedView.h"
#include "features/area/UI/UiNavPointsView.h"
#include "features/area/UI/UiSliderView.h"
#include "features/area/UI/UiSliderViewItem.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Image.h"
#include "platform/scene/PointerEvents.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/widgets/UiAligners.h"

namespace tapcast::features {
namespace {

using platform::scene::SceneObject;

constexpr float kOutside = 900;
constexpr float kSwitchDistance = 160;
constexpr float kMoveSpeed = 3600;  // 60 units per frame of 1/60 s
constexpr float kSpringK = 0.75f;
constexpr float kSpringSpeed = 2400;

platform::FrameHostSettings Frames(double delta, double fixedDelta) {
    platform::FrameHostSettings s;
    s.simulatedDelta = delta;
    s.fixedDelta = fixedDelta;
    return s;
}

struct SliderWorld {
    SliderWorld() : host(Frames(1.0 / 60, 0.02)), scene(host) {
        SceneObject& root = scene.CreateUiObject("Slider");
        slider = &root.AddComponent<UiSliderView>();
        slider->_outsideDeltaRTPos = kOutside;
        slider->_switchDeltaCursorPos = kSwitchDistance;
        slider->_moveStep = kMoveSpeed;
        slider->_springDeltaK = kSpringK;
        slider->_springStep = kSpringSpeed;
        slider->_slowdownMaxDelta = 300;
        slider->_slowdownK = 1.5f;
        slider->_slowdownMin = 0.2f;
        for (int i = 0; i < 2; ++i) {
            SceneObject& page = scene.CreateUiObject("Page", &root);
            auto& item = page.AddComponent<UiSliderViewItem>();
            item._rt = page.GetRectTransform();
            slider->_items[static_cast<std::size_t>(i)] = &item;
        }
        slider->Init();
        slider->ResetSlider();
        slider->EvSwitch.AddListener([this](int index, int side) { switches.emplace_back(index, side); });
    }

    void Begin(float x) {
        data.position = {x, 0};
        slider->OnBeginDrag(data);
    }
    void DragTo(float x) {
        data.position = {x, 0};
        slider->OnDrag(data);
    }
    void End() { slider->OnEndDrag(data); }
    float Pos(int page) const { return slider->Item(page).CurrPos(); }
    bool SettleMoves() {
        return host.StepUntil([&] { return !slider->IsAnyMoving(); }, 600);
    }

    platform::FrameHost host;
    platform::scene::Scene scene;
    UiSliderView* slider = nullptr;
    platform::scene::PointerEventData data;
    std::vector<std::pair<int, int>> switches;
};

TEST(AreaSliderTest, DragsResistSwitchOrSpringBackAsTheSidesAllow) {
    struct Step {
        float pointerX;   // the drag event's pointer, the drag began at 500
        float shownPos;   // the shown page right after it
    };
    struct Case {
        const char* name;
        bool canNext, canPrev;
        std::vector<Step> drags;
        bool released;
        std::vector<std::pair<int, int>> switches;
        float page0End, page1End;  // once every move has ended
    };
    const float r100 = std::pow(100.f, kSpringK);
    const float r400 = std::pow(400.f, kSpringK);
    const Case cases[] = {
        // Left with no next page: the page follows the pointer with resistance, never
        // switches, and springs back on release.
        {"left, no next", false, true, {{400, -r100}, {100, -r400}}, true, {}, 0, kOutside},
        // Right with a previous page: it follows until the switch distance, switches in that
        // event (the previous page slides in from the left), and the release is ignored.
        {"right past the switch distance", true, true, {{600, 100}, {700, 100}}, true, {{1, -1}}, kOutside, 0},
        // Left with a next page, short of the distance: plain following, back on release.
        {"left, short", true, true, {{450, -50}, {380, -120}}, true, {}, 0, kOutside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderWorld w;
        w.slider->CanSwitchNext = c.canNext;
        w.slider->CanSwitchPrev = c.canPrev;
        w.Begin(500);
        ASSERT_TRUE(w.slider->IsDragging);
        for (const Step& s : c.drags) {
            w.DragTo(s.pointerX);
            // Once switched, the drag events that follow are ignored.
            if (w.switches.empty()) {
                EXPECT_NEAR(w.Pos(0), s.shownPos, 1e-3f) << "pointer " << s.pointerX;
            } else {
                EXPECT_FALSE(w.slider->IsDragging);
            }
        }
        if (c.released) w.End();
        EXPECT_FALSE(w.slider->IsDragging);
        ASSERT_TRUE(w.SettleMoves());
        EXPECT_EQ(w.switches, c.switches);
        EXPECT_FLOAT_EQ(w.Pos(0), c.page0End);
        EXPECT_FLOAT_EQ(w.Pos(1), c.page1End);
    }
}

TEST(AreaSliderTest, SwitchesAndDragsDuringAMoveAreIgnored) {
    SliderWorld w;
    w.slider->Switch(1);
    ASSERT_EQ(w.switches, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_FLOAT_EQ(w.Pos(1), kOutside);  // the next page comes in from the right
    w.host.StepFrames(2);
    ASSERT_TRUE(w.slider->IsAnyMoving());
    w.slider->Switch(1);
    w.slider->Switch(-1);
    w.Begin(500);
    EXPECT_FALSE(w.slider->IsDragging);
    EXPECT_EQ(w.switches.size(), 1u);
    ASSERT_TRUE(w.SettleMoves());
    EXPECT_FLOAT_EQ(w.Pos(0), -kOutside);
    EXPECT_FLOAT_EQ(w.Pos(1), 0);
    EXPECT_EQ(w.slider->ShownItemIndex(), 1);
    // Settled, a switch back is taken; the previous page comes in from the left.
    w.slider->Switch(-1);
    EXPECT_EQ(w.switches.back(), (std::pair<int, int>{0, -1}));
    EXPECT_FLOAT_EQ(w.Pos(0), -kOutside);
    // A side that cannot switch is refused.
    ASSERT_TRUE(w.SettleMoves());
    w.slider->CanSwitchNext = false;
    w.slider->Switch(1);
    EXPECT_EQ(w.switches.size(), 2u);
}

TEST(AreaSliderTest, AMoveSlowsDownWithinItsSlowdownDistanceAndLandsOnItsTarget) {
    SliderWorld w;
    UiSliderViewItem& page = w.slider->Item(0);
    page.SetPos(-700);
    page.StartMove(-900, kMoveSpeed);
    // 60 a frame times max(0.2, d / 300 × 1.5), d the distance left before the frame.
    const float expected[] = {-760, -802, -831.4f, -851.98f, -866.386f, -878.386f, -890.386f, -900};
    for (float x : expected) {
        ASSERT_TRUE(page.IsMoving);
        page.ContinueMove(1.f / 60);
        EXPECT_NEAR(page.CurrPos(), x, 1e-3f);
    }
    EXPECT_FALSE(page.IsMoving);
}

TEST(AreaNavPointsTest, OneDotPerAreaAndTheShownOneMarked) {
    platform::FrameHost host(Frames(1.0 / 60, 0.02));
    platform::scene::Scene scene(host);
    SceneObject& row = scene.CreateUiObject("Dots");
    auto& dots = row.AddComponent<UiNavPointsView>();
    dots._pointOnSprite = "on";
    dots._pointOffSprite = "off";
    auto& aligner = row.AddComponent<ui::UiHorizontalAligner>();
    aligner._holderRT = row.GetRectTransform();
    for (int i = 0; i < 9; ++i) {
        SceneObject& dot = scene.CreateUiObject("Dot", &row);
        dot.AddComponent<platform::scene::Image>().SetSprite("off");
        dot.GetRectTransform()->SetSizeDelta({30, 30});
        aligner._items.emplace_back(dot.GetRectTransform());
        if (i == 8) dot.SetActive(false);  // inactive dots count too
    }
    dots._aligner = &aligner;
    dots.Init();
    ASSERT_EQ(dots.Points().size(), 9u);
    dots.SetCount(5);
    dots.SetCurrent(3);
    dots.SetCurrent(4);
    for (int i = 0; i < 9; ++i) {
        const platform::scene::Image& dot = dots.Points()[static_cast<std::size_t>(i)].Require();
        EXPECT_EQ(dot.Owner().ActiveSelf(), i < 5) << i;
        EXPECT_EQ(dot.Sprite(), i == 4 ? "on" : "off") << i;
    }
    EXPECT_EQ(dots.CurrPointIndex(), 4);
}

struct BarWorld {
    // One fixed-rate step and one glow step per frame of 0.01 s.
    BarWorld() : host(Frames(0.01, 0.01)), scene(host) {
        SceneObject& object = scene.CreateUiObject("Bar");
        bar = &object.AddComponent<UiBarSlicedView>();
        bar->_maxWidth = 500;
        SceneObject& filler = scene.CreateUiObject("Filler", &object);
        filler.GetRectTransform()->SetSizeDelta({0, 40});
        bar->_fillerRT = filler.GetRectTransform();
        glow = &scene.CreateUiObject("Glow", &object).AddComponent<platform::scene::Image>();
        bar->_effectImage = glow;
        host.StepFrames(1);
        bar->OnPreShow();
    }
    float FillerWidth() const { return bar->_fillerRT.Require().SizeDelta().x; }

    platform::FrameHost host;
    platform::scene::Scene scene;
    UiBarSlicedView* bar = nullptr;
    platform::scene::Image* glow = nullptr;
};

TEST(AreaBarTest, AChangeTakesFifteenFixedStepsThenLandsOnTheTargetWhileTheGlowFadesInAndOut) {
    BarWorld w;
    w.bar->ChangeTo(0.2f);
    ASSERT_TRUE(w.host.StepUntil([&] { return !w.bar->IsChanging() && !w.glow->Enabled(); }, 200));
    ASSERT_FLOAT_EQ(w.bar->Curr(), 0.2f);

    w.bar->ChangeTo(0.8f);
    std::vector<float> shown;
    std::vector<float> alphas;
    while (w.bar->IsChanging() || w.glow->Enabled()) {
        w.host.StepFrames(1);
        shown.push_back(w.bar->Curr());
        alphas.push_back(w.glow->Alpha());
        ASSERT_LT(shown.size(), 200u);
    }
    ASSERT_GE(shown.size(), 16u);
    for (int i = 0; i < 15; ++i) EXPECT_NEAR(shown[static_cast<std::size_t>(i)], 0.2f + 0.04f * static_cast<float>(i + 1), 1e-5f) << i;
    EXPECT_EQ(shown[15], 0.8f);  // the last step lands exactly
    EXPECT_FLOAT_EQ(w.FillerWidth(), 0.8f * 500);
    EXPECT_FLOAT_EQ(w.bar->_fillerRT.Require().SizeDelta().y, 40);

    // The glow: up by 0.1 a step to 1 during the change, down by 0.05 a step after it, then off.
    float peak = 0;
    std::size_t peakAt = 0;
    for (std::size_t i = 0; i < alphas.size(); ++i)
        if (alphas[i] > peak) peak = alphas[i], peakAt = i;
    EXPECT_FLOAT_EQ(peak, 1);
    for (std::size_t i = 1; i < alphas.size(); ++i) {
        const float d = alphas[i] - alphas[i - 1];
        if (d == 0) continue;
        if (i <= peakAt) EXPECT_NEAR(d, 0.1f, 1e-5f) << i;
        else EXPECT_NEAR(d, -0.05f, 1e-5f) << i;
    }
    std::size_t ups = 0, downs = 0;
    for (std::size_t i = 1; i < alphas.size(); ++i) {
        if (alphas[i] > alphas[i - 1]) ++ups;
        if (alphas[i] < alphas[i - 1]) ++downs;
    }
    EXPECT_EQ(ups, 10u);    // from 0 to 1
    EXPECT_EQ(downs, 20u);  // from 1 to 0
    EXPECT_EQ(w.bar->Anim().State(), UIBarSlicedViewAnim::EState::Disappeared);
    EXPECT_FALSE(w.glow->Enabled());
}

TEST(AreaBarTest, ADisabledBarStoresOnlyTheClampedTargetShownAtTheNextShow) {
    BarWorld w;
    w.bar->SetEnabled(false);
    w.bar->ChangeTo(1.7f);
    EXPECT_FLOAT_EQ(w.bar->Targ(), 1);
    EXPECT_FALSE(w.bar->IsChanging());
    w.host.StepFrames(20);
    EXPECT_FLOAT_EQ(w.bar->Curr(), 0);
    EXPECT_FLOAT_EQ(w.FillerWidth(), 0);
    w.bar->SetEnabled(true);
    w.bar->OnPreShow();
    EXPECT_FLOAT_EQ(w.bar->Curr(), 1);
    EXPECT_FLOAT_EQ(w.FillerWidth(), 500);
    w.bar->ChangeTo(-3);
    EXPECT_FLOAT_EQ(w.bar->Targ(), 0);
}

}  // namespace
}  // namespace tapcast::features

// One frame of a UI scene the size of the game's (2,000 objects: a canvas, panels of images
// and labels, a widget behaviour per panel) with 200 looping tweens on anchored positions,
// alphas of images and labels, and scales, against the same frame whose 200 values are
// written by a plain loop at the same phase: the ratio is what the tween engine and the
// scene's frame work cost on top of writing the values. "allocs_per_frame" counts the heap
// allocations of a warm frame (the goal is 0).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchBaselines.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace tapcast::platform;
using namespace tapcast::platform::scene;

constexpr int kPerPanel = 100;
constexpr int kTweens = 200;
constexpr int kWarmFrames = 120;

// What a widget does every frame: reads the pointer and keeps a label in step.
class PanelWidget final : public Behaviour {
public:
    Label* label = nullptr;
    void Update() override {
        const Input& input = GetScene().GetInput();
        label->SetAlpha(input.PointerHeld() ? 0.5f : 1.0f);
    }
};

struct UiScene {
    explicit UiScene(int objects) : scene(host) {
        host.MakeCurrent();
        scene.MakeCurrent();
        SceneObject& root = scene.CreateUiObject("canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.SetReferenceResolution({1080, 1920});
        root.AddComponent<GraphicRaycaster>();
        int made = 1;
        while (made < objects) {
            SceneObject& panel = scene.CreateUiObject("panel", &root);
            panel.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
            ++made;
            PanelWidget& widget = panel.AddComponent<PanelWidget>();
            for (int i = 0; i < kPerPanel - 1 && made < objects; ++i, ++made) {
                SceneObject& item = scene.CreateUiObject("item", &panel);
                RectTransform& rt = *item.GetRectTransform();
                rt.SetAnchoredPosition({static_cast<float>(i % 10) * 100 - 450, static_cast<float>(i / 10) * 150 - 700});
                rt.SetSizeDelta({90, 140});
                if (i % 2 == 0) {
                    item.AddComponent<Image>().SetSprite("money");
                } else {
                    Label& label = item.AddComponent<Label>();
                    label.SetText("1.5K");
                    if (widget.label == nullptr) widget.label = &label;
                }
                rects.push_back(&rt);
            }
        }
    }

    FrameHost host;
    Scene scene;
    std::vector<RectTransform*> rects;
};

// Every tenth item: half slide their anchored x, a quarter fade, a quarter pulse.
struct Target {
    int kind;  // 0 slide, 1 fade, 2 pulse
    RectTransform* rect;
    Graphic* graphic;  // an image or a label
};

std::vector<Target> Targets(UiScene& ui) {
    std::vector<Target> targets;
    const std::size_t step = ui.rects.size() / kTweens;
    for (int t = 0; t < kTweens; ++t) {
        RectTransform* rt = ui.rects[static_cast<std::size_t>(t) * step];
        const int kind = t % 4 < 2 ? 0 : t % 4 == 2 ? 1 : 2;
        targets.push_back({kind, rt, rt->Owner().GetComponent<Graphic>()});
    }
    return targets;
}

template <class Frame>
void RunFrames(benchmark::State& state, UiScene& ui, Frame&& frame) {
    for (int i = 0; i < kWarmFrames; ++i) frame();
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf(frame);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["objects"] = static_cast<double>(ui.scene.ObjectCount());
}

void BM_SceneFrameTweens(benchmark::State& state) {
    UiScene ui(static_cast<int>(state.range(0)));
    TweenEngine engine;
    engine.Reserve(kTweens);
    engine.Attach(ui.host);
    for (const Target& t : Targets(ui)) {
        if (t.kind == 0) {
            engine.To(AnchoredPositionOf(*t.rect).Axis(0), t.rect->AnchoredPosition().x + 40, 0.5)
                .SetLoops(kInfiniteLoops, LoopType::Yoyo);
        } else if (t.kind == 1) {
            engine.To(AlphaOf(*t.graphic), 0.2f, 0.35).SetLoops(kInfiniteLoops, LoopType::Yoyo);
        } else {
            engine.To(LocalScaleOf(*t.rect), 1.1f, 0.25).SetEase(Ease::InOutQuad).SetLoops(kInfiniteLoops, LoopType::Yoyo);
        }
    }
    RunFrames(state, ui, [&] { ui.host.Step(); });
    if (engine.PlayingCount() != static_cast<std::size_t>(kTweens)) state.SkipWithError("tweens stopped");
    engine.Detach();
}

void BM_SceneFrameDirectWrites(benchmark::State& state) {
    UiScene ui(static_cast<int>(state.range(0)));
    const std::vector<Target> targets = Targets(ui);
    double clock = 0;
    ui.host.AddHook(FrameHook::Animation, [&] {
        clock += ui.host.DeltaTime();
        const float wave = static_cast<float>(std::abs(std::fmod(clock, 1.0) - 0.5));
        for (const Target& t : targets) {
            if (t.kind == 0) {
                t.rect->SetAnchoredPositionX(t.rect->AnchoredPosition().x + wave);
            } else if (t.kind == 1) {
                t.graphic->SetAlpha(wave);
            } else {
                t.rect->SetLocalScale(1 + wave * 0.2f);
            }
        }
    });
    RunFrames(state, ui, [&] { ui.host.Step(); });
}

}  // namespace

BENCHMARK(BM_SceneFrameTweens)->Arg(2000);
BENCHMARK(BM_SceneFrameDirectWrites)->Arg(2000);
TAPCAST_BENCH_BASELINE(BM_SceneFrameTweens, BM_SceneFrameDirectWrites);

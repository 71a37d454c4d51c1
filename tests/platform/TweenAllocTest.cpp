// Once built, tweens cost the frame nothing on the heap: stepping, controlling and
// rebuilding one-off animations of the same shape all reuse pooled storage.

#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/tween/TweenEngine.h"
#include "tests/support/AllocationCounter.h"

namespace tapcast::platform {
namespace {

struct V3 {
    float x = 0, y = 0, z = 0;
};

class TweenAlloc : public ::testing::Test {
protected:
    TweenAlloc() : host(Sim()) { engine.Attach(host); }

    static FrameHostSettings Sim() {
        FrameHostSettings s;
        s.simulatedDelta = 1.0 / 60;
        return s;
    }

    // The shape of a flying reward: moves, turns and scales on one copy, then ends itself.
    Sequence Flight(V3& pos, float& angle, V3& scale) {
        Sequence s = engine.NewSequence();
        s.Append(engine.To(TweenProperty::Of(pos), V3{100, 200, 0}, 1.5).SetEase(Ease::InBack))
            .Join(engine.Rotate(TweenProperty::Of(angle), 40, 0.2).SetEase(Ease::InExpo))
            .Insert(0.8, engine.Rotate(TweenProperty::Of(angle), 0, 0.7).SetEase(Ease::InExpo))
            .Join(engine.To(TweenProperty::Of(scale), 1.1f, 0.2))
            .AppendCallback([this] { ++landed; });
        return s;
    }

    FrameHost host;
    TweenEngine engine;
    int landed = 0;
    int callbacks = 0;
};

TEST_F(TweenAlloc, SteppingControllingAndRebuildingAllocateNothingOnceWarm) {
    constexpr int kTargets = 50;
    std::vector<float> values(kTargets);
    std::vector<V3> vectors(kTargets);
    std::vector<Tween> presses;
    std::vector<Sequence> pulses;
    for (int i = 0; i < kTargets; ++i) {
        float& v = values[static_cast<std::size_t>(i)];
        V3& p = vectors[static_cast<std::size_t>(i)];
        engine.Rotate(TweenProperty::Of(v), -359, 1.5, RotateMode::Relative)
            .SetEase(Ease::Linear)
            .SetLoops(kInfiniteLoops, LoopType::Incremental);
        presses.push_back(engine.To(TweenProperty::Of(p).Axis(0), 0.9f, 0.1).SetAutoKill(false));
        presses.back().Pause();
        Sequence pulse = engine.NewSequence();
        pulse.Append(engine.To(TweenProperty::Of(p).Axis(1), 0.9f, 1.0 / 12).SetEase(Ease::InOutQuad))
            .Append(engine.To(TweenProperty::Of(p).Axis(1), 1.1f, 1.0 / 8).SetEase(Ease::InOutQuad))
            .Append(engine.To(TweenProperty::Of(p).Axis(1), 1.0f, 1.0 / 12).SetEase(Ease::InOutQuad))
            .AppendCallback([this] { ++callbacks; })
            .AppendInterval(0.25)
            .SetLoops(kInfiniteLoops, LoopType::Yoyo);
        pulses.push_back(pulse);
    }
    V3 pos, scale{1, 1, 1};
    float angle = 0;
    Flight(pos, angle, scale);  // warms the pool for the shape rebuilt below
    host.StepFrames(120);
    ASSERT_EQ(landed, 1);
    const std::size_t capacity = engine.Capacity();

    const long allocations = testing::AllocationsOf([&] {
        for (int frame = 0; frame < 600; ++frame) {
            Tween& press = presses[static_cast<std::size_t>(frame % kTargets)];
            if (frame % 20 < 10) press.PlayForward();
            else press.PlayBackward();
            if (frame % 97 == 0) pulses[static_cast<std::size_t>(frame % kTargets)].Restart();
            if (frame % 131 == 0) presses[0].Complete();
            if (frame % 90 == 0) Flight(pos, angle, scale);
            host.Step();
        }
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(engine.Capacity(), capacity);
    EXPECT_EQ(landed, 1 + 6);  // the flight made at frame 540 is still in the air
    EXPECT_GT(callbacks, 100);
    EXPECT_NEAR(values[0], -359.0f * 8, 0.05f);  // 12 s of 1.5 s turns
}

}  // namespace
}  // namespace tapcast::platform

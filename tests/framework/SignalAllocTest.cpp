// Per-frame work of pools and groups must not allocate once the arrays have grown.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "framework/systems/PlixSystemsGroup.h"
#include "framework/systems/Pool.h"
#include "tests/support/AllocationCounter.h"

namespace {

using tapcast::testing::AllocationsOf;

struct AllocCmd : plix::IPlixSignal {
    int Id;
};
struct AllocEvent : plix::IPlixSignal {
    int Id;
};
struct AllocKeptCmd : plix::IPlixSignal, plix::IPlixNotOneFrame, plix::IPlixKeepOrder {
    int Id;
};
struct AllocUnusedCmd : plix::IPlixSignal {
    int Id;
};
struct AllocUnusedEvent : plix::IPlixSignal {
    int Id;
};

TEST(SignalAllocations, CountingSeesAnAllocation) {
    EXPECT_GE(AllocationsOf([] {
                  auto p = std::make_unique<int>(1);
                  tapcast::testing::KeepObservable(p.get());
              }),
              1);
}

// One frame of pool traffic: adds, next-frame adds, loops (nested, with deferred adds and
// deletes, an early break) and the frame end.
void PoolFrame(plix::PlixSignalsContext& signals, int entries) {
    auto& cmds = signals.Get<AllocCmd>();
    auto& kept = signals.Get<AllocKeptCmd>();
    for (int i = 0; i < entries; ++i) cmds.Add().Id = i;
    for (int i = 0; i < entries / 2; ++i) cmds.AddNextFrame().Id = 100 + i;
    long sum = 0;
    for (auto& outer : cmds) {
        for (auto& inner : cmds) sum += inner.Id;
        if (outer.Id % 3 == 0) cmds.Add().Id = outer.Id + 1000;
        if (outer.Id % 4 == 0) cmds.DelCurrentInIteration();
    }
    for (int i = 0; i < entries; ++i) kept.Add().Id = i;
    for (auto& k : kept) {
        if (k.Id % 2 == 0) kept.DelCurrentInIteration();
        if (k.Id == entries - 2) break;
    }
    kept.DellAll();
    if (sum < 0) cmds.Add();
    signals.OnFrameEnd();
}

TEST(SignalAllocations, FramesAllocateNothingOnceGrown) {
    plix::PlixSignalsContext signals;
    for (int frame = 0; frame < 3; ++frame) PoolFrame(signals, 64);  // grow
    EXPECT_EQ(AllocationsOf([&] {
                  for (int frame = 0; frame < 20; ++frame) PoolFrame(signals, 64);
              }),
              0);
    EXPECT_EQ(AllocationsOf([&] {
                  for (int frame = 0; frame < 20; ++frame) PoolFrame(signals, 7);  // smaller frames
              }),
              0);
}

// A pool put on the context's frame-end list for the first time (its first use, or its first
// use after idle frames) allocates nothing: the list has room for every pool made.
TEST(SignalAllocations, PoolsUsedForTheFirstTimeOrAfterIdleFramesAllocateNothing) {
    plix::PlixSignalsContext signals;
    auto& cmds = signals.Get<AllocCmd>();
    auto& events = signals.Get<AllocEvent>();
    auto& kept = signals.Get<AllocKeptCmd>();
    auto& unusedCmds = signals.Get<AllocUnusedCmd>();  // first used below
    auto& unusedEvents = signals.Get<AllocUnusedEvent>();
    auto frames = [&](bool withUnused) {
        for (int frame = 0; frame < 6; ++frame) {
            if (frame % 3 != 2) {  // every pool at once, then an idle frame
                cmds.Add().Id = frame;
                events.AddNextFrame().Id = frame;
                kept.AddNextFrame().Id = frame;
                if (withUnused) {
                    unusedCmds.Add().Id = frame;
                    unusedEvents.Add().Id = frame;
                }
            }
            signals.OnFrameEnd();
            kept.DellAll();
        }
        for (int i = 0; i < 3; ++i) signals.OnFrameEnd();  // all idle, off the list
    };
    frames(false);  // the slots grow
    EXPECT_EQ(AllocationsOf([&] { frames(true); }), 0);
}

class RelaySystem final : public plix::IPlixRunSystem {
public:
    void Run() override {
        for (auto& cmd : _cmds) _events->Add().Id = cmd.Id;
    }

private:
    plix::Pool<AllocCmd, plix::Consume> _cmds{this};
    plix::Pool<AllocEvent, plix::Produce> _events{this};
};

class CountSystem final : public plix::IPlixRunSystem {
public:
    void Run() override { Seen += _events->Count(); }
    long Seen = 0;

private:
    plix::Pool<AllocEvent, plix::Consume> _events{this};
};

struct NoInitData : plix::IPlixSystemsInitData {};

TEST(SignalAllocations, GroupRunsAllocateNothingOnceGrown) {
    plix::PlixSignalsContext signals;
    plix::PlixSystemsGroup group;
    auto counting = std::make_unique<CountSystem>();
    CountSystem& counter = *counting;
    group.AddSystem(std::make_unique<RelaySystem>()).AddSystem(std::move(counting));
    plix::PlixInjector(signals).Inject(group.GetAllSystems());
    NoInitData data;
    group.TryInitSystems(data);
    group.ResumeSystems();
    auto frame = [&] {
        auto& cmds = signals.Get<AllocCmd>();
        for (int i = 0; i < 10; ++i) cmds.Add().Id = i;
        group.RunSystems();
        signals.OnFrameEnd();
    };
    frame();
    EXPECT_EQ(AllocationsOf([&] {
                  for (int i = 0; i < 50; ++i) frame();
              }),
              0);
    EXPECT_EQ(counter.Seen, 510);
}

}  // namespace

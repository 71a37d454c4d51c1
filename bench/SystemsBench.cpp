// One frame of a group of 216 systems (the size of the game's main group) against a bare loop
// of 216 virtual calls over the same kind of systems:
//   BM_GroupFrame216     systems that each read one pool and add to the next;
//   BM_GroupEmptyRun216  systems with no pool work, whose Run does what the bare loop's do (one
//                        add to a sink), so the ratio is the group's own cost per system;
//   BM_GroupNoopRun216   systems whose Run is empty, against a bare loop of the same, so that no
//                        work in the bodies hides the loop's cost.

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "bench/BenchBaselines.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "framework/systems/PlixSystemsGroupsContext.h"
#include "framework/systems/Pool.h"

namespace {

// Also the index of the chain's last signal type, so the expected value in BM_GroupFrame216
// follows when this changes; the 216 in the benchmark names does not.
constexpr int kSystems = 216;

template <int I>
struct ChainSignal : plix::IPlixSignal {
    int Value;
};

// One link of the chain: for each ChainSignal<I> it adds a ChainSignal<I + 1> whose value is one
// higher. One signal in gives one out, so the work per system stays the same along the chain.
template <int I>
class ChainSystem final : public plix::IPlixRunSystem {
public:
    void Run() override {
        for (auto& in : _in) _out->Add().Value = in.Value + 1;
    }

private:
    plix::Pool<ChainSignal<I>, plix::Consume> _in{this};
    plix::Pool<ChainSignal<I + 1>, plix::Produce> _out{this};
};

template <int I>
class BareSystem final : public plix::IPlixRunSystem {
public:
    explicit BareSystem(long& sink) : _sink(&sink) {}
    void Run() override { *_sink += I; }

private:
    // Not owned: the benchmarks declare the sink before the container of systems, so it outlives
    // them.
    long* _sink;
};

template <int I>
class NoopSystem final : public plix::IPlixRunSystem {
public:
    void Run() override {}
};

struct NoInitData : plix::IPlixSystemsInitData {};

// The fold over the comma adds the systems in order of I, 0 to 215. A value has to cross the whole
// chain within one Run, so the producer of a signal must come before its reader.
template <std::size_t... Is>
void AddChain(plix::PlixSystemsGroup& group, std::index_sequence<Is...>) {
    (group.AddSystem(std::make_unique<ChainSystem<static_cast<int>(Is)>>()), ...);
}

template <std::size_t... Is>
void AddBare(std::vector<std::unique_ptr<plix::IPlixRunSystem>>& systems, long& sink, std::index_sequence<Is...>) {
    (systems.push_back(std::make_unique<BareSystem<static_cast<int>(Is)>>(sink)), ...);
}

void BM_GroupFrame216(benchmark::State& state) {
    NoInitData data;
    plix::PlixSignalsContext signals;
    plix::PlixSystemsGroupsContext<int> groups(data);
    auto& group = groups.AddGroup(0);
    AddChain(group, std::make_index_sequence<kSystems>{});
    // Comes after AddChain because it works on the list of systems the group holds at this moment.
    plix::PlixInjector(signals).Inject(group.GetAllSystems());
    groups.SwitchToGroup(0, plix::EGroupSwitchMode::SwitchNow);

    auto& first = signals.Get<ChainSignal<0>>();
    // ChainSystem<215> writes ChainSignal<216>, so this is the far end of the chain.
    auto& last = signals.Get<ChainSignal<kSystems>>();
    long sum = 0;
    for (auto _ : state) {
        first.Add().Value = 1;
        groups.Run();
        // Read before OnFrameEnd, while the signal of this frame's Run is still at hand.
        sum += last.GetAny().Value;
        signals.OnFrameEnd();
    }
    benchmark::DoNotOptimize(sum);
    // Each frame starts with 1 and gains 1 in each of 216 systems, so it must add 217; three
    // frames give 651. A system that was skipped, or ran ahead of its producer, would break the
    // total.
    if (sum != static_cast<long>(state.iterations()) * (kSystems + 1)) state.SkipWithError("chain broken");
}

// Uses the same BareSystem types as AddBare, so the group and the plain loop run equal bodies and
// differ only in how they are driven.
template <std::size_t... Is>
void AddBareToGroup(plix::PlixSystemsGroup& group, long& sink, std::index_sequence<Is...>) {
    (group.AddSystem(std::make_unique<BareSystem<static_cast<int>(Is)>>(sink)), ...);
}

template <std::size_t... Is>
void AddNoopToGroup(plix::PlixSystemsGroup& group, std::index_sequence<Is...>) {
    (group.AddSystem(std::make_unique<NoopSystem<static_cast<int>(Is)>>()), ...);
}

template <std::size_t... Is>
void AddNoop(std::vector<std::unique_ptr<plix::IPlixRunSystem>>& systems, std::index_sequence<Is...>) {
    (systems.push_back(std::make_unique<NoopSystem<static_cast<int>(Is)>>()), ...);
}

void BM_GroupNoopRun216(benchmark::State& state) {
    NoInitData data;
    plix::PlixSystemsGroupsContext<int> groups(data);
    AddNoopToGroup(groups.AddGroup(0), std::make_index_sequence<kSystems>{});
    groups.SwitchToGroup(0, plix::EGroupSwitchMode::SwitchNow);
    for (auto _ : state) {
        groups.Run();
        // The empty bodies leave no result to hold on to, so this barrier makes the compiler
        // assume memory was touched between frames.
        benchmark::ClobberMemory();
    }
}

void BM_NoopVirtualCalls216(benchmark::State& state) {
    std::vector<std::unique_ptr<plix::IPlixRunSystem>> systems;
    AddNoop(systems, std::make_index_sequence<kSystems>{});
    for (auto _ : state) {
        for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->Run();
        benchmark::ClobberMemory();
    }
}

// Each frame adds 0 + 1 + ... + 215 = 23220 to the sink, the same as one pass of
// BM_VirtualCalls216.
void BM_GroupEmptyRun216(benchmark::State& state) {
    NoInitData data;
    long sink = 0;
    plix::PlixSystemsGroupsContext<int> groups(data);
    AddBareToGroup(groups.AddGroup(0), sink, std::make_index_sequence<kSystems>{});
    groups.SwitchToGroup(0, plix::EGroupSwitchMode::SwitchNow);
    for (auto _ : state) {
        groups.Run();
        // Makes the sum count as used in every iteration, so the additions can't be dropped or
        // merged across frames.
        benchmark::DoNotOptimize(sink);
    }
}

void BM_VirtualCalls216(benchmark::State& state) {
    long sink = 0;
    std::vector<std::unique_ptr<plix::IPlixRunSystem>> systems;
    AddBare(systems, sink, std::make_index_sequence<kSystems>{});
    for (auto _ : state) {
        for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->Run();
        benchmark::DoNotOptimize(sink);
    }
}

}  // namespace

BENCHMARK(BM_GroupFrame216);
BENCHMARK(BM_GroupEmptyRun216);
BENCHMARK(BM_VirtualCalls216);
BENCHMARK(BM_GroupNoopRun216);
BENCHMARK(BM_NoopVirtualCalls216);
TAPCAST_BENCH_BASELINE(BM_GroupFrame216, BM_VirtualCalls216);
TAPCAST_BENCH_BASELINE(BM_GroupEmptyRun216, BM_VirtualCalls216);
// Has its own baseline because its bodies are empty; against BM_VirtualCalls216 the additions to
// the sink would distort the ratio.
TAPCAST_BENCH_BASELINE(BM_GroupNoopRun216, BM_NoopVirtualCalls216);

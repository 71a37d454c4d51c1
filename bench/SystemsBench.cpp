// One frame of a group of 216 systems (the size of the game's main group), each reading one
// pool and adding to the next, against a bare loop of 216 virtual calls.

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

constexpr int kSystems = 216;

template <int I>
struct ChainSignal : plix::IPlixSignal {
    int Value;
};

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
    long* _sink;
};

struct NoInitData : plix::IPlixSystemsInitData {};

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
    plix::PlixInjector(signals).Inject(group.GetAllSystems());
    groups.SwitchToGroup(0, plix::EGroupSwitchMode::SwitchNow);

    auto& first = signals.Get<ChainSignal<0>>();
    auto& last = signals.Get<ChainSignal<kSystems>>();
    long sum = 0;
    for (auto _ : state) {
        first.Add().Value = 1;
        groups.Run();
        sum += last.GetAny().Value;
        signals.OnFrameEnd();
    }
    benchmark::DoNotOptimize(sum);
    if (sum != static_cast<long>(state.iterations()) * (kSystems + 1)) state.SkipWithError("chain broken");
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
BENCHMARK(BM_VirtualCalls216);
TAPCAST_BENCH_BASELINE(BM_GroupFrame216, BM_VirtualCalls216);

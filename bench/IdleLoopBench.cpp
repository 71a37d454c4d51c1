// One frame of the running idle loop (the Main group of every system registered so far, over
// the shipped content, a player holding 10 s of every 30 s and buying the cheapest step once
// a second) against one frame of the same engine with no game in it. Counters: heap
// allocations per frame (the goal is 0) and simulated seconds of play per wall second.

#include <benchmark/benchmark.h>

#include "bench/FrameAllocations.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/support/AllocationCounter.h"

namespace {

using tapcast::root::test::IdleLoopHarness;
using tapcast::shell::EStuffId;

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmFrames = 600;

using tapcast::bench::FindSourceData;
using tapcast::bench::ReleaseLogLevel;

// The player between two frames: the hold by the clock and, once a second, the cheapest step.
class Player {
public:
    explicit Player(IdleLoopHarness& game) : _game(game) {}

    void BeforeFrame() {
        const bool hold = std::fmod(_game.Now(), 30.0) < 10.0;
        if (hold != _holding) {
            if (hold) _game.FingerDown();
            else _game.FingerUp();
            _holding = hold;
        }
        if (++_frames % 60 != 0) return;
        if (_game.Screens().IsAnyScreenShown()) {
            _game.CloseShownScreen();
            return;
        }
        std::optional<EStuffId> best;
        float bestCost = 0;
        for (int i = 0; i < tapcast::shell::StuffIdAndTypeExt::IdsCount; ++i) {
            const auto id = static_cast<EStuffId>(i);
            const auto s = _game.Purchasing().GetStuffPurchasingState(id);
            if (!tapcast::features::Extension::Has(s.State, tapcast::features::EStuffPurchasingState::PurchasePossible)) continue;
            if (!best || s.LevelsCost < bestCost) {
                best = id;
                bestCost = s.LevelsCost;
            }
        }
        if (best) _game.Buy(*best);
    }

private:
    IdleLoopHarness& _game;
    bool _holding = false;
    long _frames = 0;
};

void BM_IdleLoopMainFrame(benchmark::State& state) {
    FindSourceData();
    const ReleaseLogLevel logLevel;
    IdleLoopHarness game(kFrame);
    game.Start();
    game.RunUntilStartupSwitchEnded();
    Player player(game);
    const auto frame = [&] {
        player.BeforeFrame();
        game.Step();
    };
    for (int i = 0; i < kWarmFrames; ++i) frame();
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf(frame);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["sim_secs_per_wall_sec"] = benchmark::Counter(frames * kFrame, benchmark::Counter::kIsRate);
    state.counters["systems"] = static_cast<double>(game.MainGroup().GetAllSystems().size());
}

// The same engine frame with the game not started: the start-up component does nothing.
void BM_IdleLoopEngineFrame(benchmark::State& state) {
    FindSourceData();
    const ReleaseLogLevel logLevel;
    IdleLoopHarness game(kFrame);
    for (int i = 0; i < kWarmFrames; ++i) game.Step();
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf([&] { game.Step(); });
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["sim_secs_per_wall_sec"] = benchmark::Counter(frames * kFrame, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_IdleLoopMainFrame);
BENCHMARK(BM_IdleLoopEngineFrame);
TAPCAST_BENCH_BASELINE(BM_IdleLoopMainFrame, BM_IdleLoopEngineFrame);

// A started game past its opening switch and warm.
void StartWarm(IdleLoopHarness& game) {
    game.Start();
    game.RunUntilStartupSwitchEnded();
    for (int i = 0; i < kWarmFrames; ++i) game.Step();
}

// The world's part of a frame: frames with no switch step running (the goal is 0
// allocations), and one whole tier switch sequence of the house (a raise across its tier,
// then every frame until the sequence ended), counted per sequence.
void BM_IdleLoopWorldQuietFrame(benchmark::State& state) {
    FindSourceData();
    const ReleaseLogLevel logLevel;
    IdleLoopHarness game(kFrame);
    StartWarm(game);
    tapcast::bench::MeasureFrames(state, [&] { game.Step(); });
}
BENCHMARK(BM_IdleLoopWorldQuietFrame);

void BM_IdleLoopWorldTierSwitch(benchmark::State& state) {
    FindSourceData();
    const ReleaseLogLevel logLevel;
    IdleLoopHarness game(kFrame);
    StartWarm(game);
    const int tier = game.Configs().Area->LvlsInTier;
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const int next = (game.Stuffs().GetStuffLvl(EStuffId::House) / tier + 1) * tier;
        if (next >= game.Configs().Area->LvlsInArea) {
            state.SkipWithError("the house reached its area's last tier");
            break;
        }
        game.Add([next](plix::PlixSignalsContext& s) {
            auto& cmd = s.Get<tapcast::features::StuffPurchaseFreeCmd>().Add();
            cmd.Id = EStuffId::House;
            cmd.TargetLvl = next;
        });
        bool ended = false;
        for (int i = 0; i < 60 * 20 && !ended; ++i, ++frames)
            allocations += tapcast::testing::AllocationsOf([&] { ended = game.Step().switchEnded > 0; });
    }
    state.counters["allocs_per_sequence"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["frames_per_sequence"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleLoopWorldTierSwitch)->Iterations(3);

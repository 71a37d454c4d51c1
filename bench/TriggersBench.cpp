// A Main frame of the running game holding 100 quiet live trigger rules, ten of each kind
// (each composite with one nested rule of its own), against the same frame with none. Counters:
// heap allocations per warm frame (the goal is 0) and simulated seconds per wall second; the
// ratio of the two times is printed after the run.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/triggers/Commands/TriggerCreateCmd.h"
#include "features/triggers/Configs/ConfigTriggerKinds.h"
#include "features/triggers/Services/TriggersService.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace tapcast;
using root::test::IdleLoopHarness;

// Simulated seconds per step. It both drives the harness and turns frames into simulated time, so
// the two stay in agreement.
constexpr double kFrame = 1.0 / 60;
constexpr int kWarmFrames = 600;
// QuietRules returns ten rules, so 10 * 10 = 100 create commands are sent.
constexpr int kRulesPerKind = 10;

// Rules whose sources run all the time but that never hold.
std::vector<std::shared_ptr<features::ConfigTrigger>> QuietRules() {
    // Builds a new object on each call, so the rule nested in the And, the one in the Or and the
    // one standing alone are three separate configs.
    auto unreachableArea = [] {
        auto a = std::make_shared<features::ConfigTriggerAreaProgress>();
        a->_trigger.CompareType = features::ECompareType::Greater;
        a->_trigger.Progress = 1;  // the progress never passes 1
        return a;
    };
    auto realSecs = std::make_shared<features::ConfigTriggerRealSecs>();
    // At 1/60 s a step, 1e9 seconds take 6e10 frames, far more than a run steps through.
    realSecs->_trigger.Secs = 1e9f;
    auto areaSecs = std::make_shared<features::ConfigTriggerAreaSecs>();
    areaSecs->_trigger.Secs = 1e9f;
    auto ads = std::make_shared<features::ConfigTriggerAdWatchedCount>();
    ads->_trigger.Count = 1000000;
    auto bought = std::make_shared<features::ConfigTriggerDonatePurchased>();
    bought->_trigger.Id = shell::EDonateId::Triple4_All;
    auto sum = std::make_shared<features::ConfigTriggerDonatedSum>();
    sum->_trigger.UsdSum = 1e6f;
    auto shown = std::make_shared<features::ConfigTriggerOfferShown>();
    shown->_trigger.Id = shell::EOfferId::DonateTriple;
    auto item = std::make_shared<features::ConfigTriggerItemUpgrade>();
    item->_trigger.StuffId = shell::EStuffId::House;
    item->_trigger.ItemUnlockLevel = 1000000;
    auto both = std::make_shared<features::ConfigTriggerAnd>();
    // The only nested rule can't hold, so neither can the And; the Or below has no other branch
    // that could make it true.
    both->_trigger._configs = {unreachableArea()};
    auto either = std::make_shared<features::ConfigTriggerOr>();
    either->_trigger._configs = {unreachableArea()};
    return {both, either, realSecs, ads, bought, sum, shown, unreachableArea(), areaSecs, item};
}

// Both variants take the same path and differ only in whether the create commands are sent, so the
// difference in time comes from the rules.
void RunMainFrames(benchmark::State& state, bool withRules) {
    bench::FindSourceData();
    const bench::ReleaseLogLevel logLevel;
    IdleLoopHarness game(kFrame);
    game.Start();
    game.RunUntilStartupSwitchEnded();
    // Held here for the whole run because the commands carry plain pointers into these configs; a
    // temporary list would leave them dangling.
    const std::vector<std::shared_ptr<features::ConfigTrigger>> rules = QuietRules();
    if (withRules)
        game.Add([&](plix::PlixSignalsContext& s) {
            auto& triggers = game.Service<features::TriggersService>();
            for (const auto& rule : rules)
                for (int i = 0; i < kRulesPerKind; ++i) {
                    features::TriggerCreateCmd& cmd = s.Get<features::TriggerCreateCmd>().Add();
                    // A separate token for each command, as ten commands share one config and the
                    // token is what tells their triggers apart.
                    cmd.Token = triggers.BuildToken();
                    // Points into the shared config without owning it, so the ten commands of one
                    // kind name the same trigger object.
                    cmd.Trigger = &rule->Inst();
                    cmd.IsSavable = true;
                    cmd.DebugInfo = "bench";
                }
        });
    // Lets the rules be created and buffers grow before counting starts; 600 frames are 10
    // simulated seconds.
    for (int i = 0; i < kWarmFrames; ++i) game.Step();
    long allocations = 0;
    // Only the allocations inside Step are counted, summed over all iterations and divided by the
    // frame count below.
    for (auto _ : state) allocations += testing::AllocationsOf([&] { game.Step(); });
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    // 6000 frames stand for 6000 / 60 = 100 simulated seconds; kIsRate then divides by the
    // measured time.
    state.counters["sim_secs_per_wall_sec"] = benchmark::Counter(frames * kFrame, benchmark::Counter::kIsRate);
    // Read once after the loop, outside the timing. It reports how many entries the game model
    // holds by token at the end, which shows whether the rules were still there while the frames
    // were measured.
    state.counters["saved_rules"] = static_cast<double>(game.Game().TriggerByToken.size());
}

void BM_TriggersMainFrameWithRules(benchmark::State& state) { RunMainFrames(state, true); }
void BM_TriggersMainFrameWithoutRules(benchmark::State& state) { RunMainFrames(state, false); }

}  // namespace

BENCHMARK(BM_TriggersMainFrameWithRules);
BENCHMARK(BM_TriggersMainFrameWithoutRules);
TAPCAST_BENCH_BASELINE(BM_TriggersMainFrameWithRules, BM_TriggersMainFrameWithoutRules);

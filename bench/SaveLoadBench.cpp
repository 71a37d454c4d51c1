// The game writes its whole state on every pause and reads it once per start. A late-game
// state (every item levelled, every upgrade and supply, full task slots, many rewards, a
// race with a long bot schedule, a competition of 99 bots with rewards for every place,
// every analytics and QA map filled) saved and loaded through the saver in a temporary
// folder, against the bare atomic write and read of the same bytes: the ratio is what the
// encoding, decoding and the patches cost on top of the disk. "bytes_on_disk" is the size of
// the save file. Beside them: the encode alone of that state into a warm buffer (goal: under
// 0.5 ms of CPU), its decode alone, and the game's backup save with the heap allocations one
// warm save makes ("allocs_per_save").

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/BenchBaselines.h"
#include "framework/saves/PlixSaver.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/saves/SavesSetup.h"
#include "platform/files/Files.h"
#include "platform/prefs/Preferences.h"
#include "platform/serializer/BinarySerializer.h"
#include "tests/shell/RewardTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace tapcast::shell;
namespace fs = std::filesystem;

// Sets three sizes at once: 99 bots plus the player make 100 competitors, the rewards cover places
// 1 to 100, and the competition schedule holds 4 * 99 = 396 times.
constexpr int kBots = 99;
constexpr int kRaceSchedule = 400;
constexpr int kTriggers = 300;

tapcast::shell::ModelsContext LateGameState() {
    const auto rewards = test::OneRewardOfEachKind();
    // The index wraps round, so callers may pass numbers beyond the list: with 10 kinds, 21 would
    // pick entry 1. The list must not be empty, or the modulo divides by zero.
    const auto reward = [&](std::size_t i) { return rewards[i % rewards.size()]; };

    ModelsContext root;
    // Has to run before the lines below, which dereference root.Game and root.Analytics without
    // creating them. The optional parts (race, competition, offers, QA) are created by their own
    // emplace calls.
    root.FixNulls();
    ModelGame& g = *root.Game;
    g.AbMode = EAbMode::Ab18Main;
    g.GameSecsFromGameStart = 2.0e6;
    g.RealSecsFromGameStart = 9.0e6;
    g.Money = 3.4e30f;
    g.Gold = 12000;
    g.SubsStage = 40;
    g.Area = 9;
    // Walking the enum's entries makes the state grow with the enum. The numbers vary with the
    // entry's value: value 5 gives 155 in the first list and 105, 1, 2 in the second.
    for (const auto& e : plix::EnumEntries<EStuffId>()) {
        const int i = static_cast<int>(e.value);
        g.Stuffs.push_back({e.value, 150 + i});
        g.StuffDelayedUpgrades.push_back({e.value, 3600, 100 + i, i % 4, i % 3});
    }
    for (const auto& e : plix::EnumEntries<EUpgradeId>()) g.Upgrades.push_back({e.value, 20});
    for (const auto& e : plix::EnumEntries<ESupplyId>()) g.Supplies.push_back({e.value, 9, 120.5f});
    for (std::size_t i = 0; i < 3; ++i) {
        ModelTask task;
        task.Type = static_cast<ETaskType>(i);
        task.TargProgress = 1e9f;
        task.Reward = reward(i);
        g.Tasks.emplace_back(task);
    }
    for (const auto& e : plix::EnumEntries<ETaskType>()) {
        // Filled by position, not by key, so an entry's index follows the enumeration order of
        // ETaskType. Both lists get one element per type and stay the same length.
        g.TasksLvlsMap.push_back(static_cast<int32_t>(e.value) + 5);
        g.TasksRepeatsMap.push_back(3);
    }
    ModelAdMultiRv& multi = g.AdMultiRv.emplace();
    multi.Rewards = rewards;
    // One flag per reward, so this list stays parallel to Rewards.
    multi.RewardsTakenStatus.assign(rewards.size(), true);
    for (const auto& e : plix::EnumEntries<EDonateId>()) g.DonatesPurchased.emplace_back(e.value);
    auto& offers = g.DonateOffers.emplace();
    for (int i = 0; i < 6; ++i) {
        ModelDonateOffer offer;
        offer.OfferId = EOfferId::DonateSpecial;
        offer.DonateId = plix::SafeEnum<EDonateId>(EDonateId::NoAdsFullNew);
        offer.TriggerToken = i;
        offers.push_back(offer);
    }
    // Tokens run from 0 to 299 and the next token is set to 300, so it doesn't collide with a
    // stored one. The six offers above use tokens 0 to 5, which all have an entry here.
    for (int i = 0; i < kTriggers; ++i) g.TriggerByToken[i] = {i * 0.5, 1000.0};
    g.TriggerNextToken = kTriggers;
    g.IsNarrativeSpeakAudioEnabled = true;
    g.IsNarrativeAutoPlayEnabled = false;
    for (int i = 0; i < 8; ++i)
        g.Notifications.push_back({fmt::format("notification_{}", i), LocalDateTime(std::chrono::microseconds(i))});

    ModelRace& race = g.ModelRace.emplace();
    race.State = ERaceState::ActiveRace;
    race.PlayerName = "Player";
    race.BotName = "Rival streamer";
    for (int i = 0; i < kRaceSchedule; ++i) race.UpgradeScheduledTimes.push_back(i * 7.5f);
    race.RewardData = reward(21);

    ModelStreamerCompetition& comp = g.ModelStreamerCompetition.emplace();
    comp.State = ECompetitionState::Active;
    comp.PlayerName = "Player";
    comp.Competitors.push_back({0, "Player", 50, 51, 1e6f, 1, EBotProgressionType::Steady, true});
    for (int i = 1; i <= kBots; ++i) {
        // Derives every bot from its index so that the entries differ: bot 7 gets 7, 8, 70000,
        // 1.07 and progression type 7 % 3 = 1. Id 0 is left to the player, added above.
        comp.Competitors.push_back({i, fmt::format("Streamer {}", i), i, i + 1, 1e4f * i, 1.0f + 0.01f * i,
                                    static_cast<EBotProgressionType>(i % 3), false});
    }
    // The upper bound counts the player's place too. A place gets one to three rewards: place 1
    // gets two, place 2 three, place 3 one, which comes to 200 over the 100 places.
    for (int place = 1; place <= kBots + 1; ++place)
        for (int k = 0; k < 1 + place % 3; ++k) comp.RewardsMappedByPosition[place].push_back(reward(place + k));
    for (int i = 0; i < kBots * 4; ++i) comp.UpgradeScheduledTimes.push_back(i * 3.25f);

    ModelAnalytics& a = *root.Analytics;
    a.ReportedGameVersion = "2.14.0";
    for (const auto& e : plix::EnumEntries<ETaskType>()) a.TasksCompletedCountMap[e.value] = 40;
    for (const auto& e : plix::EnumEntries<EAdId>()) a.AdWatchedCountMap[e.value] = 25;
    for (const auto& e : plix::EnumEntries<EAdOfferType>()) {
        a.OffersAcceptsCountMap[e.value] = 10;
        a.OffersDeniesBeforeAcceptMap[e.value] = 2;
        a.OffersShownAtLeastOnceMap.insert(e.value);
    }
    for (const auto& e : plix::EnumEntries<ESupplyId>()) {
        a.SuppliesPurchasesCountMap[e.value] = 7;
        a.SuppliesForAdCountMap[e.value] = 3;
    }

    ModelQA& qa = root.QA.emplace();
    for (const auto& e : plix::EnumEntries<EAdId>()) qa.AdWatchedCountMap[e.value] = 25;
    for (const auto& e : plix::EnumEntries<ETaskType>()) {
        qa.TasksMoneyRewardMap[e.value] = {4, 1e12f};
        qa.TasksGoldRewardMap[e.value] = {4, 40};
    }
    for (const auto& e : plix::EnumEntries<ESupplyId>()) {
        qa.SuppliesDurationAreaMap[e.value] = 600;
        qa.SuppliesRewardAreaMap[e.value] = {2, 5e10f};
    }
    return root;
}

// A private folder with its own preferences and a saver holding the game's patches; removed
// when the benchmarks end.
struct BenchFolder {
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "tapcast-bench-XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the X characters in place, so
        // the path can be taken from the pattern only after this call.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
        // The preferences come before the saver, which is constructed with a reference to them.
        prefs = std::make_unique<tapcast::platform::Preferences>(path / "prefs.json");
        saver = std::make_unique<plix::PlixSaver>(path.string(), *prefs);
        // No log listeners: the benchmark times the saver, not the console.
        saver->AddPatch(std::string(SavesSetup::PATCH_AB17_AB18), &SavesSetup::PatchAb17ToAb18);
        saver->AddPatch(std::string(SavesSetup::PATCH_AB18_AB18_MAIN), &SavesSetup::PatchAb18ToAb18Main);
        // Saving once here gives the load and read benchmarks a file even when a filter runs them
        // alone.
        if (!saver->SaveMain(State())) std::abort();
        mainPath = saver->SaveLoad().MainPath();
    }
    // The error_code overload reports a failed removal without throwing, as an exception leaving a
    // destructor would end the process.
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }

    // Built on the first call and shared as const, so every benchmark works on the same state. The
    // BenchFolder constructor calls it, so this static is complete before the folder's and is
    // destroyed after it.
    static const ModelsContext& State() {
        static const ModelsContext state = LateGameState();
        return state;
    }

    // Members are destroyed in reverse order, so the saver goes before the preferences it was
    // given. Keep this order.
    fs::path path;
    std::unique_ptr<tapcast::platform::Preferences> prefs;
    std::unique_ptr<plix::PlixSaver> saver;
    std::string mainPath;
};

// The first caller pays for building the folder and the first save. Benchmarks therefore call this
// before their timed loop.
BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

// Call it after the loop, once the file exists: this file_size overload throws when it can't read
// the size.
void ReportSize(benchmark::State& state, const fs::path& file) {
    state.counters["bytes_on_disk"] = static_cast<double>(fs::file_size(file));
}

void BM_SaveMain(benchmark::State& state) {
    BenchFolder& f = Folder();
    for (auto _ : state)
        if (!f.saver->SaveMain(BenchFolder::State())) state.SkipWithError("save failed");
    ReportSize(state, f.mainPath);
}

void BM_AtomicWriteSameBytes(benchmark::State& state) {
    BenchFolder& f = Folder();
    // Encoded once outside the loop, so only the write is timed. The target is a separate file,
    // which leaves the main save intact for the load benchmarks.
    const auto bytes = tapcast::platform::Serialize(BenchFolder::State());
    const fs::path target = f.path / "raw.bin";
    for (auto _ : state)
        if (!tapcast::platform::WriteFileAtomic(target, bytes)) state.SkipWithError("write failed");
    ReportSize(state, target);
}

void BM_Load(benchmark::State& state) {
    BenchFolder& f = Folder();
    std::unique_ptr<ModelsContext> model;
    std::string log;
    for (auto _ : state) {
        // Any result other than MainLoaded counts as a failure, so a load that ended some other
        // way isn't reported as a normal timing.
        if (f.saver->Load(model, log) != plix::ELoadResult::MainLoaded) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(model.get());
    }
    ReportSize(state, f.mainPath);
}

void BM_ReadSameBytes(benchmark::State& state) {
    BenchFolder& f = Folder();
    for (auto _ : state) {
        // Reads the saver's own main file, the one BM_Load decodes, so both start from the same
        // bytes on disk.
        auto bytes = tapcast::platform::ReadAllBytes(f.mainPath);
        if (!bytes) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(bytes->data());
    }
    ReportSize(state, f.mainPath);
}

void BM_EncodeFullModel(benchmark::State& state) {
    // Declared outside the lambda so that its storage can be reused from one encode to the next.
    // After the loop it still holds the last encoding, which gives the "bytes" counter.
    std::vector<std::uint8_t> buffer;
    std::string error;
    const auto encode = [&] {
        if (!tapcast::platform::SerializeInto(BenchFolder::State(), buffer, &error)) state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(buffer.data());
    };
    encode();  // warms the buffer
    long allocations = 0;
    // AllocationsOf runs the lambda and returns its allocation count, so this one call is both the
    // timed work and the measurement.
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf(encode);
    state.counters["bytes"] = static_cast<double>(buffer.size());
    // The total is divided by hand to give an average: 30 allocations over 10 iterations report 3.
    state.counters["allocs_per_encode"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_DecodeFullModel(benchmark::State& state) {
    const auto bytes = tapcast::platform::Serialize(BenchFolder::State());
    std::string error;
    for (auto _ : state) {
        // The model lives inside the loop body, so each iteration's time includes building a new
        // one and destroying it.
        auto model = tapcast::platform::Deserialize<ModelsContext>(bytes, &error);
        if (!model) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(model.get());
    }
}

void BM_SaveBackup(benchmark::State& state) {
    BenchFolder& f = Folder();
    // This first save stays outside the count, so one-time buffer growth doesn't raise the
    // average.
    if (!f.saver->SaveBackup(BenchFolder::State())) state.SkipWithError("save failed");  // warms the buffers
    long allocations = 0;
    for (auto _ : state) {
        allocations += tapcast::testing::AllocationsOf([&] {
            if (!f.saver->SaveBackup(BenchFolder::State())) state.SkipWithError("save failed");
        });
    }
    state.counters["allocs_per_save"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_SaveMain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtomicWriteSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeFullModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFullModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBackup)->Unit(benchmark::kMillisecond);
// A ratio is set up just for the main save and the load. The encode, decode and backup benchmarks
// have no baseline and are read by their own times and counters.
TAPCAST_BENCH_BASELINE(BM_SaveMain, BM_AtomicWriteSameBytes);
TAPCAST_BENCH_BASELINE(BM_Load, BM_ReadSameBytes);

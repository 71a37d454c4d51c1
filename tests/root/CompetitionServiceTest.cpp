// The competition's data over the shipped content: a new competition's competitors and
// prizes, the seeded draws in their order, the bots' rate model per tick, the ranking, the
// countdowns, the reward sums and the reward-items cache; the checks of the asset.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/RewardCombined.h"
#include "features/rewards/Services/RewardsService.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/models/RewardKinds.h"
#include "tests/root/CompetitionTestSupport.h"

namespace tapcast::root::test {
namespace {

using features::StreamerCompetitionService;
using shell::CompetitorData;
using shell::EBotProgressionType;
using shell::ECompetitionState;

// Drives the competition service directly, with no frame stepping once the harness has started, so
// each test decides when competitors are created, progressed, ranked and counted down. The usual
// path is to adjust Config(), create a competition, fix the player's base, change Subs, run
// UpdateCompetitorsProgress and then UpdateLeaderboardData. Configuration has to be changed before
// New(), because competitors, prizes and countdowns are laid down there. The service draws from
// the fixture's own generator, so assigning run.random reseeds it. The last tests play a whole
// shipped competition and check that broken assets are rejected.
struct ServiceRun : CompetitionRun {
    ServiceRun() : CompetitionRun({}, 1.0 / 8, 11, false) { Start(); }
    // Enters the Active state at once, without the offer popup or the start command. The returned
    // reference is the live model, and a second call with another id replaces the running
    // competition.
    shell::ModelStreamerCompetition& New(int id = 1) { return Service().SetNewCompetition(id, ECompetitionState::Active); }
};

// The 60 and 90 second countdowns are the short ones the harness sets, not those of the asset. The
// player takes index 0, ID 0 and place 1, and the bots fill the rest of the list in tier order.
TEST(CompetitionServiceTest, DefaultTiersGiveOneHundredCompetitorsWithTheirIdsPlacesAndRanges) {
    ServiceRun run;
    const shell::ModelStreamerCompetition& c = run.New(4);
    ASSERT_EQ(c.Competitors.size(), 100u);
    EXPECT_EQ(c.CompetitionID, 4);
    EXPECT_EQ(c.State, ECompetitionState::Active);
    EXPECT_EQ(c.SecsUntilEnd, 60.f);
    EXPECT_EQ(c.SecsUntilCooldown, 90.f);
    EXPECT_EQ(c.PlayerName, "You");
    EXPECT_EQ(c.PlayerPosition, 1);
    const CompetitorData& player = c.Competitors[0];
    EXPECT_TRUE(player.IsPlayer);
    EXPECT_EQ(player.ID, 0);
    EXPECT_EQ(player.Name, "You");
    EXPECT_EQ(player.Position, 1);
    EXPECT_EQ(player.ProgressMultiplier, 1.f);
    struct Tier {
        int firstId, lastId;
        float min, max;
    };
    // The tiers hold 29, 50, 15 and 5 bots, 99 in all, which makes 100 with the player. ID and
    // list index are the same number, so bot 30 is the first of the second tier and starts at
    // place 31.
    for (const Tier t : {Tier{1, 29, 0.6f, 0.9f}, Tier{30, 79, 0.9f, 1.1f}, Tier{80, 94, 1.1f, 1.3f}, Tier{95, 99, 1.3f, 1.4f}})
        for (int id = t.firstId; id <= t.lastId; ++id) {
            const CompetitorData& bot = c.Competitors[static_cast<std::size_t>(id)];
            SCOPED_TRACE(id);
            EXPECT_EQ(bot.ID, id);
            EXPECT_EQ(bot.Position, id + 1);
            EXPECT_EQ(bot.PrevPosition, 0);
            EXPECT_FALSE(bot.IsPlayer);
            EXPECT_GE(bot.ProgressMultiplier, t.min);
            EXPECT_LE(bot.ProgressMultiplier, t.max);
        }
}

// Each bot takes three draws: a name index, a multiplier and a progression type. Adding, dropping
// or swapping a draw shifts the values of the bots after it, so a seed would no longer give the
// same competition.
TEST(CompetitionServiceTest, WithAFixedSeedTheBotsAreAFreshStreamsDrawsInOrder) {
    ServiceRun run;
    // Reseeding has to come after the harness has started and before New(), which makes the draws.
    // From here the service and `fresh` read equal streams.
    run.random = platform::Random(99);
    const shell::ModelStreamerCompetition& c = run.New();
    const features::ConfigStreamerCompetition& config = run.Config();
    platform::Random fresh(99);
    std::size_t index = 1;
    for (const features::BotDifficultyTier& tier : config.BotDifficultyTiers)
        for (int i = 0; i < tier.Count; ++i, ++index) {
            // The upper bound of an integer Range is exclusive, so the list's size is a valid
            // bound for an index. In the same way, Range(0, 3) below gives 0, 1 or 2, one for each
            // progression type.
            const std::string name = config.BotNames[static_cast<std::size_t>(fresh.Range(0, static_cast<int>(config.BotNames.size())))];
            const float mult = fresh.Range(tier.ProgressionRateRange.x, tier.ProgressionRateRange.y);
            const auto type = static_cast<EBotProgressionType>(fresh.Range(0, 3));
            const CompetitorData& bot = c.Competitors[index];
            EXPECT_EQ(bot.Name, name);
            EXPECT_EQ(bot.ProgressMultiplier, mult);
            EXPECT_EQ(bot.ProgressionType, type);
        }
    // The name draw is bounded by the list's length, so adding or removing a name changes which
    // names a seed gives.
    EXPECT_EQ(config.BotNames.size(), 95u);
    EXPECT_EQ(config.BotNames[5], "StreamTitan");
}

TEST(CompetitionServiceTest, WithoutNamesEveryBotIsBotAndANumberFrom1000To9998) {
    ServiceRun run;
    // Names are drawn while the competition is created, so clearing the list after New() would
    // have no effect on the bots.
    run.Config().BotNames.clear();
    const shell::ModelStreamerCompetition& c = run.New();
    for (std::size_t i = 1; i < c.Competitors.size(); ++i) {
        const std::string& name = c.Competitors[i].Name;
        // An assertion rather than an expectation: the next line cuts off the four characters of
        // the prefix and parses the rest, which would throw on a name of another form.
        ASSERT_TRUE(name.starts_with("Bot_")) << name;
        const int n = std::stoi(name.substr(4));
        EXPECT_GE(n, 1000);
        EXPECT_LE(n, 9998);
    }
}

// A top entry wins over any range, and among ranges the first in list order wins. Place 3 gives 70
// although the added range starts at 1, and places 11 and 12 give the added range's 40 instead of
// the 25 that starts to show at place 13.
TEST(CompetitionServiceTest, ThePlacesPrizesTopsFirstThenTheFirstRangeThatHoldsThePlace) {
    ServiceRun run;
    features::ConfigStreamerCompetition& config = run.Config();
    // The shipped tops and ranges, with an overlapping range and a top without groups added.
    features::PositionSpecificReward bare = config.TopPositionRewards[2];
    // Place 5 otherwise belongs to a range worth 40. With the copied third top it gives 70, and a
    // single reward because its consumable groups are gone.
    bare.Position = 5;
    bare.PossibleConsumableGroups.clear();
    config.TopPositionRewards.push_back(bare);
    features::PositionRangeReward overlap = config.RangeRewards[0];
    overlap.StartPosition = 1;
    overlap.EndPosition = 12;
    // Inserted ahead of the range that holds place 11. Appended at the end, it would never be the
    // first match for 11 or 12, and the order rule would go untested.
    config.RangeRewards.insert(config.RangeRewards.begin() + 1, overlap);
    const shell::ModelStreamerCompetition& c = run.New();
    // Expects gold to stand first in a place's list, and returns -1 for an empty list so that a
    // missing prize can't pass for an amount.
    const auto gold = [&](int place) {
        const auto& list = run.Service().GetRewardsForPosition(place);
        return list.empty() ? -1 : list.front().As<shell::RewardGoldFixed>()->Amount;
    };
    struct Case {
        int place, gold;
        std::size_t count;
    };
    for (const Case k : {Case{1, 150, 2}, Case{2, 100, 2}, Case{3, 70, 2}, Case{4, 40, 1}, Case{5, 70, 1}, Case{10, 40, 1},
                         Case{11, 40, 1}, Case{12, 40, 1}, Case{13, 25, 1}, Case{25, 25, 1}, Case{26, 12, 1}, Case{50, 12, 1},
                         Case{51, 5, 1}, Case{100, 5, 1}}) {
        SCOPED_TRACE(k.place);
        EXPECT_EQ(gold(k.place), k.gold);
        EXPECT_EQ(run.Service().GetRewardsForPosition(k.place).size(), k.count);
    }
    EXPECT_NE(c.RewardsMappedByPosition.at(1)[1].As<shell::RewardSupplyFixed>(), nullptr);
    EXPECT_TRUE(run.Service().GetRewardsForPosition(101).empty());
    // The addresses are compared, not the contents: places beyond both ends of the ranking get the
    // same list by reference.
    EXPECT_EQ(&run.Service().GetRewardsForPosition(101), &run.Service().GetRewardsForPosition(0)) << "one shared empty list";
}

TEST(CompetitionServiceTest, AnEmptyTopListIsKept) {
    ServiceRun run;
    features::PositionSpecificReward empty;
    empty.Position = 7;
    run.Config().TopPositionRewards.push_back(empty);
    const shell::ModelStreamerCompetition& c = run.New();
    // The map itself is checked because GetRewardsForPosition gives an empty list for a place
    // without an entry too, so it couldn't tell a kept empty entry from a missing one.
    ASSERT_TRUE(c.RewardsMappedByPosition.contains(7));
    EXPECT_TRUE(c.RewardsMappedByPosition.at(7).empty()) << "the range does not fill a place a top entry holds";
}

// Each money amount loses its fraction before it is added: 12.9 and 5.5 give 12 + 5 = 17, whereas
// cutting the sum of 18.4 would give 18. Rewards nested in a combined one are counted, and the
// area-progress reward adds nothing here.
TEST(CompetitionServiceTest, TheCashOfAMoneyRewardAndACombinedOneIsTheirTruncatedSum) {
    shell::RewardMoneyFixed money;
    money.Amount = 12.9f;
    shell::RewardMoneyFixed nestedMoney;
    nestedMoney.Amount = 5.5f;
    shell::RewardGoldFixed nestedGold;
    nestedGold.Amount = 3;
    shell::RewardCombined combined({std::make_shared<shell::RewardMoneyFixed>(nestedMoney),
                                    std::make_shared<shell::RewardGoldFixed>(nestedGold)});
    shell::RewardMoneyAreaProgress computed;
    StreamerCompetitionService::RewardList list;
    list.emplace_back(money);
    list.emplace_back(combined);
    list.emplace_back(computed);
    EXPECT_EQ(StreamerCompetitionService::ExtractRewardsCash(list), 17);
    EXPECT_EQ(StreamerCompetitionService::ExtractRewardsGold(list), 3);
}

// Ten goes to 6, then 2, and the third pop reaches the end, stops at 0 and returns true. The
// fourth returns false, so an expired countdown fires once and not on each later tick.
TEST(CompetitionServiceTest, ATenSecondCountdownPoppedByFourFiresOnTheThird) {
    ServiceRun run;
    run.New();
    for (auto [pop, get] : {std::pair{&StreamerCompetitionService::TryPopSecsUntilEnd, &StreamerCompetitionService::GetSecsUntilEnd},
                            std::pair{&StreamerCompetitionService::TryPopSecsUntilCooldown,
                                      &StreamerCompetitionService::GetSecsUntilCooldown}}) {
        // Both countdowns start from ten in each pass, so the second pass doesn't depend on what
        // the first one left.
        run.Model().SecsUntilEnd = run.Model().SecsUntilCooldown = 10;
        std::vector<bool> got;
        for (int i = 0; i < 4; ++i) got.push_back((run.Service().*pop)(4));
        EXPECT_EQ(got, (std::vector<bool>{false, false, true, false}));
        EXPECT_EQ((run.Service().*get)(), 0.f);
    }
}

// The expected progress of every bot after one tick of `dt` seconds at elapsed share `t`,
// with the variance drawn from `stream` in list order.
std::vector<float> Expected(const std::vector<CompetitorData>& before, const features::ConfigStreamerCompetition& config,
                            float t, float g, float dt, platform::Random& stream) {
    // Ordered by the numeric values of EBotProgressionType, which index this array below. Each
    // curve is read once per tick, since the bots share the same elapsed share.
    const float curves[] = {config.SteadyProgressionCurve.Evaluate(t), config.EarlyBurstProgressionCurve.Evaluate(t),
                            config.LateSurgeProgressionCurve.Evaluate(t)};
    std::vector<float> out;
    for (const CompetitorData& c : before) {
        // The player is skipped before the draw. Taking a variance for the player as well would
        // shift the stream and give each bot its neighbour's value.
        if (c.IsPlayer) {
            out.push_back(0);
            continue;
        }
        const float v = stream.Range(-config.MicroVarianceRange, config.MicroVarianceRange);
        const float curve = curves[static_cast<int>(c.ProgressionType)];
        // The gain is added to the earlier progress. With g = 2, dt = 10, a multiplier of 0.9, a
        // curve value of 1 and v = 0.1, a bot gains 1.1 * (1 * (20 * 0.9)) = 19.8.
        out.push_back(c.Progress + (1 + v) * (curve * ((g * dt) * c.ProgressMultiplier)));
    }
    return out;
}

TEST(CompetitionServiceTest, ATickMovesEachBotByItsCurveTheBaseGainAndItsDrawnVariance) {
    struct Case {
        const char* name;
        int duration;
        float secsLeft, tick;
        float t, dt;  // expected share and bot seconds
    };
    // The share is (duration - time left) / duration, taken before the countdown moves: (60 - 30)
    // / 60 = 0.5 and (60 - 5) / 60 = 11/12. In the last case (20 - 30) / 20 is negative and
    // becomes 0. Bot time is the smaller of the tick and the time left, so 3600 seconds with 5
    // left count as 5.
    const Case cases[] = {
        {"mid-way", 60, 30, 10, 0.5f, 10},
        {"an absence past the end moves the bots up to the end only", 60, 5, 3600, 11.f / 12, 5},
        {"a tuned duration shorter than the time left clamps the share", 20, 30, 1, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ServiceRun run;
        run.Config().CompetitionDurationSeconds = k.duration;
        run.New();
        // The base is taken before the 50 subscribers are added below. Player progress is the gain
        // since this point, so the other order would leave it at 0.
        run.Service().SetPlayerProgressBase();
        std::set<EBotProgressionType> types;
        for (const CompetitorData& c : run.Model().Competitors) types.insert(c.ProgressionType);
        // Without all three types among the bots, an error in one curve could go unnoticed.
        ASSERT_EQ(types.size(), 3u) << "every progression type is drawn";
        run.Model().SecsUntilEnd = k.secsLeft;
        run.game.Game().Subs += 50;
        // A copy, because the update writes new progress into the same list.
        const std::vector<CompetitorData> before = run.Model().Competitors;
        // Read after the subscribers change, so that it reflects the state the tick itself will
        // see.
        const float g = run.Subs().GetBaseSubsGainForBots();
        // Creating the competition has already used up draws, so both generators are set to the
        // same seed just before the tick.
        run.random = platform::Random(5);
        platform::Random stream(5);
        const std::vector<float> expected = Expected(before, run.Config(), k.t, g, k.dt, stream);
        run.Service().UpdateCompetitorsProgress(k.tick);
        EXPECT_EQ(run.Service().GetPlayerProgress(), 50.f);
        EXPECT_EQ(run.Model().Competitors[0].Progress, 50.f);
        // Compared within a few units in the last place, since the expected value is computed
        // separately. The player at index 0 is checked above.
        for (std::size_t i = 1; i < before.size(); ++i) EXPECT_FLOAT_EQ(run.Model().Competitors[i].Progress, expected[i]) << i;
        EXPECT_EQ(run.Model().SecsUntilEnd, k.secsLeft) << "the tick leaves the countdown to the life cycle";
    }
}

// Five ticks of ten seconds leave everyone at zero, an all-way tie that keeps the player first.
// The ranking still raises its leaderboard event, while the position event needs an actual change
// of place.
TEST(CompetitionServiceTest, NoBotMovesBeforeThePlayersFirstSubscriber) {
    ServiceRun run;
    run.New();
    run.Service().SetPlayerProgressBase();
    for (int i = 0; i < 5; ++i) run.Service().UpdateCompetitorsProgress(10);
    for (const CompetitorData& c : run.Model().Competitors) EXPECT_EQ(c.Progress, 0.f);
    plix::PlixSignalsContext signals;
    run.Service().UpdateLeaderboardData(&signals.Get<features::CompetitionUpdateLeaderboardDataEvent>(),
                                        &signals.Get<features::CompetitionPlayerPositionChangedEvent>());
    EXPECT_EQ(run.Service().GetPlayerPosition(), 1);
    EXPECT_TRUE(signals.Get<features::CompetitionPlayerPositionChangedEvent>().IsEmpty());
    EXPECT_EQ(signals.Get<features::CompetitionUpdateLeaderboardDataEvent>().Count(), 1);
}

// Equal progress falls back to list order, and the player stands at index 0. With everyone on 7,
// places follow the indices. Raising bot 40 to 8 moves it from place 41 to 1 and pushes the player
// to 2 and bot 1 to 3.
TEST(CompetitionServiceTest, TheRankingKeepsThePlayerAheadOnTiesAndReportsEachOvertakeOnce) {
    ServiceRun run;
    run.New();
    std::vector<CompetitorData>& list = run.Model().Competitors;
    for (CompetitorData& c : list) c.Progress = 7;
    plix::PlixSignalsContext signals;
    auto& board = signals.Get<features::CompetitionUpdateLeaderboardDataEvent>();
    auto& moved = signals.Get<features::CompetitionPlayerPositionChangedEvent>();
    // Both pools are emptied first, so each count covers one ranking and an event left from the
    // last call can't be mistaken for a new one.
    const auto rank = [&] {
        board.DellAll();
        moved.DellAll();
        run.Service().UpdateLeaderboardData(&board, &moved);
    };
    rank();
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].Position, static_cast<int>(i) + 1);
    EXPECT_TRUE(moved.IsEmpty());
    list[40].Progress = 8;  // one bot overtakes
    rank();
    EXPECT_EQ(list[40].Position, 1);
    EXPECT_EQ(list[0].Position, 2);
    EXPECT_EQ(list[1].Position, 3);
    EXPECT_EQ(list[40].PrevPosition, 41);
    ASSERT_EQ(moved.Count(), 1);
    EXPECT_EQ(moved.GetAny().PlayerPosition, 2);
    rank();
    EXPECT_TRUE(moved.IsEmpty()) << "the place stayed";
    // Ranking writes places into the entries and doesn't sort the list. Other code here relies on
    // that by reading the player at index 0.
    EXPECT_EQ(list[0].ID, 0) << "the saved list keeps its order";
}

TEST(CompetitionServiceTest, TheRewardItemsMapIsOneObjectUntilClearedOrANewCompetition) {
    ServiceRun run;
    run.New(1);
    features::RewardsService& rewards = run.game.Service<features::RewardsService>();
    const auto* first = &run.Service().GetLeaderboardRewardsMap(rewards);
    // A copy of the contents, because the object behind the pointer can be rebuilt by the later
    // calls.
    const auto copy = *first;
    EXPECT_EQ(copy.size(), 100u) << "every place of the shipped content has a prize";
    EXPECT_EQ(copy.at(1).size(), 2u);
    EXPECT_EQ(copy.at(1)[0].RewardText, "150");
    EXPECT_EQ(&run.Service().GetLeaderboardRewardsMap(rewards), first);
    // Removing a prize from the model shows which source is read: 100 entries mean the cached map,
    // 99 mean a rebuild from the changed model.
    run.Model().RewardsMappedByPosition.erase(100);
    EXPECT_EQ(run.Service().GetLeaderboardRewardsMap(rewards).size(), 100u) << "still the cached map";
    run.Service().ClearRewardsCache();
    EXPECT_EQ(run.Service().GetLeaderboardRewardsMap(rewards).size(), 99u);
    // No explicit clear comes before this read: the new competition alone makes the 99-entry map
    // out of date.
    run.New(2);
    EXPECT_EQ(run.Service().GetLeaderboardRewardsMap(rewards).size(), 100u) << "rebuilt for the new id";
    // In a new competition the player holds place 1, so the player's rewards are that place's
    // items.
    EXPECT_EQ(run.Service().GetPlayerRewards(rewards), copy.at(1));
}

// One tick of a hundred competitors allocates nothing once the competition exists.
TEST(CompetitionServiceTest, ATickAndARankingKeepTheirStorage) {
    ServiceRun run;
    run.New();
    run.game.Game().Subs += 5;
    plix::PlixSignalsContext signals;
    auto& board = signals.Get<features::CompetitionUpdateLeaderboardDataEvent>();
    auto& moved = signals.Get<features::CompetitionPlayerPositionChangedEvent>();
    run.Service().UpdateCompetitorsProgress(1);
    run.Service().UpdateLeaderboardData(&board, &moved);
    // Taken after one full tick and ranking, so first-use growth is over. A reallocation of the
    // competitor list in the following ten rounds would normally change this address.
    const CompetitorData* data = run.Model().Competitors.data();
    for (int i = 0; i < 10; ++i) {
        run.game.Game().Subs += 1;
        run.Service().UpdateCompetitorsProgress(1);
        run.Service().UpdateLeaderboardData(&board, &moved);
    }
    EXPECT_EQ(run.Model().Competitors.data(), data);
}

// A whole shipped competition, 10 s ticks, the player at one stage gaining the base rate only
// while playing, from each day's start: the place follows the daily play time.
TEST(CompetitionBalanceTest, TheDailyPlayTimeDecidesThePlaceOverTheShippedContent) {
    // Both bounds are inclusive, and a smaller place is better: `best` is the lowest number
    // accepted and `worst` the highest.
    struct Case {
        const char* name;
        float playSecsPerDay;
        int best, worst;
    };
    const Case cases[] = {{"45 min a day", 45 * 60, 81, 100}, {"1.5 h a day", 90 * 60, 25, 50}, {"3 h a day", 3 * 3600, 1, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ServiceRun run;
        const auto shipped = features::ConfigStreamerCompetition::FromJson(
            shell::ConfigJsonReader::ParseFile(SourceData() / "configs" / "Ab18Main" / "ConfigStreamerCompetition.json"),
            "ConfigStreamerCompetition.json");
        // Replaces the harness's 60 seconds with the asset's length. It must precede New(), which
        // starts the countdown from it.
        run.Config().CompetitionDurationSeconds = shipped->CompetitionDurationSeconds;
        run.random = platform::Random(2024);
        run.New();
        run.Service().SetPlayerProgressBase();
        // Read once, so the player's rate stays constant through the run. The division below turns
        // a gain per subscriber tick into a gain per second.
        const float g = run.Subs().GetBaseSubsGainForBots();
        const float tickSecs = run.game.Configs().Subs->SecsBetweenTicks;
        const float playerPerSec = g / tickSecs;
        const int duration = shipped->CompetitionDurationSeconds;
        for (int t = 0; t < duration; t += 10) {
            // The remainder is the time since the day began. With 45 minutes a day, the player
            // gains while it is below 2700, which is 270 ticks of ten seconds on each day.
            if (t % 86400 < k.playSecsPerDay) run.game.Game().Subs += playerPerSec * 10;
            run.Service().UpdateCompetitorsProgress(10);
            // Ranks without raising events. It follows the progress update so that the final place
            // includes the last tick's gains.
            run.Service().UpdateLeaderboardData(nullptr, nullptr);
            // Popped last, because the progress update reads the time still left. Over 172800
            // seconds it fires on tick 17280, the loop's final one.
            if (run.Service().TryPopSecsUntilEnd(10)) break;
        }
        const int place = run.Service().GetPlayerPosition();
        // Printed on success too, since the checks below only tell that the place lies within a
        // band.
        std::printf("balance: %s ends at place %d\n", k.name, place);
        EXPECT_GE(place, k.best);
        EXPECT_LE(place, k.worst);
    }
}

// The untouched asset has to load first. Each case then breaks one rule, and the error must name
// both the file and the field.
TEST(CompetitionConfigTest, TheShippedAssetLoadsAndEachFaultNamesItsField) {
    const std::filesystem::path file = SourceData() / "configs" / "Ab18Main" / "ConfigStreamerCompetition.json";
    const nlohmann::json shipped = shell::ConfigJsonReader::ParseFile(file);
    const auto config = features::ConfigStreamerCompetition::FromJson(shipped, "ConfigStreamerCompetition.json");
    EXPECT_TRUE(config->IsEnabled);
    EXPECT_EQ(config->CompetitionTriggerArea, 2);
    EXPECT_EQ(config->CompetitionDurationSeconds, 172800);
    EXPECT_EQ(config->CompetitionCooldownSeconds, 86400);
    // The player is included: the tiers add up to 99 bots.
    EXPECT_EQ(config->CompetitorCount(), 100);
    EXPECT_TRUE(config->EnableSubsRewardOnTimeLeap);
    struct Case {
        const char* field;
        std::function<void(nlohmann::json&)> edit;
    };
    // Some values are wrong only in relation to others. A count of 990 is valid alone but makes
    // the total far too large, and an end of 20 lies before that range's start at 26. A variance
    // of 1 would let the factor 1 + v fall to 0, stopping a bot for a tick.
    const Case cases[] = {
        {"CompetitionDurationSeconds", [](nlohmann::json& j) { j["CompetitionDurationSeconds"] = 0; }},
        {"CompetitionCooldownSeconds", [](nlohmann::json& j) { j["CompetitionCooldownSeconds"] = 0; }},
        {"BotDifficultyTiers", [](nlohmann::json& j) { j["BotDifficultyTiers"].erase(3); }},
        {"BotDifficultyTiers[1].DifficultyTier", [](nlohmann::json& j) { j["BotDifficultyTiers"][1]["DifficultyTier"] = "Rival"; }},
        {"BotDifficultyTiers[0].Count", [](nlohmann::json& j) { j["BotDifficultyTiers"][0]["Count"] = -1; }},
        {"BotDifficultyTiers", [](nlohmann::json& j) { j["BotDifficultyTiers"][0]["Count"] = 990; }},
        {"BotDifficultyTiers[2].ProgressionRateRange", [](nlohmann::json& j) { j["BotDifficultyTiers"][2]["ProgressionRateRange"]["x"] = -0.5; }},
        {"MicroVarianceRange", [](nlohmann::json& j) { j["MicroVarianceRange"] = 1; }},
        {"LateSurgeProgressionCurve", [](nlohmann::json& j) { j["LateSurgeProgressionCurve"] = nlohmann::json::array(); }},
        {"TopPositionRewards[0].Position", [](nlohmann::json& j) { j["TopPositionRewards"][0]["Position"] = 101; }},
        {"TopPositionRewards[1]._goldReward", [](nlohmann::json& j) {
             // Starts from a well-formed reward and changes its kind to money, so the rejection
             // comes from the wrong kind in a gold field and not from an absent entry.
             j["TopPositionRewards"][1]["_goldReward"] = j["RangeRewards"][0]["_reward"];
             j["TopPositionRewards"][1]["_goldReward"]["AssetKind"] = "ConfigRewardMoneyFixed";
             j["TopPositionRewards"][1]["_goldReward"]["AssetId"] = "x";
         }},
        {"RangeRewards[1].StartPosition", [](nlohmann::json& j) { j["RangeRewards"][1]["StartPosition"] = 0; }},
        {"RangeRewards[2].EndPosition", [](nlohmann::json& j) { j["RangeRewards"][2]["EndPosition"] = 20; }},
        {"RangeRewards[3].EndPosition", [](nlohmann::json& j) { j["RangeRewards"][3]["EndPosition"] = 101; }},
        {"CompetitionTrigger", [](nlohmann::json& j) { j.erase("CompetitionTrigger"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh copy for each case keeps one edit from causing the error expected of the next.
        nlohmann::json edited = shipped;
        c.edit(edited);
        try {
            features::ConfigStreamerCompetition::FromJson(edited, "ConfigStreamerCompetition.json");
            // Reached only when loading didn't throw. It records the failure, and the loop goes on
            // to the remaining cases.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("ConfigStreamerCompetition.json"), std::string::npos) << what;
            // A substring match, so the plain "BotDifficultyTiers" cases would also accept a
            // message that names one tier or its field.
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace tapcast::root::test

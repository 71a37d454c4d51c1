// The race's rules on their own: the countdowns, the bot's plan, the bot's count, and the
// checks of the race asset.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/race/Configs/ConfigRace.h"
#include "framework/signals/PlixSignalsContext.h"
#include "features/race/Services/RaceService.h"
#include "features/race/Systems/RaceBotSystem.h"
#include "features/race/Systems/RaceSystem.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "platform/random/Random.h"
#include "tests/features/ConfigJsonTestSupport.h"

namespace tapcast::features::test {
namespace {

using platform::scene::AnimationCurve;
using platform::scene::Keyframe;

// The smallest set-up that yields a working RaceService. FixNulls runs before the services are
// built on the models, and the service is registered before the context is made from the registry.
// The services are declared last, so they are destroyed before the models and configs they were
// given.
struct RaceServiceWorld {
    RaceServiceWorld() {
        models.FixNulls();
        registry.Register<RaceService>();
        services = std::make_unique<shell::ServicesContext>(registry, args, configs, models);
    }
    RaceService& Race() { return services->Get<RaceService>(); }

    shell::ConfigsContext configs;
    shell::ModelsContext models;
    shell::ServicesRegistry registry;
    shell::ServiceConstructionArgs args;
    std::unique_ptr<shell::ServicesContext> services;
};

TEST(RaceRulesTest, ACountdownFiresOnceOnTheCallThatEmptiesIt) {
    RaceServiceWorld world;
    RaceService& race = world.Race();
    using Pop = bool (RaceService::*)(float);
    using Get = float (RaceService::*)() const;
    // Pairs each countdown's pop method with its getter, so the three go through the same steps.
    const std::vector<std::pair<Pop, Get>> countdowns = {
        {&RaceService::TryPopSecsUntilStart, &RaceService::GetSecsUntilStart},
        {&RaceService::TryPopSecsUntilEnd, &RaceService::GetSecsUntilEnd},
        {&RaceService::TryPopSecsUntilCooldown, &RaceService::GetSecsUntilCooldown}};
    for (const auto& [pop, get] : countdowns) {
        shell::ModelRace& m = race.Race();
        // All three start at 10 in each round, so what an earlier round did to them doesn't
        // matter.
        m.SecsUntilStart = m.SecsUntilEnd = m.SecsUntilCooldown = 10;
        // Popping 4 s at a time from 10 leaves 6, then 2, then passes the end on the third call,
        // which returns true. The fourth call finds the countdown already empty and must not fire
        // again.
        const std::vector<bool> expected = {false, false, true, false};
        std::vector<bool> got;
        for (int i = 0; i < 4; ++i) got.push_back((race.*pop)(4));
        EXPECT_EQ(got, expected);
        EXPECT_EQ((race.*get)(), 0.f) << "exactly 0, the seconds past it dropped";
    }
}

// The pool is optional: with null the count still rises but no event is added. The first event
// seen reads 5 = 3 + 2, which shows that the silent call counted.
TEST(RaceRulesTest, AnUpgradeCountRaisesItsEventOnlyWithAPool) {
    RaceServiceWorld world;
    RaceService& race = world.Race();
    plix::PlixSignalsContext signals;
    plix::PlixSignal<RaceUpgradesChangedEvent>& pool = signals.Get<RaceUpgradesChangedEvent>();
    race.IncreasePlayerUpgrades(3, nullptr);
    EXPECT_TRUE(pool.IsEmpty());
    race.IncreasePlayerUpgrades(2, &pool);
    race.IncreaseBotUpgrades(&pool);
    ASSERT_EQ(pool.Count(), 2);
    std::vector<std::pair<int, int>> seen;
    // An event carries both counts as they stood when it was added: {5, 0} after the player's step
    // and {5, 1} after the bot's.
    for (const RaceUpgradesChangedEvent& e : pool) seen.emplace_back(e.PlayerUpgrades, e.BotUpgrades);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{5, 0}, {5, 1}}));
}

// ---- the bot's plan ----

struct Plan {
    std::vector<double> moments;
    // PlanUpgradeTimes writes into vectors passed by its caller. Only the moments matter here; the
    // weights and the cumulative sums are working space, made new for each plan.
    static Plan Of(const AnimationCurve& curve, int total, double start, double duration) {
        Plan p;
        std::vector<float> weights, cumulative;
        RaceBotSystem::PlanUpgradeTimes(curve, total, start, duration, p.moments, weights, cumulative);
        return p;
    }
};

// The same weight of 1 over the whole race, so the upgrades are spread evenly.
AnimationCurve Flat() { return AnimationCurve({{0, 1}, {1, 1}}); }

// The samples run from the start to the end of the race, sample i at start + duration x i / 199.
// With a flat weight of 1 the running sum after sample i is i + 1, out of 200. Three upgrades put
// thresholds at 66.7, 133.3 and 200, first reached at samples 66, 133 and 199.
TEST(RaceRulesTest, ThePlanSpendsTheTotalAlongTheCurve) {
    const double start = 1000;
    const double duration = 599;
    // The worked example: 200 samples, thresholds crossed at samples 66, 133 and 199.
    EXPECT_EQ(Plan::Of(Flat(), 3, start, duration).moments,
              (std::vector<double>{start + duration * 66 / 199, start + duration * 133 / 199, start + duration}));
    // One upgrade: at the last sample with a positive weight.
    EXPECT_EQ(Plan::Of(Flat(), 1, start, duration).moments, std::vector<double>{start + duration});
    // A curve of 1 on [0, 0.5) and 0 after: every moment in the first half.
    const AnimationCurve firstHalf({{0, 1}, {0.5f, 1}, {0.5f, 0}, {1, 0}});
    // Two keys at 0.5 make the curve drop at once. Sample 99 lies at 99 / 199 = 0.497 and still
    // has weight, while sample 100 lies at 0.503 and has none, so every moment falls before the
    // middle.
    const Plan half = Plan::Of(firstHalf, 40, start, duration);
    ASSERT_EQ(half.moments.size(), 40u);
    for (double m : half.moments) EXPECT_LT(m, start + duration / 2);
    // Zero or negative everywhere: nothing to spend, no plan.
    EXPECT_TRUE(Plan::Of(AnimationCurve({{0, 0}, {1, -2}}), 5, start, duration).moments.empty());
    // A bot with no upgrades to make gets an empty plan, even on a good curve.
    EXPECT_TRUE(Plan::Of(Flat(), 0, start, duration).moments.empty());
}

TEST(RaceRulesTest, AFullPlanIsOrderedWithinTheRaceAndSharesSamplesPastAThousand) {
    const double start = 5000;
    // 200 samples for a single upgrade, twice the total for 600, and 2000 rather than 3000 for
    // 1500. Past 1000 upgrades there are thus fewer than two samples for each.
    EXPECT_EQ(RaceBotSystem::SampleCount(1), 200);
    EXPECT_EQ(RaceBotSystem::SampleCount(600), 1200);
    EXPECT_EQ(RaceBotSystem::SampleCount(1500), 2000);
    const Plan big = Plan::Of(AnimationCurve({{0, 3}, {1, 0.2f}}), 1500, start, 599);
    ASSERT_EQ(big.moments.size(), 1500u);
    // The set drops equal moments, so being smaller than the plan means that some upgrades share
    // one.
    std::set<double> distinct(big.moments.begin(), big.moments.end());
    EXPECT_LT(distinct.size(), big.moments.size());  // where the curve is high, a sample crosses two thresholds
    // Equal neighbours are allowed because of those shared samples; only a step back in time would
    // be wrong.
    for (std::size_t i = 1; i < big.moments.size(); ++i) EXPECT_LE(big.moments[i - 1], big.moments[i]);
    EXPECT_GE(big.moments.front(), start);
    EXPECT_LE(big.moments.back(), start + 599);
}

// With a duration of 0 all the samples fall on the start, yet the plan must still hold the full
// number of upgrades. The counts of 1, 7 and 300 also cover different numbers of samples.
TEST(RaceRulesTest, ARaceOfNoLengthPlansEveryMomentAtItsStart) {
    const double start = 77;
    for (int total : {1, 7, 300}) {
        const Plan p = Plan::Of(Flat(), total, start, 0);  // a race of 0 or 1 s
        ASSERT_EQ(p.moments.size(), static_cast<std::size_t>(total));
        for (double m : p.moments) EXPECT_NEAR(m, start, 0.001);
    }
}

TEST(RaceRulesTest, MomentsMonthsOnKeepTheirSeconds) {
    // A clock four months on: a float would step by 2 s there.
    const double start = 4 * 30 * 86400.0 + 0.25;
    const Plan p = Plan::Of(Flat(), 3, start, 599);
    // Sample 66 is the first of the three thresholds worked out above. The moments have to be kept
    // as doubles, since a float this large can't hold the quarter second in the start.
    EXPECT_DOUBLE_EQ(p.moments[0], start + 599.0 * 66 / 199);
    EXPECT_LE(p.moments.back(), start + 599);
}

// ---- the bot's count ----

TEST(RaceRulesTest, TheBotsCountIsTheDrawTimesTheAreasMultiplierRoundedHalfToEven) {
    // The rows with a half show the rule: 7.5 gives 8 and 3.5 gives 4, but 4.5 gives 4 and 2.5
    // gives 2. Rounding halves up would give 5 and 3 for the last two. The products 10 and 6.3
    // round the plain way.
    struct Case {
        int count;
        float multiplier;
        int total;
    };
    for (const Case& c : std::vector<Case>{{5, 1.5f, 8}, {3, 1.5f, 4}, {5, 0.5f, 2}, {7, 0.5f, 4}, {10, 1.0f, 10}, {9, 0.7f, 6}})
        EXPECT_EQ(RaceSystem::TotalBotUpgrades(c.count, c.multiplier), c.total) << c.count << " x " << c.multiplier;
    const std::vector<float> multipliers = {0.5f, 2};
    // The area is an index from 0, so area 1 takes the second entry. An area past the end, or an
    // empty list, gives 1, which leaves the bot's count as drawn.
    EXPECT_EQ(RaceSystem::AreaMultiplier(multipliers, 1), 2);
    EXPECT_EQ(RaceSystem::AreaMultiplier(multipliers, 2), 1);  // past the list
    EXPECT_EQ(RaceSystem::AreaMultiplier({}, 0), 1);

    // A fixed seed gives the same draws on each run, so the checks below can't fail by chance.
    platform::Random random(42);
    RaceBotEasy bot;
    // The maximum is left out of the draw, so {5, 6} can only give 5. Equal bounds leave no such
    // range, and the draw has to return the minimum.
    for (auto [min, max] : std::vector<std::pair<int, int>>{{5, 5}, {5, 6}}) {
        bot.MinUpgradeCount = min;
        bot.MaxUpgradeCount = max;
        for (int i = 0; i < 50; ++i) EXPECT_EQ(RaceSystem::DrawUpgradeCount(bot, random), 5);
    }
    bot.MinUpgradeCount = 6;
    bot.MaxUpgradeCount = 9;
    std::set<int> drawn;
    // The set collects what was drawn, so the comparison checks two things: nothing outside 6 to 8
    // came up, and each of the three values did.
    for (int i = 0; i < 200; ++i) drawn.insert(RaceSystem::DrawUpgradeCount(bot, random));
    EXPECT_EQ(drawn, (std::set<int>{6, 7, 8}));  // the maximum is never drawn
}

// ---- the asset's checks ----

nlohmann::json Shipped() { return ReadShippedConfig("ConfigRace.json"); }

// Loads with the same arguments as the test of the shipped asset and returns the error text, so
// the edit made to the JSON is the only difference.
std::string LoadError(const nlohmann::json& j) {
    return ErrorOf([&] { ConfigRace::FromJson(j, "ConfigRace.json", nullptr, 9); });
}

// Pins the shipped asset's make-up as well as that it loads: 6 bots, 9 area multipliers and 2
// rewards. Adding or removing any of these in the file means changing the numbers here.
TEST(RaceRulesTest, TheShippedAssetLoads) {
    const std::shared_ptr<ConfigRace> c = ConfigRace::FromJson(Shipped(), "ConfigRace.json", nullptr, 9);
    EXPECT_TRUE(c->IsEnabled);
    EXPECT_EQ(c->AvailableBots.size(), 6u);
    EXPECT_EQ(c->BotUpgradeMultipliersPerArea.size(), 9u);
    int byDifficulty[3] = {};
    // The difficulty serves as an index into an array of three, so its values must stay 0 to 2. A
    // further difficulty would write past the end.
    for (const ConfigRaceBotItem& item : c->AvailableBots) ++byDifficulty[static_cast<int>(item.Bot->Inst().Difficulty())];
    EXPECT_EQ(byDifficulty[0], 2);
    EXPECT_EQ(byDifficulty[1], 2);
    EXPECT_EQ(byDifficulty[2], 2);
    EXPECT_EQ(c->PossibleRewards.size(), 2u);
}

TEST(RaceRulesTest, AFaultyAssetIsRefusedWithTheFieldNamed) {
    // Each row names a field, a bad value for it and the text expected in the error. The texts
    // begin with the end of the field's path and its closing quote, so they check which field is
    // named as well as the complaint.
    ExpectFaults(Shipped(),
                 {{"SecsUntilStart", 0, "SecsUntilStart\": must be at least 1"},
                  {"RaceDurationSeconds", 0, "RaceDurationSeconds\": must be at least 1"},
                  {"RaceCooldownSeconds", -5, "RaceCooldownSeconds\": must be at least 1"},
                  {"PossibleRewards", nlohmann::json::array(), "PossibleRewards\": needs at least one reward"},
                  {"BotUpgradeMultipliersPerArea", {1, -0.5}, "BotUpgradeMultipliersPerArea[1]\": must be finite and not negative"},
                  {"RaceTrigger", nullptr, "RaceTrigger\": missing"}},
                 "ConfigRace.json", [](const nlohmann::json& j) { ConfigRace::FromJson(j, "ConfigRace.json", nullptr, 9); });

    // Faults inside the bot list need an edit of nested JSON, so each row carries a function. It
    // is a plain function pointer, so the lambdas can't capture anything.
    struct BotFault {
        const char* what;
        void (*edit)(nlohmann::json& bots);
        const char* expected;
    };
    // Several rows depend on the shipped file. The repeated ID expects the first bot to have ID 1,
    // and the maximum of 1 is a fault only because the fourth bot's minimum is higher. Changing
    // those values or the order of the bots can break these rows.
    const std::vector<BotFault> bots = {
        {"a repeated ID", [](nlohmann::json& b) { b[1]["Bot"]["_bot"]["ID"] = b[0]["Bot"]["_bot"]["ID"]; },
         "AvailableBots[1].Bot._bot.ID\": 1 is used by another bot"},
        {"no Easy bot",
         [](nlohmann::json& b) {
             // Turns every Easy bot into a Medium one, since a single Easy bot left over would
             // satisfy the check.
             for (auto& item : b)
                 if (item["Bot"]["AssetKind"] == "ConfigRaceBotEasy") item["Bot"]["AssetKind"] = "ConfigRaceBotMedium";
         },
         "AvailableBots\": needs an Easy bot"},
        {"a minimum of 0", [](nlohmann::json& b) { b[2]["Bot"]["_bot"]["MinUpgradeCount"] = 0; },
         "AvailableBots[2].Bot._bot.MinUpgradeCount\": must be at least 1"},
        {"a maximum below the minimum", [](nlohmann::json& b) { b[3]["Bot"]["_bot"]["MaxUpgradeCount"] = 1; },
         "AvailableBots[3].Bot._bot.MaxUpgradeCount\": must not be below MinUpgradeCount"},
        {"a curve zero everywhere",
         [](nlohmann::json& b) { b[0]["Bot"]["_bot"]["UpgradeFrequencyCurve"] = {{{"time", 0}, {"value", 0}}}; },
         "AvailableBots[0].Bot._bot.UpgradeFrequencyCurve\": must be finite and positive somewhere"},
        {"no curve", [](nlohmann::json& b) { b[0]["Bot"]["_bot"]["UpgradeFrequencyCurve"] = nlohmann::json::array(); },
         "UpgradeFrequencyCurve\": must be finite and positive somewhere"},
        {"an unknown kind", [](nlohmann::json& b) { b[0]["Bot"]["AssetKind"] = "ConfigRaceBotBoss"; },
         "AvailableBots[0].Bot.AssetKind\": \"ConfigRaceBotBoss\" is no race bot asset kind"},
    };
    for (const BotFault& f : bots) {
        // A new copy for each row, so one fault doesn't carry over into the next.
        nlohmann::json j = Shipped();
        f.edit(j["AvailableBots"]);
        const std::string error = LoadError(j);
        // The first check wants the file and a field named in the usual form, the second wants
        // this row's own field and complaint.
        EXPECT_NE(error.find("ConfigRace.json: field \""), std::string::npos) << f.what << ": " << error;
        EXPECT_NE(error.find(f.expected), std::string::npos) << f.what << ": " << error;
    }
    nlohmann::json noAsset = Shipped();
    // The reward entry stays but its asset is null, so the list is not empty and the error has to
    // point inside it, at PossibleRewards[0]._reward.
    noAsset["PossibleRewards"][0]["_reward"] = nullptr;
    EXPECT_NE(LoadError(noAsset).find("PossibleRewards[0]._reward\": missing"), std::string::npos) << LoadError(noAsset);
}

}  // namespace
}  // namespace tapcast::features::test

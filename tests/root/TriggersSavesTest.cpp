// Saved trigger progress through the real saver and the game's own Main group: the token
// counter goes on from the save, a savable rule re-created under its token resumes, a
// restored composite counts its nested rules once, and what a save can hold that would stall
// or repeat (non-numbers, entries nobody takes up, a counter behind its tokens) is mended at
// start.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/triggers/Configs/ConfigTriggerKinds.h"
#include "features/triggers/Services/TriggersService.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/signals/DonateDoneEvent.h"
#include "tests/root/TriggersTestSupport.h"

namespace tapcast::root::test {
namespace {

using features::TriggersService;
using shell::ModelTrigger;

void WatchAd(IdleLoopHarness& h) {
    h.Add([](plix::PlixSignalsContext& s) { s.Get<features::AdWatchedEvent>().Add().Id = shell::EAdId::AdMoney; });
}

TEST(TriggersSavesTest, TokensGoOnAndASavableRuleResumesUnderItsToken) {
    features::TriggerAdWatchedCount three;
    three.Count = 3;
    shell::ModelsContext saved;
    std::int32_t token = -1;
    {
        IdleLoopHarness h;
        h.Game().DonateOffers.emplace();  // no purchase offers, whose rules would take tokens
        h.Start();
        TriggersService& triggers = h.Service<TriggersService>();
        EXPECT_EQ(triggers.BuildToken(), 0);
        EXPECT_EQ(triggers.BuildToken(), 1);
        token = triggers.BuildToken();
        EXPECT_EQ(token, 2);
        CreateTrigger(h, token, three, true);
        h.Step();
        for (int ad = 0; ad < 2; ++ad) {
            WatchAd(h);
            h.Step();
        }
        EXPECT_EQ(h.Game().TriggerByToken.at(token), (ModelTrigger{2, 3}));
        saved = SavedAndLoaded(h.Models());
    }
    IdleLoopHarness h;
    h.UseModels(saved);
    h.Start();
    EXPECT_EQ(h.Service<TriggersService>().BuildToken(), 3) << "the counter goes on from the save";
    CreateTrigger(h, token, three, true);  // the client re-creates its rule in its init step
    h.Step();
    EXPECT_EQ(h.Game().TriggerByToken.at(token), (ModelTrigger{2, 3})) << "resumed, not started again";
    EXPECT_FALSE(DoneNext(h, token));
    WatchAd(h);
    h.Step();
    EXPECT_TRUE(DoneNext(h, token)) << "the third video completes it";
    EXPECT_FALSE(h.Game().TriggerByToken.contains(token));
}

TEST(TriggersSavesTest, ARestoredAndCountsItsNestedRulesOnce) {
    auto ad = std::make_shared<features::ConfigTriggerAdWatchedCount>();
    ad->_trigger.Count = 1;
    auto bought = std::make_shared<features::ConfigTriggerDonatePurchased>();
    bought->_trigger.Id = shell::EDonateId::StarterPack;
    features::TriggerAnd both;
    both._configs = {ad, bought};
    shell::ModelsContext saved;
    {
        IdleLoopHarness h;
        h.Start();
        CreateTrigger(h, 50, both, true);
        h.Step(2);
        WatchAd(h);
        h.Step(3);
        EXPECT_EQ(h.Game().TriggerByToken.at(50), (ModelTrigger{1, 2})) << "one of two held";
        saved = SavedAndLoaded(h.Models());
    }
    IdleLoopHarness h;
    h.UseModels(saved);
    h.Start();
    CreateTrigger(h, 50, both, true);
    h.Step(2);
    WatchAd(h);  // the new nested ads rule holds again: one of two, not two
    h.Step(3);
    EXPECT_EQ(h.Game().TriggerByToken.at(50), (ModelTrigger{1, 2}));
    h.Add([](plix::PlixSignalsContext& s) { s.Get<shell::DonateDoneEvent>().Add().Id = shell::EDonateId::StarterPack; });
    h.Step(2);
    EXPECT_TRUE(DoneNext(h, 50));
}

TEST(TriggersSavesTest, WhatASaveCouldStallOrRepeatIsMendedAtStart) {
    features::TriggerAreaProgress half;
    half.Progress = 0.5f;
    shell::ModelsContext models;
    models.FixNulls();
    shell::ModelGame& game = *models.Game;
    game.TriggerByToken = {
        {3, {std::numeric_limits<double>::quiet_NaN(), 1}},
        {4, {0, std::numeric_limits<double>::infinity()}},
        {10, {0.2, 0.5}},  // a race rule of an earlier start, made again under a new token since
        {11, {0.3, 0.5}},  // an offer's rule, re-created under its saved token
    };
    game.TriggerNextToken = 6;  // behind token 11
    game.DonateOffers.emplace();  // no purchase offers, whose rules would take tokens
    models = SavedAndLoaded(models);
    ASSERT_TRUE(std::isnan(models.Game->TriggerByToken.at(3).CurrProgress)) << "the saver keeps what it is given";

    TriggerLogLines log;
    IdleLoopHarness h;
    h.UseModels(models);
    h.Start();
    EXPECT_EQ(log.Lines(plix::ELogType::Warning), (std::vector<std::string>{
                                  "saved trigger 3: progress nan of target 1 is not a number, dropped",
                                  "saved trigger 4: progress 0 of target inf is not a number, dropped",
                                  "saved next trigger token 6 could repeat a token, raised to 12",
                              }));
    EXPECT_EQ(h.Service<TriggersService>().BuildToken(), 12);
    CreateTrigger(h, 11, half, true);
    h.Step();
    EXPECT_EQ(h.Game().TriggerByToken.size(), 1u);
    EXPECT_EQ(h.Game().TriggerByToken.at(11).TargetProgress, 0.5) << "the re-created rule keeps its entry";
    EXPECT_EQ(log.Lines(plix::ELogType::Info), (std::vector<std::string>{"1 saved trigger entries no trigger took up were dropped"}));
}

TEST(TriggersSavesTest, ANegativeCounterStartsAgainFromZero) {
    shell::ModelsContext models;
    models.FixNulls();
    models.Game->TriggerNextToken = -5;
    IdleLoopHarness h;
    h.UseModels(SavedAndLoaded(models));
    h.Start();
    EXPECT_EQ(h.Service<TriggersService>().BuildToken(), 0);
}

}  // namespace
}  // namespace tapcast::root::test

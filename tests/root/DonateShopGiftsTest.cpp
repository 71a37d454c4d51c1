/*
 * Plays the shop's two timed gifts, money and gold, in a real idle loop and checks when they pay,
 * cool down and announce a change. A test starts a harness with fixed cooldowns, queues take
 * commands or sets the seconds left in the game model, then steps frames. A recorder system inside
 * the loop copies what it finds in the signal pools into a record owned by the fixture, because
 * those signals are gone by the time a test looks. The record adds up over frames, so tests clear
 * it before the stretch they want to judge.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/Commands/DonatesShopGiftTakeCmd.h"
#include "features/donate-shop/Events/DonateShopGoldGiftStateChangedEvent.h"
#include "features/donate-shop/Events/DonateShopMoneyGiftStateChangedEvent.h"
#include "features/donate-shop/Services/DonateShopGiftsService.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/time/TimeService.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {
namespace {

using features::DonateShopGiftsService;

struct GiftsRecord {
    int moneyEvents = 0;
    int goldEvents = 0;
    std::vector<shell::ESource> rewards;  // the gift rewards added
    void Clear() { *this = {}; }
};

class GiftsRecorder final : public plix::IPlixRunSystem {
public:
    explicit GiftsRecorder(GiftsRecord& record) : _record(&record) {}
    void Run() override {
        // The counts add up per frame, so an expected total of 1 also proves that the event was in
        // the pool for a single run of this system.
        _record->moneyEvents += _money->Count();
        _record->goldEvents += _gold->Count();
        // Reward commands stay until the next frame's reward application: count this frame's.
        for (const features::RewardApplyCmd& cmd : _apply)
            if (cmd.Source == shell::ESource::ShopGiftGold || cmd.Source == shell::ESource::ShopGiftMoney)
                _record->rewards.push_back(cmd.Source);
    }

private:
    plix::Pool<features::DonateShopMoneyGiftStateChangedEvent> _money{this};
    plix::Pool<features::DonateShopGoldGiftStateChangedEvent> _gold{this};
    plix::Pool<features::RewardApplyCmd> _apply{this};
    GiftsRecord* _record;
};

// Fixes the cooldowns at 1800 s and 3600 s so that the expected numbers don't hang on the shipped
// values. They differ so that a mix-up of the two gifts shows in the seconds left.
shell::ConfigsContext GiftsConfigs(bool extended) {
    shell::ConfigsContext configs = ShippedIdleLoopConfigs();
    configs.Donates->UseExtendedDonateShop = extended;
    configs.Donates->UseExtendedAdSkipTicketDonateShop = false;
    configs.Donates->ShopGiftMoneyCdSecs = 1800;
    configs.Donates->ShopGiftGoldCdSecs = 3600;
    return configs;
}

class DonateShopGiftsTest : public ::testing::Test {
protected:
    void Start(bool extended = true, double delta = IdleLoopHarness::kDelta, const shell::ModelsContext* models = nullptr) {
        // The old harness goes before the new one is built; assigning directly would construct the
        // second while the first still lives.
        harness.reset();
        harness = std::make_unique<IdleLoopHarness>(delta, GiftsConfigs(extended));
        if (models != nullptr) harness->UseModels(*models);
        RegisterAtLastFreeMainPlace(harness->Systems(), [this] { return std::make_unique<GiftsRecorder>(record); });
        harness->Start();
        harness->RunUntilStartupSwitchEnded();
        // Whatever was raised during start-up is dropped here, so counts in the tests begin at
        // zero.
        record.Clear();
    }
    DonateShopGiftsService& Gifts() { return harness->Service<DonateShopGiftsService>(); }
    // Puts all the takes into one callback and then steps once, so with times = 2 both commands
    // meet the gift in the same frame.
    void Take(bool isGold, int times = 1) {
        harness->Add([isGold, times](plix::PlixSignalsContext& s) {
            for (int i = 0; i < times; ++i) s.Get<features::DonatesShopGiftTakeCmd>().Add().IsGold = isGold;
        });
        harness->Step();
    }
    // Only credits the time; the caller has to step the harness before looking at the gifts.
    void Away(double secs) { harness->Service<shell::TimeService>().AddOfflineDeltaSecs(secs); }

    std::unique_ptr<IdleLoopHarness> harness;
    GiftsRecord record;
};

TEST_F(DonateShopGiftsTest, ANewGameHasBothGiftsReady) {
    Start();
    EXPECT_TRUE(Gifts().IsGiftMoneyReady());
    EXPECT_TRUE(Gifts().IsGiftGoldReady());
    harness->Step(64);
    EXPECT_EQ(record.moneyEvents + record.goldEvents, 0) << "a ready gift raises nothing while it waits";
}

// Taking one gift pays it once with its own source, starts only its cooldown and announces
// only its own change; a second take in the frame, or one while cooling, pays nothing.
TEST_F(DonateShopGiftsTest, ATakePaysOnlyAReadyGift) {
    struct Case {
        bool isGold;
        int takes;
    };
    for (const Case c : {Case{true, 1}, Case{false, 1}, Case{true, 2}, Case{false, 2}}) {
        SCOPED_TRACE(::testing::Message() << "gold " << c.isGold << " takes " << c.takes);
        // A new game for each case, otherwise the cooldown started by the previous case would
        // block this take.
        Start();
        const int goldBefore = harness->Game().Gold;
        Take(c.isGold, c.takes);
        const shell::ESource source = c.isGold ? shell::ESource::ShopGiftGold : shell::ESource::ShopGiftMoney;
        // Comparing with a one-element list checks the source and the number of payments together:
        // two takes must still leave one entry.
        EXPECT_EQ(record.rewards, std::vector<shell::ESource>{source});
        EXPECT_EQ(c.isGold ? record.goldEvents : record.moneyEvents, 1);
        EXPECT_EQ(c.isGold ? record.moneyEvents : record.goldEvents, 0);
        EXPECT_FLOAT_EQ(c.isGold ? Gifts().GiftGoldSecsLeft() : Gifts().GiftMoneySecsLeft(), c.isGold ? 3600.f : 1800.f);
        EXPECT_TRUE(c.isGold ? Gifts().IsGiftMoneyReady() : Gifts().IsGiftGoldReady()) << "the other gift is untouched";
        harness->Step();
        if (c.isGold) {
            EXPECT_GT(harness->Game().Gold, goldBefore) << "the gold gift is applied";
        }
        record.Clear();
        Take(c.isGold);
        EXPECT_TRUE(record.rewards.empty()) << "a cooling gift pays nothing";
        EXPECT_EQ(record.goldEvents + record.moneyEvents, 0);
    }
}

TEST_F(DonateShopGiftsTest, WithTheExtendedShopOffTakesAreIgnoredAndNothingCounts) {
    Start(false);
    harness->Game().ShopGiftMoneySecsLeft = 5;
    Take(false);
    Take(true);
    // At 32 steps a second, 640 steps are 20 s, well past the 5 s set above, so a running
    // count-down would have reached 0.
    harness->Step(64 * 10);
    EXPECT_TRUE(record.rewards.empty());
    EXPECT_EQ(record.moneyEvents + record.goldEvents, 0);
    EXPECT_FLOAT_EQ(harness->Game().ShopGiftMoneySecsLeft, 5);
    EXPECT_FLOAT_EQ(harness->Game().ShopGiftGoldSecsLeft, 0);
}

// Frames of 0.4 s gather 1.2 s before each step of the count-down; the step that reaches the
// cooldown leaves exactly 0 and raises the change once.
TEST_F(DonateShopGiftsTest, TheCooldownCountsDownInWholeTimerSteps) {
    Start(true, 0.4);
    harness->Game().ShopGiftMoneySecsLeft = 10;
    std::vector<float> seen;
    // From 10 s the count-down needs nine steps of 1.2 s, or 27 frames; the limit of 40 ends the
    // loop if the gift never gets ready.
    for (int i = 0; i < 40 && !Gifts().IsGiftMoneyReady(); ++i) {
        harness->Step();
        if (seen.empty() || seen.back() != Gifts().GiftMoneySecsLeft()) seen.push_back(Gifts().GiftMoneySecsLeft());
    }
    ASSERT_GE(seen.size(), 3u);
    // The last pair is left out because the final step is shorter: 10 - 8 * 1.2 leaves 0.4, which
    // goes to 0 and not below.
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_NEAR(seen[i - 1] - seen[i], 1.2f, 1e-4f) << i;
    EXPECT_EQ(seen.back(), 0.f);
    EXPECT_EQ(record.moneyEvents, 1);
    harness->Step(10);
    EXPECT_EQ(record.moneyEvents, 1);
}

TEST_F(DonateShopGiftsTest, AnAbsenceLongerThanTheCooldownMakesTheGiftReadyAtTheNextStep) {
    Start();
    harness->Game().ShopGiftGoldSecsLeft = 300;
    harness->Step();
    record.Clear();
    Away(3600);
    harness->Step();
    EXPECT_TRUE(Gifts().IsGiftGoldReady());
    EXPECT_EQ(Gifts().GiftGoldSecsLeft(), 0.f);
    harness->Step(64);
    EXPECT_EQ(record.goldEvents, 1);
    EXPECT_EQ(record.moneyEvents, 0);
}

TEST_F(DonateShopGiftsTest, BothCooldownsSurviveASaveAndGoOnWithTheTimeAway) {
    Start();
    Take(false);
    Take(true);
    harness->Step(32 * 60);  // a minute
    const float money = Gifts().GiftMoneySecsLeft();
    const float gold = Gifts().GiftGoldSecsLeft();
    EXPECT_NEAR(money, 1800 - 60, 2);
    EXPECT_NEAR(gold, 3600 - 60, 2);
    const shell::ModelsContext saved = IdleLoopHarness::LoadText(harness->SaveText());
    Start(true, IdleLoopHarness::kDelta, &saved);
    // The new start plays a few seconds of its own before the test goes on.
    EXPECT_NEAR(Gifts().GiftMoneySecsLeft(), money, 10);
    EXPECT_NEAR(Gifts().GiftGoldSecsLeft(), gold, 10);
    // The saved cooldown may shrink during the new start but must not grow or begin again at 1800.
    EXPECT_LE(Gifts().GiftMoneySecsLeft(), money);
    const float goldAfterStart = Gifts().GiftGoldSecsLeft();
    // About 1740 s of the money cooldown are left, so 1800 s away end it, while gold keeps roughly
    // 3540 - 1800 = 1740 s.
    Away(1800);
    harness->Step(2);
    EXPECT_TRUE(Gifts().IsGiftMoneyReady());
    EXPECT_NEAR(Gifts().GiftGoldSecsLeft(), goldAfterStart - 1800, 1.5);
    EXPECT_EQ(record.moneyEvents, 1);
}

}  // namespace
}  // namespace tapcast::root::test

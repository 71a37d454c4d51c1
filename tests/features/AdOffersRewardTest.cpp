// Earned ad placements: a watched video, a spent ticket and a take-free tap pay alike, as the
// configured reward made fixed or as the owning feature's command.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/ad-offers-core/Systems/AdOffersRewardSystem.h"
#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features {
namespace {

using shell::EAdId;

// Runs the reward system alone, over a configuration with rewards for fireboost, passive boost,
// gold and money. The tap boost gets none on purpose, for the case of a placement without a
// reward. Run turns the commands the system adds into text lines, so a test can compare a whole
// frame's result at once.
class AdOffersRewardTest : public ::testing::Test {
protected:
    AdOffersRewardTest() {
        auto config = std::make_shared<ConfigAdOffers>();
        shell::RewardFireboostFixed fireboost;
        // The amounts differ between the rewards, so a mix-up shows in the text: this one must
        // come back as "fireboost 3 60".
        fireboost.Mult = 3;
        fireboost.Duration = 60;
        config->AdFireboostReward = std::make_shared<ConfigRewardFireboostFixed>(fireboost);
        shell::RewardAdBoostFixed passive;
        passive.Duration = 1800;
        config->AdBoostPassiveReward = std::make_shared<ConfigRewardAdBoostFixed>(passive);
        shell::RewardGoldFixed gold;
        gold.Amount = 7;
        config->AdGoldReward = std::make_shared<ConfigRewardGoldFixed>(gold);
        config->AdMoneyReward = std::make_shared<ConfigRewardMoneyAd>();  // not sized by this service yet
        contexts.Configs().AdOffers = config;
        // Registered before the services are built from the registry; the system needs this
        // service to make configured rewards fixed.
        registry.Register<RewardsService>();
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, contexts.Configs(),
                                                            contexts.Models());
        context = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
        context->configs = &contexts.Configs();
        // The signals are injected before Init and before the first Run, since the system works on
        // the same pools the tests fill and read.
        plix::PlixInjector(signals).Inject(system);
        system.Init(*context);
    }

    // One run; what it added, one line each.
    std::vector<std::string> Run(const std::function<void(plix::PlixSignalsContext&)>& add) {
        add(signals);
        system.Run();
        std::vector<std::string> out;
        for (const RewardApplyCmd& cmd : signals.Get<RewardApplyCmd>()) {
            // Stays "reward" when the command holds a type not listed below, so an unexpected
            // reward shows up as a mismatch instead of vanishing.
            std::string what = "reward";
            if (const auto* f = dynamic_cast<const shell::RewardFireboostFixed*>(cmd.Reward.get()))
                what = fmt::format("fireboost {} {}", f->Mult, f->Duration);
            else if (const auto* b = dynamic_cast<const shell::RewardAdBoostFixed*>(cmd.Reward.get()))
                what = fmt::format("adboost {}", b->Duration);
            else if (const auto* g = dynamic_cast<const shell::RewardGoldFixed*>(cmd.Reward.get()))
                what = fmt::format("gold {}", g->Amount);
            // Reward, source and placement in one line: 7 gold for a watched gold ad gives "gold 7
            // Ad AdGold". A command without a placement ends in "none".
            out.push_back(fmt::format("{} {} {}", what, plix::EnumToString(cmd.Source),
                                      cmd.SourceAdId ? plix::EnumToString(*cmd.SourceAdId) : "none"));
        }
        // The lines are grouped by kind, not by the order in which the system added them: rewards,
        // offline, offline dynamic, then sounds. Expected lists must follow this order.
        for (int i = 0; i < signals.Get<OfflineRewardTakeForAdCmd>().Count(); ++i) out.push_back("offline ad");
        for (int i = 0; i < signals.Get<OfflineRewardTakeForDynamicAdCmd>().Count(); ++i) out.push_back("offline dynamic");
        for (const auto& s : signals.Get<shell::AudioPlayCmd>()) out.push_back(fmt::format("sound {}", plix::EnumToString(s.SoundType)));
        signals.Get<RewardApplyCmd>().DellAll();  // kept pools: the next run starts empty
        // Ends the frame, so that the events added for this run do not pay again in the next one;
        // the tests call Run many times on one fixture.
        signals.OnFrameEnd();
        return out;
    }

    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> context;
    plix::PlixSignalsContext signals;
    AdOffersRewardSystem system;
};

// The money and gold placements are left out of this table because a watched video adds a sound
// for them and a ticket does not, so their three results are not equal.
TEST_F(AdOffersRewardTest, TheThreeWaysOfEarningAPlacementPayAlike) {
    struct Case {
        EAdId id;
        std::vector<std::string> paid;
    };
    const std::vector<Case> cases = {
        {EAdId::AdOfflineIncome, {"offline ad"}},
        {EAdId::AdOfflineDynamicIncome, {"offline dynamic"}},
        {EAdId::AdFireboost, {"fireboost 3 60 Ad AdFireboost"}},
        {EAdId::AdPassiveBoost, {"adboost 1800 Ad AdPassiveBoost"}},
        // Paid by their own features, or by nothing.
        {EAdId::AdGoldenBubble, {}},
        {EAdId::AdSubsMoney, {}},
        {EAdId::Audio, {}},
        {EAdId::Interstitial, {}},
        {EAdId::AdTapBoost, {}},  // no reward configured
    };
    // Nine placements with three ways each make 27 runs on the same system. A command left over
    // from one run would appear as an extra line in the next.
    for (const Case& c : cases) {
        // An empty expected list is a check too: the placement must add no reward, no offline
        // command and no sound.
        EXPECT_EQ(Run([&](plix::PlixSignalsContext& s) { s.Get<AdWatchedEvent>().Add().Id = c.id; }), c.paid)
            << plix::EnumToString(c.id) << " watched";
        EXPECT_EQ(Run([&](plix::PlixSignalsContext& s) { s.Get<AdSkipTicketUsedEvent>().Add().Id = c.id; }), c.paid)
            << plix::EnumToString(c.id) << " ticket";
        EXPECT_EQ(Run([&](plix::PlixSignalsContext& s) { s.Get<AdOfferAcceptWithoutAdCmd>().Add().Id = c.id; }), c.paid)
            << plix::EnumToString(c.id) << " take-free";
    }
}

TEST_F(AdOffersRewardTest, OnlyAWatchedVideoOfTheMoneyOrGoldOfferPlaysTheMoneySound) {
    EXPECT_EQ(Run([](plix::PlixSignalsContext& s) { s.Get<AdWatchedEvent>().Add().Id = EAdId::AdGold; }),
              (std::vector<std::string>{"gold 7 Ad AdGold", "sound MoneyReward"}));
    // The same 7 gold is paid for the ticket, but without the sound line.
    EXPECT_EQ(Run([](plix::PlixSignalsContext& s) { s.Get<AdSkipTicketUsedEvent>().Add().Id = EAdId::AdGold; }),
              (std::vector<std::string>{"gold 7 Ad AdGold"}));
}

// A reward the rewards service cannot size here is dropped with an error line; the other
// placements of the frame are still paid.
TEST_F(AdOffersRewardTest, ARewardThatCannotBeFixedIsDroppedAndTheRestIsPaid) {
    // Both events fall in one run, so a failure that stopped the system at the money reward would
    // lose the offline one. The sound is still expected: it follows from the watched video and not
    // from a reward having been paid.
    EXPECT_EQ(Run([](plix::PlixSignalsContext& s) {
                  s.Get<AdWatchedEvent>().Add().Id = EAdId::AdMoney;
                  s.Get<AdWatchedEvent>().Add().Id = EAdId::AdOfflineIncome;
              }),
              (std::vector<std::string>{"offline ad", "sound MoneyReward"}));
}

}  // namespace
}  // namespace tapcast::features

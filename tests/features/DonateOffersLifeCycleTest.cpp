// The purchase offers' life cycle frame by frame: the nine systems in their main-group order
// with the trigger engine, the time and screen services, and a stand-in for the offer kinds'
// screens that shows (and, when asked, hides) the screen an offer asks for.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/donate-offers-core/RegisterDonateOffersCore.h"
#include "features/donate-offers-core/Systems/DonateOfferSystems.h"
#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"
#include "features/triggers/Configs/ConfigTriggerKinds.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/time/TimeService.h"
#include "tests/features/DonateOffersTestSupport.h"
#include "tests/features/TriggersWorld.h"

namespace tapcast::features::test {
namespace {

using shell::EDonateOfferState;

std::shared_ptr<ConfigTrigger> AfterRealSecs(float secs) {
    auto trigger = std::make_shared<ConfigTriggerRealSecs>();
    trigger->_trigger.Secs = secs;
    return trigger;
}

template <class TOffer>
std::shared_ptr<TOffer> Timed(EDonateId id, int area, float triggerSecs, float delay, float duration,
                              RewardPtr reward = Gold(10)) {
    auto offer = Offer<TOffer>(id, area, std::move(reward));
    offer->_trigger = AfterRealSecs(triggerSecs);
    offer->DelayBeforeReady = delay;
    offer->Duration = duration;
    return offer;
}

// Area 0: Special1 (ready 1 s after start, no delay, 5 s), Money1A (60 s delay); area 1:
// Triple1_All; global: Welcome (far off) and StarterPack with tickets.
std::shared_ptr<ConfigDonates> LifeCycleConfig() {
    auto c = std::make_shared<ConfigDonates>();
    c->_offers.push_back(Timed<ConfigDonateOfferSpecial>(EDonateId::Special1, 0, 0.5f, 0, 5));
    c->_offers.push_back(Timed<ConfigDonateOfferMoney>(EDonateId::Money1A, 0, 0.5f, 60, 3600));
    auto triple = Timed<ConfigDonateOfferTriple>(EDonateId::Triple1_All, 1, 1000, 0, 3600);
    triple->DonateIdTrack1 = EDonateId::Triple1_A;
    triple->_rewardTrack1 = AssetOf(Gold(100));
    triple->DonateIdTrack2 = EDonateId::Triple1_B;
    triple->_rewardTrack2 = AssetOf(Gold(20));
    triple->DonateIdTrack3 = EDonateId::Triple1_C;
    triple->_rewardTrack3 = AssetOf(Gold(120));
    c->_offers.push_back(triple);
    c->_offers.push_back(Timed<ConfigDonateOfferWelcome>(EDonateId::Welcome, -1, 1000, 0, 3600));
    c->_offers.push_back(Timed<ConfigDonateOfferStarterPack>(EDonateId::StarterPack, -1, 1000, 0, 3600, Tickets(3)));
    c->IsLastChanceOn = true;
    c->IsReplaceOffers = true;
    c->UseExtendedAdSkipTicketDonateShop = false;
    return c;
}

const DonateOfferDesc kSpecial1{shell::EOfferId::DonateSpecial, EDonateId::Special1};
const DonateOfferDesc kMoney1A{shell::EOfferId::DonateMoney, EDonateId::Money1A};
const DonateOfferDesc kTriple1{shell::EOfferId::DonateTriple, EDonateId::Triple1_All};
const DonateOfferDesc kWelcome{shell::EOfferId::DonateWelcome, EDonateId::Welcome};
const DonateOfferDesc kStarter{shell::EOfferId::DonateStarterPack, EDonateId::StarterPack};

// The offer kinds' screens: a show command is answered with the shown event, once the screen
// is free; the screen stays until the test hides it.
class ScreensStandIn final : public plix::IPlixRunSystem {
public:
    explicit ScreensStandIn(plix::PlixSignalsContext& signals) : _signals(signals) {}
    void Run() override {
        if (_hide && _onScreen) {
            _signals.Get<DonateOfferScreenHiddenEvent>().Add().Desc = *_onScreen;
            _onScreen.reset();
            _hide = false;
        }
        if (!Answer) return;
        for (const DonateOfferScreenShowCmd& cmd : _signals.Get<DonateOfferScreenShowCmd>()) {
            if (_onScreen) break;
            asked.push_back(cmd.Desc);
            _onScreen = cmd.Desc;
            _signals.Get<DonateOfferScreenShownEvent>().Add().Desc = cmd.Desc;
        }
    }
    void HideInNextFrame() { _hide = true; }
    bool Answer = true;
    std::vector<DonateOfferDesc> asked;
    std::optional<DonateOfferDesc> _onScreen;

private:
    plix::PlixSignalsContext& _signals;
    bool _hide = false;
};

// What the systems added in one frame that a test looks at.
struct OffersFrame {
    std::vector<DonateOfferDesc> created, removed, firstShown, timedOut, lastChance, screenAsked;
    std::vector<TriggerCreateCmd> triggersCreated;
    std::vector<std::int32_t> triggersRemoved;
    int lastChanceScreenShows = 0, lastChanceScreenHides = 0;
};

// Records the frame's signals; placed last.
class Recorder final : public plix::IPlixRunSystem {
public:
    Recorder(plix::PlixSignalsContext& signals, OffersFrame& frame) : _signals(signals), _frame(frame) {}
    void Run() override {
        OffersFrame& f = _frame;
        for (const auto& e : _signals.Get<DonateOfferCreatedEvent>()) f.created.push_back(e.Desc);
        for (const auto& e : _signals.Get<DonateOfferRemovedEvent>()) f.removed.push_back(e.Desc);
        for (const auto& e : _signals.Get<DonateOfferFirstShownEvent>()) f.firstShown.push_back(e.Desc);
        for (const auto& e : _signals.Get<DonateOfferTimeoutEvent>()) f.timedOut.push_back(e.Desc);
        for (const auto& e : _signals.Get<DonateOfferLastChanceShowEvent>()) f.lastChance.push_back(e.Desc);
        for (const auto& e : _signals.Get<TriggerCreateCmd>()) f.triggersCreated.push_back(e);
        for (const auto& e : _signals.Get<TriggerRemoveCmd>()) f.triggersRemoved.push_back(e.Token);
        const shell::ScreenType lastChance = shell::ScreenType::Of<UiDonateOfferLastChanceScreen>();
        for (const auto& e : _signals.Get<shell::ScreenShowCmd>())
            if (e.ScreenType == lastChance) ++f.lastChanceScreenShows;
        for (const auto& e : _signals.Get<shell::ScreenHideCmd>())
            if (e.ScreenType == lastChance) ++f.lastChanceScreenHides;
        // In place of the screen manager.
        _signals.Get<shell::ScreenShowCmd>().CheckIsEmptyAndDelAll();
        _signals.Get<shell::ScreenHideCmd>().CheckIsEmptyAndDelAll();
    }

private:
    plix::PlixSignalsContext& _signals;
    OffersFrame& _frame;
};

class OffersWorld {
public:
    explicit OffersWorld(std::shared_ptr<ConfigDonates> config = LifeCycleConfig(),
                         const shell::ModelGame* saved = nullptr) {
        world.Configs().Donates = std::move(config);
        shell::SystemsRegistry systems({kOfferSystemNames});
        RegisterDonateOffersCore(systems, world.registry);
        if (saved != nullptr) world.Game() = *saved;
        world.PlaceAllKinds();
        world.Place(std::make_unique<DonateOfferPurchasedSystem>());
        world.Place(std::make_unique<DonateOfferAreaSystem>());
        world.Place(std::make_unique<DonateOfferCreateRemoveSystem>());
        world.Place(std::make_unique<DonateOfferTriggerSystem>());
        world.Place(std::make_unique<DonateOfferDelaySystem>());
        auto screens = std::make_unique<ScreensStandIn>(world.signals);
        this->screens = screens.get();
        world.Place(std::move(screens));
        world.Place(std::make_unique<DonateOfferFirstShowSystem>());
        world.Place(std::make_unique<DonateOfferTimeoutSystem>());
        world.Place(std::make_unique<DonateOfferLastShowSystem>());
        world.Place(std::make_unique<DonateOfferRemoveOnTimeoutSystem>());
        world.Place(std::make_unique<Recorder>(world.signals, last));
        const std::string tag = plix::PlixLogger::TagToStr(plix::ELogTag::DonateOffer);
        _logHandler = plix::PlixLogger::EvLog.Subscribe([this, tag](const plix::LogItem& item) {
            if (item.Tag.ends_with(tag)) lines.push_back(item.Msg);
        });
        world.Start();
    }
    ~OffersWorld() { plix::PlixLogger::EvLog.Unsubscribe(_logHandler); }

    DonateOffersService& Offers() { return world.Service<DonateOffersService>(); }
    EDonateOfferState State(const DonateOfferDesc& d) { return Offers().GetState(d); }
    bool IsActive(const DonateOfferDesc& d) { return Offers().IsActive(d); }

    const OffersFrame& Frame(const TriggersWorld::Produce& add = {}, double secs = TriggersWorld::kDelta) {
        last = OffersFrame{};
        world.Frame(
            [&](plix::PlixSignalsContext& s) {
                if (add) add(s);
            },
            secs);
        return last;
    }
    // Frames until `until`, at most `max`; the number run (max + 1 when it never held).
    int FramesUntil(const std::function<bool()>& until, int max = 2000, double secs = TriggersWorld::kDelta) {
        for (int i = 1; i <= max; ++i) {
            Frame({}, secs);
            if (until()) return i;
        }
        return max + 1;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : lines)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    TriggersWorld world;
    ScreensStandIn* screens = nullptr;
    OffersFrame last;
    std::vector<std::string> lines;

private:
    std::uint64_t _logHandler = 0;
};


TEST(DonateOffersLifeCycleTest, TheFirstStartCreatesTheAreaOffersThenTheGlobalOnesWithLiveRules) {
    OffersWorld w;
    const OffersFrame& first = w.Frame();
    EXPECT_EQ(first.created, (std::vector<DonateOfferDesc>{kSpecial1, kMoney1A, kWelcome}))
        << "area 0's offers, then the global ones, in array order; the ticket offer is left out";
    ASSERT_EQ(first.triggersCreated.size(), 3u);
    for (const TriggerCreateCmd& cmd : first.triggersCreated) {
        EXPECT_TRUE(cmd.IsSavable);
        EXPECT_FALSE(cmd.IsOnlyManualRemove);
        EXPECT_EQ(cmd.DebugInfo, "donate_offer " + plix::EnumToString(cmd.DebugDonateId));
    }
    EXPECT_EQ(w.Offers().GetTriggerToken(kSpecial1), first.triggersCreated[0].Token);
    EXPECT_EQ(w.State(kWelcome), EDonateOfferState::WaitTrigger);

    // A saved list, even an empty one, creates nothing.
    shell::ModelGame saved;
    saved.DonateOffers.emplace();
    OffersWorld again(LifeCycleConfig(), &saved);
    EXPECT_TRUE(again.Frame().created.empty());
    EXPECT_TRUE(again.Offers().ActiveOffers().empty());
}

TEST(DonateOffersLifeCycleTest, WithTheTicketShopOnTheTicketOfferIsCreatedToo) {
    auto config = LifeCycleConfig();
    config->UseExtendedAdSkipTicketDonateShop = true;
    OffersWorld w(config);
    EXPECT_EQ(w.Frame().created, (std::vector<DonateOfferDesc>{kSpecial1, kMoney1A, kWelcome, kStarter}));
}

// The rule settles, no delay: WaitFirstShown in that frame, the screen asked for from the
// next; shown: Going for Duration; five one-second ticks later the time-out, the last show,
// then the last-chance screen when that show closes, and the removal in the frame after.
TEST(DonateOffersLifeCycleTest, AnOfferRunsFromItsRuleToItsLastChance) {
    OffersWorld w;
    w.screens->Answer = false;
    w.Frame();
    ASSERT_LE(w.FramesUntil([&] { return w.State(kSpecial1) == EDonateOfferState::WaitFirstShown; }), 100);
    EXPECT_EQ(w.State(kMoney1A), EDonateOfferState::Delay) << "its rule settled in the same frame; it waits 60 s";
    EXPECT_NEAR(w.Offers().GetSecsLeft(kMoney1A), 60, 0.1);
    // Asked for every frame while unanswered.
    w.screens->Answer = true;
    w.Frame();
    EXPECT_EQ(w.screens->asked, std::vector<DonateOfferDesc>{kSpecial1});
    EXPECT_EQ(w.last.firstShown, std::vector<DonateOfferDesc>{kSpecial1});
    EXPECT_EQ(w.State(kSpecial1), EDonateOfferState::Going);

    int ticks = 0;
    for (int i = 0; i < 20 && w.last.timedOut.empty(); ++i) {
        w.Frame({}, 5.0);  // a long frame still counts one second
        ++ticks;
    }
    EXPECT_LE(ticks, 5);
    EXPECT_GE(ticks, 4) << "the first tick may fall in the frame of the first show";
    EXPECT_EQ(w.last.timedOut, std::vector<DonateOfferDesc>{kSpecial1});
    EXPECT_EQ(w.State(kSpecial1), EDonateOfferState::LastChance);

    // The last show: asked for again; the stand-in still shows it, so it is hidden first.
    w.screens->_onScreen.reset();
    w.Frame();
    ASSERT_TRUE(w.screens->_onScreen.has_value());
    EXPECT_EQ(*w.screens->_onScreen, kSpecial1);
    w.screens->HideInNextFrame();
    w.Frame();
    EXPECT_EQ(w.last.lastChance, std::vector<DonateOfferDesc>{kSpecial1});
    EXPECT_EQ(w.last.lastChanceScreenShows, 1);
    EXPECT_TRUE(w.Logged("show last chance"));
    EXPECT_TRUE(w.IsActive(kSpecial1)) << "removed in the next frame";
    w.Frame();
    EXPECT_EQ(w.last.removed, std::vector<DonateOfferDesc>{kSpecial1});
    EXPECT_FALSE(w.IsActive(kSpecial1));
}

// Two offers ready in one frame: the one whose delay ended later is asked for on screen first,
// the other once the first has been shown.
TEST(DonateOffersLifeCycleTest, OfTwoOffersReadyInOneFrameTheLaterOneIsAskedForFirst) {
    auto config = LifeCycleConfig();
    // Money1A with Special1's rule and no delay: both ready in one frame, Money1A's event second.
    config->_offers[1] = Timed<ConfigDonateOfferMoney>(EDonateId::Money1A, 0, 0.5f, 0, 3600);
    OffersWorld w(config);
    w.screens->Answer = false;
    ASSERT_LE(w.FramesUntil([&] {
        return w.State(kSpecial1) == EDonateOfferState::WaitFirstShown && w.State(kMoney1A) == EDonateOfferState::WaitFirstShown;
    }),
              100);
    w.screens->Answer = true;
    w.Frame();
    EXPECT_EQ(w.screens->asked, std::vector<DonateOfferDesc>{kMoney1A});
    EXPECT_EQ(w.last.firstShown, std::vector<DonateOfferDesc>{kMoney1A});
    EXPECT_EQ(w.State(kSpecial1), EDonateOfferState::WaitFirstShown) << "still waiting its turn";
    w.screens->HideInNextFrame();
    ASSERT_LE(w.FramesUntil([&] { return !w.last.firstShown.empty(); }, 10), 10);
    EXPECT_EQ(w.last.firstShown, std::vector<DonateOfferDesc>{kSpecial1});
    EXPECT_EQ(w.screens->asked, (std::vector<DonateOfferDesc>{kMoney1A, kSpecial1}));
}

TEST(DonateOffersLifeCycleTest, WithLastChanceOffATimedOutOfferGoesInTheNextFrame) {
    auto config = LifeCycleConfig();
    config->IsLastChanceOn = false;
    OffersWorld w(config);
    ASSERT_LE(w.FramesUntil([&] { return !w.last.timedOut.empty(); }, 2000, 1.0), 20);
    EXPECT_EQ(w.State(kSpecial1), EDonateOfferState::Going) << "it stays Going until it is removed";
    w.Frame();
    EXPECT_EQ(w.last.removed, std::vector<DonateOfferDesc>{kSpecial1});
}

// A 60 s delay counts frames and time away alike.
TEST(DonateOffersLifeCycleTest, ADelayCountsTimeAwayToo) {
    OffersWorld w;
    ASSERT_LE(w.FramesUntil([&] { return w.State(kMoney1A) == EDonateOfferState::Delay; }), 100);
    w.world.Service<shell::TimeService>().AddOfflineDeltaSecs(20);
    for (int i = 0; i < 39; ++i) w.Frame({}, 1.0);
    EXPECT_EQ(w.State(kMoney1A), EDonateOfferState::Delay);
    ASSERT_LE(w.FramesUntil([&] { return w.State(kMoney1A) != EDonateOfferState::Delay; }, 3, 1.0), 2);
}

// A reward of an offer's product removes it in that frame; a triple's track removes the
// triple; a reward of nothing listed does nothing.
TEST(DonateOffersLifeCycleTest, APurchaseRemovesItsOfferInTheRewardsFrame) {
    OffersWorld w;
    w.Frame();
    const auto applied = [](EDonateId id, std::optional<shell::EOfferId> offer) {
        return [id, offer](plix::PlixSignalsContext& s) {
            RewardAppliedEvent& e = s.Get<RewardAppliedEvent>().Add();
            e.Source = shell::ESource::Donate;
            e.SourceDonateId = id;
            e.SourceOfferId = offer;
        };
    };
    w.Frame(applied(EDonateId::Money1A, shell::EOfferId::DonateMoney));
    EXPECT_EQ(w.last.removed, std::vector<DonateOfferDesc>{kMoney1A});
    EXPECT_EQ(w.last.triggersRemoved.size(), 1u) << "its live rule is stopped";
    w.Frame(applied(EDonateId::ShopGoldB, std::nullopt));
    EXPECT_TRUE(w.last.removed.empty());

    // Relocate to area 1: area 0's offers go, the global one stays, the triple comes.
    w.world.Game().Area = 1;
    w.Frame([](plix::PlixSignalsContext& s) { s.Get<shell::AreaRelocatedEvent>().Add(); });
    EXPECT_EQ(w.last.removed, std::vector<DonateOfferDesc>{kSpecial1});
    EXPECT_EQ(w.last.created, std::vector<DonateOfferDesc>{kTriple1});
    EXPECT_TRUE(w.IsActive(kWelcome));
    w.Frame(applied(EDonateId::Triple1_B, shell::EOfferId::DonateTriple));
    EXPECT_EQ(w.last.removed, std::vector<DonateOfferDesc>{kTriple1});
}

// A first show removes, in the next frame, the running offers of its kind only.
TEST(DonateOffersLifeCycleTest, AFirstShowReplacesTheRunningOffersOfItsKindOnlyWhenReplacementIsOn) {
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replacement on" : "replacement off");
        auto config = LifeCycleConfig();
        config->IsReplaceOffers = replace;
        config->_offers.push_back(Timed<ConfigDonateOfferSpecial>(EDonateId::Special1a, 0, 3, 0, 3600));
        const DonateOfferDesc special1a{shell::EOfferId::DonateSpecial, EDonateId::Special1a};
        OffersWorld w(config);
        ASSERT_LE(w.FramesUntil([&] { return w.State(kSpecial1) == EDonateOfferState::Going; }), 200);
        ASSERT_EQ(w.State(special1a), EDonateOfferState::WaitTrigger) << "not yet running: kept";
        w.screens->HideInNextFrame();
        ASSERT_LE(w.FramesUntil([&] { return !w.last.firstShown.empty(); }, 400), 400);
        EXPECT_EQ(w.last.firstShown, std::vector<DonateOfferDesc>{special1a});
        EXPECT_EQ(w.Logged("offer Special1 replaced with Special1a"), replace);
        w.Frame();
        if (replace) {
            EXPECT_EQ(w.last.removed, std::vector<DonateOfferDesc>{kSpecial1});
        } else {
            EXPECT_TRUE(w.last.removed.empty());
            EXPECT_EQ(w.State(kSpecial1), EDonateOfferState::Going) << "both run side by side";
        }
    }
}

// Bought on its last show: no last-chance screen for what was just bought.
TEST(DonateOffersLifeCycleTest, AnOfferBoughtOnItsLastShowBringsNoLastChanceScreen) {
    OffersWorld w;
    ASSERT_LE(w.FramesUntil([&] { return !w.last.timedOut.empty(); }, 2000, 1.0), 40);
    w.screens->_onScreen.reset();
    w.Frame();
    ASSERT_TRUE(w.screens->_onScreen.has_value());
    w.Frame([](plix::PlixSignalsContext& s) {
        RewardAppliedEvent& e = s.Get<RewardAppliedEvent>().Add();
        e.Source = shell::ESource::Donate;
        e.SourceDonateId = EDonateId::Special1;
        e.SourceOfferId = shell::EOfferId::DonateSpecial;
    });
    EXPECT_EQ(w.last.removed, std::vector<DonateOfferDesc>{kSpecial1});
    w.screens->HideInNextFrame();
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.last.lastChanceScreenShows, 0);
    EXPECT_TRUE(w.last.lastChance.empty());
}

// Restores: each state taken up again; a rule under its saved token; the two mends.
TEST(DonateOffersLifeCycleTest, EveryStateIsTakenUpAgainAtTheNextStart) {
    shell::ModelGame saved;
    {
        OffersWorld w;
        w.screens->Answer = false;
        ASSERT_LE(w.FramesUntil([&] { return w.State(kSpecial1) == EDonateOfferState::WaitFirstShown; }), 100);
        saved = w.world.Game();
    }
    const int welcomeToken = [&] {
        for (const auto& r : *saved.DonateOffers)
            if (r.DonateId == EDonateId::Welcome) return r.TriggerToken;
        return -1;
    }();
    OffersWorld w(LifeCycleConfig(), &saved);
    EXPECT_TRUE(w.Logged("DonateSpecial-Special1 restored on WaitFirstShown"));
    EXPECT_TRUE(w.Logged("DonateMoney-Money1A restored on Delay"));
    EXPECT_TRUE(w.Logged("DonateWelcome-Welcome restored on WaitTrigger"));
    w.Frame();
    EXPECT_TRUE(w.last.created.empty());
    w.Frame();
    EXPECT_EQ(w.screens->asked, std::vector<DonateOfferDesc>{kSpecial1}) << "asked for again";
    EXPECT_EQ(w.Offers().GetTriggerToken(kWelcome), welcomeToken);

    // Saved Going with no time left (paused between its time-out and removal): it times out
    // in the first frame; a LastChance offer under last chance off is removed in it.
    shell::ModelGame stuck = saved;
    for (auto& r : *stuck.DonateOffers) {
        if (r.DonateId == EDonateId::Special1) {
            r.State = EDonateOfferState::Going;
            r.SecsLeft = 0;
        }
        if (r.DonateId == EDonateId::Money1A) r.State = EDonateOfferState::LastChance;
    }
    auto off = LifeCycleConfig();
    off->IsLastChanceOn = false;
    OffersWorld restored(off, &stuck);
    restored.Frame();
    EXPECT_EQ(restored.last.timedOut, std::vector<DonateOfferDesc>{kSpecial1});
    EXPECT_EQ(restored.last.removed, std::vector<DonateOfferDesc>{kMoney1A});
    restored.Frame();
    EXPECT_EQ(restored.last.removed, std::vector<DonateOfferDesc>{kSpecial1});
}

// A relocation creating a product a save made under other data already holds skips it.
TEST(DonateOffersLifeCycleTest, CreatingAnActiveProductIsSkippedWithAWarning) {
    OffersWorld w;
    w.Frame();
    w.Frame([](plix::PlixSignalsContext& s) { s.Get<DonateOfferCreateCmd>().Add().Config = LifeCycleConfig()->_offers[1]; });
    EXPECT_TRUE(w.last.created.empty());
    EXPECT_TRUE(w.Logged("offer DonateMoney-Money1A is already active; its creation is skipped"));
    EXPECT_TRUE(w.IsActive(kMoney1A));
}

}  // namespace
}  // namespace tapcast::features::test

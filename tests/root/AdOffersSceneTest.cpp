// The ad offers over the game's own scene and shipped data: a timed money offer opens from its
// side icon, shows its amount and loses its icon; a video on the simulated network, a ticket
// and a take-free each pay the same reward with the source Ad and close the screen; refusing
// and running out resize the money offer while the supply offer counts nothing. Tickets are
// bought for gold in the shop's packs and spent on ad buttons, with the top panel's notifier.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/ad-offers-core/UI/UiAdOfferScreens.h"
#include "features/ad-skip-tickets/Commands/AdSkipTicketPurchaseCmd.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketChangedEvent.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ad-skip-tickets/UI/UiAdSkipTicketNotif.h"
#include "features/ads-rewarded/Commands/AdRewardedStopCmd.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/fireboost/UI/UiAdFireboostScreen.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"
#include "features/donate-shop/Commands/DonateShopExtendedAdSkipTicketScrollCmd.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "features/short-offers/Events/ShortOfferTimeoutEvent.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/Pool.h"
#include "game/root/SystemsOrder.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/random/Random.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/ShippedSceneTest.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/icons/UiIcon.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::UiAdGoldScreen;
using features::UiAdMoneyScreen;
using features::UiAdSupplyScreen;
using shell::EAdId;
using shell::EOfferId;

// What the systems added in each frame, seen late in the frame.
struct FrameRecord {
    std::vector<shell::ESoundType> sounds;
    std::vector<features::AdSkipTicketChangedEvent> ticketChanges;
    std::vector<EAdId> ticketsUsed;
    std::vector<features::EExtendedShopScroll> scrolls;
    std::vector<int> goldDeltas;
    std::vector<EOfferId> timeouts;
    std::vector<EOfferId> creates;
    void Clear() { *this = {}; }
};

class Recorder final : public plix::IPlixRunSystem {
public:
    explicit Recorder(FrameRecord& record) : _record(&record) {}
    void Run() override {
        for (const shell::AudioPlayCmd& e : _audio) _record->sounds.push_back(e.SoundType);
        for (const auto& e : _changed) _record->ticketChanges.push_back(e);
        for (const auto& e : _used) _record->ticketsUsed.push_back(e.Id);
        for (const auto& e : _scroll) _record->scrolls.push_back(e.Target);
        for (const auto& e : _gold) _record->goldDeltas.push_back(e.Delta);
        for (const auto& e : _timeout) _record->timeouts.push_back(e.Id);
        for (const auto& e : _create) _record->creates.push_back(e.Id);
    }

private:
    plix::Pool<shell::AudioPlayCmd> _audio{this};
    plix::Pool<features::AdSkipTicketChangedEvent> _changed{this};
    plix::Pool<features::AdSkipTicketUsedEvent> _used{this};
    plix::Pool<features::DonateShopExtendedAdSkipTicketScrollCmd> _scroll{this};
    plix::Pool<shell::GoldChangedEvent> _gold{this};
    plix::Pool<features::ShortOfferTimeoutEvent> _timeout{this};
    plix::Pool<features::ShortOfferCreateCmd> _create{this};
    FrameRecord* _record;
};

// The recorder takes the last place of the main order that this build leaves free: it runs
// after the ticket, reward and timed-offer systems.
void RegisterRecorder(shell::SystemsRegistry& registry, FrameRecord& record) {
    RegisterAtLastFreeMainPlace(registry, [&record] { return std::make_unique<Recorder>(record); });
}

class AdOffersSceneTest : public ShippedSceneTest {
protected:
    void SetUp() override {
        platform::Random::Shared().Seed(5);
        Launch({.configure = [this](GameStartup& s) { RegisterRecorder(s.SystemsRegistry(), record); }});
    }

    ui::UiIconsPanel& Column() const { return launch->game->MainPanels().OffersRightPanel.Require(); }

    // The money offer opened as a timed offer, its icon tapped, its screen shown.
    void OpenOffer(EOfferId offer, shell::EIconId icon) {
        auto& create = Signals().Get<features::ShortOfferCreateCmd>().Add();
        create.Id = offer;
        create.Duration = 30;
        Step(2);
        ASSERT_TRUE(Column().IsShown(icon)) << "the offer's icon did not show";
        Column().Get(icon)._button.Require().OnClick().Invoke();
        Step(3);
    }
    // Payments of the ad placement waiting for the next frame's reward application.
    std::vector<features::RewardApplyCmd> Queued(EAdId id) const {
        std::vector<features::RewardApplyCmd> out;
        for (const features::RewardApplyCmd& cmd : Signals().Get<features::RewardApplyCmd>())
            if (cmd.SourceAdId == id) out.push_back(cmd);
        return out;
    }
    // Steps until a payment of the placement is queued; its money (none when nothing came).
    std::optional<float> NextMoneyPayment(std::uint64_t frames = 60 * 40) {
        std::optional<float> paid;
        StepUntil(
            [&] {
                for (const features::RewardApplyCmd& cmd : Queued(EAdId::AdMoney)) {
                    EXPECT_EQ(cmd.Source, shell::ESource::Ad);
                    EXPECT_FALSE(cmd.SourceOfferId.has_value());
                    const auto* money = dynamic_cast<const shell::RewardMoneyFixed*>(cmd.Reward.get());
                    EXPECT_NE(money, nullptr) << "not a fixed money reward";
                    if (money != nullptr) paid = money->Amount;
                }
                return paid.has_value();
            },
            frames);
        return paid;
    }
    float MoneyOfferNow() {
        return Service<features::RewardsService>().ExtractMoney(Context().Configs().AdOffers->AdMoneyReward->GetInst().get());
    }
    bool Sounded(shell::ESoundType sound) const {
        return std::find(record.sounds.begin(), record.sounds.end(), sound) != record.sounds.end();
    }

    FrameRecord record;
};

// Each way of taking the money offer pays the same amount through the same command, closes
// the screen and clears the denials; only the video plays the money sound.
TEST_F(AdOffersSceneTest, AVideoATicketAndATakeFreeEachPayTheMoneyOfferAlikeAndCloseIt) {
    auto& screen = Screen<UiAdMoneyScreen>();
    struct Way {
        const char* name;
        std::function<void()> take;
        bool moneySound;
    };
    const std::vector<Way> ways = {
        {"a watched video",
         [&] {
             ads->ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Watched});
             screen._adButton.Require().OnClick().Invoke();
         },
         true},
        {"a ticket, tapped twice with one ticket",
         [&] {
             ASSERT_EQ(screen._adButton.Require().State(), features::UiAdButton::EAdButtonState::AdSkipTicket);
             screen._adButton.Require().OnClick().Invoke();
             screen._adButton.Require().OnClick().Invoke();
         },
         false},
        {"take-free, tapped twice",
         [&] {
             screen._takeFreeButton.Require().OnClick().Invoke();
             screen._takeFreeButton.Require().OnClick().Invoke();
         },
         false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Game().AdMoneyDeniesCount = 2;
        Game().AdSkipTicket = std::string(way.name).find("ticket") != std::string::npos ? 1 : 0;
        OpenOffer(EOfferId::AdMoney, shell::EIconId::AdMoney);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(screen.IsShown());
        EXPECT_FALSE(Column().IsShown(shell::EIconId::AdMoney)) << "the icon stays while its screen shows";
        const float shown = MoneyOfferNow();
        EXPECT_EQ(screen._moneyText.Require().Text(), "+" + shell::StrNumbExtension::StrNumb(shown, 1, true));

        record.Clear();
        way.take();
        if (HasFatalFailure()) return;
        const std::optional<float> paid = NextMoneyPayment();
        ASSERT_TRUE(paid.has_value());
        EXPECT_FLOAT_EQ(*paid, shown);
        EXPECT_EQ(Sounded(shell::ESoundType::MoneyReward), way.moneySound);
        // Paid once: no second command in the frames that follow.
        int more = 0;
        for (int i = 0; i < 30; ++i) {
            Step(1);
            more += static_cast<int>(Queued(EAdId::AdMoney).size());
        }
        EXPECT_LE(more, 1) << "the same command counts in the frame it is applied in";
        EXPECT_FALSE(screen.IsShown());
        EXPECT_EQ(Game().AdMoneyDeniesCount, 0);
        EXPECT_EQ(Game().AdSkipTicket, 0);
    }
}

TEST_F(AdOffersSceneTest, ClosingOrLettingTheMoneyOfferRunOutRaisesItsDenialsAndTheSupplyOfferCountsNothing) {
    Game().AdMoneyDeniesCount = 0;
    OpenOffer(EOfferId::AdMoney, shell::EIconId::AdMoney);
    Screen<UiAdMoneyScreen>()._closeButton.Require().OnClick().Invoke();
    Step(3);
    EXPECT_FALSE(Screen<UiAdMoneyScreen>().IsShown());
    EXPECT_EQ(Game().AdMoneyDeniesCount, 1);

    auto& create = Signals().Get<features::ShortOfferCreateCmd>().Add();
    create.Id = EOfferId::AdMoney;
    create.Duration = 3;
    Step(2);
    EXPECT_TRUE(Column().IsShown(shell::EIconId::AdMoney));
    record.Clear();
    ASSERT_TRUE(StepUntil([&] { return !record.timeouts.empty(); }, 60 * 5));
    EXPECT_EQ(record.timeouts, std::vector<EOfferId>{EOfferId::AdMoney});
    EXPECT_EQ(Game().AdMoneyDeniesCount, 2);
    Step(30);
    EXPECT_FALSE(Column().IsShown(shell::EIconId::AdMoney));

    const int gold = Game().AdGoldDeniesCount;
    OpenOffer(EOfferId::AdSupply, shell::EIconId::AdSupply);
    ASSERT_TRUE(Screen<UiAdSupplyScreen>().IsShown());
    Screen<UiAdSupplyScreen>()._closeButton.Require().OnClick().Invoke();
    Step(3);
    EXPECT_EQ(Game().AdMoneyDeniesCount, 2);
    EXPECT_EQ(Game().AdGoldDeniesCount, gold);
}

TEST_F(AdOffersSceneTest, ASkippedVideoPaysNothingAndWithNoAdTheButtonSpinsUntilTheScreenCloses) {
    auto& screen = Screen<UiAdGoldScreen>();
    OpenOffer(EOfferId::AdGold, shell::EIconId::AdGold);
    ASSERT_TRUE(screen.IsShown());
    EXPECT_EQ(screen._goldText.Require().Text(),
              "+" + shell::StrNumbExtension::StrNumb(Service<features::RewardsService>().ExtractGold(
                                                         Context().Configs().AdOffers->AdGoldReward->GetInst().get()),
                                                     1, true));
    ads->ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Skipped});
    // After this one no rewarded ad loads again.
    ads->Settings(platform::AdFormat::Rewarded).fills = false;
    screen._adButton.Require().OnClick().Invoke();
    for (int i = 0; i < 60 * 30; ++i) {
        Step(1);
        ASSERT_TRUE(Queued(EAdId::AdGold).empty()) << "a skipped video paid";
    }
    EXPECT_TRUE(screen.IsShown());
    EXPECT_FALSE(screen._adButton.Require().IsLoading());

    // No ad comes: the spinner turns until the screen closes, and the stop reaches the module.
    screen._adButton.Require().OnClick().Invoke();
    Step(60 * 5);
    EXPECT_TRUE(screen._adButton.Require().IsLoading());
    screen._closeButton.Require().OnClick().Invoke();
    Step(3);
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(screen._adButton.Require().IsLoading()) << "the screen's hiding stops the spinner";
    EXPECT_EQ(screen._adButton.Require().RvState(), features::UiAdButton::ERVState::None)
        << "the module's cancel ended the button's request";
}

// The countdown steps on its own one-second schedule, one second per step whatever the
// frame's length; the largest float never ends; the fireboost gift opens from its icon.
TEST_F(AdOffersSceneTest, TimedOffersCountDownInWholeSecondsOfFrameTime) {
    const auto create = [&](EOfferId id, float duration) {
        auto& cmd = Signals().Get<features::ShortOfferCreateCmd>().Add();
        cmd.Id = id;
        cmd.Duration = duration;
    };
    create(EOfferId::AdGold, 3);
    create(EOfferId::AdMoney, std::numeric_limits<float>::max());
    record.Clear();
    Step(1);
    const double opened = launch->host.Time();
    ASSERT_TRUE(StepUntil([&] { return !record.timeouts.empty(); }, 60 * 5));
    const double lasted = launch->host.Time() - opened;
    EXPECT_GE(lasted, 2);
    EXPECT_LE(lasted, 3);
    EXPECT_EQ(record.timeouts, std::vector<EOfferId>{EOfferId::AdGold});

    // A frame of 5 s takes 1 s off an offer of 3 s: it ends two seconds of frames later.
    create(EOfferId::AdSupply, 3);
    Step(2);
    record.Clear();
    const double delta = launch->host.SimulatedDelta();
    launch->host.SetSimulatedDelta(5);
    Step(1);
    launch->host.SetSimulatedDelta(delta);
    EXPECT_TRUE(record.timeouts.empty()) << "a long frame ate the offer";
    EXPECT_TRUE(Column().IsShown(shell::EIconId::AdSupply));
    const double afterLongFrame = launch->host.Time();
    ASSERT_TRUE(StepUntil([&] { return !record.timeouts.empty(); }, 60 * 3));
    EXPECT_EQ(record.timeouts, std::vector<EOfferId>{EOfferId::AdSupply});
    EXPECT_NEAR(launch->host.Time() - afterLongFrame, 2, 0.1);

    Step(60 * 10);
    EXPECT_TRUE(Column().IsShown(shell::EIconId::AdMoney)) << "the largest float ran out";

    // The fireboost gift: its icon opens the fireboost screen and the offer goes.
    create(EOfferId::AdFireboost, 30);
    Step(2);
    ASSERT_TRUE(Column().IsShown(shell::EIconId::Fireboost));
    Column().Get(shell::EIconId::Fireboost)._button.Require().OnClick().Invoke();
    Step(3);
    EXPECT_TRUE(Screen<features::UiAdFireboostScreen>().IsShown());
    CloseAnyScreen();
    Step(30);
    EXPECT_FALSE(Column().IsShown(shell::EIconId::Fireboost));
    // Left alone, it runs out.
    create(EOfferId::AdFireboost, 2);
    record.Clear();
    ASSERT_TRUE(StepUntil([&] { return !record.timeouts.empty(); }, 60 * 4));
    EXPECT_EQ(record.timeouts, std::vector<EOfferId>{EOfferId::AdFireboost});
}

// An offer kind without a side icon, or one whose icon the column lacks, is not opened: the
// frame goes on and a line says why (an error for the first, a warning for the second).
TEST_F(AdOffersSceneTest, AnOfferWithoutAnIconInTheColumnIsDroppedAndTheFrameGoesOn) {
    for (const EOfferId id : {EOfferId::DonateSpecial, EOfferId::AdPassiveBoost, EOfferId::AdGold}) {
        auto& cmd = Signals().Get<features::ShortOfferCreateCmd>().Add();
        cmd.Id = id;
        cmd.Duration = 30;
    }
    Step(2);
    EXPECT_TRUE(Column().IsShown(shell::EIconId::AdGold)) << "a later offer of the same frame was not opened";
    EXPECT_EQ(launch->LoggedCount("[Error][DM_LOG:: Mixed] ShortOffersSystem: DonateSpecial has no side icon; not opened"), 1);
    // The ad boosts' icons stand in the left column.
    EXPECT_EQ(launch->LoggedCount("[Warning][DM_LOG:: Mixed] ShortOffersSystem: the offers column has no AdPassiveBoost icon; "
                                  "AdPassiveBoost not opened"),
              1);
}

// The random offers wait while a narrative scene plays, and a fireboost drawn while one runs
// is replaced by the next draw.
TEST_F(AdOffersSceneTest, RandomOffersPauseForNarrativeAndSkipTheFireboostWhileOneRuns) {
    const auto drawn = [&] {
        int n = 0;
        for (EOfferId id : record.creates)
            n += id == EOfferId::AdMoney || id == EOfferId::AdGold || id == EOfferId::AdGoldProgressive || id == EOfferId::AdSupply ||
                 id == EOfferId::AdFireboost;
        return n;
    };
    auto& narrative = Service<features::NarrativeService>();
    narrative.SetIsGoing(true);
    record.Clear();
    Step(60 * 200);
    EXPECT_EQ(drawn(), 0) << "an offer came during a narrative scene";
    narrative.SetIsGoing(false);
    Step(60 * 200);
    EXPECT_GE(drawn(), 1);

    auto& fireboost = Service<features::FireboostService>();
    fireboost.SetGiftActivated();
    fireboost.SetCurrentMult(2);
    fireboost.SetCurrentSecsLeft(1e6f);
    fireboost.SetState(features::FireboostService::EState::Going);
    record.Clear();
    Step(60 * 60 * 20);
    ASSERT_TRUE(fireboost.IsGoing());
    EXPECT_GE(drawn(), 15) << "draws went missing";
    EXPECT_EQ(std::count(record.creates.begin(), record.creates.end(), EOfferId::AdFireboost), 0);
}

// The banner system gives the three offer screens the banner while the product is on sale, and
// the take-free path once it is bought; the banner opens the product's screen.
TEST_F(AdOffersSceneTest, TheOfferScreensShowTheBannerUntilNoAdsFullIsOwnedThenTakeFree) {
    std::vector<features::UiAdOfferScreenBase*> screens = {&Screen<UiAdMoneyScreen>(), &Screen<UiAdGoldScreen>(),
                                                           &Screen<UiAdSupplyScreen>()};
    for (features::UiAdOfferScreenBase* screen : screens) {
        EXPECT_TRUE(screen->_noAdsFullBanner.Require().Owner().ActiveSelf());
        EXPECT_TRUE(screen->_adButton.Require().Owner().ActiveSelf());
        EXPECT_FALSE(screen->_takeFreeButton.Require().Owner().ActiveSelf());
    }
    Screen<UiAdGoldScreen>()._noAdsFullBanner.Require()._showButton.Require().OnClick().Invoke();
    Step(3);
    EXPECT_TRUE(Screen<features::UiNoAdsFullScreen>().IsShown());
    CloseAnyScreen();

    Game().IsNoAdsFullPurchased = true;
    Signals().Get<features::NoAdsFullPurchasedEvent>().Add();
    Step(1);
    for (features::UiAdOfferScreenBase* screen : screens) {
        EXPECT_FALSE(screen->_noAdsFullBanner.Require().Owner().ActiveSelf());
        EXPECT_FALSE(screen->_adButton.Require().Owner().ActiveSelf());
        EXPECT_TRUE(screen->_takeFreeButton.Require().Owner().ActiveSelf());
    }
}

// Buying packs for gold: the first pack of the id whose cost is strictly below the gold.
TEST_F(AdOffersSceneTest, TicketPacksAreBoughtOnlyWithMoreGoldThanTheirCost) {
    const features::ConfigDonates& donates = *Context().Configs().Donates;
    ASSERT_TRUE(donates.UseExtendedAdSkipTicketDonateShop);
    ASSERT_EQ(donates.GetShopAdSkipTickets().size(), 4u);
    const features::ConfigAdSkipTicket& pack = donates.GetShopAdSkipTickets()[1];
    struct Case {
        const char* name;
        int gold;
        shell::EAdSkipTicketId id;
        bool bought;
    };
    const Case cases[] = {
        {"gold above the cost", pack.Cost + 1, pack.AdSkipTicketId.Val(), true},
        {"gold equal to the cost", pack.Cost, pack.AdSkipTicketId.Val(), false},
        {"gold below the cost", pack.Cost - 1, pack.AdSkipTicketId.Val(), false},
        {"an id no pack has", 100000, static_cast<shell::EAdSkipTicketId>(9), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().Gold = c.gold;
        Game().AdSkipTicket = 2;
        Game().AdSkipTicketTotalGained = 7;
        launch->sdk.ClearRecords();
        record.Clear();
        Signals().Get<features::AdSkipTicketPurchaseCmd>().Add().Id = c.id;
        Step(1);
        std::vector<std::string> events;
        for (const platform::SdkRecord& r : launch->sdk.Records("event"))
            if (r.name.rfind("adSkipTicket_", 0) == 0) events.push_back(r.name);
        if (c.bought) {
            const int tickets = pack.Reward->TicketCount;
            EXPECT_EQ(Game().Gold, c.gold - pack.Cost);
            EXPECT_EQ(record.goldDeltas, std::vector<int>{-pack.Cost});
            EXPECT_EQ(Game().AdSkipTicket, 2 + tickets);
            EXPECT_EQ(Game().AdSkipTicketTotalGained, 7 + tickets);
            ASSERT_EQ(record.ticketChanges.size(), 1u);
            EXPECT_EQ(record.ticketChanges[0].Delta, tickets);
            EXPECT_EQ(record.ticketChanges[0].Source, shell::ESource::Shop);
            EXPECT_TRUE(Sounded(shell::ESoundType::StuffsScreenPurchase));
            EXPECT_TRUE(record.scrolls.empty());
            EXPECT_EQ(events, (std::vector<std::string>{"adSkipTicket_purchased", "adSkipTicket_used"}));
            const auto records = launch->sdk.Records("event");
            for (const platform::SdkRecord& r : records) {
                if (r.name == "adSkipTicket_purchased") {
                    EXPECT_NE(r.line.find("\"goldCost\":" + std::to_string(pack.Cost)), std::string::npos) << r.line;
                }
                if (r.name == "adSkipTicket_used") {
                    EXPECT_NE(r.line.find("\"ad\":\"n/a\""), std::string::npos) << r.line;
                    EXPECT_NE(r.line.find("\"currentBalance\":" + std::to_string(2 + tickets)), std::string::npos) << r.line;
                    EXPECT_NE(r.line.find("\"isUsed\":0"), std::string::npos) << r.line;
                }
            }
        } else {
            EXPECT_EQ(Game().Gold, c.gold);
            EXPECT_TRUE(record.goldDeltas.empty());
            EXPECT_EQ(Game().AdSkipTicket, 2);
            EXPECT_TRUE(record.ticketChanges.empty());
            EXPECT_EQ(record.scrolls, std::vector<features::EExtendedShopScroll>{features::EExtendedShopScroll::Golds});
            EXPECT_TRUE(Sounded(shell::ESoundType::ButtonTap));
            EXPECT_FALSE(Sounded(shell::ESoundType::StuffsScreenPurchase));
            EXPECT_TRUE(events.empty());
        }
    }
}

// Spent tickets show the notifier counting down; the last one turns the button to its video
// look; a second spend while it shows moves its target and hide time; it goes after hiding.
TEST_F(AdOffersSceneTest, SpentTicketsShowTheNotifierAndTheLastOneTurnsTheButtonToTheVideoLook) {
    auto& notif = launch->game->MainPanels().TopPanel.Require().AdSkipTicketNotif.As<features::UiAdSkipTicketNotif>();
    auto& screen = Screen<UiAdGoldScreen>();
    EXPECT_FALSE(notif.Owner().ActiveSelf());

    // A gain alone does not show it.
    Game().Gold = 1000;
    Signals().Get<features::AdSkipTicketPurchaseCmd>().Add().Id = shell::EAdSkipTicketId::AdSkipTicket_1;
    Step(2);
    EXPECT_FALSE(notif.Owner().ActiveSelf());
    Game().AdSkipTicket = 2;
    Signals().Get<features::AdSkipTicketChangedEvent>().Add().Delta = 0;  // the start value follows the balance
    Step(1);
    EXPECT_EQ(notif.PrevValue(), 2);

    OpenOffer(EOfferId::AdGold, shell::EIconId::AdGold);
    ASSERT_TRUE(screen.IsShown());
    ASSERT_EQ(screen._adButton.Require().State(), features::UiAdButton::EAdButtonState::AdSkipTicket);
    record.Clear();
    screen._adButton.Require().OnClick().Invoke();
    Step(1);
    EXPECT_EQ(record.ticketsUsed, std::vector<EAdId>{EAdId::AdGold});
    EXPECT_TRUE(notif.Owner().ActiveSelf());
    EXPECT_TRUE(notif.IsShowing());
    EXPECT_EQ(notif.TargetValue(), 1);
    EXPECT_FALSE(notif._emptyGO.Require().ActiveSelf());
    const float firstHide = notif.HideTime();
    // The gold screen closes on its reward; open it again for the last ticket.
    Step(10);
    OpenOffer(EOfferId::AdGold, shell::EIconId::AdGold);
    ASSERT_TRUE(screen.IsShown());
    screen._adButton.Require().OnClick().Invoke();
    Step(1);
    EXPECT_EQ(Game().AdSkipTicket, 0);
    EXPECT_EQ(screen._adButton.Require().State(), features::UiAdButton::EAdButtonState::RV) << "the last ticket's callback";
    EXPECT_EQ(notif.TargetValue(), 0);
    EXPECT_TRUE(notif._emptyGO.Require().ActiveSelf());
    EXPECT_GT(notif.HideTime(), firstHide);
    ASSERT_TRUE(StepUntil([&] { return !notif.Owner().ActiveSelf(); }, 60 * 10)) << "the notifier never went";
    EXPECT_FALSE(notif.IsShowing());
    EXPECT_GE(launch->host.Time(), notif.HideTime());
}

}  // namespace
}  // namespace tapcast::root::test

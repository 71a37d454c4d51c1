// The special and money offers in the game's own scene over the shipped data and the simulated
// store: the real icon systems' pools, the special screen's rows, prices, badge and countdown,
// the money screen's texts, a purchase paid once with the special rows flying to the HUD, a
// cancelled one keeping the offer, and an offer's whole life through its last chance.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/donate-offer-money/UI/UiDonateOfferMoneyScreen.h"
#include "features/donate-offer-special/UI/UiDonateOfferSpecialScreen.h"
#include "features/donate-offers-core/Commands/DonateOfferRemoveCmd.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"
#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/triggers/Events/TriggerDoneEvent.h"
#include "game/root/SystemsOrder.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/texts/StrHelper.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "modules/payments/PaymentsManager.h"
#include "features/donate-offers-core/Commands/DonateOfferScreenShowCmd.h"
#include "platform/console/Console.h"
#include "platform/localization/Localization.h"
#include "platform/store/SimulatedStore.h"
#include "tests/root/ShippedSceneTest.h"
#include "ui/flying/FlyingRewardCmd.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::DonateOfferDesc;
using features::UiDonateOfferMoneyScreen;
using features::UiDonateOfferSpecialScreen;
using shell::EDonateId;
using shell::EDonateOfferState;
using shell::EIconId;
using shell::EOfferId;
using shell::ESimpleRewardItemType;

constexpr shell::ScreenType kSpecialScreen = shell::ScreenType::Of<UiDonateOfferSpecialScreen>();
constexpr shell::ScreenType kMoneyScreen = shell::ScreenType::Of<UiDonateOfferMoneyScreen>();
constexpr shell::ScreenType kLastChance = shell::ScreenType::Of<features::UiDonateOfferLastChanceScreen>();

DonateOfferDesc Special(EDonateId id) { return {EOfferId::DonateSpecial, id}; }
DonateOfferDesc Money(EDonateId id) { return {EOfferId::DonateMoney, id}; }

struct Record {
    std::vector<std::vector<ui::FlyingRewardItem>> flights;
    int donateRewards = 0;
};

// Sees the flights before the collect-reward panel plays them, and the purchases' rewards.
class Recorder final : public plix::IPlixRunSystem {
public:
    explicit Recorder(Record& record) : _record(record) {}
    void Run() override {
        for (const auto& cmd : _flights) _record.flights.push_back(cmd.RewardAnimationItemsData);
        for (const auto& e : _applied)
            if (e.Source == shell::ESource::Donate) ++_record.donateRewards;
    }

private:
    plix::Pool<ui::FlyingRewardCmd, plix::Consume, plix::NotOneFrame> _flights{this};
    plix::Pool<features::RewardAppliedEvent, plix::Consume> _applied{this};
    Record& _record;
};

// The recorder runs before the collect-reward panel takes the flying rewards.
void RegisterRecorder(shell::SystemsRegistry& registry, Record& record) {
    registry.AddObserver([&record] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<Recorder>(record)); },
                         "UiCollectRewardPanelSystem");
}

class DonateOfferSpecialMoneySceneTest : public ShippedSceneTest {
protected:
    void SetUp() override {
        Launch({.configure = [this](GameStartup& s) { RegisterRecorder(s.SystemsRegistry(), record); }, .store = &store});
    }

    ui::UiIconsPanel& Column() const { return launch->game->MainPanels().OffersLeftPanel.Require(); }
    features::DonateOffersService& Offers() const { return Service<features::DonateOffersService>(); }
    features::ConfigDonates& Config() const { return *Context().Configs().Donates; }
    shell::ScreenType Shown() const { return Service<shell::ScreensService>().ShownScreenType(); }
    int Bought(EDonateId id) const {
        const auto& list = Game().DonatesPurchased;
        return static_cast<int>(std::count_if(list.begin(), list.end(), [id](const auto& e) { return e.Val() == id; }));
    }
    // The offer on sale (created when its area's are not).
    DonateOfferDesc Ensure(EDonateId id) {
        if (const auto desc = Offers().FindDesc(id)) return *desc;
        for (const auto& config : Config().Offers())
            if (config->DonateId.Val() == id) return Offers().CreateOffer(*config);
        throw std::logic_error("no such offer");
    }
    // Its kind's screen opened for it, as the life cycle or its icon asks.
    void Open(shell::ScreenType type, const DonateOfferDesc& desc) {
        shell::ScreenShowCmd& cmd = Signals().Get<shell::ScreenShowCmd>().Add();
        cmd.ScreenType = type;
        cmd.Data.Int = static_cast<int>(desc.DonateId);
        ASSERT_TRUE(StepUntil([&] { return Shown() == type; }, 5));
        Step();
    }
    void Remove(const DonateOfferDesc& desc) {
        Signals().Get<features::DonateOfferRemoveCmd>().Add().Desc = desc;
        Step();
    }
    std::string IconTime(EIconId id) const {
        return Column().Get<features::UiDonateOfferIcon>(id)._timer.Require()._text.Require().Text();
    }

    platform::SimulatedStore store{platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json")};
    Record record;
};

// The pools over the real icon systems: money A then B; special C, B, A; a fourth special gets
// no icon (a warning) and leaves the three alone; a freed icon is the next one taken.
TEST_F(DonateOfferSpecialMoneySceneTest, TheIconPoolsGiveEachOfferAnIconOfItsOwn) {
    platform::ConsoleRecorder console(false);
    struct PoolStep {
        DonateOfferDesc desc;
        std::optional<EIconId> icon;
    };
    const PoolStep steps[] = {{Money(EDonateId::Money1A), EIconId::DonateMoneyA},
                          {Money(EDonateId::Money2A), EIconId::DonateMoneyB},
                          {Special(EDonateId::Special1), EIconId::DonateSpecialC},
                          {Special(EDonateId::Special1a), EIconId::DonateSpecialB},
                          {Special(EDonateId::Special2), EIconId::DonateSpecialA},
                          {Special(EDonateId::Special3), std::nullopt}};
    float secs = 100;
    for (const PoolStep& s : steps) {
        SCOPED_TRACE(s.desc.ToString());
        const DonateOfferDesc desc = Ensure(s.desc.DonateId);
        Offers().SetSecsLeft(desc, secs += 100);
        Open(s.desc.OfferId == EOfferId::DonateMoney ? kMoneyScreen : kSpecialScreen, desc);
        if (s.icon) {
            EXPECT_TRUE(Column().IsShown(*s.icon));
        }
        CloseAnyScreen();
    }
    const std::vector<std::string> warnings = console.Texts(platform::ConsoleKind::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "No icons available - DonateSpecial"), warnings.end());
    Step(70);
    // Each icon counts its own offer's time.
    const EIconId special2Icon = EIconId::DonateSpecialA;
    EXPECT_EQ(IconTime(special2Icon), "10:00") << "Special2's 600 s";
    Remove(Special(EDonateId::Special3));
    for (const EIconId id : {EIconId::DonateSpecialA, EIconId::DonateSpecialB, EIconId::DonateSpecialC})
        EXPECT_TRUE(Column().IsShown(id)) << "its removal hides nothing";
    // Special1 goes: its icon C is the next one taken, by a new special offer at its show.
    Remove(Special(EDonateId::Special1));
    EXPECT_FALSE(Column().IsShown(EIconId::DonateSpecialC));
    Step(60);
    const DonateOfferDesc special4 = Ensure(EDonateId::Special4);
    Open(kSpecialScreen, special4);
    EXPECT_TRUE(Column().IsShown(EIconId::DonateSpecialC));
    CloseAnyScreen();
    // A tap on an icon opens its own offer.
    Column().Get(EIconId::DonateSpecialB)._button.Require().OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Shown() == kSpecialScreen; }, 5));
    Step();
    EXPECT_EQ(Screen<UiDonateOfferSpecialScreen>().Desc, Special(EDonateId::Special1a));
}

TEST_F(DonateOfferSpecialMoneySceneTest, WithMoneyOnTheSpecialUiAMoneyOfferOpensTheSpecialScreenWithTwoRows) {
    Config().UseSpecialOfferUIForDonateMoney = true;
    const DonateOfferDesc money = Ensure(EDonateId::Money1A);
    Signals().Get<features::DonateOfferScreenShowCmd>().Add().Desc = money;
    ASSERT_TRUE(StepUntil([&] { return !Shown().IsNull(); }, 5));
    EXPECT_EQ(Shown(), kSpecialScreen) << "not the money screen";
    Step();
    const auto& rows = Screen<UiDonateOfferSpecialScreen>().Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first.RewardType, ESimpleRewardItemType::Money);
    EXPECT_EQ(rows[1].first.RewardType, ESimpleRewardItemType::Subs);
    EXPECT_TRUE(Column().IsShown(EIconId::DonateMoneyA)) << "from the special icon system";
}

// The special screen filled from reward items: a no-ads part alone and centred, a plus sign
// before every row but the first, a repeated part with a row of its own; the prices, the
// badge, the two-colour countdown; the debug id only with its flag; no rows after a hide.
TEST_F(DonateOfferSpecialMoneySceneTest, TheSpecialScreenShowsItsRowsPricesBadgeAndCountdown) {
    const DonateOfferDesc desc = Ensure(EDonateId::Special1);
    Open(kSpecialScreen, desc);
    auto& screen = Screen<UiDonateOfferSpecialScreen>();
    screen.Set(desc, 0.25f, "", "", "$", 3.99,
               {{ESimpleRewardItemType::NoAdsFull, ""}, {ESimpleRewardItemType::Gold, "100"}, {ESimpleRewardItemType::Gold, "100"}},
               false);
    const auto& rows = screen.Rows();
    ASSERT_EQ(rows.size(), 3u) << "a repeated part keeps its own row";
    const features::UiDonateOfferSpecialItem& noAds = *rows[0].second;
    EXPECT_FALSE(noAds._plusSign.Require().ActiveSelf());
    EXPECT_FALSE(noAds._text.Require().Owner().ActiveSelf());
    EXPECT_EQ(noAds.IconRectTransform()->AnchoredPosition(), noAds._centeredIconPosition);
    const features::UiDonateOfferSpecialItem& gold = *rows[1].second;
    EXPECT_TRUE(gold._plusSign.Require().ActiveSelf());
    EXPECT_EQ(gold._text.Require().Text(), "100");
    EXPECT_EQ(gold.IconRectTransform()->AnchoredPosition(), gold.DefaultIconPosition());
    EXPECT_LT(rows[1].second->Owner().GetRectTransform()->AnchoredPosition().y, noAds.Owner().GetRectTransform()->AnchoredPosition().y)
        << "stacked downward";
    EXPECT_EQ(screen._priceText.Require().Text(), "$3.99");
    EXPECT_EQ(screen._priceWithoutDiscountText.Require().Text(), "$5.32");
    EXPECT_EQ(screen._discountLocalize.Require().LastText(), "-25%");
    EXPECT_FALSE(screen._descText.Require().Owner().ActiveSelf());
    EXPECT_FALSE(screen._debugItemID.Require().Owner().ActiveSelf());
    screen.SetTimer(125);
    EXPECT_EQ(screen._timer.Require()._text.Require().Text(), "<color=#000000>Ends in </color><color=#EB1F26>02:05</color>");
    screen.Set(desc, 0.25f, "", "", "$", 3.99, {{ESimpleRewardItemType::Gold, "5"}}, true);
    EXPECT_EQ(screen.Rows().size(), 1u);
    EXPECT_TRUE(screen._debugItemID.Require().Owner().ActiveSelf());
    EXPECT_EQ(screen._debugItemID.Require().Text(), "Special1");
    // The shown offer's own fill: the store's price, its rows.
    CloseAnyScreen();
    EXPECT_TRUE(screen.Rows().empty()) << "no rows after a hide";
    EXPECT_TRUE(screen.GetFlyingRewardItems().empty());
    Open(kSpecialScreen, desc);
    double price = 0;
    std::string symbol;
    launch->startup->PaymentsManager()->TryGetPrice("Special1", price, symbol);
    EXPECT_EQ(screen._priceText.Require().Text(), symbol + shell::StrHelper::StrDonatePrice(price));
    EXPECT_EQ(screen.Rows().size(), 2u) << "gold and money";
}

TEST_F(DonateOfferSpecialMoneySceneTest, TheMoneyScreenShowsItsTextsMoneySubscribersAndBadge) {
    const DonateOfferDesc desc = Ensure(EDonateId::Money1A);
    Open(kMoneyScreen, desc);
    auto& screen = Screen<UiDonateOfferMoneyScreen>();
    const platform::Localization& texts = *platform::Localization::Current();
    struct Case {
        int textsIndex;
        float subs;
        bool subsShown;
        const char* subsText;
    };
    screen._subsText.Require().SetText("kept");
    for (const Case& c : {Case{0, 0.5f, false, "kept"}, Case{2, 1.5f, true, "1.5"}}) {
        screen.Set(desc, 12345, c.subs, 0.3f, c.textsIndex, false);
        EXPECT_EQ(screen._headText.Require().Text(), texts.GetString("TextTable", UiDonateOfferMoneyScreen::HeadKey(c.textsIndex)));
        EXPECT_EQ(screen._descText.Require().Text(), texts.GetString("TextTable", UiDonateOfferMoneyScreen::DescKey(c.textsIndex)));
        EXPECT_EQ(screen._subsRewardGO.Require().ActiveSelf(), c.subsShown);
        EXPECT_EQ(screen._subsText.Require().Text(), c.subsText);
    }
    EXPECT_EQ(UiDonateOfferMoneyScreen::HeadKey(3), "donate_offer_money_3_head");
    EXPECT_EQ(screen._discountLocalize.Require().LastText(), "-30%");
    EXPECT_FALSE(screen._donateButton.Require()._priceWithoutDiscountText.Require().Text().empty()) << "the price before 30 % off";
}

// A purchase on the special screen: paid once in the frame after the store's answer, the rows
// flying from their icons, the offer, its icon and its screen gone; a cancelled one changes
// nothing and a second tap while one is pending starts nothing.
TEST_F(DonateOfferSpecialMoneySceneTest, ABoughtSpecialOfferIsPaidOnceAndItsRowsFly) {
    const DonateOfferDesc desc = Ensure(EDonateId::Special1);
    Offers().SetState(desc, EDonateOfferState::Going);
    Offers().SetSecsLeft(desc, 600);
    store.ScriptPurchase("Special1", platform::StorePurchaseScript::Cancel());
    Open(kSpecialScreen, desc);
    ASSERT_TRUE(Column().IsShown(EIconId::DonateSpecialC));
    auto& screen = Screen<UiDonateOfferSpecialScreen>();
    auto& buy = screen._donateButton.Require();
    buy.OnClick().Invoke();
    buy.OnClick().Invoke();  // while the first one is pending
    Step(120);
    EXPECT_EQ(Bought(EDonateId::Special1), 0) << "cancelled";
    EXPECT_TRUE(Offers().IsActive(desc));
    EXPECT_EQ(Shown(), kSpecialScreen);

    const std::vector<platform::scene::Vector3> iconPlaces = [&] {
        std::vector<platform::scene::Vector3> places;
        for (const auto& [item, row] : screen.Rows()) places.push_back(row->IconRectTransform()->Position());
        return places;
    }();
    const int goldBefore = Game().Gold;
    buy.OnClick().Invoke();
    buy.OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return record.donateRewards > 0; }, 120));
    Step(60);
    EXPECT_EQ(Bought(EDonateId::Special1), 1);
    EXPECT_EQ(record.donateRewards, 1) << "one reward";
    EXPECT_EQ(Game().Gold, goldBefore + 299);
    ASSERT_EQ(record.flights.size(), 1u);
    ASSERT_EQ(record.flights[0].size(), iconPlaces.size());
    for (std::size_t i = 0; i < iconPlaces.size(); ++i) EXPECT_EQ(record.flights[0][i].SourcePos, iconPlaces[i]) << i;
    EXPECT_EQ(record.flights[0][0].Type, ESimpleRewardItemType::Gold);
    EXPECT_FALSE(Offers().IsActive(desc));
    EXPECT_FALSE(Column().IsShown(EIconId::DonateSpecialC));
    EXPECT_TRUE(Shown().IsNull());
}

// A success answered after the screen closed pays once and flies nothing.
TEST_F(DonateOfferSpecialMoneySceneTest, APurchaseAnsweredAfterTheScreenClosedFliesNothing) {
    const DonateOfferDesc desc = Ensure(EDonateId::Special1);
    store.ScriptPurchase("Special1", platform::StorePurchaseScript::Succeed().After(60));
    Open(kSpecialScreen, desc);
    Screen<UiDonateOfferSpecialScreen>()._donateButton.Require().OnClick().Invoke();
    Step(3);
    CloseAnyScreen();
    ASSERT_TRUE(StepUntil([&] { return record.donateRewards > 0; }, 200));
    Step(5);
    EXPECT_EQ(Bought(EDonateId::Special1), 1);
    EXPECT_TRUE(record.flights.empty());
    EXPECT_FALSE(Offers().IsActive(desc));
}

// Money1A's whole life over the real kind: its rule settles, its screen opens by itself with
// its icon, its time runs out, its last show, the last-chance screen at full price, and a
// purchase there paying once and hiding it.
TEST_F(DonateOfferSpecialMoneySceneTest, AMoneyOfferLivesThroughItsLastChanceAndIsBoughtThere) {
    const DonateOfferDesc desc = Money(EDonateId::Money1A);
    ASSERT_TRUE(Offers().IsActive(desc));
    ASSERT_EQ(Offers().GetState(desc), EDonateOfferState::WaitTrigger);
    features::TriggerDoneEvent& done = Signals().Get<features::TriggerDoneEvent>().Add();
    done.Token = Offers().GetTriggerToken(desc);
    done.IsSucceed = true;
    ASSERT_TRUE(StepUntil([&] { return Shown() == kMoneyScreen; }, 10)) << "opened by itself";
    Step();
    EXPECT_EQ(Offers().GetState(desc), EDonateOfferState::Going);
    EXPECT_TRUE(Column().IsShown(EIconId::DonateMoneyA));
    CloseAnyScreen();
    Offers().SetSecsLeft(desc, 3);
    ASSERT_TRUE(StepUntil([&] { return Offers().GetState(desc) == EDonateOfferState::LastChance; }, 60 * 5));
    ASSERT_TRUE(StepUntil([&] { return Shown() == kMoneyScreen; }, 10)) << "its last show";
    CloseAnyScreen();
    ASSERT_TRUE(StepUntil([&] { return Shown() == kLastChance; }, 5));
    Step();
    EXPECT_FALSE(Offers().IsActive(desc));
    EXPECT_FALSE(Column().IsShown(EIconId::DonateMoneyA));
    double price = 0;
    std::string symbol;
    launch->startup->PaymentsManager()->TryGetPrice("Money1A", price, symbol);
    auto& buy = Screen<features::UiDonateOfferLastChanceScreen>()._donateButton.Require();
    EXPECT_EQ(buy._priceText.Require().Text(), symbol + shell::StrHelper::StrDonatePrice(price));
    buy.OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Bought(EDonateId::Money1A) == 1; }, 120));
    Step(3);
    EXPECT_TRUE(Shown().IsNull());
    EXPECT_EQ(record.donateRewards, 1);
}

// The money offer's purchase on its own screen: paid once, nothing flies; a purchase left
// pending stops its spinner when the screen closes.
TEST_F(DonateOfferSpecialMoneySceneTest, AMoneyOfferIsBoughtOnItsScreenWithoutFlyingAndItsSpinnerStopsAtClose) {
    const DonateOfferDesc desc = Ensure(EDonateId::Money1A);
    store.ScriptPurchase("Money1A", platform::StorePurchaseScript::Unanswered());
    Open(kMoneyScreen, desc);
    auto& buy = Screen<UiDonateOfferMoneyScreen>()._donateButton.Require();
    buy.OnClick().Invoke();
    Step(2);
    EXPECT_TRUE(buy.IsLoading());
    CloseAnyScreen();
    EXPECT_FALSE(buy.IsLoading()) << "the spinner stops at close";
    EXPECT_EQ(Bought(EDonateId::Money1A), 0);
    EXPECT_TRUE(Offers().IsActive(desc));
}

// Running special and money offers are saved with their time and, at the next start, get
// the same icons back, their countdowns going on.
TEST_F(DonateOfferSpecialMoneySceneTest, RunningOffersComeBackWithTheirIconsAfterAQuit) {
    const DonateOfferDesc special = Ensure(EDonateId::Special1);
    const DonateOfferDesc money = Ensure(EDonateId::Money1A);
    for (const auto& [desc, type] : {std::pair{special, kSpecialScreen}, std::pair{money, kMoneyScreen}}) {
        Offers().SetState(desc, EDonateOfferState::Going);
        Offers().SetSecsLeft(desc, 500);
        Open(type, desc);
        CloseAnyScreen();
    }
    ASSERT_TRUE(Column().IsShown(EIconId::DonateSpecialC));
    ASSERT_TRUE(Column().IsShown(EIconId::DonateMoneyA));
    launch->startup->OnApplicationQuit();
    TearDown();
    Launch({.configure = [this](GameStartup& s) { RegisterRecorder(s.SystemsRegistry(), record); }, .store = &store});
    ASSERT_EQ(Offers().GetState(special), EDonateOfferState::Going);
    const float left = Offers().GetSecsLeft(special);
    EXPECT_GT(left, 400);
    EXPECT_LT(left, 500);
    EXPECT_TRUE(Column().IsShown(EIconId::DonateSpecialC));
    EXPECT_TRUE(Column().IsShown(EIconId::DonateMoneyA));
    EXPECT_FALSE(Column().IsShown(EIconId::DonateSpecialB));
    const std::string before = IconTime(EIconId::DonateSpecialC);
    Step(150);
    EXPECT_NE(IconTime(EIconId::DonateSpecialC), before) << "the countdown goes on";
    EXPECT_LT(Offers().GetSecsLeft(special), left);
}

TEST_F(DonateOfferSpecialMoneySceneTest, TheShippedOffersHaveTheirTextsAndFitTheIconPools) {
    const platform::Localization& texts = *platform::Localization::Current();
    std::map<int, int> specials, moneys;
    for (const auto& offer : Config().Offers()) {
        if (offer->OfferId == EOfferId::DonateMoney) {
            ++moneys[offer->Area];
            EXPECT_TRUE(texts.HasEntry("TextTable", UiDonateOfferMoneyScreen::HeadKey(offer->TextsIndex)));
            EXPECT_TRUE(texts.HasEntry("TextTable", UiDonateOfferMoneyScreen::DescKey(offer->TextsIndex)));
        }
        if (offer->OfferId == EOfferId::DonateSpecial) {
            ++specials[offer->Area];
            EXPECT_FALSE(offer->BackgroundSprite.empty()) << plix::EnumToString(offer->DonateId.Val());
        }
    }
    EXPECT_TRUE(texts.HasEntry("TextTable", UiDonateOfferSpecialScreen::kHeadKey));
    for (const auto& [area, count] : specials) EXPECT_LE(count, 3) << "area " << area;
    for (const auto& [area, count] : moneys) EXPECT_LE(count, 2) << "area " << area;
    EXPECT_FALSE(Config().UseSpecialOfferUIForDonateMoney);
    EXPECT_FALSE(Config().ShowDebugItemIDInOfferUI);
}

}  // namespace
}  // namespace tapcast::root::test

// The donation shop in the game's own scene over the shipped data: the view its flags choose
// at each restart, its items' texts, the extended view's gifts and supplies, the ticket view's
// packs, the bottom-panel button, and purchases for money over the simulated store.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/Commands/DonateShopExtendedAdSkipTicketScrollCmd.h"
#include "features/donate-shop/Commands/DonateShopScrollCmd.h"
#include "features/donate-shop/UI/UiDonateShopButton.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/gold/Services/GoldService.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/supplies/Commands/SupplyPurchaseCmd.h"
#include "features/supplies/Services/SuppliesService.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/DonateDoneEvent.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/texts/StrHelper.h"
#include "platform/store/SimulatedStore.h"
#include "tests/root/ShippedSceneTest.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::UiDonateShopExtendedAdSkipTicketView;
using features::UiDonateShopExtendedView;
using features::UiDonateShopScreen;
using features::UiDonateShopSimpleView;
using shell::ESoundType;

// Signals gathered over all frames since the last Clear, in the order the recorder met them within
// each pool. Tests read it after stepping, when the pools themselves may already be empty.
struct ShopRecord {
    std::vector<ESoundType> sounds;
    std::vector<features::SupplyPurchaseCmd> supplyPurchases;
    std::vector<features::donate_shop::EScroll> scrolls;
    std::vector<features::EExtendedShopScroll> ticketScrolls;
    std::vector<shell::EDonateId> donesDone;
    void Clear() { *this = {}; }
};

class ShopRecorder final : public plix::IPlixRunSystem {
public:
    explicit ShopRecorder(ShopRecord& record) : _record(&record) {}
    // Copies out the values, not references to the pool entries, so the record stays readable
    // after the signals are removed.
    void Run() override {
        for (const auto& e : _audio) _record->sounds.push_back(e.SoundType);
        for (const auto& e : _supply) _record->supplyPurchases.push_back(e);
        for (const auto& e : _scroll) _record->scrolls.push_back(e.Target);
        for (const auto& e : _ticketScroll) _record->ticketScrolls.push_back(e.Target);
        for (const auto& e : _done) _record->donesDone.push_back(e.Id);
    }

private:
    plix::Pool<shell::AudioPlayCmd> _audio{this};
    plix::Pool<features::SupplyPurchaseCmd> _supply{this};
    plix::Pool<features::DonateShopScrollCmd> _scroll{this};
    plix::Pool<features::DonateShopExtendedAdSkipTicketScrollCmd> _ticketScroll{this};
    plix::Pool<shell::DonateDoneEvent> _done{this};
    ShopRecord* _record;
};

class DonateShopSceneTest : public ShippedSceneTest {
protected:
    // The recorder is registered through the launch's configure callback, so it is part of the
    // systems from the start. The store is passed as a bare pointer and stays the caller's: a test
    // that gives one must end the game before the store is destroyed.
    void Start(platform::SimulatedStore* store = nullptr) {
        LaunchOptions options;
        options.configure = [this](GameStartup& s) {
            RegisterAtLastFreeMainPlace(s.SystemsRegistry(), [this] { return std::make_unique<ShopRecorder>(record); });
        };
        options.store = store;
        Launch(std::move(options));
    }
    // Hands out the live configs for writing. A changed flag shows in the shop's choice of view
    // after a restart, while pack amounts and area factors are read again when the shop is shown.
    features::ConfigDonates& Donates() const { return *Context().Configs().Donates; }
    // The flags as the test's configs hold them, taken up by a restart of the game's systems.
    void Restart(bool extended, bool tickets, bool icon = true) {
        Donates().UseExtendedDonateShop = extended;
        Donates().UseExtendedAdSkipTicketDonateShop = tickets;
        Donates().EnableDonateShopIcon = icon;
        Restart();
    }
    // Restarts the game's systems in place and returns once screens can be opened again. The
    // record is cleared last, so nothing raised by the restart or by closing screens reaches the
    // test's expectations.
    void Restart() {
        bool restarted = false;
        Context().GameRestart()([&] { restarted = true; });
        ASSERT_TRUE(StepUntil([&] { return restarted; }, 600));
        const auto& screens = Service<shell::ScreensService>();
        // A show command sent while shows are still being ignored would be lost and the next Open
        // would time out, so this waits until they are accepted, for at most 3600 steps.
        ASSERT_TRUE(StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60));
        Step(30);
        CloseAnyScreen();
        record.Clear();
    }
    UiDonateShopScreen& Shop() const { return Screen<UiDonateShopScreen>(); }
    // Asks for the screen by command rather than through the panel button, so it works with the
    // button hidden as well. The extra step after the screen is shown gives its contents a frame
    // before a test reads them.
    void Open() {
        Signals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<UiDonateShopScreen>();
        ASSERT_TRUE(StepUntil([&] { return Shop().IsShown(); }, 60));
        Step();
    }
    void Close() {
        Signals().Get<shell::ScreenHideCmd>().Add().ScreenType = shell::ScreenType::Of<UiDonateShopScreen>();
        ASSERT_TRUE(StepUntil([&] { return !Shop().IsShown(); }, 60));
    }
    // Sets an absolute balance by sending the difference through the service: from 30 to 100 it
    // changes by +70. Going through the service also raises the gold-changed event, which an open
    // shop needs to refresh its buttons; writing the model directly would skip that.
    void SetGold(int gold) {
        auto& service = Service<features::GoldService>();
        service.Change(gold - service.Gold(), shell::ESource::QA, Signals().Get<shell::GoldChangedEvent>());
        Step();
    }
    // Calls the click handlers directly, without any pointer input, so a click here says nothing
    // about whether the button could be reached on the screen.
    static void Click(ui::UiButton& button) { button.OnClick().Invoke(); }
    features::UiDonateShopButton& Button() const {
        return launch->game->MainPanels().BotPanel.Require().DonateShopButton().As<features::UiDonateShopButton>();
    }
    // Asks the rewards service what the pack pays right now. The answer depends on the current
    // area, so read it before the purchase it is compared with, under the same game state.
    int PackGold(std::size_t index) const {
        return Service<features::RewardsService>().ExtractGold(Donates().GetShopGolds().at(index).Reward.get());
    }

    ShopRecord record;
};

// Each combination of the two flags opens its own view alone, the saved ticket balance stays
// whatever the ticket shop, and with both on the extended view is the shop's with one warning.
TEST_F(DonateShopSceneTest, TheFlagsChooseOneViewAtEachRestart) {
    Start();
    struct Case {
        bool extended;
        bool tickets;
        const char* view;
        int badge;
    };
    const Case cases[] = {
        {false, false, "SimpleView", 0},
        {true, false, "ExtendedView", 2},
        {false, true, "TicketsView", 0},
        {true, true, "ExtendedView", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view + std::string(c.tickets ? " with tickets" : ""));
        Game().AdSkipTicket = 5;
        // The log keeps growing over the restarts, so the count is taken before this one and
        // subtracted afterwards; only a warning from this restart is judged.
        const int warnings = launch->LoggedCount("UseExtendedDonateShop and UseExtendedAdSkipTicketDonateShop are both on");
        Restart(c.extended, c.tickets);
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
        EXPECT_EQ(Game().AdSkipTicket, 5);
        EXPECT_EQ(launch->LoggedCount("UseExtendedDonateShop and UseExtendedAdSkipTicketDonateShop are both on") - warnings,
                  c.extended && c.tickets ? 1 : 0);
        Open();
        // All three views are looked up, the hidden ones too, so a second view left active beside
        // the right one fails the test.
        for (const char* view : {"SimpleView", "ExtendedView", "TicketsView"}) {
            const platform::scene::SceneObject* object = launch->scene.Find(std::string("Ui/DonateShopScreen/") + view);
            ASSERT_NE(object, nullptr) << view;
            EXPECT_EQ(object->ActiveSelf(), std::string(view) == c.view) << view;
        }
        // In a new game both gifts are ready, which gives 2 with the extended view; the other
        // views have no gifts to count and expect 0.
        EXPECT_EQ(Button().IndicatorValue(), c.badge);
        EXPECT_TRUE(Button().Owner().ActiveSelf());
        Close();
    }
}

// More packs than the view lays out: the extra ones are left out with an error line, and the
// laid-out items show the first packs.
TEST_F(DonateShopSceneTest, PacksBeyondTheViewsItemsAreLeftOut) {
    Start();
    // The getter gives a const list, and the cast lets the test add a fifth pack in place. The
    // reference to the vector survives the push_back, but references to its elements might not, so
    // elements are indexed afresh later.
    auto& golds = const_cast<std::vector<features::ConfigDonateShopGold>&>(Donates().GetShopGolds());
    golds.push_back(golds.back());
    auto& tickets = const_cast<std::vector<features::ConfigAdSkipTicket>&>(Donates().GetShopAdSkipTickets());
    tickets.push_back(tickets.back());
    // The restart comes after both lists have grown, since the packs are matched to the view's
    // items, and the error lines logged, during it.
    Restart(false, true);
    ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
    EXPECT_TRUE(launch->Logged("5 gold packs configured for 4 items; the extra packs are left out"));
    EXPECT_TRUE(launch->Logged("5 ticket packs configured for 4 items; the extra packs are left out"));
    Open();
    auto& view = Shop().GetShop<UiDonateShopExtendedAdSkipTicketView>();
    EXPECT_EQ(view.GetGold(3)._donateButton->Id(), golds[3].DonateId.Val());
}

TEST_F(DonateShopSceneTest, WithoutTheIconTheButtonIsHiddenAndTheShopStillOpens) {
    Start();
    // The third argument turns off the icon alone; the extended shop itself stays on, and Open
    // reaches it by command.
    Restart(true, false, false);
    EXPECT_FALSE(Button().Owner().ActiveSelf());
    Open();
    EXPECT_TRUE(Shop().IsShown());
}

// A pack shows what buying it pays: its amount scaled by the area, read again at each showing.
TEST_F(DonateShopSceneTest, AGoldPackShowsWhatBuyingItPays) {
    Start();
    Donates().GoldKPerArea = 0.5f;
    // With the piggy factor at 0 the area is the only thing that scales the pack: 100 * (1 + 0.5 *
    // 2) = 200 in area 2, and 100 * (1 + 0.5 * 3) = 250 in area 3.
    Donates().GoldKPerPiggyNumber = 0;
    Donates().GetShopGolds()[0].Reward->Amount = 100;
    Game().Area = 2;
    Restart(false, true);
    Open();
    auto& view = Shop().GetShop<UiDonateShopExtendedAdSkipTicketView>();
    EXPECT_EQ(PackGold(0), 200);
    EXPECT_EQ(view.GetGold(0)._goldText->Text(), std::string(shell::StrHelper::GoldIcon) + " 200");
    Close();
    // The area changes while the shop is closed and no restart follows, so the new text can only
    // come from the next showing.
    Game().Area = 3;
    Open();
    EXPECT_EQ(view.GetGold(0)._goldText->Text(), std::string(shell::StrHelper::GoldIcon) + " 250");
    // The packs' discounts read in whole percents; a pack without one shows no badge.
    for (std::size_t i = 0; i < view.GoldsCount(); ++i) {
        SCOPED_TRACE(i);
        const float discount = Donates().GetShopGolds()[i].Discount;
        // The badge is the parent of the label's object; hiding the label alone would leave the
        // badge's own object active.
        const platform::scene::SceneObject& badge = *view.GetGold(i)._discountLocalize->Owner().Parent();
        EXPECT_EQ(badge.ActiveSelf(), discount != 0);
        if (discount != 0) {
            const std::string shown = view.GetGold(i)._discountLocalize->Owner().GetComponent<platform::scene::Label>()->Text();
            // Adding 0.5 before the cast rounds to the nearest percent: 0.3 gives 30.5, cut to 30.
            // Without it a product a hair below 30 would be cut to 29.
            EXPECT_NE(shown.find(std::to_string(static_cast<int>(discount * 100 + 0.5f))), std::string::npos) << shown;
        }
    }
}

TEST_F(DonateShopSceneTest, ThePiggyItemShowsItsBonusAndItsSelector) {
    Start();
    auto& piggy = Shop().GetShop<UiDonateShopExtendedAdSkipTicketView>().GetPiggy();
    piggy.SetValues(false, 50, 999, 0, 3);
    // rfind with position 0 matches at the very beginning or not at all, so this is a starts-with
    // check. Up to 999 the bonus is written in full; from 1000 it is shortened, which the next
    // checks see as a text that starts with +1 but holds no 1000.
    EXPECT_EQ(piggy._goldBonusText->Text().rfind("+999", 0), 0u) << piggy._goldBonusText->Text();
    piggy.SetValues(false, 50, 1000, 0, 3);
    EXPECT_EQ(piggy._goldBonusText->Text().find("1000"), std::string::npos) << piggy._goldBonusText->Text();
    EXPECT_EQ(piggy._goldBonusText->Text().rfind("+1", 0), 0u) << piggy._goldBonusText->Text();
    struct Case {
        int number;
        int maxNumber;
        float y;
    };
    // The selector runs from the first to the last position and is held inside them: number 7 of 3
    // stays at the last one. A maximum of 0 leaves no range to place the number in, and it then
    // stands at the first position even for number 7.
    for (const Case c : {Case{7, 3, piggy._infoLastPosY}, Case{0, 3, piggy._infoFirstPosY}, Case{7, 0, piggy._infoFirstPosY}}) {
        SCOPED_TRACE(c.maxNumber);
        piggy.SetValues(false, 50, 10, c.number, c.maxNumber);
        EXPECT_FLOAT_EQ(piggy._infoSelectorRT->AnchoredPosition().y, c.y);
    }
}

TEST_F(DonateShopSceneTest, ASupplyRowShowsItsDurationAndRewindsNoTexts) {
    Start();
    Restart(true, false);
    auto& view = Shop().GetShop<UiDonateShopExtendedView>();
    ASSERT_EQ(view.GetSupplies().size(), 7u);
    features::UiDonateShopSupplyItem& hold = view.GetSupplies()[0].Require();
    // Calls the row directly with chosen durations, so both units are covered whatever the shipped
    // supply lasts: 45 s is shown in seconds, 300 s in minutes.
    hold.SetInfo(1, 45, 20);
    EXPECT_EQ(hold._durationText->Text(), "45 " + shell::LocalizationHelper::GetString("time_sec"));
    hold.SetInfo(1, 300, 20);
    EXPECT_EQ(hold._durationText->Text(), shell::StrHelper::StrTimeMins(300) + " " + shell::LocalizationHelper::GetString("time_min"));
    // The last three of the seven rows are the rewinds, and their duration, cost and multiplier
    // texts must be empty rather than show a zero.
    for (std::size_t i = 4; i < 7; ++i) {
        features::UiDonateShopSupplyItem& rewind = view.GetSupplies()[i].Require();
        EXPECT_TRUE(rewind.IsRewind());
        EXPECT_EQ(rewind._durationText->Text(), "");
        EXPECT_EQ(rewind._costText->Text(), "");
        EXPECT_EQ(rewind._multText->Text(), "");
    }
}

// Opened with both gifts cooling the view stays at its top; with one ready it scrolls to the
// gifts, and the timers show the seconds left at once and then every 0.4 s.
TEST_F(DonateShopSceneTest, TheExtendedViewScrollsToAReadyGiftAndRefreshesItsTimers) {
    Start();
    Restart(true, false);
    auto& view = Shop().GetShop<UiDonateShopExtendedView>();
    // Both cooldowns are set before the shop opens because the choice to scroll is made at the
    // showing; a new game would have both gifts ready and scroll at once.
    Game().ShopGiftMoneySecsLeft = 100;
    Game().ShopGiftGoldSecsLeft = 200;
    Open();
    Step(60);
    EXPECT_FLOAT_EQ(view._scrollView->ContentPosY(), 0);
    EXPECT_FALSE(view.MoneyGift()._takeButtonGO->ActiveSelf());
    EXPECT_TRUE(view.MoneyGift()._timerGO->ActiveSelf());
    const std::string first = view.MoneyGift()._timer->Owner().GetComponent<platform::scene::Label>()->Text();
    EXPECT_FALSE(first.empty());
    // Ninety steps are several refreshes of 0.4 s and more than one whole second, so even a timer
    // shown in whole seconds has to read differently.
    Step(static_cast<int>(1.5 * 60));
    EXPECT_NE(view.MoneyGift()._timer->Owner().GetComponent<platform::scene::Label>()->Text(), first) << "refreshed while open";
    Close();

    // Setting 0 makes the money gift ready by itself, without a count-down; gold keeps cooling, so
    // one gift is enough to cause the scroll.
    Game().ShopGiftMoneySecsLeft = 0;
    Open();
    Step(60);
    EXPECT_GT(view._scrollView->ContentPosY(), 0) << "scrolled down to the gifts";
    EXPECT_TRUE(view.MoneyGift()._takeButtonGO->ActiveSelf());
    EXPECT_FALSE(view.GoldGift()._takeButtonGO->ActiveSelf());

    // The take pays once and the badge counts the cooling gifts no more.
    Click(view.MoneyGift()._button.Require());
    Step(3);
    EXPECT_FALSE(view.MoneyGift()._takeButtonGO->ActiveSelf());
    // The money gift has just begun its cooldown and gold is still in its own, so no ready gift is
    // left to count.
    EXPECT_EQ(Button().IndicatorValue(), 0);
}

TEST_F(DonateShopSceneTest, ASupplyTapBuysAndUsesItOrScrollsToTheGold) {
    Start();
    Restart(true, false);
    auto& view = Shop().GetShop<UiDonateShopExtendedView>();
    features::UiDonateShopSupplyItem& hold = view.GetSupplies()[0].Require();
    const int cost = Service<features::SuppliesService>().GetSingleCost(hold.Id());
    // A balance equal to the cost is enough for a supply, unlike the ticket packs, which need more
    // than their cost.
    SetGold(cost);
    Open();
    // Clears what the opening itself raised, so the purchase and sound found below belong to the
    // tap.
    record.Clear();
    Click(hold._button.Require());
    Step();
    ASSERT_EQ(record.supplyPurchases.size(), 1u);
    EXPECT_EQ(record.supplyPurchases[0].Id, hold.Id());
    EXPECT_TRUE(record.supplyPurchases[0].IsUse);
    EXPECT_NE(std::find(record.sounds.begin(), record.sounds.end(), ESoundType::StuffsScreenPurchase), record.sounds.end());
    Step(5);
    record.Clear();
    // Sets the balance anew, whatever the purchase left, to one gold short. The tap must then send
    // no purchase and ask for a scroll to the gold packs instead.
    SetGold(cost - 1);
    Click(hold._button.Require());
    Step();
    EXPECT_TRUE(record.supplyPurchases.empty());
    EXPECT_EQ(record.scrolls, std::vector{features::donate_shop::EScroll::Golds});
    EXPECT_NE(std::find(record.sounds.begin(), record.sounds.end(), ESoundType::ButtonTap), record.sounds.end());
}

// A balance equal to a pack's cost is not enough: the pack is grey and a tap scrolls to the
// gold packs; one gold more buys it.
TEST_F(DonateShopSceneTest, ATicketPackNeedsMoreGoldThanItsCost) {
    Start();
    Restart(false, true);
    auto& view = Shop().GetShop<UiDonateShopExtendedAdSkipTicketView>();
    const features::ConfigAdSkipTicket& pack = Donates().GetShopAdSkipTickets().at(1);
    auto& item = view.GetAdSkipTicket(1);
    SetGold(pack.Cost);
    Open();
    EXPECT_EQ(item._purchaseButton->_image->Sprite(), item._purchaseButton->_greySprite);
    Click(item._purchaseButton->_button.Require());
    Step();
    EXPECT_EQ(record.ticketScrolls, std::vector{features::EExtendedShopScroll::Golds});
    const int tickets = Game().AdSkipTicket;
    // The shop stays open here, so the change from grey to green shows that the button follows the
    // balance and not just the showing.
    SetGold(pack.Cost + 1);
    EXPECT_EQ(item._purchaseButton->_image->Sprite(), item._purchaseButton->_greenSprite);
    Click(item._purchaseButton->_button.Require());
    Step(2);
    EXPECT_EQ(Game().AdSkipTicket, tickets + pack.Reward->TicketCount);
    // The balance was cost + 1, so exactly 1 is left: the pack is charged once and at its
    // configured cost.
    EXPECT_EQ(Service<features::GoldService>().Gold(), 1);
}

TEST_F(DonateShopSceneTest, SoldForMoneyTheTicketPacksUseTheirProducts) {
    Start();
    // Set before the restart, as the items are switched between gold and money prices when the
    // shop is set up again.
    Donates().AdSkipTicketIAP = true;
    Restart(false, true);
    auto& view = Shop().GetShop<UiDonateShopExtendedAdSkipTicketView>();
    // The products stand in the order of the packs, so the index of an item is also the index of
    // its product.
    const shell::EDonateId products[] = {shell::EDonateId::AdSkipTicket_1, shell::EDonateId::AdSkipTicket_2,
                                         shell::EDonateId::AdSkipTicket_3, shell::EDonateId::AdSkipTicket_4};
    for (std::size_t i = 0; i < 4; ++i) {
        auto& item = view.GetAdSkipTicket(i);
        EXPECT_TRUE(item._donateButton->Owner().ActiveSelf());
        EXPECT_FALSE(item._purchaseButton->Owner().ActiveSelf());
        EXPECT_EQ(item._donateButton->Id(), products[i]);
    }
}

TEST_F(DonateShopSceneTest, WithNoAdsFullOwnedTheTicketPanelLeavesTheContentOnce) {
    Start();
    auto& view = Shop().GetShop<UiDonateShopExtendedAdSkipTicketView>();
    // Both sizes are read before the first showing, because the showing hides the panel and
    // shortens the content.
    const float height = view._scrollContentRT->SizeDelta().y;
    const float panel = view._adSkipTicketPanelRT->Height();
    Game().IsNoAdsFullPurchased = true;
    // Three showings catch a height that is reduced every time: it would end at height - 3 * panel
    // instead of height - panel.
    for (int i = 0; i < 3; ++i) {
        Open();
        Close();
    }
    EXPECT_FALSE(view._adSkipTicketPanelRT->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(view._scrollContentRT->SizeDelta().y, height - panel);
}

// Purchases for money over the store's scripts: a success pays the pack once, a cancel or a
// failure pays nothing and gives the button its price back, a pending purchase spins until
// the shop closes and its late answer still pays once, and a second tap while one runs starts
// nothing.
TEST_F(DonateShopSceneTest, AGoldPackBoughtForMoneyPaysOnceWhateverTheStoreAnswers) {
    // What the test does while the purchase is still running: only step on, close the shop, or tap
    // another pack.
    enum class Then { Wait, CloseShop, TapAgain };
    struct Case {
        const char* name;
        platform::StorePurchaseScript script;
        Then then;
        bool pays;
    };
    const Case cases[] = {
        {"success", platform::StorePurchaseScript::Succeed().After(10), Then::Wait, true},
        {"cancel", platform::StorePurchaseScript::Cancel().After(10), Then::Wait, false},
        {"fail", platform::StorePurchaseScript::Fail().After(10), Then::Wait, false},
        {"pending with the shop closed", platform::StorePurchaseScript::Succeed().After(200), Then::CloseShop, true},
        {"two taps", platform::StorePurchaseScript::Succeed().After(30), Then::TapAgain, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case from a new install.
        TearDown();
        // Empties the save folder but keeps the folder itself, so the next launch finds no earlier
        // progress or purchase.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry);
        record.Clear();
        platform::SimulatedStore store(platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json"));
        // ShopGoldB is the product of the pack at index 1, the one tapped below; a script for
        // another product would leave this purchase without its planned answer.
        store.ScriptPurchase("ShopGoldB", c.script);
        Start(&store);
        auto& view = Shop().GetShop<UiDonateShopExtendedAdSkipTicketView>();
        Open();
        features::UiDonateButton& buy = *view.GetGold(1)._donateButton;
        const int gold = Service<features::GoldService>().Gold();
        const int pack = PackGold(1);
        Click(buy);
        Step();
        // Every script answers later than this single step, so the button has to be spinning now,
        // before any result.
        EXPECT_TRUE(buy.IsLoading());
        if (c.then == Then::TapAgain) {
            Click(view.GetGold(2)._donateButton.Require());
            Step();
            EXPECT_FALSE(view.GetGold(2)._donateButton->IsLoading()) << "the second tap starts nothing";
        }
        // Twenty steps are far short of the script's 200, so the shop closes while the purchase is
        // still open. The spinner must stop then, though the answer is yet to come.
        if (c.then == Then::CloseShop) {
            Step(20);
            Close();
            EXPECT_FALSE(buy.IsLoading()) << "the spinner ends with the shop";
        }
        // Long enough for the slowest script, After(200), so the checks below see the final state
        // in every case.
        Step(240);
        EXPECT_FALSE(buy.IsLoading());
        // The exact sum tells a single payment from none and from two, and in the two-tap case
        // also shows that the other pack was not paid.
        EXPECT_EQ(Service<features::GoldService>().Gold(), gold + (c.pays ? pack : 0));
        EXPECT_EQ(Game().DonatesPurchased.size(), c.pays ? 1u : 0u);
        // The audio system plays the reward sound on the purchase's done event.
        EXPECT_EQ(record.donesDone, std::vector<shell::EDonateId>(c.pays ? 1 : 0, shell::EDonateId::ShopGoldB));
        // The next round tears down again before it launches, and so does the end of the test, so
        // TearDown has to cope with a game that is already gone.
        TearDown();  // the game goes before its store
    }
}

TEST_F(DonateShopSceneTest, ThePiggyBoughtThroughItsItemPaysItsGoldAndShowsTheNextOne) {
    platform::SimulatedStore store(platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json"));
    store.ScriptPurchase("ShopPiggy", platform::StorePurchaseScript::Succeed().After(10));
    Start(&store);
    auto& piggy = Shop().GetShop<UiDonateShopExtendedAdSkipTicketView>().GetPiggy();
    Open();
    // Gold, piggy contents and piggy number are all read before the tap, since the purchase moves
    // every one of them.
    auto& goldService = Service<features::GoldService>();
    const int gold = goldService.Gold();
    const int inPiggy = goldService.GoldInPiggyTotal();
    const int number = goldService.PiggyNumber();
    Click(piggy._donateButton.Require());
    Step(60);
    EXPECT_EQ(goldService.Gold(), gold + inPiggy);
    EXPECT_EQ(goldService.PiggyNumber(), number + 1);
    // Compared with the total read anew after the purchase, while the shop is still open: the item
    // must refresh itself without a new showing.
    EXPECT_EQ(piggy._goldBaseText->Text(), std::to_string(goldService.GoldInPiggyTotal())) << "the next piggy at once";
    TearDown();  // the game goes before its store
}

}  // namespace
}  // namespace tapcast::root::test

// The boosters shop over the game's own scene and shipped data: the bottom-panel badge counts
// what the gold buys now; the shop opens on the upgrades tab at the lowest affordable upgrade
// and switches tabs with its animation; upgrade rows show prices, levels, percents and "MAX"
// and turn green or grey with the gold; the supplies tab follows bulk mode, gold, purchases and
// uses; running timed supplies show side icons with their time left; whatever the gold cannot
// pay for opens the donation shop, which shows its piggy bank.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/boosters-shop/Events/BoostersShopTabShownEvent.h"
#include "features/boosters-shop/UI/UiBoostersShopButton.h"
#include "features/boosters-shop/UI/UiBoostersShopScreen.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/gold/Services/GoldService.h"
#include "features/supplies/Commands/SuppliesBulkModeSwitchCmd.h"
#include "features/supplies/Commands/SupplyPurchaseCmd.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/supplies/UI/UiSupplyIcon.h"
#include "features/upgrades/Commands/UpgradePurchaseCmd.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/root/SystemsOrder.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/texts/StrHelper.h"
#include "platform/scene/Input.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::UiBoostersShopScreen;
using shell::EIconId;
using shell::ESupplyId;
using shell::EUpgradeId;

// What the shop reported in each frame, seen after the shop's systems ran.
struct ShopRecord {
    // Entries pile up over the whole test in the order they were reported and are never cleared,
    // so comparing the full list also proves that no extra report was made. False stands for the
    // upgrades tab.
    std::vector<bool> tabsShown;  // IsSupplies of each tab report
    // Grows with each sound command; a test that counts sounds clears it just before the action it
    // measures.
    std::vector<shell::ESoundType> sounds;
};

// Copies the frame's tab reports and sound commands out of their pools into a record owned by the
// fixture, so a test can look at them after the frame has ended. It only reads the pools.
class ShopRecorder final : public plix::IPlixRunSystem {
public:
    // Keeps a plain pointer without owning it, so the record has to outlive the launch that runs
    // this system.
    explicit ShopRecorder(ShopRecord& record) : _record(&record) {}
    void Run() override {
        // One entry per event, with no merging: two reports in the same frame leave two entries.
        for (const features::BoostersShopTabShownEvent& e : _tabShown) _record->tabsShown.push_back(e.IsSupplies);
        for (const shell::AudioPlayCmd& e : _audio) _record->sounds.push_back(e.SoundType);
    }

private:
    plix::Pool<features::BoostersShopTabShownEvent> _tabShown{this};
    plix::Pool<shell::AudioPlayCmd> _audio{this};
    ShopRecord* _record;
};

// The recorder runs after every system of the Main group.
void RegisterRecorder(shell::SystemsRegistry& registry, ShopRecord& record) {
    // The factory captures the record by reference and may run later than this call, so the record
    // must still exist then. Naming the interface in the inner conversion makes the lambda return
    // the type of pointer that the registry holds.
    registry.AddObserver([&record] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<ShopRecorder>(record)); });
}

// Runs the whole game on a temporary directory and drives it frame by frame. Tests act by clicking
// buttons, adding commands to pools or writing the model, then step the host so that the systems
// react, and finally read widgets and services. Googletest builds a new fixture for each test, so
// nothing carries over between tests, while a second Launch within one test keeps the same
// directory and record.
class BoostersShopFlowTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running. Launch is a separate method because a
    // test can call it again to restart the game.
    void SetUp() override { Launch(); }

    void Launch() {
        // The callback gets the startup object so the recorder can be registered with its systems.
        // Both the directory and the record belong to the fixture, so a later launch sees the same
        // saved files and keeps adding to the same record.
        launch = std::make_unique<StartupLaunch>(dir.path(), [this](GameStartup& s) { RegisterRecorder(s.SystemsRegistry(), record); });
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
        const auto& screens = Service<shell::ScreensService>();
        // Startup can return while screens still ignore requests to be shown, and a click on the
        // shop button would then have no screen to open. The wait is capped at 3600 frames, so a
        // stuck start fails here instead of hanging.
        ASSERT_TRUE(launch->host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60));
        Step(30);
    }

    // Goes through the current launch on every call. References taken from it, or from the
    // services and pools below, die with that launch and have to be fetched again after a restart.
    GameContext& Context() const { return launch->startup->Context(); }
    shell::ModelGame& Game() const { return *Context().Models().Game; }
    template <class T>
    T& Service() const {
        return Context().Services().Get<T>();
    }
    template <class T>
    plix::PlixSignal<T>& Pool() const {
        return Context().PlixSignals().Get<T>();
    }
    // The count is converted to unsigned, so a negative argument would become an enormous number
    // of frames.
    void Step(int frames = 1) { launch->host.StepFrames(static_cast<std::uint64_t>(frames)); }
    // Returns false when the condition has not come true within the given frames, so callers wrap
    // it in an assertion to tell a timeout from success.
    bool StepUntil(const std::function<bool()>& done, int frames = 120) {
        return launch->host.StepUntil(done, static_cast<std::uint64_t>(frames));
    }

    UiBoostersShopScreen& Shop() const { return launch->ui->Get<UiBoostersShopScreen>(); }
    features::UiUpgradeItem& Upgrade(EUpgradeId id) const { return Shop().GetUpgrade(id); }
    features::UiSupplyItem& Supply(ESupplyId id) const { return Shop().GetSupply(id); }
    features::UiBoostersShopButton& ShopButton() const {
        return launch->game->MainPanels().BotPanel.Require().BoostersShopButton().As<features::UiBoostersShopButton>();
    }
    ui::UiIconsPanel& Icons() const { return launch->game->MainPanels().SuppliesPanel.Require(); }
    features::UiSupplyIcon& Icon(EIconId id) const { return Icons().Get<features::UiSupplyIcon>(id); }
    shell::ScreenType ShownScreen() const { return Service<shell::ScreensService>().ShownScreenType(); }
    // Fires the click signal directly instead of simulating the mouse. Whether a button accepts
    // taps is therefore checked separately through Interactable or Enabled.
    static void Click(ui::UiButton& button) { button.OnClick().Invoke(); }

    // The gold balance becomes `gold` through a gold change, seen by the next frame.
    void SetGold(int gold) {
        auto& service = Service<features::GoldService>();
        // The service takes a difference, not a balance: going from 1000 to 9 passes -991. The
        // event pool is handed over so that the change is announced, and the step after it lets
        // the systems and widgets respond.
        service.Change(gold - service.Gold(), shell::ESource::QA, Pool<shell::GoldChangedEvent>());
        Step();
    }
    // A saved level at the maximum, as a long play would leave it.
    void MaxUpgrade(EUpgradeId id) {
        auto& upgrades = Service<features::UpgradesService>();
        // Writes the level straight into the model, with no purchase command and no gold spent.
        // The service's cost, value and max-level data derive from that level, so the three
        // updates below must follow or they would still describe the old one.
        Game().Upgrades.at(static_cast<std::size_t>(id)).Lvl = Context().Configs().Upgrades->Get(id).LvlsCount;
        upgrades.UpdateCost(id);
        upgrades.UpdateValue(id);
        upgrades.UpdateMaxLvlReached(id);
    }
    void OpenShop() {
        // Opens the shop the way a player does, through the bottom panel. The assertion below
        // leaves only this helper when it fails; the calling test carries on.
        Click(ShopButton()._button.Require());
        ASSERT_TRUE(StepUntil([&] { return Shop().IsShown(); })) << "the shop did not open";
    }
    void Buy(EUpgradeId id, int times = 1) {
        // All the commands go into the pool before a single step, so several levels are bought
        // within one frame. The balance has to cover the rising prices of all of them.
        for (int i = 0; i < times; ++i) Pool<features::UpgradePurchaseCmd>().Add().Id = id;
        Step();
    }
    void BuyAndUse(ESupplyId id) {
        features::SupplyPurchaseCmd& cmd = Pool<features::SupplyPurchaseCmd>().Add();
        cmd.Id = id;
        // With this flag one command both buys the supply and starts it. The purchase button in
        // the shop sends the same command with the flag off.
        cmd.IsUse = true;
        Step();
    }
    static std::string GoldPrice(int cost, int size = 0) {
        const std::string icon =
            size > 0 ? shell::StrHelper::SizedInUI(shell::StrHelper::GoldIcon, size) : std::string(shell::StrHelper::GoldIcon);
        // Upgrade rows draw the coin at an explicit size, as in GoldPrice(8, 50), while supply
        // rows use the plain icon, as in GoldPrice(20). Mixing the two up fails the text
        // comparison even when the price is right.
        return icon + std::to_string(cost);
    }
    static const std::string& BuySprite(const features::UiUpgradeItem& row) { return row._purchaseButton->_image->Sprite(); }
    // Supply rows have no direct image member to read here, so the sprite comes from the image
    // component on the button's own object.
    static const std::string& BuySprite(const features::UiSupplyItem& row) {
        return row._purchaseButton->Owner().GetComponent<platform::scene::Image>()->Sprite();
    }
    static ui::UiButton& UseButton(const features::UiSupplyItem& row) {
        return *row._useButtonState.Require().FindMainButton();
    }
    static float Height(const platform::scene::RectTransform& rt) { return rt.SizeDelta().y; }

    // Members are destroyed in reverse order, so the launch goes first while the record its
    // recorder points to and the directory it uses still exist. Keep the launch last.
    tapcast::testing::TempDir dir;
    ShopRecord record;
    std::unique_ptr<StartupLaunch> launch;
};

TEST_F(BoostersShopFlowTest, TheBadgeCountsWhatTheGoldBuysNowAndIgnoresTheBulkMode) {
    // Upgrades 0, 1 and 2 cost 10, 8 and 10; the others are at their maximum. Two supplies cost 20.
    for (int id = 3; id < 16; ++id) MaxUpgrade(static_cast<EUpgradeId>(id));
    features::UiBoostersShopButton& button = ShopButton();
    SetGold(20);
    // Each item is compared with the balance on its own, not as a basket: the three upgrades alone
    // would cost 28, yet with 20 gold all three count, plus the two supplies at 20.
    EXPECT_EQ(button.IndicatorValue(), 5);
    EXPECT_TRUE(button._indicator->Owner().ActiveSelf());

    Pool<features::SuppliesBulkModeSwitchCmd>().Add();
    Step();
    // Makes sure the mode really changed, otherwise the unchanged badge below would prove nothing.
    // The tap boost costs 80 in bulk, beyond the 20 gold held, so counting bulk prices would lower
    // the number.
    ASSERT_TRUE(Service<features::SuppliesService>().IsBulkPurchaseMode());
    EXPECT_EQ(button.IndicatorValue(), 5) << "bulk prices do not count";

    SetGold(0);
    EXPECT_EQ(button.IndicatorValue(), 0);
    EXPECT_FALSE(button._indicator->Owner().ActiveSelf()) << "no affordable item hides the badge";

    SetGold(100000);
    // Three upgrades that can still grow plus seven supplies. The thirteen maxed upgrades stay out
    // however much gold there is.
    EXPECT_EQ(button.IndicatorValue(), 3 + 7) << "a maxed upgrade never counts";
}

TEST_F(BoostersShopFlowTest, TheShopOpensOnTheUpgradesTabAtTheLowestAffordableUpgradeAndSwitchesTabs) {
    // Upgrades 0 to 2 cost 10, 8 and 10, so with 10 gold they would be affordable and come before
    // upgrade 4 unless they were maxed first.
    for (int id = 0; id < 4; ++id) MaxUpgrade(static_cast<EUpgradeId>(id));
    SetGold(10);  // upgrade 4 (10 gold) is the lowest affordable id
    OpenShop();
    features::UiUpgradesTab& upgrades = Shop().UpgradesTab();
    features::UiSuppliesTab& supplies = Shop().SuppliesTab();
    EXPECT_TRUE(upgrades.IsShown);
    EXPECT_FALSE(supplies.IsShown);
    // Rows lie at negative heights below the top of the content, so bringing a row to the top
    // moves the content up by the same distance, hence the changed sign.
    EXPECT_FLOAT_EQ(upgrades._scrollView->ContentPosY(), -Upgrade(EUpgradeId::FireboostDuration).PosY());
    EXPECT_EQ(record.tabsShown, (std::vector<bool>{false}));

    // Two taps on the supplies tab report it twice.
    Click(Shop()._suppliesTabButton.Require());
    Click(Shop()._suppliesTabButton.Require());
    Step();
    EXPECT_EQ(record.tabsShown, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(supplies.IsShown);
    EXPECT_FALSE(upgrades.IsShown);
    features::UiBoostersTabsAnim& anim = Shop().TabsAnim();
    ui::UiButton& switcher = anim._suppliesSwitcherButton.Require();
    EXPECT_FALSE(switcher.Interactable()) << "the header is still on its way";
    Step(30);
    EXPECT_TRUE(anim.HeadToSupplies().IsComplete());
    EXPECT_TRUE(switcher.Interactable());
    // The active tab stands 15 taller than the other, and the header text moves down by the same
    // 15. On the way back to upgrades the heights swap and the text returns to 0.
    EXPECT_FLOAT_EQ(Height(anim._suppliesTabRT.Require()), 150);
    EXPECT_FLOAT_EQ(Height(anim._upgradesTabRT.Require()), 135);
    EXPECT_FLOAT_EQ(anim._headText->AnchoredPosition().y, -15);
    EXPECT_EQ(anim._suppliesTabImg->Sprite(), anim._spriteSuppliesTab);
    EXPECT_EQ(anim._upgradesTabImg->Sprite(), anim._spriteInActiveTab);

    // Closed on the supplies tab; with nothing affordable the next opening keeps the scroll.
    Click(Shop()._closeButton.Require());
    ASSERT_TRUE(StepUntil([&] { return !Shop().IsShown(); }));
    EXPECT_FALSE(upgrades.IsShown);
    EXPECT_FALSE(supplies.IsShown);
    SetGold(0);
    // SetPos takes a position inside the content, negative downwards, while ContentPosY reports
    // the opposite sign, so -600 here reads as 600 below. An opening that scrolled to a row would
    // overwrite it.
    upgrades._scrollView->SetPos(-600);  // the content 600 down the list
    OpenShop();
    EXPECT_TRUE(upgrades.IsShown);
    EXPECT_FALSE(supplies.IsShown);
    EXPECT_FLOAT_EQ(upgrades._scrollView->ContentPosY(), 600);
    EXPECT_FALSE(switcher.Interactable());
    Step(30);
    EXPECT_FALSE(switcher.Interactable()) << "only the way towards supplies frees the switcher";
    EXPECT_FLOAT_EQ(Height(anim._upgradesTabRT.Require()), 150);
    EXPECT_FLOAT_EQ(Height(anim._suppliesTabRT.Require()), 135);
    EXPECT_FLOAT_EQ(anim._headText->AnchoredPosition().y, 0);
    EXPECT_EQ(record.tabsShown.back(), false);
}

TEST_F(BoostersShopFlowTest, UpgradeRowsShowPricesLevelsAndMaxAndAGreyTapOpensTheDonationShop) {
    EXPECT_EQ(Upgrade(EUpgradeId::TapIncome0)._purchaseButton->_text->Text(), GoldPrice(8, 50));
    const std::string& info = Upgrade(EUpgradeId::PassiveIncome0)._infoView->_text->Text();
    // Only a fragment is searched for, because the text holds more than the percent. The character
    // before the 10 is a non-breaking space, so an ordinary space would not match.
    EXPECT_NE(info.find("\u00A010 % "), std::string::npos) << info;
    EXPECT_GT(Upgrade(EUpgradeId::PassiveIncome0)._infoView->_multBoxRT->SizeDelta().x, 40);

    SetGold(1000);
    Buy(EUpgradeId::PassiveIncome0, 3);
    features::UiUpgradeItemLvl& lvl = Upgrade(EUpgradeId::PassiveIncome0)._lvlView.Require();
    EXPECT_EQ(lvl._percentNumb->Base().Text(), "30 %") << "level 3 at 0.1 a level";
    // This upgrade has 20 levels, so level 3 fills 3/20 of the bar. The small tolerance absorbs
    // floating-point rounding.
    EXPECT_NEAR(lvl._lvlBar->_fillerRT->SizeDelta().x, lvl._lvlBar->MaxWidth() * 3 / 20, 1e-3);
    EXPECT_EQ(Upgrade(EUpgradeId::PassiveIncome0)._purchaseButton->_text->Text(), GoldPrice(25, 50));

    Buy(EUpgradeId::SubsReward, 10);
    features::UiUpgradeItem& maxed = Upgrade(EUpgradeId::SubsReward);
    // Ten purchases reach this upgrade's last level, so the row must show a full bar, 100 % and
    // MAX in place of a price.
    EXPECT_EQ(Service<features::UpgradesService>().GetLvl(EUpgradeId::SubsReward), 10);
    EXPECT_EQ(maxed._purchaseButton->_text->Text(), "MAX");
    EXPECT_FALSE(maxed._purchaseButton->_button->Enabled()) << "a maxed button takes no taps";
    EXPECT_FLOAT_EQ(maxed._lvlView->_lvlBar->_fillerRT->SizeDelta().x, maxed._lvlView->_lvlBar->MaxWidth());
    EXPECT_EQ(maxed._lvlView->_percentNumb->Base().Text(), "100 %");

    // A gold change turns each button green or grey.
    SetGold(9);
    // At 9 gold the upgrade costing 8 is green and the one costing 10 is grey. At exactly 10 the
    // second turns green too, so a price equal to the balance counts as affordable.
    EXPECT_EQ(BuySprite(Upgrade(EUpgradeId::TapIncome0)), "ui_button_green");
    EXPECT_EQ(BuySprite(Upgrade(EUpgradeId::MoneyGift)), "ui_button_grey");
    SetGold(10);
    EXPECT_EQ(BuySprite(Upgrade(EUpgradeId::MoneyGift)), "ui_button_green");
    SetGold(9);

    // A grey tap still asks to buy; the purchase opens the donation shop instead.
    OpenShop();
    Click(Upgrade(EUpgradeId::MoneyGift)._purchaseButton->_button.Require());
    // Read before any frame is stepped, while the command is still waiting in the pool for the
    // systems to handle it.
    ASSERT_EQ(Pool<features::UpgradePurchaseCmd>().Count(), 1);
    EXPECT_EQ(Pool<features::UpgradePurchaseCmd>().GetAny().Id, EUpgradeId::MoneyGift);
    ASSERT_TRUE(StepUntil([&] { return ShownScreen() == shell::ScreenType::Of<features::UiDonateShopScreen>(); }))
        << "the donation shop did not open";
    EXPECT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
    // The refused purchase must leave both the level and the balance as they were.
    EXPECT_EQ(Service<features::UpgradesService>().GetLvl(EUpgradeId::MoneyGift), 0);
    EXPECT_EQ(Service<features::GoldService>().Gold(), 9);
    auto& donate = launch->ui->Get<features::UiDonateShopScreen>();
    auto& piggy = donate.GetShop<features::UiDonateShopExtendedAdSkipTicketView>().GetPiggy();
    EXPECT_EQ(piggy._goldBaseText->Text(), std::to_string(Service<features::GoldService>().GoldInPiggyTotal()));
    Click(piggy._infoButton.Require());
    EXPECT_TRUE(piggy._infoGO->ActiveSelf());
    Click(donate.GetShop<features::UiDonateShopExtendedAdSkipTicketView>()._closeButton.Require());
    ASSERT_TRUE(StepUntil([&] { return !donate.IsShown(); }));
    EXPECT_FALSE(piggy._infoGO->ActiveSelf()) << "the info closes with the shop";
}

TEST_F(BoostersShopFlowTest, FromTheBottomPanelTheShopBuysAnUpgradeThenASupplyUsedAtOnceUnderItsIcon) {
    SetGold(1000);
    OpenShop();
    Click(Upgrade(EUpgradeId::HoldMax)._purchaseButton->_button.Require());
    Step();
    EXPECT_EQ(Service<features::UpgradesService>().GetLvl(EUpgradeId::HoldMax), 1);
    // The level costs 8, which leaves 992. That is enough for the bulk price of 800 checked
    // further down.
    EXPECT_EQ(Service<features::GoldService>().Gold(), 1000 - 8);

    Click(Shop()._suppliesTabButton.Require());
    // Gives the tab animation time to finish, since the bulk switcher becomes interactable only
    // once the header has arrived.
    Step(30);
    features::UiSupplyItem& tap = Supply(ESupplyId::TapIncomeBoost);
    EXPECT_EQ(tap._costText->Text(), GoldPrice(20));
    EXPECT_FALSE(UseButton(tap).Interactable()) << "none held";

    // A bulk switch with the tab shown changes every price and state in that frame.
    Click(Shop().TabsAnim()._suppliesSwitcherButton.Require());
    Step();
    ASSERT_TRUE(Service<features::SuppliesService>().IsBulkPurchaseMode());
    EXPECT_EQ(tap._costText->Text(), GoldPrice(80));
    EXPECT_EQ(Supply(ESupplyId::Rewind2)._costText->Text(), GoldPrice(800));
    EXPECT_EQ(BuySprite(Supply(ESupplyId::Rewind2)), "ui_button_green");
    EXPECT_TRUE(Shop().SuppliesTab()._switchView->_pointOn->ActiveSelf());
    // A gold change changes only the ready states.
    SetGold(100);
    // The balance fell from 992 to 100, below the bulk price of 800, so the button goes grey while
    // the price text stays.
    EXPECT_EQ(BuySprite(Supply(ESupplyId::Rewind2)), "ui_button_grey");
    EXPECT_EQ(Supply(ESupplyId::Rewind2)._costText->Text(), GoldPrice(800));
    // The command carries no target state: it flips the mode, so this second one returns to single
    // purchases.
    Pool<features::SuppliesBulkModeSwitchCmd>().Add();
    Step();
    EXPECT_EQ(tap._costText->Text(), GoldPrice(20));

    // A tap buys one without using it.
    Click(tap._purchaseButton.Require());
    ASSERT_EQ(Pool<features::SupplyPurchaseCmd>().Count(), 1);
    EXPECT_FALSE(Pool<features::SupplyPurchaseCmd>().GetAny().IsUse);
    Step();
    EXPECT_EQ(Service<features::SuppliesService>().GetCount(ESupplyId::TapIncomeBoost), 1);
    // One unit at 20 out of the 100 gold set above.
    EXPECT_EQ(Service<features::GoldService>().Gold(), 80);
    EXPECT_EQ(tap._countText->Text(), shell::StrHelper::SizedInUI("x", 24) + "1");
    EXPECT_TRUE(UseButton(tap).Interactable());
    EXPECT_FALSE(Icons().IsShown(EIconId::SupplyTapIncomeBoost));

    // Using the last one turns its button Unable in that frame, and its icon shows.
    Click(UseButton(tap));
    Step();
    EXPECT_EQ(tap._countText->Text(), shell::StrHelper::SizedInUI("x", 24) + "0");
    EXPECT_FALSE(UseButton(tap).Interactable());
    EXPECT_TRUE(Service<features::SuppliesService>().IsGoing(ESupplyId::TapIncomeBoost));
    EXPECT_TRUE(Icons().IsShown(EIconId::SupplyTapIncomeBoost));
    EXPECT_FLOAT_EQ(Icon(EIconId::SupplyTapIncomeBoost)._timer->Targ(),
                    Service<features::SuppliesService>().GetSecsLeft(ESupplyId::TapIncomeBoost));

    // With the shop closed a bulk switch waits for the next showing.
    Click(Shop()._closeButton.Require());
    ASSERT_TRUE(StepUntil([&] { return !Shop().IsShown(); }));
    Pool<features::SuppliesBulkModeSwitchCmd>().Add();
    Step();
    EXPECT_EQ(tap._costText->Text(), GoldPrice(20));
    Click(ShopButton()._button.Require());
    // The wait ends on the first frame in which the shop is shown, so the price below is read
    // before any later frame could have refreshed it.
    ASSERT_TRUE(StepUntil([&] { return Shop().IsShown(); }));
    EXPECT_EQ(tap._costText->Text(), GoldPrice(80)) << "brought up to date in the showing frame";
}

TEST_F(BoostersShopFlowTest, RunningTimedSuppliesShowSideIconsWithTheirTimeAndInfo) {
    // Belongs to the first launch and may be used only until that launch is destroyed near the end
    // of this test.
    auto& supplies = Service<features::SuppliesService>();
    SetGold(100000);
    BuyAndUse(ESupplyId::TapIncomeBoost);
    EXPECT_TRUE(Icons().IsShown(EIconId::SupplyTapIncomeBoost));
    EXPECT_FLOAT_EQ(Icon(EIconId::SupplyTapIncomeBoost)._timer->Targ(), supplies.GetSecsLeft(ESupplyId::TapIncomeBoost));
    EXPECT_EQ(Icon(EIconId::SupplyTapIncomeBoost)._multText->Text(), "x3");
    BuyAndUse(ESupplyId::Fireboost);
    BuyAndUse(ESupplyId::Rewind0);
    EXPECT_FALSE(Icons().IsShown(EIconId::SupplyUnlimitedHold));
    EXPECT_FALSE(Icons().IsShown(EIconId::SupplyPassiveIncomeBoost));

    // An extension does not show the icon again; its timer catches up at the next refresh.
    Step(70);
    // The time shown and the icon state are saved before the second use, so the checks can tell an
    // extended timer from an icon that was shown anew.
    const float before = Icon(EIconId::SupplyTapIncomeBoost)._timer->Targ();
    const ui::EIconState state = Icon(EIconId::SupplyTapIncomeBoost).State();
    BuyAndUse(ESupplyId::TapIncomeBoost);
    EXPECT_EQ(Icon(EIconId::SupplyTapIncomeBoost).State(), state);
    // The use adds more than 250 seconds, so a target still below the old one plus 1 means the
    // icon has not read the new time yet. Sixty frames later it has.
    EXPECT_LT(Icon(EIconId::SupplyTapIncomeBoost)._timer->Targ(), before + 1) << "not refreshed yet";
    Step(60);
    EXPECT_GT(Icon(EIconId::SupplyTapIncomeBoost)._timer->Targ(), before + 250);
    // The icon reads the time only now and then, so its target may trail the service a little; the
    // 1.5 second tolerance allows for that.
    EXPECT_NEAR(Icon(EIconId::SupplyTapIncomeBoost)._timer->Targ(), supplies.GetSecsLeft(ESupplyId::TapIncomeBoost), 1.5f);

    // A tap on the tap-boost icon while the passive boost's info is out swaps the labels.
    BuyAndUse(ESupplyId::PassiveIncomeBoost);
    ASSERT_TRUE(Icons().IsShown(EIconId::SupplyPassiveIncomeBoost));
    Click(Icon(EIconId::SupplyPassiveIncomeBoost)._button.Require());
    Step();
    EXPECT_TRUE(Icon(EIconId::SupplyPassiveIncomeBoost).IsInfoShown());
    EXPECT_EQ(Icon(EIconId::SupplyPassiveIncomeBoost)._info->TextLocalize().LastText(), "Passive income x3");
    Click(Icon(EIconId::SupplyTapIncomeBoost)._button.Require());
    Step();
    EXPECT_FALSE(Icon(EIconId::SupplyPassiveIncomeBoost).IsInfoShown());
    EXPECT_TRUE(Icon(EIconId::SupplyTapIncomeBoost).IsInfoShown());

    // A release elsewhere slides it in with a tap sound.
    record.sounds.clear();
    platform::scene::Input& input = launch->scene.GetInput();
    // Press and release happen in separate frames, so that the game sees the button go down and
    // then come up.
    input.SetMouseButton(0, true);
    Step();
    input.SetMouseButton(0, false);
    Step();
    EXPECT_FALSE(Icon(EIconId::SupplyTapIncomeBoost).IsInfoShown());
    EXPECT_EQ(std::count(record.sounds.begin(), record.sounds.end(), shell::ESoundType::ButtonTap), 1);

    // The timeout hides the icon.
    Game().Supplies.at(static_cast<std::size_t>(ESupplyId::TapIncomeBoost)).SecsLeft = 0.5f;
    ASSERT_TRUE(StepUntil([&] { return !supplies.IsGoing(ESupplyId::TapIncomeBoost); }));
    Step();
    EXPECT_FALSE(Icons().IsShown(EIconId::SupplyTapIncomeBoost));
    EXPECT_TRUE(Icons().IsShown(EIconId::SupplyPassiveIncomeBoost));

    // A boost still running shows its icon at the next start.
    launch->host.Quit();
    // The old game has to be gone before the next is built. Without this reset Launch would
    // construct the new one first, and two games would share the directory for a moment.
    launch.reset();
    Launch();
    // The service is fetched again because the earlier reference died with the old launch. A boost
    // still running here means its state was carried over through the shared directory.
    ASSERT_TRUE(Service<features::SuppliesService>().IsGoing(ESupplyId::PassiveIncomeBoost));
    EXPECT_TRUE(Icons().IsShown(EIconId::SupplyPassiveIncomeBoost));
    EXPECT_FALSE(Icons().IsShown(EIconId::SupplyTapIncomeBoost));
}

}  // namespace
}  // namespace tapcast::root::test

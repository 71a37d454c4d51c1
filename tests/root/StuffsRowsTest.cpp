// The rows of the stuffs screens in the game's own scene, read back from the scene tree: what
// each purchasing state shows (the first flag of the row's order wins), how a press and a hold
// on the buy button buy, and what a tap on a lock does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/stuffs/Commands/StuffScrollToCmd.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "platform/audio/AudioSource.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "tests/root/StuffsScreensTestSupport.h"

namespace tapcast::features {
// Declared here without its header, because the test needs the type just to name its screen
// through `ScreenType::Of`. The declaration has to stand in the features namespace to mean the
// same class.
class UiAreaScreen;
}

namespace tapcast::root::test {
namespace {

using features::EStuffPurchasingState;
using features::StuffPurchasingStateDTO;
using shell::EStuffId;
using shell::EStuffType;
using State = EStuffPurchasingState;

// A scoped enum has no `|` of its own. The states are bit flags, so the cases join them through
// their integer values.
State operator|(State a, State b) { return static_cast<State>(static_cast<int>(a) | static_cast<int>(b)); }

// What a person sees of a row, and what its buy button would do.
struct RowView {
    // The order of the fields matters: `ViewOf` and the case table fill them by position. The
    // first case's `false, true, true, false, true` reads as no default lock, level bar on, level
    // text on, bulk text off, income on. A field moved or inserted here shifts the meaning of
    // every later value in both places.
    bool defaultLock, lvlBar, lvlText, bulkText, income, areaLock, postponed, buyButton, adButton, locker;
    // These four come from the purchaser and not from the scene: they say what a press would do,
    // whatever the row looks like.
    bool ready, areaLockFlag, narrativeLockFlag, tierLockFlag;
    std::string sprite, text;
    bool pulsing;

    // The defaulted comparison covers every field, so one wrong flag, sprite or text fails the
    // case.
    friend bool operator==(const RowView&, const RowView&) = default;
    // gtest prints both views through this operator when they differ. Without it the failure would
    // show raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const RowView& v) {
        return out << "lock " << v.defaultLock << " bar " << v.lvlBar << " lvl " << v.lvlText << " bulk " << v.bulkText
                   << " income " << v.income << " area " << v.areaLock << " panel " << v.postponed << " buy "
                   << v.buyButton << " ad " << v.adButton << " locker " << v.locker << " | flags " << v.ready
                   << v.areaLockFlag << v.narrativeLockFlag << v.tierLockFlag << " | " << v.sprite << " \"" << v.text
                   << "\" pulse " << v.pulsing;
    }
};

RowView ViewOf(const features::UiStuffItem& row) {
    // Reads the object's own active flag. The state test reads its row without opening the row's
    // screen first.
    const auto on = [](const platform::scene::Component& c) { return c.Owner().ActiveSelf(); };
    // Listed in the order of `RowView`'s fields, and has to change together with them.
    return {row._defaultLockGO->ActiveSelf(),
            on(*row._lvlBar),
            on(*row._lvlText),
            on(*row._lvlsInBulkText),
            on(*row._incomePanel),
            on(*row._areaLock),
            on(*row._delayedUpgradePanel),
            on(*row._button),
            on(*row._purchaseForAdButton),
            on(*row._locker),
            row._purchaser->IsPurchaseReady(),
            row._purchaser->IsAreaLock(),
            row._purchaser->IsNarrativeLock(),
            row._purchaser->IsTierLock(),
            row._button->_image->Sprite(),
            row._button->_text->Text(),
            row._button->_anim->IsPulsing()};
}

class StuffsRowsTest : public ::testing::Test {
protected:
    // A fatal failure in `SetUp` makes gtest skip the test body, so no test runs on a game that
    // didn't start.
    void SetUp() override { ASSERT_TRUE(game.Start()); }

    // Opens a screen through its toggle.
    void Open(EStuffType type) {
        // Goes through a real tap on the toggle. The assertion after it ends just this helper when
        // it fails; the test itself carries on.
        game.Tap(game.Toggle(type).Owner());
        ASSERT_EQ(game.ShownScreen(), ui::kStuffsScreens[static_cast<std::size_t>(type)]);
    }

    // Declared before `game`, which is built from its path. Members are destroyed in reverse
    // order, so the folder also outlives the game that writes into it.
    tapcast::testing::TempDir dir;
    // No income: the money a test gives is all the rows can spend.
    StuffsGame game{dir.path(), [](shell::ConfigsContext& c) { c.Money->GlobalIncomeMultiplier = 0; }};
};

TEST_F(StuffsRowsTest, EachPurchasingStateShowsItsRowByTheFirstFlagInTheRowsOrder) {
    // How the cost of 1234.5 given to every case is expected to be written: a money icon, then the
    // amount shortened to 1.23K.
    const std::string price = "<sprite name=\"money\">1.23K";
    const std::string grey = "ui_button_grey", red = "ui_button_red", green = "ui_button_green";
    const std::vector<EStuffId> locks = {EStuffId::House, EStuffId::Road};
    struct Case {
        const char* name;
        State state;
        // Asks for the pulse, but doesn't ensure it. "Normal, short of money" asks and gets none;
        // the seven-level case can be bought but doesn't ask, and gets none either. The button
        // pulses when a row is both ready and asked to.
        bool pulse;
        RowView shown;
        const char* bulkText;  // also written while hidden; null: not looked at
    };
    // The first five cases each set the winning flag together with flags that come later in the
    // order. The maximum level is joined by three locks and still shows a grey "MAX" with no lock
    // at all. Dropping the losing flags would leave the order itself untested.
    const Case cases[] = {
        {"max level before every lock", State::MaxLevel | State::AreaLock | State::NeighbourLock | State::NarrativeLock, true,
         {false, true, true, false, true, false, false, true, false, false, false, false, false, false, grey, "MAX", false}, nullptr},
        {"area lock before the narrative", State::AreaLock | State::NarrativeLock | State::NeighbourLock, true,
         {false, true, true, false, true, true, false, true, false, false, false, true, false, false, red, "Next area", false}, nullptr},
        {"narrative before the neighbours", State::NarrativeLock | State::NeighbourLock | State::DelayedUpgrade, true,
         {false, true, true, false, false, false, false, true, false, true, false, false, true, false, red, "Locked", false}, nullptr},
        {"neighbours before the postponement", State::NeighbourLock | State::DelayedUpgrade | State::InitialLock, true,
         {false, true, true, false, false, false, false, true, false, true, false, false, false, true, red, "Locked", false}, nullptr},
        {"postponement before the initial lock", State::DelayedUpgrade | State::PurchasePossible | State::InitialLock, true,
         {false, false, true, false, false, false, true, false, false, false, false, false, false, false, red, "Locked", false}, nullptr},
        {"locked by default, affordable", State::InitialLock | State::PurchasePossible, true,
         {true, false, false, false, false, false, false, true, false, false, true, false, false, false, green,
          "<size=35>Unlock</size>\n" + price, true}, "+10 Lvl"},
        {"locked by default, short of money", State::InitialLock, true,
         {true, false, false, false, false, false, false, true, false, false, false, false, false, false, grey,
          "<size=35>Unlock</size>\n" + price, false}, nullptr},
        {"locked by default, offered for a video", State::InitialLock | State::PurchasePossible | State::AdPurchase, true,
         {true, false, false, false, false, false, false, false, true, false, true, false, false, false, green,
          "<size=35>Unlock</size>\n" + price, true}, "+3 Lvl"},
        {"normal, short of money", State::None, true,
         {false, true, true, false, true, false, false, true, false, false, false, false, false, false, grey, price, false}, nullptr},
        {"normal, seven levels in bulk", State::PurchasePossible, false,
         {false, true, true, true, true, false, false, true, false, false, true, false, false, false, green, price, false}, "+7 Lvl"},
        {"normal, offered for a video", State::PurchasePossible | State::AdPurchase, true,
         {false, true, true, true, true, false, false, false, true, false, true, false, false, false, green, price, true}, "+3 Lvl"},
    };
    // One row goes through all the cases, so each state must also switch off what the state before
    // it had switched on.
    features::UiStuffItem& row = game.Row(EStuffId::Car);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool lockedByDefault = (static_cast<int>(c.state) & static_cast<int>(State::InitialLock)) != 0;
        // The levels in bulk, the price and the levels given for a video. The first number is 10
        // for a row locked by default and 7 otherwise, so "+10 Lvl", "+7 Lvl" and "+3 Lvl" each
        // reveal which value the row used.
        StuffPurchasingStateDTO dto{c.state, lockedByDefault ? 10 : 7, 1234.5f, 3};
        // The locks are handed over in every case, even where the row must not show them: showing
        // the locker is decided by the state and not by the list.
        row.SetPurchasingState(dto, &locks, c.pulse);
        EXPECT_EQ(ViewOf(row), c.shown);
        if (c.bulkText != nullptr) {
            EXPECT_EQ(row._lvlsInBulkText->_text->Text(), c.bulkText);
        }
        if (c.shown.defaultLock) {
            // Shown once, its label keeps its laid-out size: the fitter and the keeper are gone.
            const platform::scene::SceneObject& text = *row._defaultLockGO->FindChild("Text");
            EXPECT_EQ(text.GetComponent<platform::scene::ContentSizeFitter>(), nullptr);
            EXPECT_EQ(text.GetComponent<features::UIStuffItemLockedText>(), nullptr);
        }
        // Two locks light the first two icon buttons and leave the third dark. The second icon is
        // compared with Road's sprite, which proves that the icons keep the order of the list.
        if (c.shown.locker) {
            EXPECT_EQ(row._locker->Locks(), locks);
            EXPECT_TRUE(row._locker->_buttons[0]->Owner().ActiveSelf());
            EXPECT_TRUE(row._locker->_buttons[1]->Owner().ActiveSelf());
            EXPECT_FALSE(row._locker->_buttons[2]->Owner().ActiveSelf()) << "a third icon for two locks";
            EXPECT_EQ(row._locker->_buttons[1]->Owner().GetComponent<platform::scene::Image>()->Sprite(),
                      game.Context().Assets().Stuffs->GetStuffIcon(EStuffId::Road));
        }
    }
}

TEST_F(StuffsRowsTest, TheLevelBarCountsThroughTheTierAndTheTextsNameLevelAndIncome) {
    features::UiStuffItem& row = game.Row(EStuffId::House);
    struct Case {
        int lvl;
        float bar;
    };
    // The bar shows the level's remainder within its tier of ten: 29 leaves 9, so 0.9 of the
    // width, while 10 and 20 begin a new tier with an empty bar. The text still names the full
    // level.
    for (const Case c : {Case{20, 0.f}, Case{29, 0.9f}, Case{1, 0.1f}, Case{10, 0.f}}) {
        row.SetLvlState(12.5f, 3, c.lvl, 10);
        const platform::scene::RectTransform& filler = row._lvlBar->_lvlBar->_fillerRT.Require();
        // The filler is measured against the bar's own width, so the check holds for whatever size
        // the layout gives it.
        const float full = row._lvlBar->Owner().GetRectTransform()->Width();
        EXPECT_NEAR(filler.Width(), full * c.bar, 0.01f) << c.lvl;
        EXPECT_EQ(row._lvlText->_lvlText->Text(), "Lvl " + std::to_string(c.lvl));
    }
    // The incomes were the same in each call above. 12.5 keeps its decimal, while 3 is written
    // without one.
    EXPECT_EQ(row._incomePanel->_passiveIncomeText->Text(), "+12.5%");
    EXPECT_EQ(row._incomePanel->_tapIncomeText->Text(), "+3%");
    EXPECT_EQ(row._nameText->Text(), "House");
    EXPECT_EQ(game.Row(EStuffId::Skill4)._nameText->Text(), "Emotionality");
}

// The price of the levels after `from` up to `to`, as the game charges them.
float PriceOf(StuffsGame& game, int from, int to) {
    float sum = 0;
    // `GetLvlCost` is asked for the level being reached, so the sum starts one above `from`. Going
    // from 1 to 3 adds the costs of levels 2 and 3. The sum is 0 when `to` isn't above `from`.
    for (int lvl = from + 1; lvl <= to; ++lvl) sum += game.Service<features::StuffsCostService>().GetLvlCost(lvl);
    return sum;
}

const platform::AudioSource& PurchaseSound(StuffsGame& game) {
    const platform::scene::SceneObject* object = game.launch.scene.Find("Game/Audio/StuffsScreenPurchase");
    // Throwing gives the test a readable failure where a null pointer would crash the whole run.
    if (object == nullptr) throw std::runtime_error("no purchase sound");
    return *object->GetComponent<platform::AudioSource>();
}

TEST_F(StuffsRowsTest, HoldingHousesBuyButtonBuysAtThePressAfterTheFirstDelayThenEveryStepUntilItIsUnaffordable) {
    Open(EStuffType::Property);
    // The start level is read and not assumed, and the assertion below keeps the six purchases
    // short of level 10.
    const int start = game.Lvl(EStuffId::House);
    const int affordable = 6;  // stays below the tier's end, where a postponement would start
    ASSERT_LT(start + affordable, 10);
    const float moneyBefore = game.Game().Money;
    // The money covers exactly six levels. The extra half absorbs rounding in the sum, and it
    // should be what is left over at the end.
    game.GiveMoney(PriceOf(game, start, start + affordable) + 0.5f);
    // Lets the row notice the money before it is pressed; the readiness check below depends on it.
    game.Step(2);
    features::UiStuffItem& house = game.Row(EStuffId::House);
    ASSERT_TRUE(house._purchaser->IsPurchaseReady());
    const std::size_t soundsBefore = PurchaseSound(game).Calls().size();

    game.Touch(house._button->Owner());
    std::vector<double> bought;  // frame times at which a level arrived
    int lvl = start;
    // The finger stays down for 240 frames, long past the sixth purchase. A hold that went on
    // buying without money would show up as a seventh entry.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        game.Step(1);
        // Stamps each new level with the time of the frame it appeared in. Two levels in one frame
        // would get the same time twice and fail the gap checks.
        for (; lvl < game.Lvl(EStuffId::House); ++lvl) bought.push_back(game.Now());
    }
    game.Release();
    game.Step(30);

    const double dt = game.launch.host.SimulatedDelta();
    const float init = house._purchaser->_comboInitDelay;
    const float iter = house._purchaser->_comboIterDelay;
    // Has to be fatal: the lines below index into `bought`.
    ASSERT_EQ(bought.size(), static_cast<std::size_t>(affordable)) << "the hold went on while unaffordable, or stopped";
    // Six purchases leave five gaps. The first lasts the initial delay, the other four the
    // shorter-named step delay. Purchases land on frames, so a gap may run over its delay: by up
    // to two frames for the first and one for the rest. The 1e-6 absorbs floating-point error.
    EXPECT_GE(bought[1] - bought[0], init - 1e-6);
    EXPECT_LE(bought[1] - bought[0], init + 2 * dt + 1e-6);
    for (std::size_t i = 2; i < bought.size(); ++i) {
        EXPECT_GE(bought[i] - bought[i - 1], iter - 1e-6) << i;
        EXPECT_LE(bought[i] - bought[i - 1], iter + dt + 1e-6) << i;
    }
    // Money, levels and purchases match: one command and one sound per level, paid at its price.
    EXPECT_EQ(game.Lvl(EStuffId::House), start + affordable);
    // Counted as a difference, so sounds played before the hold don't matter.
    EXPECT_EQ(PurchaseSound(game).Calls().size() - soundsBefore, static_cast<std::size_t>(affordable));
    EXPECT_NEAR(game.Game().Money, moneyBefore + 0.5f, 0.01f);
    EXPECT_FALSE(house._purchaser->IsPurchaseReady());
    EXPECT_EQ(house._button->_image->Sprite(), "ui_button_grey");
}

TEST_F(StuffsRowsTest, AHoldStopsOnReleaseAndAHoldCutByClosingTheScreenDoesNotResume) {
    Open(EStuffType::Property);
    // Pays for the way up to level 9, short of level 10. Money is left after the first purchase,
    // so the hold below can't be stopping for lack of it.
    game.GiveMoney(PriceOf(game, game.Lvl(EStuffId::House), 9));
    game.Step(2);
    features::UiStuffItem& house = game.Row(EStuffId::House);
    const int start = game.Lvl(EStuffId::House);
    game.Touch(house._button->Owner());
    game.Step(1);
    // The release comes after one frame, and the 60 frames that follow would show a hold that kept
    // running.
    game.Release();
    game.Step(60);
    EXPECT_EQ(game.Lvl(EStuffId::House), start + 1) << "a tap buys once";

    game.Touch(house._button->Owner());
    game.Step(2);
    ASSERT_TRUE(house._purchaser->IsPressed());
    // The screen is closed by command and not by a tap, because the finger has to stay on the buy
    // button.
    game.Pool<shell::ScreenHideCmd>().Add().ScreenType = game.Screen(EStuffType::Property).Type();
    game.Step(2);
    ASSERT_TRUE(game.ShownScreen().IsNull());
    // Taken once the screen is gone, so purchases made before the cut are not counted against the
    // rest of the test.
    const int cut = game.Lvl(EStuffId::House);
    game.Pool<shell::ScreenShowCmd>().Add().ScreenType = game.Screen(EStuffType::Property).Type();
    game.Step(60);  // the finger is still down
    EXPECT_EQ(game.ShownScreen(), game.Screen(EStuffType::Property).Type());
    // Reopening the screen under a finger that never left must not revive the press: buying again
    // takes a new touch.
    EXPECT_FALSE(house._purchaser->IsPressed());
    EXPECT_EQ(game.Lvl(EStuffId::House), cut);
    game.Release();
}

// The list's scroll position once its animation has ended.
float ScrolledTo(StuffsGame& game, EStuffType type) {
    // These frames also carry out the scroll request itself, so callers can add a request and read
    // the result straight away.
    game.Step(90);
    return game.Screen(type)._scrollView->ContentPosY();
}

float ScrollTargetOf(StuffsGame& game, EStuffId id) {
    const features::UiStuffsScreen& screen = game.Screen(shell::StuffIdAndTypeExt::ToType(id));
    // Rows lie below the top of the list at negative y, so the negated value is how far to scroll
    // for the row to reach the top. The lowest rows can't get there, so the target is capped at
    // the end of the list. A row at -900 in a list that scrolls to 700 gives 700.
    return std::min(-game.Row(id).Rt().AnchoredPosition().y, screen._scrollView->ContentMaxPos());
}

TEST_F(StuffsRowsTest, ATapOnWhatLocksARowOpensTheLockingItemsScreenAndScrollsToIt) {
    // Car, Road and Yard stand at the end of the tier after Statue's: Statue holds them back.
    ASSERT_TRUE(game.Restart([](shell::ModelGame& g) {
        // The edit runs on the model of the restarted game, whose `Stuffs` are indexed by the id's
        // number.
        for (EStuffId id : {EStuffId::House, EStuffId::Car, EStuffId::Road, EStuffId::Yard})
            g.Stuffs[static_cast<std::size_t>(id)].Lvl = 19;
        g.Stuffs[static_cast<std::size_t>(EStuffId::Statue)].Lvl = 1;
    }));
    Open(EStuffType::Property);
    features::UiStuffItem& car = game.Row(EStuffId::Car);
    ASSERT_TRUE(car._purchaser->IsTierLock());
    ASSERT_EQ(car._locker->Locks(), std::vector<EStuffId>{EStuffId::Statue});
    // A target of 0 would let the position check pass with a list that never moved.
    ASSERT_GT(ScrollTargetOf(game, EStuffId::Statue), 0) << "the list does not scroll";
    game.Tap(car._button->Owner());
    EXPECT_EQ(game.ShownScreen(), game.Screen(EStuffType::Property).Type()) << "the same type's screen stays";
    EXPECT_NEAR(ScrolledTo(game, EStuffType::Property), ScrollTargetOf(game, EStuffId::Statue), 0.5f);

    // A lock of another type opens that type's screen, which scrolls to it in the same frame.
    features::UiStuffItem& house = game.Row(EStuffId::House);
    // The lock is set on the row directly, since the levels above hold nothing back through a
    // skill. This time the tap goes to the lock's icon instead of the buy button.
    house.SetNeighbourLockState({EStuffId::Skill4});
    game.Tap(house._locker->_buttons[0]->Owner());
    EXPECT_EQ(game.ShownScreen(), game.Screen(EStuffType::Skill).Type());
    EXPECT_NEAR(ScrolledTo(game, EStuffType::Skill), ScrollTargetOf(game, EStuffId::Skill4), 0.5f);
}

TEST_F(StuffsRowsTest, TheShownScreenFollowsTheFirstScrollRequestForIt) {
    Open(EStuffType::Skill);
    // Makes sure that reaching Skill4 takes real scrolling, as the list would otherwise already be
    // in place.
    ASSERT_GT(ScrollTargetOf(game, EStuffId::Skill4), 0);
    auto& scroll = game.Pool<features::StuffScrollToCmd>();
    // Comes first in the pool on purpose: the shown screen must pass over a request for another
    // screen's item and still find its own.
    scroll.Add().Id = EStuffId::Light;  // its screen is hidden
    scroll.Add().Id = EStuffId::Skill4;
    EXPECT_NEAR(ScrolledTo(game, EStuffType::Skill), ScrollTargetOf(game, EStuffId::Skill4), 0.5f);
    // The hidden screen doesn't act on the request either, so its list stays at the top.
    EXPECT_EQ(game.Screen(EStuffType::Equipment)._scrollView->ContentPosY(), 0);
    // Two requests for the same screen: the first one wins, and Skill4 is ignored. The list is
    // standing at Skill4 from the step before, so following the wrong request would leave it
    // there.
    scroll.Add().Id = EStuffId::Skill0;
    scroll.Add().Id = EStuffId::Skill4;
    EXPECT_NEAR(ScrolledTo(game, EStuffType::Skill), ScrollTargetOf(game, EStuffId::Skill0), 0.5f);
}

TEST_F(StuffsRowsTest, AnAreaLockAsksForTheAreaScreenAndABadLockIndexIsLoggedAndAsksForNothing) {
    const shell::ScreenType area = shell::ScreenType::Of<features::UiAreaScreen>();
    // House at the area's last level.
    ASSERT_TRUE(game.Restart([](shell::ModelGame& g) { g.Stuffs[0].Lvl = 49; }));
    Open(EStuffType::Property);
    features::UiStuffItem& house = game.Row(EStuffId::House);
    ASSERT_TRUE(house._purchaser->IsAreaLock());
    ASSERT_TRUE(house._areaLock->Owner().ActiveSelf());
    auto& show = game.Pool<shell::ScreenShowCmd>();
    // Read on the pool before the screen manager's run: the area screen comes with its feature.
    for (platform::scene::SceneObject* target : {&house._button->Owner(), &house._areaLock->Owner()}) {
        SCOPED_TRACE(target->Name());
        // Removes the previous target's request, so the count below belongs to this tap.
        show.DellAll();
        game.launch.scene.Events().SimulateTap(*target);
        ASSERT_EQ(show.Count(), 1);
        EXPECT_EQ(show.GetAny().ScreenType, area);
        // The Property screen is open at this moment, so the request must not be conditional on an
        // empty display.
        EXPECT_FALSE(show.GetAny().OnlyIfNothingShown);
    }
    // The last tap's request is still in the pool and would spoil the emptiness check further
    // down.
    show.DellAll();

    // With a single lock, 0 is the one valid index. The calls below try one past the end and one
    // below zero.
    house.SetNeighbourLockState({EStuffId::Statue});
    auto& scroll = game.Pool<features::StuffScrollToCmd>();
    // Called directly, as a tap on a shown icon can't produce these indexes.
    house._locker->OnLockIconTap(1);
    house._locker->OnLockIconTap(-1);
    EXPECT_TRUE(show.IsEmpty());
    EXPECT_TRUE(scroll.IsEmpty());
    // The log line names the index asked for and the number of locks, so each bad call is found by
    // its own text.
    EXPECT_TRUE(game.launch.Logged("UiStuffItemLocker::OnLockIconTap, idx 1, count: 1"));
    EXPECT_TRUE(game.launch.Logged("UiStuffItemLocker::OnLockIconTap, idx -1, count: 1"));
}

}  // namespace
}  // namespace tapcast::root::test

// The welcome, starter pack and triple offers over the game's own scene and shipped data, with
// the real Main group and the simulated store: the icons and screens their systems show, a
// triple track bought once with only its items flying, the buy-all flying every track in
// order, a refused purchase granting nothing, and a save with the three kinds running.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/donate-offer-starterpack/UI/UiDonateOfferStarterPackScreen.h"
#include "features/donate-offer-triple/UI/UiDonateOfferTripleScreen.h"
#include "features/donate-offer-welcome/UI/UiDonateOfferWelcomeScreen.h"
#include "features/donate-offers-core/Commands/DonateOfferRemoveCmd.h"
#include "features/donate-offers-core/Commands/DonateOfferScreenShowCmd.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"
#include "features/gold/Services/GoldService.h"
#include "framework/systems/Pool.h"
#include "game/root/SystemsOrder.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"
#include "platform/store/SimulatedStore.h"
#include "tests/root/ShippedSceneTest.h"
#include "ui/flying/FlyingRewardCmd.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::DonateOfferDesc;
using shell::EDonateId;
using shell::EIconId;
using shell::EOfferId;
using shell::ESimpleRewardItemType;

// The whole triple offer is known by its buy-all id, while its tracks are bought under Triple1_A,
// Triple1_B and Triple1_C. So IsActive(kTriple1) answers for the whole offer even when a single
// track was the thing bought.
const DonateOfferDesc kTriple1{EOfferId::DonateTriple, EDonateId::Triple1_All};

// The flying rewards asked for in each frame, seen before the head-up display plays them.
class FlyingRecorder final : public plix::IPlixRunSystem {
public:
    // Keeps the address of the caller's list and does not own it, so the list must outlive the
    // system.
    explicit FlyingRecorder(std::vector<std::vector<ui::FlyingRewardItem>>& seen) : _seen(&seen) {}
    void Run() override {
        // One entry per command, holding that command's items in order. The size of the list
        // therefore counts flights, not flown items.
        for (const ui::FlyingRewardCmd& cmd : _cmd) _seen->push_back(cmd.RewardAnimationItemsData);
    }

private:
    plix::Pool<ui::FlyingRewardCmd, plix::Consume, plix::NotOneFrame> _cmd{this};
    std::vector<std::vector<ui::FlyingRewardItem>>* _seen;
};

// The recorder runs before the collect-reward panel takes the flying rewards.
void RegisterFlyingRecorder(shell::SystemsRegistry& registry, std::vector<std::vector<ui::FlyingRewardItem>>& seen) {
    // The place in the run order is given by the system's name as a plain string, which the
    // compiler cannot check. The factory captures the list by reference and may be called after
    // this function returns, so the caller's list must still exist then.
    registry.AddObserver([&seen] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<FlyingRecorder>(seen)); },
                         "UiCollectRewardPanelSystem");
}

// Each test begins with a launched game whose recorder writes into flights and whose purchases go
// to store. Open puts an offer on its screen, a test taps buttons with OnClick().Invoke(), steps
// frames, and then compares gold, purchases, flights and icons. The store and the list are members
// because the launched game goes on using them after SetUp returns, and the save test hands the
// same store to a second launch.
class DonateOfferKindsSceneTest : public ShippedSceneTest {
protected:
    void SetUp() override {
        Launch({.configure = [this](GameStartup& s) { RegisterFlyingRecorder(s.SystemsRegistry(), flights); },
                .store = &store});
    }

    // Looked up through launch on each call, so after the save test launches again it gives the
    // new game's panel and not the old one.
    ui::UiIconsPanel& Column() const { return launch->game->MainPanels().OffersLeftPanel.Require(); }
    features::DonateOffersService& Offers() const { return Service<features::DonateOffersService>(); }
    // Counts the records with this id instead of asking whether one exists, so a purchase recorded
    // twice gives 2 and fails the checks for 1.
    int Bought(EDonateId id) const {
        const auto& list = Game().DonatesPurchased;
        return static_cast<int>(std::count_if(list.begin(), list.end(), [id](const auto& e) { return e.Val() == id; }));
    }
    // An offer of the shipped configuration running, its screen asked for as the life cycle
    // asks, shown and filled.
    template <class TScreen>
    TScreen& Open(const DonateOfferDesc& desc) {
        // A launched game may already have this offer active, and then it is reused; otherwise it
        // is created from the shipped configuration found by its donate id.
        if (!Offers().IsActive(desc)) Offers().CreateOffer(Context().Configs().Donates->GetOfferByDonateId(desc.DonateId));
        // State and time are set before the show is asked for, so the offer is already running
        // when the command is handled. An hour is far longer than the frames stepped here, so an
        // offer that stops being active was ended by a purchase or a removal, not by its clock.
        Offers().SetState(desc, shell::EDonateOfferState::Going);
        Offers().SetSecsLeft(desc, 3600);
        Signals().Get<features::DonateOfferScreenShowCmd>().Add().Desc = desc;
        TScreen& screen = Screen<TScreen>();
        // EXPECT and not ASSERT, because a fatal gtest assertion can stand only in a function
        // returning void and this one returns the screen.
        EXPECT_TRUE(StepUntil([&] { return screen.IsShown(); }, 10));
        Step();
        return screen;
    }

    platform::SimulatedStore store{platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json")};
    // The outer list has one entry per flying command, the inner one that command's items. It
    // stays empty when nothing flew.
    std::vector<std::vector<ui::FlyingRewardItem>> flights;
};

// Keeps kinds and order and drops the rest of each item, so a flight can be compared with the
// places on the screen.
std::vector<ESimpleRewardItemType> Types(const std::vector<ui::FlyingRewardItem>& items) {
    std::vector<ESimpleRewardItemType> types;
    for (const auto& item : items) types.push_back(item.Type);
    return types;
}

// Takes the places as they stand, hidden ones included, so the result equals what a purchase flies
// only while each place is filled and active.
std::vector<ESimpleRewardItemType> TypesOf(const features::UiDonateOfferTripleScreen::Places& places) {
    std::vector<ESimpleRewardItemType> types;
    for (const auto& place : places) types.push_back(place.Require().RewardItem().RewardType);
    return types;
}

TEST_F(DonateOfferKindsSceneTest, ATripleTrackIsBoughtOnceFliesOnlyItsItemsAndEndsTheWholeOffer) {
    auto& screen = Open<features::UiDonateOfferTripleScreen>(kTriple1);
    ASSERT_TRUE(Column().IsShown(EIconId::DonateTripleA));
    EXPECT_TRUE(screen.Desc == kTriple1);
    EXPECT_EQ(screen._donateButtonTrack2.Require().Id(), EDonateId::Triple1_B);
    // A hidden place would still be listed by TypesOf but would not fly, so the comparison with
    // the flight below needs them active.
    for (int track = 1; track <= 3; ++track)
        for (const auto& place : screen.TrackPlaces(track)) EXPECT_TRUE(place.Require().Owner().ActiveSelf()) << track;
    // Read before the purchase, while the screen still shows the offer; the purchase ends the
    // offer and hides the screen.
    const std::vector<ESimpleRewardItemType> track2 = TypesOf(screen._track2Rewards);
    const auto& config = dynamic_cast<const features::ConfigDonateOfferTriple&>(Offers().GetConfig(kTriple1));
    // The expected gain comes from the shipped configuration, so a changed amount needs no edit
    // here. The test relies on track 2's reward being a combined one whose first part is the fixed
    // gold.
    const auto& parts = dynamic_cast<shell::RewardCombined&>(*config.RewardTrack2()).Nesteds();
    const int goldOfTrack2 = std::dynamic_pointer_cast<shell::RewardGoldFixed>(parts.at(0))->Amount;
    const int goldBefore = Service<features::GoldService>().Gold();

    // A second tap while the purchase is pending asks nothing more.
    features::UiDonateButton& buy = screen._donateButtonTrack2.Require();
    buy.OnClick().Invoke();
    buy.OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Bought(EDonateId::Triple1_B) == 1; }, 120));
    // Buying track B alone must end the offer known by the All id, and within five frames of the
    // purchase being recorded.
    ASSERT_TRUE(StepUntil([&] { return !Offers().IsActive(kTriple1); }, 5));
    Step(3);
    EXPECT_EQ(Service<features::GoldService>().Gold() - goldBefore, goldOfTrack2) << "track 2's reward, once";
    // Fatal, because the next line reads the first flight.
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(Types(flights[0]), track2) << "only track 2's items fly";
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(Column().IsShown(EIconId::DonateTripleA));
    // Sixty more frames give a late answer to the second tap time to arrive; the purchase count
    // and the gold must not move again.
    Step(60);
    EXPECT_EQ(Bought(EDonateId::Triple1_B), 1);
    EXPECT_EQ(Service<features::GoldService>().Gold() - goldBefore, goldOfTrack2);
}

TEST_F(DonateOfferKindsSceneTest, TheBuyAllFliesEveryTrackInOrder) {
    auto& screen = Open<features::UiDonateOfferTripleScreen>(kTriple1);
    std::vector<ESimpleRewardItemType> all;
    // The expected flight joins the tracks in order: with 2, 3 and 4 places that is nine items,
    // track 1's first and track 3's last.
    for (int track = 1; track <= 3; ++track) {
        const auto types = TypesOf(screen.TrackPlaces(track));
        all.insert(all.end(), types.begin(), types.end());
    }
    screen._donateButtonAll.Require().OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return !Offers().IsActive(kTriple1); }, 120));
    Step(3);
    // The nine items must come in one command, not in one command per track.
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(Types(flights[0]), all);
    EXPECT_EQ(Bought(EDonateId::Triple1_All), 1);
}

TEST_F(DonateOfferKindsSceneTest, WelcomeAndStarterPackOpenWithTheirIconsAndAPurchaseEndsTheOffer) {
    const DonateOfferDesc welcome{EOfferId::DonateWelcome, EDonateId::Welcome};
    auto& screen = Open<features::UiDonateOfferWelcomeScreen>(welcome);
    EXPECT_TRUE(screen.Desc == welcome);
    ASSERT_TRUE(Column().IsShown(EIconId::DonateWelcome));
    const auto& config = Offers().GetConfig(welcome);
    // The expected badge is rounded, not cut: a discount of 0.3 gives 30.5 after the half is added
    // and becomes 30, so "-30%". Without the half, a product just under a whole number would lose
    // one percent.
    EXPECT_EQ(Column().Get<features::UiDonateOfferIcon>(EIconId::DonateWelcome)._discountLocalize.Require().LastText(),
              "-" + std::to_string(static_cast<int>(config.Discount * 100 + 0.5f)) + "%");
    EXPECT_EQ(screen._discountLocalize.Require().LastText(),
              Column().Get<features::UiDonateOfferIcon>(EIconId::DonateWelcome)._discountLocalize.Require().LastText());
    screen._donateButton.Require().OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return !Offers().IsActive(welcome); }, 120));
    Step(2);
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(Column().IsShown(EIconId::DonateWelcome));
    EXPECT_EQ(Bought(EDonateId::Welcome), 1);
    EXPECT_TRUE(flights.empty()) << "the welcome offer flies nothing";

    // The starter pack is opened in the same game after the welcome offer has ended, so it also
    // shows that the first offer leaves nothing in the way of the next.
    const DonateOfferDesc starter{EOfferId::DonateStarterPack, EDonateId::StarterPack};
    auto& pack = Open<features::UiDonateOfferStarterPackScreen>(starter);
    EXPECT_TRUE(pack.Desc == starter);
    EXPECT_TRUE(Column().IsShown(EIconId::DonateStarterPack));
    // Its icon reopens it once closed.
    CloseAnyScreen();
    // Without this check the wait after the tap could succeed at once on a screen that had never
    // closed.
    ASSERT_FALSE(pack.IsShown());
    Column().Get(EIconId::DonateStarterPack)._button.Require().OnClick().Invoke();
    EXPECT_TRUE(StepUntil([&] { return pack.IsShown(); }, 10));
}

TEST_F(DonateOfferKindsSceneTest, ASecondTripleOfferGetsNoIconOfItsOwn) {
    // The first offer takes the icon DonateTripleA and keeps it after its screen is closed.
    Open<features::UiDonateOfferTripleScreen>(kTriple1);
    CloseAnyScreen();
    const DonateOfferDesc triple2{EOfferId::DonateTriple, EDonateId::Triple2_All};
    // The count before the second offer opens is the baseline, so the check below sees just the
    // warnings which that opening adds.
    const int warned = launch->LoggedCount("No free icons for DonateTriple offer");
    // Both offers share one screen object, so its Desc tells which of them it was last filled for.
    auto& screen = Open<features::UiDonateOfferTripleScreen>(triple2);
    EXPECT_TRUE(screen.Desc == triple2);
    EXPECT_EQ(launch->LoggedCount("No free icons for DonateTriple offer") - warned, 1);
    CloseAnyScreen();
    // The one icon still opens the first offer; the second's removal leaves it shown.
    Column().Get(EIconId::DonateTripleA)._button.Require().OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return screen.IsShown(); }, 10));
    // The screen counts as shown before its fill is checked; one more frame is given, as in Open.
    Step();
    EXPECT_TRUE(screen.Desc == kTriple1);
    Signals().Get<features::DonateOfferRemoveCmd>().Add().Desc = triple2;
    Step(3);
    EXPECT_TRUE(Column().IsShown(EIconId::DonateTripleA));
}

TEST_F(DonateOfferKindsSceneTest, ASaveWithTheThreeKindsRunningLoadsWithTheirIconsCountingDown) {
    const DonateOfferDesc welcome{EOfferId::DonateWelcome, EDonateId::Welcome};
    const DonateOfferDesc starter{EOfferId::DonateStarterPack, EDonateId::StarterPack};
    // Opening an offer sets it going with 3600 seconds and brings up its icon. Each screen is
    // closed again, so the save is made with three running offers and no open screen.
    Open<features::UiDonateOfferWelcomeScreen>(welcome);
    CloseAnyScreen();
    Open<features::UiDonateOfferStarterPackScreen>(starter);
    CloseAnyScreen();
    Open<features::UiDonateOfferTripleScreen>(kTriple1);
    CloseAnyScreen();
    launch->host.Pause(true);  // the quit path's save
    // Ends the first game after its save. References taken from it must not be used past this
    // point, so the checks below fetch the service, the column and the screen anew.
    TearDown();
    // No recorder is registered this time, since nothing after the restart looks at flights.
    Launch({.store = &store});
    for (const DonateOfferDesc& desc : {welcome, starter, kTriple1}) {
        ASSERT_TRUE(Offers().IsActive(desc)) << desc.ToString();
        EXPECT_EQ(Offers().GetState(desc), shell::EDonateOfferState::Going) << desc.ToString();
    }
    for (const EIconId id : {EIconId::DonateWelcome, EIconId::DonateStarterPack, EIconId::DonateTripleA}) {
        ASSERT_TRUE(Column().IsShown(id)) << plix::EnumToString(id);
        const auto& timer = Column().Get<features::UiDonateOfferIcon>(id)._timer.Require();
        EXPECT_FALSE(timer._text.Require().Text().empty()) << plix::EnumToString(id);
    }
    // Tapping the triple icon opens its offer again.
    Column().Get(EIconId::DonateTripleA)._button.Require().OnClick().Invoke();
    auto& triple = Screen<features::UiDonateOfferTripleScreen>();
    ASSERT_TRUE(StepUntil([&] { return triple.IsShown(); }, 10));
    Step();
    EXPECT_TRUE(triple.Desc == kTriple1);
}

TEST_F(DonateOfferKindsSceneTest, ARefusedPurchaseGrantsNothingAndALateSuccessGrantsOnce) {
    const struct {
        const char* name;
        platform::StorePurchaseScript script;
    } refusals[] = {{"cancelled", platform::StorePurchaseScript::Cancel()}, {"failed", platform::StorePurchaseScript::Fail()}};
    auto& screen = Open<features::UiDonateOfferTripleScreen>(kTriple1);
    features::UiDonateButton& buy = screen._donateButtonTrack1.Require();
    auto& gold = Service<features::GoldService>();
    // Both refusals go through the same button on the same open screen, and the later success uses
    // it again, which shows that a refusal leaves it usable.
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // The answer is scripted by product name and must be set before the tap that asks for it.
        store.ScriptPurchase("Triple1_A", refusal.script);
        const int before = gold.Gold();
        buy.OnClick().Invoke();
        // A fixed wait, because there is no change to wait for: the point is that gold, purchases
        // and the offer stay as they were.
        Step(90);
        EXPECT_EQ(gold.Gold(), before);
        EXPECT_EQ(Bought(EDonateId::Triple1_A), 0);
        EXPECT_TRUE(Offers().IsActive(kTriple1)) << "the offer goes on";
        EXPECT_TRUE(screen.IsShown());
        EXPECT_FALSE(buy.IsLoading()) << "the spinner ended";
    }
    EXPECT_TRUE(flights.empty());

    // The store answers after the screen was closed: the reward comes once, the offer ends.
    store.ScriptPurchase("Triple1_A", platform::StorePurchaseScript::Succeed().After(60));
    const int before = gold.Gold();
    buy.OnClick().Invoke();
    Step(2);
    CloseAnyScreen();
    ASSERT_FALSE(screen.IsShown());
    EXPECT_FALSE(buy.IsLoading()) << "the hide ended the spinner";
    ASSERT_TRUE(StepUntil([&] { return !Offers().IsActive(kTriple1); }, 120));
    // Extra frames leave room for a second grant to show up. The purchase count proves the single
    // payment; the gold is just checked to have grown.
    Step(60);
    EXPECT_EQ(Bought(EDonateId::Triple1_A), 1);
    EXPECT_GT(gold.Gold(), before);
    EXPECT_FALSE(Column().IsShown(EIconId::DonateTripleA));
}

}  // namespace
}  // namespace tapcast::root::test

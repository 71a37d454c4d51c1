// The purchase offers' icons and last-chance screen in the game's own scene over the shipped
// data: the left column holds an offer icon for each offer icon id, and a shipped offer whose
// time ran out gets its last show and then the last-chance screen at its full store price,
// whose purchase on the simulated store pays the reward and hides the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "features/donate-offers-core/Events/DonateOfferScreenHiddenEvent.h"
#include "features/donate-offers-core/Events/DonateOfferScreenShownEvent.h"
#include "features/donate-offers-core/Events/DonateOfferTimeoutEvent.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"
#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"
#include "game/shell/texts/StrHelper.h"
#include "modules/payments/PaymentsManager.h"
#include "platform/store/SimulatedStore.h"
#include "tests/root/ShippedSceneTest.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::DonateOfferDesc;
using shell::EIconId;

constexpr shell::ScreenType kLastChance = shell::ScreenType::Of<features::UiDonateOfferLastChanceScreen>();

class DonateOffersLastChanceSceneTest : public ShippedSceneTest {
protected:
    void SetUp() override { Launch({.store = &store}); }

    ui::UiIconsPanel& Column() const { return launch->game->MainPanels().OffersLeftPanel.Require(); }
    features::DonateOffersService& Offers() const { return Service<features::DonateOffersService>(); }
    features::UiDonateOfferLastChanceScreen& LastChance() const { return Screen<features::UiDonateOfferLastChanceScreen>(); }
    int Bought(shell::EDonateId id) const {
        const auto& list = Game().DonatesPurchased;
        return static_cast<int>(std::count_if(list.begin(), list.end(), [id](const auto& e) { return e.Val() == id; }));
    }

    // The offer times out; its last show is played by its kind's screen when one opens, else
    // by events standing in for it; then the last-chance screen opens.
    void PlayLastShow(const DonateOfferDesc& desc) {
        Signals().Get<features::DonateOfferTimeoutEvent>().Add().Desc = desc;
        Step(3);
        ASSERT_EQ(Offers().GetState(desc), shell::EDonateOfferState::LastChance);
        if (Service<shell::ScreensService>().IsAnyScreenShown()) {
            CloseAnyScreen();
        } else {
            Signals().Get<features::DonateOfferScreenShownEvent>().Add().Desc = desc;
            Step();
            Signals().Get<features::DonateOfferScreenHiddenEvent>().Add().Desc = desc;
            Step(2);
        }
        ASSERT_TRUE(StepUntil([&] { return Service<shell::ScreensService>().ShownScreenType() == kLastChance; }, 5));
    }

    platform::SimulatedStore store{platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json")};
};

TEST_F(DonateOffersLastChanceSceneTest, TheLeftColumnHoldsTheEightOfferIconsHidden) {
    for (const EIconId id : {EIconId::DonateMoneyA, EIconId::DonateMoneyB, EIconId::DonateStarterPack, EIconId::DonateWelcome,
                             EIconId::DonateSpecialA, EIconId::DonateSpecialB, EIconId::DonateSpecialC, EIconId::DonateTripleA}) {
        ASSERT_TRUE(Column().Holds(id)) << plix::EnumToString(id);
        EXPECT_NO_THROW(Column().Get<features::UiDonateOfferIcon>(id)) << plix::EnumToString(id);
        EXPECT_FALSE(Column().IsShown(id)) << plix::EnumToString(id) << ": no offer runs yet";
    }
}

// A purchase on the last-chance screen: its reward is paid in the frame after the store's
// answer, and the reward hides the screen (the offer itself went when the screen opened).
TEST_F(DonateOffersLastChanceSceneTest, ALastChancePurchaseIsPaidAndHidesTheScreen) {
    const DonateOfferDesc special1{shell::EOfferId::DonateSpecial, shell::EDonateId::Special1};
    ASSERT_TRUE(Offers().IsActive(special1));
    ASSERT_NO_FATAL_FAILURE(PlayLastShow(special1));
    Step();
    EXPECT_FALSE(Offers().IsActive(special1)) << "removed the frame after the last chance opened";

    double price = 0;
    std::string symbol;
    launch->startup->PaymentsManager()->TryGetPrice("Special1", price, symbol);
    features::UiDonateButton& buy = LastChance()._donateButton.Require();
    EXPECT_EQ(buy._priceText.Require().Text(), symbol + shell::StrHelper::StrDonatePrice(price)) << "its full price";
    EXPECT_TRUE(buy.IsRealPriceRetrieved()) << "the store's own price";

    buy.OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Bought(shell::EDonateId::Special1) == 1; }, 120));
    EXPECT_EQ(Service<shell::ScreensService>().ShownScreenType(), kLastChance) << "recorded; the reward comes next frame";
    Step(2);
    EXPECT_TRUE(Service<shell::ScreensService>().ShownScreenType().IsNull()) << "the applied reward hid it";
    Step(60);
    EXPECT_EQ(Bought(shell::EDonateId::Special1), 1) << "bought once";
}

}  // namespace
}  // namespace tapcast::root::test

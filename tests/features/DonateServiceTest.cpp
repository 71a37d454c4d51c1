// The player's purchases over a small product list: the saved names that are still products
// come back in memory, each purchase is recorded once per time with its fallback price, and
// a product without a price is recorded all the same.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/donate/Services/DonateService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServiceConstructionArgs.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "tests/support/TagLogLines.h"

namespace tapcast::features::test {
namespace {

using shell::EDonateId;

// Sets just the id and the fallback price; the other product fields keep their defaults.
DonateProduct Priced(EDonateId id, double price) {
    DonateProduct p;
    p.Id = id;
    p.Product.FallbackPrice = price;
    return p;
}

TEST(DonateServiceTest, PurchasesAreRecordedEachTimeAndSavedNamesThatAreNoProductStayInTheSave) {
    shell::ConfigsContext configs;
    // Welcome and StarterPack are left out on purpose of the checks below: one is bought without a
    // price, the other is never bought.
    configs.DonatesProducts = std::make_shared<ConfigDonatesProducts>(
        std::vector<DonateProduct>{Priced(EDonateId::ShopGoldA, 0.99), Priced(EDonateId::Money2B, 1.99)},
        EDonateId::ShopGoldA);
    shell::ModelsContext models;
    models.FixNulls();
    shell::ModelGame& game = *models.Game;
    // The unknown name stands between two known ones, so the service must skip it and still keep
    // the order of the rest.
    game.DonatesPurchased = {plix::SafeEnum(EDonateId::Money2B), plix::SafeEnum<EDonateId>::FromString("RetiredPack"),
                             plix::SafeEnum(EDonateId::ShopGoldA)};
    // The sum of the two known saved purchases: 1.99 + 0.99.
    game.DonatedUsdTotal = 2.98;
    shell::ServicesRegistry registry;
    registry.Register<DonateService>();
    // Starts before the services are created, so an error logged while they read the save would
    // also land in the list that is later compared with exactly one line.
    tapcast::testing::TagLogLines log(plix::ELogTag::Donates);
    shell::ServicesContext services(registry, shell::ServiceConstructionArgs{}, configs, models);
    DonateService& donates = services.Get<DonateService>();

    EXPECT_EQ(donates.PurchasedDonates(), (std::vector<EDonateId>{EDonateId::Money2B, EDonateId::ShopGoldA}));
    EXPECT_TRUE(donates.IsPurchasedAtLeastOnce(EDonateId::Money2B));
    EXPECT_FALSE(donates.IsPurchasedAtLeastOnce(EDonateId::StarterPack));

    donates.AddPurchasedDonate(EDonateId::Money2B);
    donates.AddPurchasedDonate(EDonateId::Money2B);
    // Two purchases of the same product count twice: 2.98 + 3.98 = 6.96.
    EXPECT_DOUBLE_EQ(donates.DonatedUsdTotal(), 2.98 + 2 * 1.99);
    donates.AddPurchasedDonate(EDonateId::Welcome);  // no price in this list
    EXPECT_DOUBLE_EQ(game.DonatedUsdTotal, 2.98 + 2 * 1.99) << "the total stays";
    EXPECT_TRUE(donates.IsPurchasedAtLeastOnce(EDonateId::Welcome)) << "the purchase is recorded";
    EXPECT_EQ(log.Lines(plix::ELogType::Error), std::vector<std::string>{"no fallback price for Welcome"});

    // Three saved entries, two of Money2B and one of Welcome. New purchases go to the end, at
    // indexes 3 to 5, and the unknown name keeps index 1.
    ASSERT_EQ(game.DonatesPurchased.size(), 6u);
    EXPECT_EQ(game.DonatesPurchased[1].ToString(), "RetiredPack") << "kept in the save as it was";
    EXPECT_EQ(game.DonatesPurchased[3], EDonateId::Money2B);
    EXPECT_EQ(game.DonatesPurchased[4], EDonateId::Money2B);
    EXPECT_EQ(game.DonatesPurchased[5], EDonateId::Welcome);
    // One Money2B came from the save and two were added here, so the list in memory keeps repeats
    // as well.
    EXPECT_EQ(std::count(donates.PurchasedDonates().begin(), donates.PurchasedDonates().end(), EDonateId::Money2B), 3);
}

}  // namespace
}  // namespace tapcast::features::test

/*
 * Checks three things around the sale of products: the store catalog in the source tree matches
 * the game's product ids one to one, a product is found by its exact id, and a currency code turns
 * into a symbol. The catalog test reads the real data file, so it fails when a product is added on
 * one side alone. The other tests work on small lists of their own, except for the last symbol
 * checks, which use the platform's culture list.
 */
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/types/EDonateId.h"
#include "modules/payments/GameProduct.h"
#include "modules/payments/PaymentProvidersUtils.h"
#include "platform/locale/CultureTable.h"
#include "platform/store/StoreCatalog.h"

namespace tapcast::modules {
namespace {

// The store sells what the game offers: every product id of the game, priced in the
// store's currencies. (The game's ids are header-only names, read here, not linked.)
TEST(PaymentsProducts, TheShippedStoreSellsEveryProductOfTheGame) {
    // Without the variable the path starts at the working directory, so the test must then run
    // from the source root.
    const char* root = std::getenv("TAPCAST_SOURCE_DIR");
    const auto file = std::filesystem::path(root ? root : ".") / "data" / "store" / platform::StoreCatalog::FILE_NAME;
    const platform::StoreCatalog catalog = platform::StoreCatalog::LoadFile(file);
    for (const auto& entry : plix::EnumEntries<shell::EDonateId>()) {
        SCOPED_TRACE(std::string(entry.name));
        const platform::StoreProduct* product = catalog.Find(entry.name);
        // A missing product has to end the test here, because the next line reads through the
        // pointer.
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->prices.size(), catalog.Currencies().size());
    }
    // With every game id found above, equal counts leave no room for a store product that the game
    // does not know.
    EXPECT_EQ(catalog.Products().size(), plix::EnumEntries<shell::EDonateId>().size());
}

TEST(PaymentsProducts, GetByIdTakesTheFirstExactMatch) {
    std::vector<GameProduct> products(3);
    products[0].Id = "NoAdsFull";
    products[0].GoogleId = "first";
    products[1].Id = "NoAdsFull";
    products[1].GoogleId = "second";
    products[2].Id = "noadsfull";
    EXPECT_EQ(GameProductExtensions::GetStoreSpecificId(products, "NoAdsFull"), "first");
    // Comparing addresses shows that the lookup gives the element of the list itself and not a
    // copy. Only the third entry matches, so case counts.
    EXPECT_EQ(&GameProductExtensions::GetById(products, "noadsfull"), &products[2]);
    try {
        // "NoAds" is the start of an existing id, so a prefix match would be caught here.
        GameProductExtensions::GetById(products, "NoAds");
        ADD_FAILURE() << "found";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "there is no game product with provided product ID");
    }
}

TEST(PaymentsProducts, CurrencySymbolOfTheFirstCultureUsingTheCode) {
    const platform::CultureInfoData cultures[] = {
        {"xx-AA", "xx", "aa", "ABC", "A1"},
        {"xx-BB", "xx", "bb", "ABC", "B1"},
        {"xx-CC", "xx", "cc", "DEF", "C1"},
    };
    EXPECT_EQ(PaymentProvidersUtils::GetCurrencySymbol("ABC", cultures), "A1");
    EXPECT_EQ(PaymentProvidersUtils::GetCurrencySymbol("DEF", cultures), "C1");
    // Case counts for currency codes too, and a code without a culture comes back unchanged.
    EXPECT_EQ(PaymentProvidersUtils::GetCurrencySymbol("abc", cultures), "abc");

    // The platform's own list: the store's currencies have symbols, an unused code is itself.
    EXPECT_EQ(PaymentProvidersUtils::GetCurrencySymbol("USD"), "$");
    // Symbols are compared as UTF-8 bytes: three for the euro sign, two for the pound sign.
    EXPECT_EQ(PaymentProvidersUtils::GetCurrencySymbol("EUR"), "\xe2\x82\xac");
    EXPECT_EQ(PaymentProvidersUtils::GetCurrencySymbol("GBP"), "\xc2\xa3");
    EXPECT_EQ(PaymentProvidersUtils::GetCurrencySymbol("XYZ"), "XYZ");
}

}  // namespace
}  // namespace tapcast::modules

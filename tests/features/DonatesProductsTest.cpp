// The product list of the purchases: what start-up hands the payments module, the lookups,
// the JSON form and the shipped file of the default mode.

#include "features/donate/Configs/ConfigDonatesProducts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/values/PlixEnum.h"
#include "platform/store/StoreCatalog.h"

namespace tapcast::features {
namespace {

using modules::EProductType;
using modules::GameProduct;
using modules::IAPContentType;
using shell::EDonateId;

// The product starts with the id "stale", so a test can see whether it was replaced. The product
// type follows from the content: NoAdsFull becomes non-consumable and everything else consumable.
// The store id goes to the Google field alone.
DonateProduct Entry(EDonateId id, double price, IAPContentType content, std::string storeId = "store") {
    DonateProduct entry;
    entry.Id = id;
    entry.Product.Id = "stale";
    entry.Product.FallbackPrice = price;
    entry.Product.GoogleId = std::move(storeId);
    entry.Product.Type = content == IAPContentType::NoAdsFull ? EProductType::NonConsumable : EProductType::Consumable;
    entry.Product.IAPContentType = content;
    return entry;
}

TEST(DonatesProducts, BuildGameProductsNamesEveryProductAfterItsIdInOrderAndChangesTheConfig) {
    ConfigDonatesProducts config({Entry(EDonateId::Welcome, 0.99, IAPContentType::StandardBundle, "w"),
                                  Entry(EDonateId::NoAdsFull, 5.99, IAPContentType::NoAdsFull, "n"),
                                  Entry(EDonateId::ShopGoldA, 1.99, IAPContentType::SingleReward, "g")},
                                 EDonateId::Welcome);
    // The config is not const here because the call also writes the names into the config's own
    // entries.
    const std::vector<GameProduct> products = config.BuildGameProducts();
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[0].Id, "Welcome");
    EXPECT_EQ(products[1].Id, "NoAdsFull");
    EXPECT_EQ(products[2].Id, "ShopGoldA");
    // The middle entry is checked in full because its type and content differ from its
    // neighbours', so a field taken from the wrong entry would show.
    EXPECT_EQ(products[1].GoogleId, "n");
    EXPECT_DOUBLE_EQ(products[1].FallbackPrice, 5.99);
    EXPECT_EQ(products[1].Type, EProductType::NonConsumable);
    EXPECT_EQ(products[1].IAPContentType, IAPContentType::NoAdsFull);
    // These ids were all "stale" before the call; the config's entries now carry the same names as
    // the returned list.
    for (std::size_t i = 0; i < products.size(); ++i) EXPECT_EQ(config.Products()[i].Product.Id, products[i].Id);

    // An empty list is a valid input and gives an empty result.
    EXPECT_TRUE(ConfigDonatesProducts().BuildGameProducts().empty());
}

TEST(DonatesProducts, LookupsTakeTheFirstEntryWithTheId) {
    // Both entries share one id and differ in price and store id, which shows which of them a
    // lookup took. The constructor accepts the duplicate.
    const ConfigDonatesProducts config({Entry(EDonateId::Money1A, 0.99, IAPContentType::SingleReward, "first"),
                                        Entry(EDonateId::Money1A, 4.99, IAPContentType::SingleReward, "second")},
                                       EDonateId::Money1A);
    // Filled with another product beforehand, so the check on the store id proves that the lookup
    // overwrote it. The price below starts at -1 for the same reason.
    DonateProduct found = Entry(EDonateId::Special1, 9, IAPContentType::NoAds);
    EXPECT_TRUE(config.TryGetProduct(EDonateId::Money1A, found));
    EXPECT_EQ(found.Product.GoogleId, "first");
    double price = -1;
    EXPECT_TRUE(config.TryGetFallbackPriceUsd(EDonateId::Money1A, price));
    EXPECT_DOUBLE_EQ(price, 0.99);

    // A failed lookup does not leave the earlier hit in the output: the product goes back to its
    // default values, and the price goes from 0.99 to 0. Callers must therefore look at the
    // returned bool, since a price of 0 can also be a real entry.
    EXPECT_FALSE(config.TryGetProduct(EDonateId::Triple1_A, found));
    EXPECT_EQ(found.Id, EDonateId{});
    EXPECT_EQ(found.Product.GoogleId, "");
    EXPECT_FALSE(config.TryGetFallbackPriceUsd(EDonateId::Triple1_A, price));
    EXPECT_DOUBLE_EQ(price, 0);
}

TEST(DonatesProducts, JsonFormReadsNamesOrNumbersAndRefusesWhatCannotWork) {
    // The first product spells its enum values as names, the second as numbers: id 30 is
    // NoAdsFull, type 1 is NonConsumable and content 1 is NoAdsFull. The second also has a price
    // of 0, which the reader accepts.
    const nlohmann::json good = nlohmann::json::parse(R"({
        "CheapestId": "ShopGoldA",
        "Products": [
            {"Id": "ShopGoldA", "Product": {"FallbackPrice": 0.99, "GoogleId": "g.a", "Type": "Consumable", "IAPContentType": "SingleReward"}},
            {"Id": 30, "Product": {"FallbackPrice": 0, "AppleId": "a.n", "Type": 1, "IAPContentType": 1}}
        ]})");
    const auto config = ConfigDonatesProducts::FromJson(good, "x.json");
    EXPECT_EQ(config->CheapestId, EDonateId::ShopGoldA);
    ASSERT_EQ(config->Products().size(), 2u);
    EXPECT_EQ(config->Products()[1].Id, EDonateId::NoAdsFull);
    EXPECT_EQ(config->Products()[1].Product.AppleId, "a.n");
    // A store id that is absent from the JSON reads as an empty string and is no error.
    EXPECT_EQ(config->Products()[1].Product.GoogleId, "");
    EXPECT_EQ(config->Products()[1].Product.Type, EProductType::NonConsumable);
    EXPECT_EQ(config->Products()[1].Product.IAPContentType, IAPContentType::NoAdsFull);
    // The library's own conversion reaches the same reader without a file name being passed.
    EXPECT_EQ(good.get<ConfigDonatesProducts>().Products().size(), 2u) << "from_json";

    // The name labels a failure, the JSON is the input, and the message is the expected beginning
    // of the error text.
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    // The expected messages start with the source name and then give the path of the bad field,
    // with the array index where there is one. In the unknown id case the empty product lacks its
    // fields too, yet the id is reported, so the id is checked before the product's content. Two
    // member names joined by a comma are refused as well, not read as a combination.
    const Case cases[] = {
        {"not an object", "[]", "x.json: an object is expected"},
        {"no cheapest id", R"({"Products": []})", "x.json: field \"CheapestId\": missing"},
        {"no products", R"({"CheapestId": "Welcome"})", "x.json: field \"Products\": missing"},
        {"unknown id", R"({"CheapestId": "Welcome", "Products": [{"Id": "Gold", "Product": {}}]})",
         "x.json: field \"Products[0].Id\": not a member of EDonateId: \"Gold\""},
        {"two names", R"({"CheapestId": "ShopGoldA, ShopGoldB", "Products": []})",
         "x.json: field \"CheapestId\": not a member of EDonateId"},
        {"number outside", R"({"CheapestId": 84, "Products": []})", "x.json: field \"CheapestId\": not a member"},
        {"no price", R"({"CheapestId": 0, "Products": [{"Id": 0, "Product": {"Type": 0, "IAPContentType": 2}}]})",
         "x.json: field \"Products[0].Product.FallbackPrice\": missing"},
        {"negative price",
         R"({"CheapestId": 0, "Products": [{"Id": 0, "Product": {"FallbackPrice": -1, "Type": 0, "IAPContentType": 2}}]})",
         "x.json: field \"Products[0].Product.FallbackPrice\": a price of 0 or more is expected"},
        {"price as text",
         R"({"CheapestId": 0, "Products": [{"Id": 0, "Product": {"FallbackPrice": "1", "Type": 0, "IAPContentType": 2}}]})",
         "x.json: field \"Products[0].Product.FallbackPrice\": a number is expected"},
        {"wrong type",
         R"({"CheapestId": 0, "Products": [{"Id": 0, "Product": {"FallbackPrice": 1, "Type": "Forever", "IAPContentType": 2}}]})",
         "x.json: field \"Products[0].Product.Type\": not a member of EProductType"},
        {"no content", R"({"CheapestId": 0, "Products": [{"Id": 0, "Product": {"FallbackPrice": 1, "Type": 0}}]})",
         "x.json: field \"Products[0].Product.IAPContentType\": missing"},
        {"store id not text",
         R"({"CheapestId": 0, "Products": [{"Id": 0, "Product": {"FallbackPrice": 1, "GoogleId": 5, "Type": 0, "IAPContentType": 2}}]})",
         "x.json: field \"Products[0].Product.GoogleId\": a string is expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The parsing is inside the try, but the JSON library's exceptions do not derive from
            // std::runtime_error. A typo in a case's JSON therefore leaves the handler below and
            // fails the test instead of passing as a refusal.
            ConfigDonatesProducts::FromJson(nlohmann::json::parse(c.json), "x.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only the beginning is compared, so a message may go on, for example with the value
            // that was refused.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }
}

TEST(DonatesProducts, TheShippedListHasEveryProductOnceWithAPriceAndTheCheapestId) {
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    // The variable must be set by whoever runs the test. The check has to be fatal, because a path
    // cannot be built from a null pointer.
    ASSERT_NE(source, nullptr);
    const std::filesystem::path file =
        std::filesystem::path(source) / "data/configs/Ab18Main" / std::string(ConfigDonatesProducts::kFileName);
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    auto config = ConfigDonatesProducts::FromJson(nlohmann::json::parse(in), file.string());

    std::set<EDonateId> ids;
    // Starts above any real price, so the first entry replaces it.
    double cheapest = 1e9;
    for (const DonateProduct& entry : config->Products()) {
        // The second member of insert's result is false when the id was already in the set.
        EXPECT_TRUE(ids.insert(entry.Id).second) << "twice: " << plix::EnumToString(entry.Id);
        EXPECT_GT(entry.Product.FallbackPrice, 0) << plix::EnumToString(entry.Id);
        EXPECT_FALSE(entry.Product.GoogleId.empty()) << plix::EnumToString(entry.Id);
        cheapest = std::min(cheapest, entry.Product.FallbackPrice);
    }
    // The set holds distinct ids, so having as many as the enum has entries means that no product
    // is missing from the file.
    EXPECT_EQ(ids.size(), plix::EnumEntries<EDonateId>().size());
    double cheapestPrice = 0;
    // The price of CheapestId is compared with the minimum, not the id itself, so several products
    // may share the lowest price.
    ASSERT_TRUE(config->TryGetFallbackPriceUsd(config->CheapestId, cheapestPrice));
    EXPECT_DOUBLE_EQ(cheapestPrice, cheapest);

    // The no-ads products carry their ad removal.
    DonateProduct product;
    ASSERT_TRUE(config->TryGetProduct(EDonateId::NoAdsFull, product));
    EXPECT_EQ(product.Product.IAPContentType, IAPContentType::NoAdsFull);
    ASSERT_TRUE(config->TryGetProduct(EDonateId::NoAdsInter, product));
    EXPECT_EQ(product.Product.IAPContentType, IAPContentType::NoAds);

    const std::vector<GameProduct> products = config->BuildGameProducts();
    // One game product for each entry; the set's size equals the list's, as duplicates were ruled
    // out above.
    ASSERT_EQ(products.size(), ids.size());
    EXPECT_EQ(products.front().Id, plix::EnumToString(config->Products().front().Id));
}

// The simulated store sells each product at the dollar price the game counts for it, and the
// no-ads product's discounted price is half its full one, as its shown discount says.
TEST(DonatesProducts, TheStoreAndTheProductListAgreeOnEveryDollarPrice) {
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path root(source);
    const std::filesystem::path file = root / "data/configs/Ab18Main" / std::string(ConfigDonatesProducts::kFileName);
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const auto config = ConfigDonatesProducts::FromJson(nlohmann::json::parse(in), file.string());
    const auto catalog = platform::StoreCatalog::LoadFile(root / "data/store" / std::string(platform::StoreCatalog::FILE_NAME));
    // Equal counts, together with finding each listed product below, leave no room for a store
    // product the game does not list.
    EXPECT_EQ(catalog.Products().size(), config->Products().size());
    for (const DonateProduct& entry : config->Products()) {
        const std::string id = plix::EnumToString(entry.Id);
        const platform::StoreProduct* sold = catalog.Find(id);
        // Fatal, since the next line reads through the pointer.
        ASSERT_NE(sold, nullptr) << id;
        const auto usd = sold->prices.find("USD");
        ASSERT_NE(usd, sold->prices.end()) << id;
        // The double is turned into the store's decimal type first, so the comparison is made
        // between decimals and not between binary fractions.
        EXPECT_EQ(usd->second, platform::StoreDecimal::FromDouble(entry.Product.FallbackPrice)) << id;
    }
    double discounted = 0;
    double full = 0;
    ASSERT_TRUE(config->TryGetFallbackPriceUsd(EDonateId::NoAdsFullNew, discounted));
    ASSERT_TRUE(config->TryGetFallbackPriceUsd(EDonateId::NoAdsFullNoDiscountNew, full));
    // The tolerance allows for prices that do not halve to a whole cent: 4.99 against 9.99, for
    // example, gives 0.4995 and passes.
    EXPECT_NEAR(discounted / full, 0.5, 0.001);
}

}  // namespace
}  // namespace tapcast::features

#pragma once
// The simulated store's products, read from its data file (data/store/products.json):
//
//   { "defaultCurrency": "USD",
//     "currencies": ["USD", "EUR", "GBP"],
//     "products": [ { "id": "ShopGoldA", "itemId": "tapcast.shopgolda", "name": "...",
//                     "description": "..." (may be absent), "kind": "Consumable",
//                     "prices": { "USD": 0.99, "EUR": 0.99, "GBP": 0.89 } }, ... ] }
//
// Every product has a price in every listed currency, so switching the currency never
// leaves a product unpriced by accident. A file that breaks these rules is refused with one
// line naming the file and the field.

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreTypes.h"

namespace tapcast::platform {

struct StoreProduct {
    std::string id;       // the product id the game asks for
    std::string itemId;   // the store's own id of the item
    std::string name;
    std::string description;
    StoreProductKind kind = StoreProductKind::Consumable;
    std::map<std::string, StoreDecimal, std::less<>> prices;  // ISO 4217 code -> price
};

class StoreCatalogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StoreCatalog {
public:
    static constexpr std::string_view FILE_NAME = "products.json";

    StoreCatalog() = default;
    StoreCatalog(std::string defaultCurrency, std::vector<std::string> currencies, std::vector<StoreProduct> products);

    // Throws StoreCatalogError naming `sourceName` and the field at fault.
    static StoreCatalog Parse(std::string_view json, std::string_view sourceName);
    static StoreCatalog LoadFile(const std::filesystem::path& file);

    const std::string& DefaultCurrency() const { return defaultCurrency_; }
    const std::vector<std::string>& Currencies() const { return currencies_; }
    const std::vector<StoreProduct>& Products() const { return products_; }
    const StoreProduct* Find(std::string_view id) const;
    bool HasCurrency(std::string_view code) const;

private:
    std::string defaultCurrency_;
    std::vector<std::string> currencies_;
    std::vector<StoreProduct> products_;
};

}  // namespace tapcast::platform

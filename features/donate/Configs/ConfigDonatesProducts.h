#pragma once
// The in-app products of an A/B mode (ConfigsContext::DonatesProducts): one store product per
// EDonateId, with its fallback US dollar price, store ids, product type and content kind.
// Start-up hands BuildGameProducts to the payments module; the purchase flow and the
// analytics read prices through the lookups, which take the first entry with the id.
//
// JSON form (<mode folder>/ConfigDonatesProducts.json); enums by member name:
//   {"CheapestId": "ShopGoldA",
//    "Products": [{"Id": "ShopGoldA",
//                  "Product": {"FallbackPrice": 0.99, "AppleId": "...", "GoogleId": "...",
//                              "Type": "Consumable", "IAPContentType": "SingleReward"}}, ...]}
// A product's own "Id" may be left out: BuildGameProducts sets it from the entry's id.

#include <memory>
#include <utility>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shell/types/EDonateId.h"
#include "modules/payments/GameProduct.h"

namespace tapcast::features {

struct DonateProduct {
    shell::EDonateId Id{};
    modules::GameProduct Product;
};

class ConfigDonatesProducts {
public:
    static constexpr std::string_view kFileName = "ConfigDonatesProducts.json";

    ConfigDonatesProducts() = default;
    ConfigDonatesProducts(std::vector<DonateProduct> products, shell::EDonateId cheapestId)
        : CheapestId(cheapestId), _products(std::move(products)) {}

    // The cheapest product, whose price the cumulative no-interstitials offer shows.
    shell::EDonateId CheapestId{};

    // Every configured product in order, each one's Id first set to the name of its entry's
    // EDonateId, here as well as in the copy handed out.
    std::vector<modules::GameProduct> BuildGameProducts();

    // The first entry with the id; false (and `product` reset) when none has it.
    bool TryGetProduct(shell::EDonateId id, DonateProduct& product) const;
    // Its fallback price; false and 0 when no entry has the id.
    bool TryGetFallbackPriceUsd(shell::EDonateId id, double& price) const;

    const std::vector<DonateProduct>& Products() const { return _products; }

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field, an
    // unknown enum name, or a price that is negative or not a number.
    static std::shared_ptr<ConfigDonatesProducts> FromJson(const nlohmann::json& json, std::string_view file);

private:
    const DonateProduct* Find(shell::EDonateId id) const;

    std::vector<DonateProduct> _products;
};

void from_json(const nlohmann::json& json, ConfigDonatesProducts& config);

}  // namespace tapcast::features

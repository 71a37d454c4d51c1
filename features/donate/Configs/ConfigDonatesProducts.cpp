/*
 * Turns the JSON product list into typed entries and answers lookups over them by linear scan.
 * FromJson checks the outer object, reads each entry through a ConfigJsonReader and builds the
 * config only once the whole list has been read, so a bad field never leaves a half-filled one
 * behind. Both public lookups go through Find, so they agree on the entry that wins when an id is
 * repeated.
 */
#include "features/donate/Configs/ConfigDonatesProducts.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

namespace {

using shell::ConfigJsonReader;

modules::GameProduct ReadProduct(const ConfigJsonReader& r) {
    modules::GameProduct product;
    // May be empty or differ from the entry's id until BuildGameProducts overwrites it.
    product.Id = r.OptionalString("Id");
    const nlohmann::json& price = r.Member("FallbackPrice");
    // Tested before get<double>, which would throw the JSON library's own type error instead of
    // going through r.Fail with the field's name.
    if (!price.is_number()) r.Fail("FallbackPrice", "a number is expected");
    product.FallbackPrice = price.get<double>();
    // Fallback prices are summed into the saved dollar total: a negative one would lower it.
    if (!std::isfinite(product.FallbackPrice) || product.FallbackPrice < 0)
        r.Fail("FallbackPrice", "a price of 0 or more is expected");
    product.AppleId = r.OptionalString("AppleId");
    product.GoogleId = r.OptionalString("GoogleId");
    product.Type = r.Enum<modules::EProductType>("Type");
    product.IAPContentType = r.Enum<modules::IAPContentType>("IAPContentType");
    return product;
}

}  // namespace

std::vector<modules::GameProduct> ConfigDonatesProducts::BuildGameProducts() {
    std::vector<modules::GameProduct> products;
    products.reserve(_products.size());
    // Taken by non-const reference so that the id is written into the stored entry before the copy
    // is made.
    for (DonateProduct& entry : _products) {
        entry.Product.Id = plix::EnumToString(entry.Id);
        products.push_back(entry.Product);
    }
    return products;
}

// The pointer refers to an element of _products, so it is good only while that vector is
// unchanged.
const DonateProduct* ConfigDonatesProducts::Find(shell::EDonateId id) const {
    for (const DonateProduct& entry : _products)
        if (entry.Id == id) return &entry;
    return nullptr;
}

bool ConfigDonatesProducts::TryGetProduct(shell::EDonateId id, DonateProduct& product) const {
    const DonateProduct* found = Find(id);
    // Written on a miss too, so a caller reusing one variable cannot keep the previous product.
    product = found != nullptr ? *found : DonateProduct{};
    return found != nullptr;
}

bool ConfigDonatesProducts::TryGetFallbackPriceUsd(shell::EDonateId id, double& price) const {
    const DonateProduct* found = Find(id);
    price = found != nullptr ? found->Product.FallbackPrice : 0.0;
    return found != nullptr;
}

std::shared_ptr<ConfigDonatesProducts> ConfigDonatesProducts::FromJson(const nlohmann::json& json, std::string_view file) {
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: an object is expected", file));
    const ConfigJsonReader r(json, file);
    const auto cheapestId = r.Enum<shell::EDonateId>("CheapestId");
    const nlohmann::json& list = r.Array("Products");

    std::vector<DonateProduct> products;
    products.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ConfigJsonReader entry = r.Entry("Products", i);
        DonateProduct product;
        product.Id = entry.Enum<shell::EDonateId>("Id");
        product.Product = ReadProduct(entry.Object("Product"));
        products.push_back(std::move(product));
    }
    return std::make_shared<ConfigDonatesProducts>(std::move(products), cheapestId);
}

void from_json(const nlohmann::json& json, ConfigDonatesProducts& config) {
    // The move happens after FromJson has returned, so a throw leaves config as it was.
    config = std::move(*ConfigDonatesProducts::FromJson(json, ConfigDonatesProducts::kFileName));
}

}  // namespace tapcast::features

/*
 * Loads the list that ties each EDonateId to its store product, and answers lookups of a product
 * or its fallback price. Loading goes through small free helpers that carry the path of the
 * current field along, so that an exception can say where in the file the bad value stands. The
 * lookups share one linear search over the loaded list. BuildGameProducts hands out copies of the
 * products and, on the way, writes the ids into the stored entries.
 */
#include "features/donate-offers-core/Configs/ConfigDonatesProducts.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

namespace {

// Marked as not returning because callers go on to use an iterator or an optional that is valid
// only when this was not called. A message ends like: field "Products[2].Id": missing.
[[noreturn]] void Fail(std::string_view file, std::string_view field, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: field \"{}\": {}", file, field, what));
}

// Looks up name but reports field, the full path. A JSON null counts as missing. The result refers
// into object, which must outlive it.
const nlohmann::json& Member(const nlohmann::json& object, const char* name, std::string_view file,
                             std::string_view field) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) Fail(file, field, "missing");
    return *it;
}

// A member name, or the member's number as the saves write it.
template <class E>
E ReadEnum(const nlohmann::json& value, std::string_view file, std::string_view field) {
    // Stays empty for a wrong JSON type, an unknown name and a number out of range, so one failure
    // below serves them all.
    std::optional<E> parsed;
    if (value.is_string()) {
        // Exactly one member: the general parse would also take "A, B" as a bit mask.
        const std::string& name = value.get_ref<const std::string&>();
        for (const auto& entry : plix::EnumEntries<E>())
            if (entry.name == name) parsed = entry.value;
    } else if (value.is_number_integer()) {
        // Read as 64 bits first so that a large number is refused and not cut down to a valid
        // member: 4294967297 would otherwise become 1.
        const auto number = value.get<std::int64_t>();
        if (number >= INT32_MIN && number <= INT32_MAX) parsed = static_cast<E>(number);
    }
    // The second test catches a number that fits the range but belongs to no member.
    if (!parsed || !plix::EnumIsDefined(*parsed))
        Fail(file, field, fmt::format("not a member of {}: {}", plix::EnumTypeName<E>(), value.dump()));
    return *parsed;
}

// Missing and null both give an empty string, but a value of another type still fails, so a number
// written by mistake is not silently dropped.
std::string ReadOptionalString(const nlohmann::json& object, const char* name, std::string_view file,
                               std::string_view field) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) Fail(file, field, "a string is expected");
    return it->get<std::string>();
}

// The argument at is the path of this object, such as Products[0].Product, and each field adds its
// name to it. The Id may be absent because BuildGameProducts sets it from the entry's enum id.
modules::GameProduct ReadProduct(const nlohmann::json& json, std::string_view file, const std::string& at) {
    if (!json.is_object()) Fail(file, at, "an object is expected");
    modules::GameProduct product;
    product.Id = ReadOptionalString(json, "Id", file, at + ".Id");
    const std::string priceField = at + ".FallbackPrice";
    const nlohmann::json& price = Member(json, "FallbackPrice", file, priceField);
    if (!price.is_number()) Fail(file, priceField, "a number is expected");
    product.FallbackPrice = price.get<double>();
    // Fallback prices are summed into the saved dollar total: a negative one would lower it.
    if (!std::isfinite(product.FallbackPrice) || product.FallbackPrice < 0)
        Fail(file, priceField, "a price of 0 or more is expected");
    product.AppleId = ReadOptionalString(json, "AppleId", file, at + ".AppleId");
    product.GoogleId = ReadOptionalString(json, "GoogleId", file, at + ".GoogleId");
    product.Type = ReadEnum<modules::EProductType>(Member(json, "Type", file, at + ".Type"), file, at + ".Type");
    product.IAPContentType = ReadEnum<modules::IAPContentType>(Member(json, "IAPContentType", file, at + ".IAPContentType"),
                                                               file, at + ".IAPContentType");
    return product;
}

}  // namespace

// Not const: the enum's name replaces whatever Id the file gave, in the stored entry as well as in
// the copy. Products found after this call therefore carry the new Id too.
std::vector<modules::GameProduct> ConfigDonatesProducts::BuildGameProducts() {
    std::vector<modules::GameProduct> products;
    products.reserve(_products.size());
    for (DonateProduct& entry : _products) {
        entry.Product.Id = plix::EnumToString(entry.Id);
        products.push_back(entry.Product);
    }
    return products;
}

// The first entry with the id wins. The pointer leads into the stored list, so it is good only
// while this config lives and the list is unchanged.
const DonateProduct* ConfigDonatesProducts::Find(shell::EDonateId id) const {
    for (const DonateProduct& entry : _products)
        if (entry.Id == id) return &entry;
    return nullptr;
}

// Writes product in both cases: on a miss it is reset to a default one, so a caller's old value
// does not survive.
bool ConfigDonatesProducts::TryGetProduct(shell::EDonateId id, DonateProduct& product) const {
    const DonateProduct* found = Find(id);
    product = found != nullptr ? *found : DonateProduct{};
    return found != nullptr;
}

// The returned flag tells a miss from a product that is really priced at 0, which the loader
// accepts; price is 0 in both cases.
bool ConfigDonatesProducts::TryGetFallbackPriceUsd(shell::EDonateId id, double& price) const {
    const DonateProduct* found = Find(id);
    price = found != nullptr ? found->Product.FallbackPrice : 0.0;
    return found != nullptr;
}

std::shared_ptr<ConfigDonatesProducts> ConfigDonatesProducts::FromJson(const nlohmann::json& json, std::string_view file) {
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: an object is expected", file));
    const auto cheapestId = ReadEnum<shell::EDonateId>(Member(json, "CheapestId", file, "CheapestId"), file, "CheapestId");
    const nlohmann::json& list = Member(json, "Products", file, "Products");
    if (!list.is_array()) Fail(file, "Products", "an array is expected");

    std::vector<DonateProduct> products;
    products.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Entry 2 gives Products[2], and its price is then reported as
        // Products[2].Product.FallbackPrice.
        const std::string at = fmt::format("Products[{}]", i);
        const nlohmann::json& entry = list[i];
        if (!entry.is_object()) Fail(file, at, "an object is expected");
        DonateProduct product;
        // This Id is an enum member, is required and is the key of the lookups; the Id inside
        // "Product" is optional text.
        product.Id = ReadEnum<shell::EDonateId>(Member(entry, "Id", file, at + ".Id"), file, at + ".Id");
        product.Product = ReadProduct(Member(entry, "Product", file, at + ".Product"), file, at + ".Product");
        products.push_back(std::move(product));
    }
    return std::make_shared<ConfigDonatesProducts>(std::move(products), cheapestId);
}

// The hook the JSON library finds by argument type when a ConfigDonatesProducts is asked of a JSON
// value. It is given no file name, so errors name the default one. The new config has no other
// owner, so its content can be moved out.
void from_json(const nlohmann::json& json, ConfigDonatesProducts& config) {
    config = std::move(*ConfigDonatesProducts::FromJson(json, ConfigDonatesProducts::kFileName));
}

}  // namespace tapcast::features

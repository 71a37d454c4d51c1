/*
 * Turns the JSON text of a product catalogue into a StoreCatalog, or throws StoreCatalogError at
 * the first broken rule. LoadFile reads the file and passes its text to Parse, which reads the
 * currencies before the products because ReadProduct checks each price table against that list.
 * Failed checks end in one Reader, which adds the source name to the field and the problem. The
 * catalogue is built after the last check, so a caller gets a complete one or an exception.
 */
#include "platform/store/StoreCatalog.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files/Files.h"

namespace tapcast::platform {

namespace {

using Json = nlohmann::json;

// Checked access to JSON values for one source. It keeps only a view of the source name, so the
// name must outlive it; the one in Parse is a local and meets that.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    // Being noreturn, it lets callers use a value straight after the check that guards it, with no
    // else branch.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        throw StoreCatalogError(fmt::format("{}: {}: {}", source_, field, problem));
    }

    // The reference points into the parsed document, so it is good only while Parse's root lives.
    const Json& Member(const Json& object, const char* key, const std::string& field) const {
        const auto it = object.find(key);
        if (it == object.end()) Fail(field, "missing");
        return *it;
    }

    std::string Text(const Json& object, const char* key, const std::string& field) const {
        const Json& value = Member(object, key, field);
        if (!value.is_string()) Fail(field, "not a text");
        std::string text = value.get<std::string>();
        if (text.empty()) Fail(field, "empty");
        return text;
    }

    // Absent reads as empty.
    std::string OptionalText(const Json& object, const char* key, const std::string& field) const {
        // Only a missing key reads as empty: an explicit null is found here and refused as not a
        // text.
        const auto it = object.find(key);
        if (it == object.end()) return {};
        if (!it->is_string()) Fail(field, "not a text");
        return it->get<std::string>();
    }

    std::string CurrencyCode(const Json& value, const std::string& field) const {
        if (!value.is_string()) Fail(field, "not a text");
        std::string code = value.get<std::string>();
        // Checks the shape alone, not membership of the real ISO list: "QQQ" passes, "usd" and
        // "US" do not.
        const bool isoShape = code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) {
            return c >= 'A' && c <= 'Z';
        });
        if (!isoShape) Fail(field, fmt::format("\"{}\" is not an ISO 4217 code", code));
        return code;
    }

private:
    std::string_view source_;
};

StoreProduct ReadProduct(const Reader& r, const Json& item, const std::string& at,
                         const std::vector<std::string>& currencies) {
    if (!item.is_object()) r.Fail(at, "not an object");
    StoreProduct product;
    product.id = r.Text(item, "id", at + ".id");
    product.itemId = r.Text(item, "itemId", at + ".itemId");
    product.name = r.Text(item, "name", at + ".name");
    product.description = r.OptionalText(item, "description", at + ".description");
    const std::string kind = r.Text(item, "kind", at + ".kind");
    const auto parsedKind = ParseStoreProductKind(kind);
    if (!parsedKind) r.Fail(at + ".kind", fmt::format("\"{}\" is not Consumable, NonConsumable or Subscription", kind));
    product.kind = *parsedKind;

    const std::string pricesAt = at + ".prices";
    const Json& prices = r.Member(item, "prices", pricesAt);
    if (!prices.is_object()) r.Fail(pricesAt, "not an object");
    // The key is wrapped in a Json string so that it passes the same check as a listed code. The
    // upper bound keeps a price at no more than 100,000,000 hundredths, far inside 64 bits.
    for (const auto& [code, value] : prices.items()) {
        const std::string field = pricesAt + "." + code;
        r.CurrencyCode(Json(code), field);
        if (!value.is_number()) r.Fail(field, "not a number");
        const double price = value.get<double>();
        if (!std::isfinite(price) || price <= 0.0 || price > 1'000'000.0) r.Fail(field, "out of range");
        product.prices.emplace(code, StoreDecimal::FromDouble(price));
    }
    // Two steps prove that the priced and the listed currencies are the same set. The loop finds a
    // listed code without a price; after it, a differing size can only mean an extra one. With USD
    // and EUR listed and USD, EUR and GBP priced, the loop passes but 3 differs from 2. This
    // relies on Parse having refused duplicate codes.
    for (const auto& code : currencies)
        if (!product.prices.contains(code)) r.Fail(pricesAt + "." + code, "missing");
    if (product.prices.size() != currencies.size()) r.Fail(pricesAt, "holds a currency not listed in currencies");
    return product;
}

}  // namespace

// Takes its arguments as they are; the rules of the data file are enforced by Parse, not here.
StoreCatalog::StoreCatalog(std::string defaultCurrency, std::vector<std::string> currencies,
                           std::vector<StoreProduct> products)
    : defaultCurrency_(std::move(defaultCurrency)), currencies_(std::move(currencies)), products_(std::move(products)) {}

StoreCatalog StoreCatalog::Parse(std::string_view json, std::string_view sourceName) {
    const Reader r(sourceName);
    // With exceptions switched off, bad syntax gives a discarded value, so it can be reported as
    // StoreCatalogError like the other faults.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) r.Fail("(file)", "not valid JSON");
    if (!root.is_object()) r.Fail("(file)", "not an object");

    const Json& list = r.Member(root, "currencies", "currencies");
    if (!list.is_array() || list.empty()) r.Fail("currencies", "not a list of currency codes");
    std::vector<std::string> currencies;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = fmt::format("currencies[{}]", i);
        std::string code = r.CurrencyCode(list[i], field);
        // A repeated code would also upset the size comparison in ReadProduct.
        if (std::find(currencies.begin(), currencies.end(), code) != currencies.end()) r.Fail(field, "listed twice");
        currencies.push_back(std::move(code));
    }
    std::string defaultCurrency = r.CurrencyCode(r.Member(root, "defaultCurrency", "defaultCurrency"), "defaultCurrency");
    if (std::find(currencies.begin(), currencies.end(), defaultCurrency) == currencies.end())
        r.Fail("defaultCurrency", "not one of currencies");

    const Json& items = r.Member(root, "products", "products");
    // An empty product list is accepted, unlike an empty currency list.
    if (!items.is_array()) r.Fail("products", "not a list");
    std::vector<StoreProduct> products;
    std::set<std::string, std::less<>> ids;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string at = fmt::format("products[{}]", i);
        StoreProduct product = ReadProduct(r, items[i], at, currencies);
        // Find returns the first match, so a second product with the same id could never be
        // reached.
        if (!ids.insert(product.id).second) r.Fail(at + ".id", fmt::format("\"{}\" listed twice", product.id));
        products.push_back(std::move(product));
    }
    return StoreCatalog(std::move(defaultCurrency), std::move(currencies), std::move(products));
}

StoreCatalog StoreCatalog::LoadFile(const std::filesystem::path& file) {
    std::string error;
    const auto text = ReadAllText(file, &error);
    if (!text) throw StoreCatalogError(fmt::format("{}: cannot be read: {}", file.string(), error));
    // The temporary string lives until the full expression ends, so the view Parse takes of it
    // stays valid throughout the call.
    return Parse(*text, file.string());
}

// Matches the exact id, case included. The pointer refers into this catalogue's own list: don't
// keep it beyond the catalogue's life or across an assignment to it.
const StoreProduct* StoreCatalog::Find(std::string_view id) const {
    for (const auto& product : products_)
        if (product.id == id) return &product;
    return nullptr;
}

bool StoreCatalog::HasCurrency(std::string_view code) const {
    return std::find(currencies_.begin(), currencies_.end(), code) != currencies_.end();
}

}  // namespace tapcast::platform

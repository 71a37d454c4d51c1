/*
 * Maps the store's enums to text and back through constant tables, and rounds prices to whole
 * hundredths. Both directions share the product kind table, so a name written by one is understood
 * by the other.
 */
#include "platform/store/StoreTypes.h"

#include <array>
#include <cmath>
#include <utility>

namespace tapcast::platform {

namespace {

constexpr std::array<std::pair<StoreErrorKind, std::string_view>, 9> ERROR_KIND_NAMES{{
    {StoreErrorKind::NO_ERROR, "NO_ERROR"},
    {StoreErrorKind::USER_CANCELED, "USER_CANCELED"},
    {StoreErrorKind::PAYMENT_DECLINED, "PAYMENT_DECLINED"},
    {StoreErrorKind::BILLING_UNAVAILABLE, "BILLING_UNAVAILABLE"},
    {StoreErrorKind::ITEM_UNAVAILABLE, "ITEM_UNAVAILABLE"},
    {StoreErrorKind::ITEM_ALREADY_OWNED, "ITEM_ALREADY_OWNED"},
    {StoreErrorKind::SERVICE_DISCONNECTED, "SERVICE_DISCONNECTED"},
    {StoreErrorKind::DEVELOPER_ERROR, "DEVELOPER_ERROR"},
    {StoreErrorKind::UNKNOWN_ERROR, "UNKNOWN_ERROR"},
}};

// Keep the size equal to the number of entries: a spare slot would be zero-filled, pairing
// Consumable with an empty name, and empty text would then parse as a kind.
constexpr std::array<std::pair<StoreProductKind, std::string_view>, 3> PRODUCT_KIND_NAMES{{
    {StoreProductKind::Consumable, "Consumable"},
    {StoreProductKind::NonConsumable, "NonConsumable"},
    {StoreProductKind::Subscription, "Subscription"},
}};

template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value,
                        std::string_view unknown) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return unknown;
}

template <class E, std::size_t N>
std::optional<E> ValueOf(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view name) {
    for (const auto& [v, n] : table)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace

// A value outside the table, such as 42 cast to the enum, also reads as UNKNOWN_ERROR.
std::string_view StoreErrorKindName(StoreErrorKind kind) { return NameOf(ERROR_KIND_NAMES, kind, "UNKNOWN_ERROR"); }

std::string_view StoreProductKindName(StoreProductKind kind) { return NameOf(PRODUCT_KIND_NAMES, kind, "Consumable"); }

std::optional<StoreProductKind> ParseStoreProductKind(std::string_view name) {
    return ValueOf(PRODUCT_KIND_NAMES, name);
}

// Rounds instead of truncating because 0.29 * 100.0 comes out just below 29 in binary and would
// lose a hundredth. The value must be finite and small enough for 64 bits once multiplied.
StoreDecimal StoreDecimal::FromDouble(double value) {
    return StoreDecimal{static_cast<std::int64_t>(std::llround(value * 100.0))};
}

}  // namespace tapcast::platform

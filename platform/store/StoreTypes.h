#pragma once
// What the simulated store's billing service hands to its callers: error kinds, prices and
// the record of one purchase as the store reports it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tapcast::platform {

// The store's error kinds; the names are the store's own and travel as text to the game.
enum class StoreErrorKind : std::int32_t {
    NO_ERROR = 0,
    USER_CANCELED = 1,
    PAYMENT_DECLINED = 2,
    BILLING_UNAVAILABLE = 3,
    ITEM_UNAVAILABLE = 4,
    ITEM_ALREADY_OWNED = 5,
    SERVICE_DISCONNECTED = 6,
    DEVELOPER_ERROR = 7,
    UNKNOWN_ERROR = 8,
};

std::string_view StoreErrorKindName(StoreErrorKind kind);

// Result codes of a purchase as the store reports them; other values may arrive.
inline constexpr int STORE_RESULT_SUCCESS = 0;
inline constexpr int STORE_RESULT_CANCELLED = 1;
inline constexpr int STORE_RESULT_FAILED = 2;

// A store price is a decimal amount in hundredths of the currency unit, so "0.99" stays
// exactly that until the caller asks for a double.
struct StoreDecimal {
    std::int64_t hundredths = 0;

    double ToDouble() const { return static_cast<double>(hundredths) / 100.0; }
    // The nearest hundredth of a number read from a data file.
    static StoreDecimal FromDouble(double value);
    bool operator==(const StoreDecimal&) const = default;
};

// The store's product kinds; a non-consumable or subscription stays owned and is restored.
enum class StoreProductKind : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

std::string_view StoreProductKindName(StoreProductKind kind);
std::optional<StoreProductKind> ParseStoreProductKind(std::string_view name);

// One item of a purchase result. The receipt and transaction id are the buyer's proof of
// purchase: they are for a verifying server, never for a log.
struct StoreItem {
    std::string mainId;
    std::string itemId;
    std::string currency;
    std::string description;
    bool isSubscription = false;
    StoreDecimal localPrice;
    std::string name;
    std::string receipt;
    std::string transactionId;
};

struct StorePurchaseResult {
    int resultCode = STORE_RESULT_SUCCESS;
    StoreErrorKind errorKind = StoreErrorKind::NO_ERROR;
    StoreItem item;
    // Delivered by a restore of owned items, not by a purchase the player just made.
    bool isRestored = false;
};

}  // namespace tapcast::platform

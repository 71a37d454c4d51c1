#pragma once
// One finished purchase as the payments module hands it to the game. It never holds the
// store's receipt, transaction id or purchase token: those stay with the store.

#include <cstdint>
#include <string>

#include "framework/values/PlixEnum.h"

namespace tapcast::modules {

PLIX_ENUM(EStatus, std::int32_t, Succeed = 0, Canceled = 1, Failed = 2)

class PurchaseResult {
public:
    using EStatus = modules::EStatus;

    EStatus Status = EStatus::Succeed;
    bool IsPriceGetError = false;
    std::string LocalizedCurrencyISO;  // empty from the dummy provider
    double LocalizedPrice = 0.0;
    // Delivered by a restore, or for another product than the purchase started last.
    bool IsRestoredPurchase = false;
    std::string ProductId;
    std::string StoreSpecificProductId;
    std::string Error;  // the store's error kind, "NO_ERROR", "PAYMENT_DECLINED", ...

    // "PurchaseResult: " and one "\n Name: value" line per field; the receipt, transaction
    // id and token lines stay empty.
    std::string ToString() const;

    bool operator==(const PurchaseResult&) const = default;
};

}  // namespace tapcast::modules

#pragma once
// A source of prices and purchases behind the payments manager: the store, or a dummy that
// grants everything.

#include <string>
#include <string_view>

#include "framework/events/PlixEvent.h"
#include "modules/payments/PurchaseResult.h"
#include "platform/tasks/Task.h"

namespace tapcast::modules {

class PaymentsProviderBase {
public:
    PaymentsProviderBase() = default;
    PaymentsProviderBase(const PaymentsProviderBase&) = delete;
    PaymentsProviderBase& operator=(const PaymentsProviderBase&) = delete;
    virtual ~PaymentsProviderBase() = default;

    virtual platform::Task<> InitializeAsync() = 0;
    // True with the store's local price and its currency symbol; false when there is none.
    virtual bool TryGetPrice(std::string_view productId, double& price, std::string& currencySymbol) = 0;
    // True when the purchase started; its result comes through EvPurchaseResultRecieved.
    virtual bool TryStartPurchase(std::string_view productId) = 0;

    plix::PlixEvent<> EvInitialized;
    plix::PlixEvent<PurchaseResult> EvPurchaseResultRecieved;
};

}  // namespace tapcast::modules

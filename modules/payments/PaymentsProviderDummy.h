#pragma once
// Grants every purchase after a fixed delay of scaled frame time and knows no prices, so the
// game shows its fallback prices. For builds without the store.

#include <cstdint>

#include "modules/payments/PaymentsManagerConfig.h"
#include "modules/payments/PaymentsProviderBase.h"
#include "platform/tasks/CancellationToken.h"

namespace tapcast::modules {

class PaymentsProviderDummy final : public PaymentsProviderBase {
public:
    explicit PaymentsProviderDummy(const PaymentsManagerConfig& config);
    // Purchases still waiting end without a result.
    ~PaymentsProviderDummy() override;

    platform::Task<> InitializeAsync() override;
    bool TryGetPrice(std::string_view productId, double& price, std::string& currencySymbol) override;
    bool TryStartPurchase(std::string_view productId) override;

    std::int64_t DelayMs() const { return delayMs_; }

private:
    static platform::Task<> GrantLater(PaymentsProviderDummy& self, std::string productId, std::int64_t delayMs,
                                       platform::CancellationToken token);

    std::int64_t delayMs_;
    platform::CancellationSource pending_;
};

}  // namespace tapcast::modules

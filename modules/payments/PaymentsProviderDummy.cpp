/*
 * Purchases run as detached tasks that wait out the delay and then raise a success on this
 * provider's own result event. The tasks hold the provider by reference and share one cancellation
 * source, so the destructor's cancel is what keeps them from touching a destroyed object.
 */
#include "modules/payments/PaymentsProviderDummy.h"

#include <utility>

#include "modules/logger/ModulesLogger.h"
#include "platform/tasks/Waits.h"

namespace tapcast::modules {

// Seconds become whole milliseconds by truncation: 1.5 gives 1500.
PaymentsProviderDummy::PaymentsProviderDummy(const PaymentsManagerConfig& config)
    : delayMs_(static_cast<std::int64_t>(config.DummyProcessTimeSec * 1000.0f)) {}

PaymentsProviderDummy::~PaymentsProviderDummy() { pending_.Cancel(); }

platform::Task<> PaymentsProviderDummy::InitializeAsync() {
    EvInitialized.Raise();
    co_return;
}

bool PaymentsProviderDummy::TryGetPrice(std::string_view, double& price, std::string& currencySymbol) {
    // The outputs are filled even though the call reports no price, so a caller never sees stale
    // values in them.
    price = 0.0;
    currencySymbol.assign(1, '$');  // not = "$": GCC 12 -O2 warns falsely (-Wrestrict)
    return false;
}

bool PaymentsProviderDummy::TryStartPurchase(std::string_view productId) {
    // The id is copied because the view may not outlive the wait.
    GrantLater(*this, std::string(productId), delayMs_, pending_.Token()).Forget();
    return true;
}

platform::Task<> PaymentsProviderDummy::GrantLater(PaymentsProviderDummy& self, std::string productId,
                                                   std::int64_t delayMs, platform::CancellationToken token) {
    // A cancelled wait ends the task here, before `self` could be gone.
    co_await platform::DelayMs(delayMs, token);
    ModulesLogger::Dummy(ELogTag::Payments, "[Dummy] Started purchase");
    PurchaseResult result;
    result.ProductId = std::move(productId);
    result.Status = EStatus::Succeed;
    self.EvPurchaseResultRecieved.Raise(result);
}

}  // namespace tapcast::modules

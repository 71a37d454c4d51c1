#pragma once
// The payments module: the game's products by id, one purchase at a time through a
// provider (the store, or a dummy that grants everything), and a first-in first-out queue
// of finished purchases that the game's purchase system polls once per frame.
//
//   PaymentsManager payments;               // the store provider uses the process's store
//   payments.Init(config);
//   if (payments.IsPurchaseCanBeStarted()) payments.StartPurchase("NoAdsFull");
//   ... later frames ...
//   PurchaseResult result;
//   if (payments.IsAnyPurchaseFinished() && payments.TryPopPurchaseResult(result)) ...
//
// Main thread only.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/events/PlixEvent.h"
#include "modules/payments/GameProduct.h"
#include "modules/payments/PaymentsManagerConfig.h"
#include "modules/payments/PaymentsProviderBase.h"
#include "modules/payments/PurchaseResult.h"

namespace tapcast::platform {
class SimulatedStore;
}

namespace tapcast::modules {

class PaymentsManager {
public:
    // `store` serves the store provider; null: the process's store.
    explicit PaymentsManager(platform::SimulatedStore* store = nullptr);
    PaymentsManager(const PaymentsManager&) = delete;
    PaymentsManager& operator=(const PaymentsManager&) = delete;
    ~PaymentsManager();

    // Chooses and starts the provider; an exception on the way is logged and thrown on.
    void Init(const PaymentsManagerConfig& config);

    // True with the store's price; false with the product's fallback price and "$" (when the
    // product is known), which is what the game then shows.
    bool TryGetPrice(std::string_view productId, double& price, std::string& currencySymbol);
    bool IsPurchaseCanBeStarted() const { return !isProcessing_; }
    // False while a purchase is processing, or when the provider refuses.
    bool StartPurchase(std::string_view productId);
    bool IsAnyPurchaseFinished() const { return !results_.empty(); }
    bool TryPopPurchaseResult(PurchaseResult& result);

    // The provider's result: ends the processing purchase and queues the result.
    void PurchaseResultReceived(const PurchaseResult& result);

    PaymentsProviderBase* Provider() const { return provider_.get(); }
    std::size_t QueuedResultCount() const { return results_.size(); }

private:
    std::unique_ptr<PaymentsProviderBase> CreateProvider(const PaymentsManagerConfig& config);
    void DropProvider();

    platform::SimulatedStore* store_;
    std::deque<PurchaseResult> results_;
    bool isProcessing_ = false;
    std::unique_ptr<PaymentsProviderBase> provider_;
    plix::PlixEvent<PurchaseResult>::HandlerId resultHandler_ = 0;
    std::map<std::string, GameProduct, std::less<>> products_;
};

}  // namespace tapcast::modules

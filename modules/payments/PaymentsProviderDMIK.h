#pragma once
// The store provider: prices and purchases through the store's billing service.
//
// Results come through the store's item-purchased event; one that is a restore, or is for
// another product than the purchase started last, is marked restored. A purchase the store
// took but cannot finish (its per-purchase callback reports an error, or its result code is
// none of 0, 1, 2) ends in a Failed result for that purchase, so the manager is never left
// waiting; the active purchase id stays, so a genuine result arriving later is still taken
// for that purchase and not for a restore.

#include <memory>
#include <optional>
#include <string>

#include "modules/payments/PaymentsManagerConfig.h"
#include "modules/payments/PaymentsProviderBase.h"
#include "platform/store/SimulatedStore.h"

namespace tapcast::modules {

class PaymentsProviderDMIK final : public PaymentsProviderBase, private platform::IStoreListener {
public:
    PaymentsProviderDMIK(const PaymentsManagerConfig& config, platform::SimulatedStore& store);
    ~PaymentsProviderDMIK() override;

    platform::Task<> InitializeAsync() override;
    bool TryGetPrice(std::string_view productId, double& price, std::string& currencySymbol) override;
    bool TryStartPurchase(std::string_view productId) override;

    bool IsInitialized() const { return isInitialized_; }
    const std::optional<std::string>& ActivePurchaseId() const { return activePurchaseId_; }

private:
    void OnBillingInitialized(platform::StoreErrorKind errorKind) override;
    void OnItemPurchased(const platform::StorePurchaseResult& storeResult) override;
    void OnPurchasesRestored(bool success) override;
    void OnPurchaseAnswered(platform::StoreErrorKind errorKind, int resultCode, const std::string& mainId,
                            const std::string& itemId);
    PurchaseResult MakeResult(const std::string& mainId, const std::string& itemId, EStatus status,
                              platform::StoreErrorKind errorKind, bool isRestored) const;
    void Deliver(const PurchaseResult& result);

    platform::SimulatedStore& store_;
    bool isInitialized_ = false;
    bool isListening_ = false;
    std::optional<std::string> activePurchaseId_;
    // The active purchase has had no answer of its own yet.
    bool isAwaitingResult_ = false;
    // Store callbacks may come after this provider is gone; they hold it weakly.
    std::shared_ptr<PaymentsProviderDMIK*> self_;
};

}  // namespace tapcast::modules

/*
 * Sells through the platform store and turns its callbacks into PurchaseResult events.
 * InitializeAsync registers the provider as a store listener and starts billing; until
 * OnBillingInitialized reports NO_ERROR, prices and purchases are refused. TryStartPurchase
 * records the id in activePurchaseId_ and sets isAwaitingResult_, after which the outcome comes by
 * one of two paths: OnPurchaseAnswered for an error at the store, or OnItemPurchased for the item
 * result. Both build the result with MakeResult and raise it through Deliver.
 */
#include "modules/payments/PaymentsProviderDMIK.h"

#include <utility>

#include <fmt/format.h>

#include "modules/logger/ModulesLogger.h"
#include "modules/payments/PaymentProvidersUtils.h"
#include "modules/payments/PaymentsText.h"
#include "platform/console/Console.h"
#include "platform/text/Numbers.h"

namespace tapcast::modules {

namespace {

using payments_text::BoolText;
using platform::StoreErrorKind;

constexpr ELogTag TAG = ELogTag::Payments;

// Lets callers skip building long log texts, number conversions included, when verbose logging is
// off.
bool VerboseOn() { return ModulesLogger::IsOn(ELogLevel::Verbose); }

// An unknown code gives nothing rather than Failed, so that OnItemPurchased can log it before
// falling back to Failed.
std::optional<EStatus> StatusOfCode(int resultCode) {
    switch (resultCode) {
        case platform::STORE_RESULT_SUCCESS: return EStatus::Succeed;
        case platform::STORE_RESULT_CANCELLED: return EStatus::Canceled;
        case platform::STORE_RESULT_FAILED: return EStatus::Failed;
        default: return std::nullopt;
    }
}

std::string ConstructionLine(const PaymentsManagerConfig& config) {
    std::string products;
    for (const auto& product : config.Products) products += "\n   *" + product.ToString();
    return fmt::format(
        "PaymentsProviderDMIK::: Constructor:config.DummyProcessTimeSec = {}config.IsProduction = {}"
        "config.ShouldIgnoreRestoredPurchases = {}Products: {}",
        platform::Numbers::ToString(config.DummyProcessTimeSec), BoolText(config.IsProduction),
        BoolText(config.ShouldIgnoreRestoredPurchases), products);
}

}  // namespace

// self_ is a shared handle to this object's address; purchase callbacks keep weak references to
// it, which expire once the provider is destroyed. The store must outlive the provider, whose
// destructor may still call it.
PaymentsProviderDMIK::PaymentsProviderDMIK(const PaymentsManagerConfig& config, platform::SimulatedStore& store)
    : store_(store), self_(std::make_shared<PaymentsProviderDMIK*>(this)) {
    platform::Console::Log(ConstructionLine(config));
}

PaymentsProviderDMIK::~PaymentsProviderDMIK() {
    if (isListening_) store_.RemoveListener(*this);
}

platform::Task<> PaymentsProviderDMIK::InitializeAsync() {
    ModulesLogger::Verbose(TAG, "PaymentsProviderDMIK::: InitializeAsync");
    // Repeated calls must not register the listener twice. Registration comes before billing
    // starts, so OnBillingInitialized is not missed if the store answers at once.
    if (!isListening_) {
        store_.AddListener(*this);
        isListening_ = true;
    }
    // The task ends without waiting for billing, and this callback just logs; readiness is set in
    // OnBillingInitialized. It captures nothing, so it does not depend on the provider still being
    // there.
    store_.InitializeBilling([](StoreErrorKind errorKind) {
        ModulesLogger::Verbose(TAG, fmt::format("PaymentsProviderDMIK::: InitializeBilling -> errorKind = {}",
                                                platform::StoreErrorKindName(errorKind)));
    });
    co_return;
}

void PaymentsProviderDMIK::OnBillingInitialized(StoreErrorKind errorKind) {
    // Each answer overwrites the flag, so a later failed initialisation turns prices and purchases
    // off again.
    isInitialized_ = errorKind == StoreErrorKind::NO_ERROR;
    ModulesLogger::Verbose(TAG, fmt::format("PaymentsProviderDMIK::: OnBillingInitialized -> errorKind = {}",
                                            platform::StoreErrorKindName(errorKind)));
    ModulesLogger::Verbose(TAG, fmt::format("PaymentsProviderDMIK::: OnBillingInitialized -> isInitialized = {}",
                                            BoolText(isInitialized_)));
    if (isInitialized_) EvInitialized.Raise();
}

void PaymentsProviderDMIK::OnPurchasesRestored(bool success) {
    ModulesLogger::Verbose(TAG, fmt::format("PaymentsProviderDMIK::: OnPurchasesRestored -> success = {}",
                                            BoolText(success)));
}

bool PaymentsProviderDMIK::TryGetPrice(std::string_view productId, double& price, std::string& currencySymbol) {
    ModulesLogger::Verbose(TAG, fmt::format("PaymentsProviderDMIK:: TryGetPrice -> prodId = {}", productId));
    // Cleared first, so a false return leaves 0 and an empty symbol instead of the caller's old
    // values.
    price = 0.0;
    currencySymbol.clear();
    if (!isInitialized_) return false;

    // Both parts are required: 4.99 with "USD" passes, while 0 with "USD" or 4.99 with an empty
    // code returns false.
    const std::string iso = store_.GetIsoCurrencyCode(productId);
    const double localPrice = store_.GetLocalPrice(productId).ToDouble();
    // No price from the store must read as none, so the caller shows the fallback price.
    if (localPrice <= 0.0 || iso.empty()) {
        ModulesLogger::Verbose(TAG, fmt::format("PaymentsProviderDMIK:: TryGetPrice -> prodId = {} has no store price",
                                                productId));
        return false;
    }
    currencySymbol = PaymentProvidersUtils::GetCurrencySymbol(iso);
    price = localPrice;
    if (VerboseOn())
        ModulesLogger::Verbose(TAG, fmt::format("PaymentsProviderDMIK:: TryGetPrice -> prodId = {}, symbol = {}, price = {}",
                                                productId, currencySymbol, platform::Numbers::ToString(price)));
    return true;
}

bool PaymentsProviderDMIK::TryStartPurchase(std::string_view productId) {
    if (!isInitialized_) {
        ModulesLogger::Warning(TAG, fmt::format("PaymentsProviderDMIK::: TryStartPurchase -> billing is not initialized, "
                                                "the purchase cannot start, prodId = {}",
                                                productId));
        return false;
    }
    ModulesLogger::Verbose(TAG, fmt::format("PaymentsProviderDMIK::: TryStartPurchase -> prodId = {} (Previous Purchase ID: {})",
                                            productId, activePurchaseId_.value_or("")));
    // This id and the flag below are set before PurchaseItem, because a callback arriving inside
    // that call is checked against them.
    activePurchaseId_ = std::string(productId);
    isAwaitingResult_ = true;
    // The callback may outlive the provider, so it holds a weak handle: after destruction lock()
    // gives null and the answer is dropped.
    std::weak_ptr<PaymentsProviderDMIK*> self = self_;
    store_.PurchaseItem(productId, [self](StoreErrorKind errorKind, int resultCode, const std::string& mainId,
                                          const std::string& itemId) {
        if (const auto alive = self.lock()) (*alive)->OnPurchaseAnswered(errorKind, resultCode, mainId, itemId);
    });
    ModulesLogger::Verbose(TAG, fmt::format("PaymentsProviderDMIK::: TryStartPurchase -> prodId = {} -> RETURN TRUE", productId));
    return true;
}

void PaymentsProviderDMIK::OnPurchaseAnswered(StoreErrorKind errorKind, int resultCode, const std::string& mainId,
                                              const std::string& itemId) {
    if (VerboseOn())
        ModulesLogger::Verbose(TAG, fmt::format("PaymentsProviderDMIK::: PurchaseItem -> errorKind = {}, resultCode = {}, "
                                                "mainId = {}, itemId = {}",
                                                platform::StoreErrorKindName(errorKind), resultCode, mainId, itemId));
    if (errorKind == StoreErrorKind::NO_ERROR) return;  // the item result follows
    // Drops an error for a purchase that has already ended or is not the current one; without this
    // check one purchase could deliver two results.
    if (!isAwaitingResult_ || mainId != activePurchaseId_) return;
    // The store took the purchase and will not finish it: end it here.
    isAwaitingResult_ = false;
    ModulesLogger::Warning(TAG, fmt::format("PaymentsProviderDMIK::: PurchaseItem -> prodId = {} failed at the store: {}",
                                            mainId, platform::StoreErrorKindName(errorKind)));
    Deliver(MakeResult(mainId, itemId, EStatus::Failed, errorKind, false));
}

void PaymentsProviderDMIK::OnItemPurchased(const platform::StorePurchaseResult& storeResult) {
    const platform::StoreItem& item = storeResult.item;
    if (VerboseOn())
        ModulesLogger::Verbose(
            TAG, fmt::format("PaymentsProviderDMIK::: OnItemPurchased -> resultCode = {}, errorKind = {}, mainId = {}, "
                             "itemId = {}, currency = {}, description = {}, isSubscription = {}, localPrice = {}, "
                             "name = {}, isRestored = {}",
                             storeResult.resultCode, platform::StoreErrorKindName(storeResult.errorKind), item.mainId,
                             item.itemId, item.currency, item.description, BoolText(item.isSubscription),
                             platform::Numbers::ToString(item.localPrice.ToDouble()), item.name,
                             BoolText(storeResult.isRestored)));

    const std::optional<EStatus> status = StatusOfCode(storeResult.resultCode);
    if (!status)
        ModulesLogger::Error(TAG, fmt::format("PaymentsProviderDMIK::: ProcessPurchaseDMIK -> purchaseIAPResultCode {} "
                                              "is out of range for prodId = {}, taken as Failed",
                                              storeResult.resultCode, item.mainId));
    // A restore is never the answer to the purchase in progress, whatever its id.
    const bool isRestored = storeResult.isRestored || item.mainId != activePurchaseId_;
    // With "NoAdsFull" in progress, an item result for "Coins" is delivered as restored and the
    // wait goes on. While activePurchaseId_ holds no value it differs from every id, so results
    // then count as restored too.
    if (!isRestored) isAwaitingResult_ = false;
    Deliver(MakeResult(item.mainId, item.itemId, status.value_or(EStatus::Failed), storeResult.errorKind, isRestored));
}

PurchaseResult PaymentsProviderDMIK::MakeResult(const std::string& mainId, const std::string& itemId, EStatus status,
                                                StoreErrorKind errorKind, bool isRestored) const {
    PurchaseResult result;
    result.Status = status;
    result.ProductId = mainId;
    // Price and currency are looked up by id when the result is built, since the error path has no
    // StoreItem to take them from.
    result.LocalizedPrice = store_.GetLocalPrice(mainId).ToDouble();
    result.LocalizedCurrencyISO = store_.GetIsoCurrencyCode(mainId);
    result.StoreSpecificProductId = itemId;
    result.IsRestoredPurchase = isRestored;
    // Takes the error kind's name whatever the status is, so the outcome has to be read from
    // Status, not from Error being empty.
    result.Error = std::string(platform::StoreErrorKindName(errorKind));
    result.IsPriceGetError = false;
    return result;
}

// Callers settle isAwaitingResult_ before this call and write nothing after it, so a handler that
// starts the next purchase from the event does not have its state overwritten.
void PaymentsProviderDMIK::Deliver(const PurchaseResult& result) {
    if (VerboseOn())
        ModulesLogger::Verbose(TAG, "PaymentsProviderDMIK::: ProcessPurchaseDMIK -> purchaseResult = " + result.ToString());
    EvPurchaseResultRecieved.Raise(result);
}

}  // namespace tapcast::modules

/*
 * Runs purchases through a provider and queues their results for the game to poll. Init fills the
 * product map, picks the provider and subscribes to its result event. StartPurchase sets
 * isProcessing_; the result arriving in PurchaseResultReceived clears it and joins results_, from
 * which TryPopPurchaseResult takes the oldest. Before Init there is no provider, so purchases are
 * refused and prices are reported as unavailable.
 */
#include "modules/payments/PaymentsManager.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "modules/logger/ModulesLogger.h"
#include "modules/payments/PaymentsProviderDMIK.h"
#include "modules/payments/PaymentsProviderDummy.h"
#include "modules/payments/PaymentsText.h"
#include "platform/store/SimulatedStore.h"
#include "platform/text/Numbers.h"

namespace tapcast::modules {

namespace {
constexpr ELogTag TAG = ELogTag::Payments;
}  // namespace

PaymentsManager::PaymentsManager(platform::SimulatedStore* store) : store_(store) {}

PaymentsManager::~PaymentsManager() { DropProvider(); }

void PaymentsManager::DropProvider() {
    // The handler captures this manager, so it is taken off before the provider is released; with
    // no provider yet, nothing happens here.
    if (provider_) provider_->EvPurchaseResultRecieved.Unsubscribe(resultHandler_);
    provider_.reset();
}

void PaymentsManager::Init(const PaymentsManagerConfig& config) {
    try {
        isProcessing_ = false;
        // A repeated id overwrites the earlier entry, and products from a previous Init stay in
        // the map unless the new config replaces them.
        for (const auto& product : config.Products) products_.insert_or_assign(product.Id, product);
        DropProvider();
        provider_ = CreateProvider(config);
        // Subscribed before initialisation starts, so that a result raised during it is not lost.
        resultHandler_ =
            provider_->EvPurchaseResultRecieved.Subscribe([this](const PurchaseResult& r) { PurchaseResultReceived(r); });
        provider_->InitializeAsync().Forget();
    } catch (const std::exception& e) {
        ModulesLogger::Error(TAG, fmt::format("PaymentsManager: Init failed: {}", e.what()));
        throw;
    }
}

std::unique_ptr<PaymentsProviderBase> PaymentsManager::CreateProvider(const PaymentsManagerConfig& config) {
    if (!config.IsProduction) {
        ModulesLogger::Verbose(TAG, "Dummy payments provider chosen");
        return std::make_unique<PaymentsProviderDummy>(config);
    }
    ModulesLogger::Verbose(TAG, "Store payments provider chosen");
    platform::SimulatedStore& store = store_ ? *store_ : platform::SimulatedStore::Instance();
    return std::make_unique<PaymentsProviderDMIK>(config, store);
}

bool PaymentsManager::TryGetPrice(std::string_view productId, double& price, std::string& currencySymbol) {
    price = 0.0;
    currencySymbol.clear();
    const bool isSuccess = provider_ && provider_->TryGetPrice(productId, price, currencySymbol);
    if (ModulesLogger::IsOn(ELogLevel::Verbose))
        ModulesLogger::Verbose(TAG, fmt::format("Price get success for prod [{}]: {}, price: {}, symbol: {}", productId,
                                                payments_text::BoolText(isSuccess), platform::Numbers::ToString(price),
                                                currencySymbol));
    // The return value stays false even when the fallback is filled in: a known product with
    // FallbackPrice 4.99 gives 4.99, "$" and false, while an unknown id gets no fallback.
    if (!isSuccess) {
        if (const auto it = products_.find(productId); it != products_.end()) {
            price = it->second.FallbackPrice;
            currencySymbol.assign(1, '$');  // not = "$": GCC 12 -O2 warns falsely (-Wrestrict)
        }
    }
    return isSuccess;
}

bool PaymentsManager::StartPurchase(std::string_view productId) {
    if (isProcessing_ || !provider_) return false;
    // Set before the provider is called, in case it raises the result inside the call: setting it
    // afterwards would undo the clearing in PurchaseResultReceived and block later purchases.
    isProcessing_ = true;
    ModulesLogger::Info(TAG, fmt::format("Purchase started for product with id: {}", productId));
    if (provider_->TryStartPurchase(productId)) return true;
    // A refused purchase has no result to wait for, so the flag is released here.
    isProcessing_ = false;
    return false;
}

bool PaymentsManager::TryPopPurchaseResult(PurchaseResult& result) {
    // An empty queue leaves the caller's result untouched.
    if (results_.empty()) {
        ModulesLogger::Verbose(TAG, "Purchase queue is empty");
        return false;
    }
    result = std::move(results_.front());
    results_.pop_front();
    ModulesLogger::Info(TAG, fmt::format("Purchase result was popped, result:is status: {}, price: {},product id: {}, iso: {}",
                                         plix::EnumToString(result.Status),
                                         platform::Numbers::ToString(result.LocalizedPrice), result.ProductId,
                                         result.LocalizedCurrencyISO));
    return true;
}

void PaymentsManager::PurchaseResultReceived(const PurchaseResult& result) {
    isProcessing_ = false;
    results_.push_back(result);
    if (result.Status == EStatus::Failed)
        ModulesLogger::Error(TAG, fmt::format("purchase failed. Info: {}", result.ToString()));
    else
        ModulesLogger::Info(TAG, fmt::format("Purchase result for id [{}]: {}", result.ProductId, result.ToString()));
}

}  // namespace tapcast::modules

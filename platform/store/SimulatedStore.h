#pragma once
// The store's billing service as the game sees it on a phone, simulated: it initialises
// billing, sells the catalogue's products at their local prices in one currency, answers a
// purchase some frames later on the main thread, and restores owned items. Tests script
// every answer; without a script a purchase succeeds.
//
// A purchase answers twice: first the per-purchase callback, which says whether the store
// took the request (NO_ERROR: the item result follows through OnItemPurchased; any other
// kind: the request failed and no item result follows), then the item result with the
// result code (0 success, 1 cancelled, 2 failed). Restored items arrive through
// OnItemPurchased too, marked isRestored, followed by OnPurchasesRestored.
//
// Answers are delivered by tasks on the current frame host, so a frame host must run.
// The store keeps an ordered record of what it was asked ("InitializeBilling",
// "PurchaseItem <id>", "RestorePurchases").

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreCatalog.h"
#include "platform/store/StoreTypes.h"

namespace tapcast::platform {

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnBillingInitialized(StoreErrorKind errorKind) = 0;
    virtual void OnItemPurchased(const StorePurchaseResult& result) = 0;
    virtual void OnPurchasesRestored(bool success) = 0;
};

struct SimulatedStoreSettings {
    // ISO code of the currency the store sells in; empty or not in the catalogue: its default.
    std::string currency;
    int initializeAfterFrames = 1;
    // Frames a purchase takes to answer: the purchase sheet the player would tap through.
    int answerAfterFrames = 30;
    // A successful initialisation restores the owned items, as a phone's store does.
    bool restoreOnInitialize = true;
    // Non-consumables and subscriptions bought before this run (on another install).
    std::vector<std::string> ownedAtStart;
};

// The answer to one purchase.
struct StorePurchaseScript {
    int resultCode = STORE_RESULT_SUCCESS;  // any value; the store passes it on
    StoreErrorKind errorKind = StoreErrorKind::NO_ERROR;
    // Other than NO_ERROR: the per-purchase callback reports it and no item result follows,
    // unless lateResultAfterFrames says when one still arrives after the callback.
    StoreErrorKind requestError = StoreErrorKind::NO_ERROR;
    int lateResultAfterFrames = -1;
    int afterFrames = -1;  // below 0: the settings' answerAfterFrames
    bool unanswered = false;  // neither callback nor result ever come

    static StorePurchaseScript Succeed();
    static StorePurchaseScript Cancel();
    static StorePurchaseScript Fail(StoreErrorKind kind = StoreErrorKind::PAYMENT_DECLINED);
    static StorePurchaseScript Code(int resultCode);
    static StorePurchaseScript RequestError(StoreErrorKind kind, int lateResultAfterFrames = -1);
    static StorePurchaseScript Unanswered();
    StorePurchaseScript& After(int frames) {
        afterFrames = frames;
        return *this;
    }
};

class SimulatedStore {
public:
    using InitializeCallback = std::function<void(StoreErrorKind errorKind)>;
    using PurchaseCallback =
        std::function<void(StoreErrorKind errorKind, int resultCode, const std::string& mainId, const std::string& itemId)>;

    explicit SimulatedStore(StoreCatalog catalog = {}, SimulatedStoreSettings settings = {});
    SimulatedStore(const SimulatedStore&) = delete;
    SimulatedStore& operator=(const SimulatedStore&) = delete;
    ~SimulatedStore();

    // The process's store. Configure it before its first use (start-up gives the shipped
    // catalogue; later it throws std::logic_error); unconfigured it knows no products, so
    // no price and no purchase.
    static SimulatedStore& Instance();
    static void ConfigureInstance(StoreCatalog catalog, SimulatedStoreSettings settings);

    // Listeners are not owned; remove one before it is destroyed.
    void AddListener(IStoreListener& listener);
    void RemoveListener(IStoreListener& listener);

    // --- billing service ---
    void InitializeBilling(InitializeCallback callback);
    bool IsBillingInitialized() const { return initialized_; }
    void PurchaseItem(std::string_view mainId, PurchaseCallback callback);
    void RestorePurchases();
    // The local price of a product in the store's currency; 0 when it has none.
    StoreDecimal GetLocalPrice(std::string_view mainId) const;
    // ISO 4217 code of the product's price; empty when it has none.
    std::string GetIsoCurrencyCode(std::string_view mainId) const;
    const std::string& Currency() const { return currency_; }
    const StoreCatalog& Catalog() const { return catalog_; }

    // --- scripting for tests ---
    void ScriptInitialize(StoreErrorKind result, int afterFrames = -1);
    // Scripts are used in order, one per purchase of that id.
    void ScriptPurchase(std::string_view mainId, StorePurchaseScript script);
    // Replaces a product's price; a price of 0 or an empty code stands for none.
    void SetPrice(std::string_view mainId, StoreDecimal price, std::string currency);
    // One restored item arriving on its own, as after a purchase made on another device.
    void DeliverRestoredItem(std::string_view mainId, int resultCode = STORE_RESULT_SUCCESS, int afterFrames = 1);
    const std::set<std::string, std::less<>>& Owned() const { return owned_; }
    const std::vector<std::string>& Calls() const { return calls_; }
    // Answers scheduled and not delivered yet.
    int PendingAnswers() const { return *pending_; }

private:
    struct PriceOverride {
        StoreDecimal price;
        std::string currency;
    };

    void After(int frames, std::function<void()> call);
    StorePurchaseResult MakeResult(const StoreProduct& product, int resultCode, StoreErrorKind errorKind, bool restored);
    void DeliverItem(const StorePurchaseResult& result);
    void DeliverRestores();
    template <class Call>
    void ForEachListener(Call&& call);

    StoreCatalog catalog_;
    SimulatedStoreSettings settings_;
    std::string currency_;
    bool initialized_ = false;
    StoreErrorKind initializeResult_ = StoreErrorKind::NO_ERROR;
    std::optional<int> initializeAfterFrames_;
    std::map<std::string, std::deque<StorePurchaseScript>, std::less<>> scripts_;
    std::map<std::string, PriceOverride, std::less<>> prices_;
    std::set<std::string, std::less<>> owned_;
    std::vector<IStoreListener*> listeners_;
    std::vector<std::string> calls_;
    int issued_ = 0;
    // Shared with the delivery tasks: they skip their answer once the store is gone.
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
};

}  // namespace tapcast::platform

/*
 * Simulates a billing store inside the program: it answers initialise, purchase and restore
 * requests some frames later, using a catalogue, settings and scripted outcomes. Requests are
 * logged and their answers scheduled through After; an answer runs the caller's callback first and
 * then informs the listeners. Purchases are refused until an initialise has succeeded. Successful
 * purchases of products that are not consumable are remembered as owned, and the owned set is what
 * a restore delivers. Answers still waiting when the store is destroyed are dropped.
 */
#include "platform/store/SimulatedStore.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/console/Console.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace tapcast::platform {

namespace {

// Any code besides the three named ones is allowed and reads as an unknown error.
StoreErrorKind KindOfCode(int resultCode) {
    switch (resultCode) {
        case STORE_RESULT_SUCCESS: return StoreErrorKind::NO_ERROR;
        case STORE_RESULT_CANCELLED: return StoreErrorKind::USER_CANCELED;
        case STORE_RESULT_FAILED: return StoreErrorKind::PAYMENT_DECLINED;
        default: return StoreErrorKind::UNKNOWN_ERROR;
    }
}

bool StaysOwned(StoreProductKind kind) { return kind != StoreProductKind::Consumable; }

// Keeps only a weak pointer across the frames, so waiting does not extend the life of the counter,
// and its loss tells that the captured store must not be touched. The count drops before the call,
// which may itself schedule further answers.
Task<> DeliverLater(std::weak_ptr<int> pending, int frames, std::function<void()> call) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    const auto counter = pending.lock();
    if (!counter) co_return;  // the store is gone
    --*counter;
    call();
}

struct InstanceSlot {
    std::mutex mutex;
    std::unique_ptr<SimulatedStore> store;
    bool used = false;
};

InstanceSlot& Slot() {
    static InstanceSlot slot;
    return slot;
}

}  // namespace

StorePurchaseScript StorePurchaseScript::Succeed() { return Code(STORE_RESULT_SUCCESS); }

StorePurchaseScript StorePurchaseScript::Cancel() { return Code(STORE_RESULT_CANCELLED); }

StorePurchaseScript StorePurchaseScript::Fail(StoreErrorKind kind) {
    StorePurchaseScript script = Code(STORE_RESULT_FAILED);
    // Replaces the kind that Code derived from the failed result; the result code stays.
    script.errorKind = kind;
    return script;
}

StorePurchaseScript StorePurchaseScript::Code(int resultCode) {
    StorePurchaseScript script;
    script.resultCode = resultCode;
    script.errorKind = KindOfCode(resultCode);
    return script;
}

// The error goes to the request's callback. With a late count of 0 or more an item result still
// follows after that callback, at least one frame later; a negative count sends none.
StorePurchaseScript StorePurchaseScript::RequestError(StoreErrorKind kind, int lateResultAfterFrames) {
    StorePurchaseScript script;
    script.requestError = kind;
    script.lateResultAfterFrames = lateResultAfterFrames;
    return script;
}

StorePurchaseScript StorePurchaseScript::Unanswered() {
    StorePurchaseScript script;
    script.unanswered = true;
    return script;
}

SimulatedStore::SimulatedStore(StoreCatalog catalog, SimulatedStoreSettings settings)
    : catalog_(std::move(catalog)), settings_(std::move(settings)) {
    currency_ = settings_.currency;
    if (!catalog_.HasCurrency(currency_)) {
        if (!currency_.empty())
            Console::LogWarning(fmt::format("Store: currency {} is not sold here, {} is used", currency_,
                                            catalog_.DefaultCurrency()));
        // Catalogue prices are looked up by this currency, so one that the catalogue lacks is
        // exchanged here, before any price is asked for.
        currency_ = catalog_.DefaultCurrency();
    }
    for (const auto& id : settings_.ownedAtStart) owned_.insert(id);
}

SimulatedStore::~SimulatedStore() = default;

// The lock covers finding or making the store, not the calls made on the returned reference.
// Marking the slot as used closes ConfigureInstance from then on, also when the store made here
// has no catalogue.
SimulatedStore& SimulatedStore::Instance() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (!slot.store) {
        Console::LogWarning("Store: no product catalogue configured; the store sells nothing");
        slot.store = std::make_unique<SimulatedStore>();
    }
    slot.used = true;
    return *slot.store;
}

// Until the first Instance call this may be repeated, and the last configuration wins.
void SimulatedStore::ConfigureInstance(StoreCatalog catalog, SimulatedStoreSettings settings) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    // Those who use it keep a reference: it must not be replaced under them.
    if (slot.used) throw std::logic_error("SimulatedStore: configure the store before its first use");
    slot.store = std::make_unique<SimulatedStore>(std::move(catalog), std::move(settings));
}

void SimulatedStore::AddListener(IStoreListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void SimulatedStore::RemoveListener(IStoreListener& listener) { std::erase(listeners_, &listener); }

// Walks a copy, because a listener may add or remove listeners while it is called, which would
// upset a walk over the live list. One added during the raise is first called in the next.
template <class Call>
void SimulatedStore::ForEachListener(Call&& call) {
    // A listener removed by an earlier one during this raise is not called.
    const auto snapshot = listeners_;
    for (IStoreListener* listener : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) call(*listener);
}

void SimulatedStore::After(int frames, std::function<void()> call) {
    ++*pending_;
    // At least one frame, even when 0 is asked for, so an answer does not arrive inside the
    // request itself and the caller can finish its own setup first.
    DeliverLater(pending_, std::max(frames, 1), std::move(call)).Forget();
}

void SimulatedStore::InitializeBilling(InitializeCallback callback) {
    calls_.emplace_back("InitializeBilling");
    const int frames = initializeAfterFrames_.value_or(settings_.initializeAfterFrames);
    After(frames, [this, callback = std::move(callback)] {
        // Read when the answer is due, so a ScriptInitialize made in the meantime still decides
        // the result. The number of frames was already fixed at the request.
        const StoreErrorKind result = initializeResult_;
        // Set before the callback, so that a purchase started from there is accepted. A later
        // initialise that fails turns it off again.
        initialized_ = result == StoreErrorKind::NO_ERROR;
        if (callback) callback(result);
        ForEachListener([&](IStoreListener& l) { l.OnBillingInitialized(result); });
        if (initialized_ && settings_.restoreOnInitialize && !owned_.empty()) DeliverRestores();
    });
}

void SimulatedStore::PurchaseItem(std::string_view mainId, PurchaseCallback callback) {
    calls_.push_back(fmt::format("PurchaseItem {}", mainId));
    // The answer comes frames later, when the caller's view may no longer be valid, so the id is
    // copied.
    const std::string id(mainId);
    const StoreProduct* product = catalog_.Find(mainId);
    // A refused request leaves the product's scripts in place for the next one. An unknown product
    // is reported as unavailable whether or not the store is initialised.
    if (!product || !initialized_) {
        // The store refuses the request itself; no item result will follow.
        const StoreErrorKind kind = product ? StoreErrorKind::BILLING_UNAVAILABLE : StoreErrorKind::ITEM_UNAVAILABLE;
        After(1, [id, callback = std::move(callback), kind] {
            if (callback) callback(kind, STORE_RESULT_FAILED, id, {});
        });
        return;
    }
    StorePurchaseScript script;
    // Scripts of a product are used in the order they were added, one for each accepted request;
    // once they run out, a default script applies.
    if (const auto it = scripts_.find(mainId); it != scripts_.end() && !it->second.empty()) {
        script = std::move(it->second.front());
        it->second.pop_front();
    }
    // The script is used up and the request stays in the log, but neither the callback nor a
    // listener hears of it.
    if (script.unanswered) return;

    const int frames = script.afterFrames >= 0 ? script.afterFrames : settings_.answerAfterFrames;
    After(frames, [this, id, script, callback = std::move(callback)] {
        const StoreProduct* item = catalog_.Find(id);
        const bool requestFailed = script.requestError != StoreErrorKind::NO_ERROR;
        const int code = requestFailed ? STORE_RESULT_FAILED : script.resultCode;
        if (callback) callback(script.requestError, code, id, item->itemId);
        // Made even when the request failed and no late result is due, so such a purchase also
        // uses up a receipt number.
        const StorePurchaseResult result = MakeResult(*item, script.resultCode, script.errorKind, false);
        if (!requestFailed) DeliverItem(result);
        else if (script.lateResultAfterFrames >= 0) After(script.lateResultAfterFrames, [this, result] { DeliverItem(result); });
    });
}

void SimulatedStore::RestorePurchases() {
    calls_.emplace_back("RestorePurchases");
    // Before a successful initialise, listeners get a single negative answer and no items.
    After(1, [this] {
        if (initialized_) DeliverRestores();
        else ForEachListener([](IStoreListener& l) { l.OnPurchasesRestored(false); });
    });
}

// Goes through the catalogue and not the owned set, so items come in catalogue order and owned ids
// that it does not list are left out. The closing call comes after the items, also when there were
// none.
void SimulatedStore::DeliverRestores() {
    for (const auto& product : catalog_.Products())
        if (owned_.contains(product.id))
            DeliverItem(MakeResult(product, STORE_RESULT_SUCCESS, StoreErrorKind::NO_ERROR, true));
    ForEachListener([](IStoreListener& l) { l.OnPurchasesRestored(true); });
}

void SimulatedStore::DeliverRestoredItem(std::string_view mainId, int resultCode, int afterFrames) {
    const StoreProduct* product = catalog_.Find(mainId);
    if (!product) return;
    // The result is made now and sent later, so it keeps the price and receipt number of this
    // moment. Neither ownership nor initialisation is checked.
    After(afterFrames, [this, result = MakeResult(*product, resultCode, KindOfCode(resultCode), true)] {
        DeliverItem(result);
    });
}

void SimulatedStore::DeliverItem(const StorePurchaseResult& result) {
    // Ownership is recorded before the listeners are called. Restored items do not add to it, even
    // one sent by DeliverRestoredItem for a product that is not owned.
    if (result.resultCode == STORE_RESULT_SUCCESS && !result.isRestored) {
        const StoreProduct* product = catalog_.Find(result.item.mainId);
        if (product && StaysOwned(product->kind)) owned_.insert(product->id);
    }
    ForEachListener([&](IStoreListener& l) { l.OnItemPurchased(result); });
}

StorePurchaseResult SimulatedStore::MakeResult(const StoreProduct& product, int resultCode, StoreErrorKind errorKind,
                                               bool restored) {
    ++issued_;
    StorePurchaseResult result;
    result.resultCode = resultCode;
    result.errorKind = errorKind;
    result.isRestored = restored;
    StoreItem& item = result.item;
    item.mainId = product.id;
    item.itemId = product.itemId;
    item.currency = GetIsoCurrencyCode(product.id);
    item.description = product.description;
    item.isSubscription = product.kind == StoreProductKind::Subscription;
    item.localPrice = GetLocalPrice(product.id);
    item.name = product.name;
    // Receipt and transaction share one number: an issued_ of 42 gives SIMRECEIPT-000042 and
    // SIMTXN-000042.
    item.receipt = fmt::format("SIMRECEIPT-{:06}", issued_);
    item.transactionId = fmt::format("SIMTXN-{:06}", issued_);
    return result;
}

// An override from SetPrice wins, even for an id that is not in the catalogue. Without one, a
// missing product or currency gives a default StoreDecimal.
StoreDecimal SimulatedStore::GetLocalPrice(std::string_view mainId) const {
    if (const auto it = prices_.find(mainId); it != prices_.end()) return it->second.price;
    const StoreProduct* product = catalog_.Find(mainId);
    if (!product) return {};
    const auto price = product->prices.find(currency_);
    return price == product->prices.end() ? StoreDecimal{} : price->second;
}

// Searches in the same order as GetLocalPrice, so that price and currency come from the same
// source.
std::string SimulatedStore::GetIsoCurrencyCode(std::string_view mainId) const {
    if (const auto it = prices_.find(mainId); it != prices_.end()) return it->second.currency;
    const StoreProduct* product = catalog_.Find(mainId);
    return product && product->prices.contains(currency_) ? currency_ : std::string{};
}

// Both values stay in force for later initialise calls too. A negative frame count leaves the
// earlier delay unchanged.
void SimulatedStore::ScriptInitialize(StoreErrorKind result, int afterFrames) {
    initializeResult_ = result;
    if (afterFrames >= 0) initializeAfterFrames_ = afterFrames;
}

void SimulatedStore::ScriptPurchase(std::string_view mainId, StorePurchaseScript script) {
    scripts_[std::string(mainId)].push_back(std::move(script));
}

// Replaces an earlier override; results already made keep their old price.
void SimulatedStore::SetPrice(std::string_view mainId, StoreDecimal price, std::string currency) {
    prices_[std::string(mainId)] = PriceOverride{price, std::move(currency)};
}

}  // namespace tapcast::platform

/*
 * Runs the payments manager over a simulated store and over the dummy provider, with the
 * production flag in the configuration choosing between them. A purchase is started, its answer
 * arrives some frames later, and the result waits in a queue until the test pops it, so the host
 * must be stepped between start and pop. Prices come from the store when it has a usable one and
 * otherwise from the configured fallback. The tests also hold the manager to one purchase at a
 * time and search the logs for receipt and transaction ids.
 */
#include "modules/payments/PaymentsManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CulturesAndOfflineLog.h"
#include "modules/payments/PaymentsProviderDMIK.h"
#include "modules/payments/PaymentsProviderDummy.h"
#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/store/SimulatedStore.h"

namespace tapcast::modules {
namespace {

using platform::SimulatedStore;
using platform::StoreErrorKind;
using platform::StorePurchaseScript;
using testing::ModulesLogCapture;

// The item ids are in lower case, unlike the GoogleId that Product() builds ("tapcast.NoAdsFull").
// Results are expected to carry the catalogue's form.
constexpr const char* CATALOG = R"({
  "defaultCurrency": "USD",
  "currencies": ["USD", "EUR"],
  "products": [
    {"id": "NoAdsFull", "itemId": "tapcast.noadsfull", "name": "No ads", "kind": "NonConsumable",
     "prices": {"USD": 9.99, "EUR": 8.99}},
    {"id": "ShopGoldA", "itemId": "tapcast.shopgolda", "name": "Gold", "kind": "Consumable",
     "prices": {"USD": 0.99, "EUR": 0.89}}
  ]})";

GameProduct Product(std::string id, double fallbackPrice, IAPContentType content) {
    GameProduct product;
    product.Id = std::move(id);
    product.FallbackPrice = fallbackPrice;
    // Reads product.Id and not the parameter, which was moved from two lines above.
    product.GoogleId = "tapcast." + product.Id;
    product.IAPContentType = content;
    return product;
}

PaymentsManagerConfig Config(bool isProduction, float dummySeconds = 0.0f) {
    PaymentsManagerConfig config;
    // Fallback prices differ from the store's, so a test sees which one it got.
    config.Products = {Product("NoAdsFull", 4.5, IAPContentType::NoAdsFull),
                       Product("ShopGoldA", 0.5, IAPContentType::SingleReward)};
    config.IsProduction = isProduction;
    config.DummyProcessTimeSec = dummySeconds;
    return config;
}

// payments_ holds a pointer to store_ and is declared last, so it is destroyed first, while the
// store, the host and both log recorders still exist.
class Payments : public ::testing::Test {
protected:
    // Store answers take five frames unless a script says otherwise, which leaves time to look at
    // the manager while a purchase is in progress.
    explicit Payments(platform::SimulatedStoreSettings settings = {.answerAfterFrames = 5})
        : store_(platform::StoreCatalog::Parse(CATALOG, "catalog"), std::move(settings)) {}

    // Initialised over the store; billing answers after one frame.
    void InitStore() {
        payments_.Init(Config(true));
        host_.StepFrames(1);
    }

    // The emptiness check comes first in the loop because popping an empty queue writes a log
    // line, which would clutter the log that the tests inspect.
    std::vector<PurchaseResult> PopAll() {
        std::vector<PurchaseResult> results;
        PurchaseResult result;
        while (payments_.IsAnyPurchaseFinished() && payments_.TryPopPurchaseResult(result)) results.push_back(result);
        return results;
    }

    // No line of any log may carry the store's receipt or transaction id.
    void ExpectNoSecretsLogged() const {
        for (const auto& line : log_.Lines()) {
            EXPECT_EQ(line.message.find("SIMRECEIPT"), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find("SIMTXN"), std::string::npos) << line.message;
        }
        for (const auto& message : console_.Messages()) {
            EXPECT_EQ(message.text.find("SIMRECEIPT"), std::string::npos) << message.text;
            EXPECT_EQ(message.text.find("SIMTXN"), std::string::npos) << message.text;
        }
    }

    platform::ConsoleRecorder console_;
    ModulesLogCapture log_;
    platform::FrameHost host_;
    SimulatedStore store_;
    PaymentsManager payments_{&store_};
};

struct Outcome {
    EStatus status;
    bool restored;
    const char* error;
};

// The two prices are separate: price is what TryGetPrice() reports before the purchase, and
// resultPrice is what the finished purchase carries. They differ when the manager falls back,
// since a result keeps the store's own figure.
struct OutcomeCase {
    const char* name;
    std::function<void(SimulatedStore&)> before;  // before the purchase starts
    std::function<void(SimulatedStore&)> after;   // right after it started
    std::vector<Outcome> results;
    bool realPrice;
    double price;
    const char* symbol;
    double resultPrice;
};

TEST_F(Payments, EveryProviderOutcomeEndsTheProcessingPurchaseWithQueuedResults) {
    const auto script = [](StorePurchaseScript s) {
        return [s](SimulatedStore& store) { store.ScriptPurchase("NoAdsFull", s); };
    };
    const auto none = [](SimulatedStore&) {};
    // Store prices are set in hundredths, so 999 reads as 9.99. With price 0 or no currency code
    // the query falls back to 4.5, while the result still reports 0.0 or 9.99. In the restore
    // cases the restored item arrives after 5 frames and the purchase answer after 20, so the
    // restored result is expected first.
    const OutcomeCase cases[] = {
        {"succeed", script(StorePurchaseScript::Succeed()), none,
         {{EStatus::Succeed, false, "NO_ERROR"}}, true, 9.99, "$", 9.99},
        {"cancel", script(StorePurchaseScript::Cancel()), none,
         {{EStatus::Canceled, false, "USER_CANCELED"}}, true, 9.99, "$", 9.99},
        {"fail", script(StorePurchaseScript::Fail()), none,
         {{EStatus::Failed, false, "PAYMENT_DECLINED"}}, true, 9.99, "$", 9.99},
        {"unknown result code", script(StorePurchaseScript::Code(7)), none,
         {{EStatus::Failed, false, "UNKNOWN_ERROR"}}, true, 9.99, "$", 9.99},
        {"callback error", script(StorePurchaseScript::RequestError(StoreErrorKind::SERVICE_DISCONNECTED)), none,
         {{EStatus::Failed, false, "SERVICE_DISCONNECTED"}}, true, 9.99, "$", 9.99},
        {"late genuine result after a callback error",
         script(StorePurchaseScript::RequestError(StoreErrorKind::SERVICE_DISCONNECTED, 20)), none,
         {{EStatus::Failed, false, "SERVICE_DISCONNECTED"}, {EStatus::Succeed, false, "NO_ERROR"}}, true, 9.99, "$",
         9.99},
        {"restore of the same id while it is bought", script(StorePurchaseScript::Succeed().After(20)),
         [](SimulatedStore& store) { store.DeliverRestoredItem("NoAdsFull", 0, 5); },
         {{EStatus::Succeed, true, "NO_ERROR"}, {EStatus::Succeed, false, "NO_ERROR"}}, true, 9.99, "$", 9.99},
        {"restore of another id while one is bought", script(StorePurchaseScript::Succeed().After(20)),
         [](SimulatedStore& store) { store.DeliverRestoredItem("ShopGoldA", 0, 5); },
         {{EStatus::Succeed, true, "NO_ERROR"}, {EStatus::Succeed, false, "NO_ERROR"}}, true, 9.99, "$", 9.99},
        {"price 0", [](SimulatedStore& store) { store.SetPrice("NoAdsFull", {0}, "USD"); }, none,
         {{EStatus::Succeed, false, "NO_ERROR"}}, false, 4.5, "$", 0.0},
        {"no currency code", [](SimulatedStore& store) { store.SetPrice("NoAdsFull", {999}, ""); }, none,
         {{EStatus::Succeed, false, "NO_ERROR"}}, false, 4.5, "$", 9.99},
    };
    // Initialised once for all the cases. They share one manager and one store, so each must end
    // with an empty queue, no purchase in progress and no answer pending.
    InitStore();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the price changes that the last cases make, before the case's own setup is
        // applied.
        store_.SetPrice("NoAdsFull", {999}, "USD");
        c.before(store_);
        log_.Clear();

        // Starting values that no case expects show that both outputs are written even when the
        // call returns false.
        double price = -1;
        std::string symbol = "?";
        EXPECT_EQ(payments_.TryGetPrice("NoAdsFull", price, symbol), c.realPrice);
        EXPECT_DOUBLE_EQ(price, c.price);
        EXPECT_EQ(symbol, c.symbol);

        ASSERT_TRUE(payments_.StartPurchase("NoAdsFull"));
        EXPECT_FALSE(payments_.IsPurchaseCanBeStarted());
        c.after(store_);

        std::vector<PurchaseResult> results;
        // Sixty frames outlast the longest scripted delay of 20. Popping on each frame catches the
        // moment the first result appears: in the two-result cases the manager must already be
        // free then, although the second answer is still to come.
        for (int frame = 0; frame < 60; ++frame) {
            host_.StepFrames(1);
            const std::vector<PurchaseResult> popped = PopAll();
            // Whatever the answer, it ends the processing purchase.
            if (!popped.empty()) {
                EXPECT_TRUE(payments_.IsPurchaseCanBeStarted()) << "frame " << frame;
            }
            results.insert(results.end(), popped.begin(), popped.end());
        }
        ASSERT_EQ(results.size(), c.results.size());
        int failed = 0;
        for (std::size_t i = 0; i < results.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(results[i].Status, c.results[i].status);
            EXPECT_EQ(results[i].IsRestoredPurchase, c.results[i].restored);
            EXPECT_EQ(results[i].Error, c.results[i].error);
            failed += results[i].Status == EStatus::Failed ? 1 : 0;
        }
        // Only the last result is checked for its product, because in one restore case the first
        // belongs to ShopGoldA.
        EXPECT_EQ(results.back().ProductId, "NoAdsFull");
        EXPECT_EQ(results.back().StoreSpecificProductId, "tapcast.noadsfull");
        EXPECT_DOUBLE_EQ(results.back().LocalizedPrice, c.resultPrice);
        EXPECT_TRUE(payments_.IsPurchaseCanBeStarted());
        // One error line for each failed result. A cancel must not add one.
        EXPECT_EQ(log_.Count(ELogLevel::Error, "purchase failed. Info: PurchaseResult: ", true), failed);
        EXPECT_EQ(store_.PendingAnswers(), 0);
        ExpectNoSecretsLogged();
    }
}

TEST_F(Payments, OnePurchaseAtATime) {
    InitStore();
    ASSERT_TRUE(payments_.StartPurchase("NoAdsFull"));
    EXPECT_FALSE(payments_.StartPurchase("ShopGoldA"));
    EXPECT_FALSE(payments_.StartPurchase("NoAdsFull"));
    host_.StepFrames(5);
    EXPECT_EQ(PopAll().size(), 1u);
    EXPECT_TRUE(payments_.StartPurchase("ShopGoldA"));
    // The two refused attempts are missing from the list, so they were turned away before reaching
    // the store.
    EXPECT_EQ(store_.Calls(),
              (std::vector<std::string>{"InitializeBilling", "PurchaseItem NoAdsFull", "PurchaseItem ShopGoldA"}));
}

TEST_F(Payments, BeforeBillingIsReadyPricesFallBackAndPurchasesAreRefused) {
    // No frame is stepped after Init(), so billing has not answered yet. The single frame further
    // down is what makes the same purchase succeed.
    payments_.Init(Config(true));
    double price = 0;
    std::string symbol;
    EXPECT_FALSE(payments_.TryGetPrice("NoAdsFull", price, symbol));
    EXPECT_DOUBLE_EQ(price, 4.5);
    EXPECT_EQ(symbol, "$");
    // An unknown product has no fallback: the provider's answer is passed on.
    EXPECT_FALSE(payments_.TryGetPrice("Unknown", price, symbol));
    EXPECT_DOUBLE_EQ(price, 0.0);
    EXPECT_EQ(symbol, "");

    EXPECT_FALSE(payments_.StartPurchase("NoAdsFull"));
    // A refused start must not leave a purchase marked as in progress, or the later attempt would
    // be blocked.
    EXPECT_TRUE(payments_.IsPurchaseCanBeStarted());
    host_.StepFrames(1);
    EXPECT_TRUE(payments_.StartPurchase("NoAdsFull"));
}

TEST_F(Payments, AFailedBillingInitialisationRefusesEveryPurchase) {
    // Has to be scripted before InitStore(), which is where the billing call is made.
    store_.ScriptInitialize(StoreErrorKind::BILLING_UNAVAILABLE);
    InitStore();
    host_.StepFrames(10);
    EXPECT_FALSE(payments_.StartPurchase("NoAdsFull"));
    EXPECT_TRUE(payments_.IsPurchaseCanBeStarted());
    // One call after eleven frames: initialisation is not repeated, and the refused purchase never
    // reached the store.
    EXPECT_EQ(store_.Calls(), (std::vector<std::string>{"InitializeBilling"}));
}

TEST_F(Payments, AnEmptyQueuePopsNothing) {
    InitStore();
    PurchaseResult result;
    EXPECT_FALSE(payments_.TryPopPurchaseResult(result));
    EXPECT_TRUE(log_.Has(ELogLevel::Verbose, "Purchase queue is empty"));
}

class PaymentsWithOwnedItems : public Payments {
protected:
    PaymentsWithOwnedItems() : Payments({.answerAfterFrames = 5, .ownedAtStart = {"NoAdsFull"}}) {}
};

TEST_F(PaymentsWithOwnedItems, ItemsOwnedBeforeThisRunAreRestoredOnInitialisation) {
    InitStore();
    // No purchase is started here, so the one result can only come from what the store reported as
    // owned when billing came up.
    const auto results = PopAll();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].ProductId, "NoAdsFull");
    EXPECT_EQ(results[0].Status, EStatus::Succeed);
    EXPECT_TRUE(results[0].IsRestoredPurchase);
    ExpectNoSecretsLogged();
}

TEST_F(Payments, TheDummyGrantsAfterItsDelayInFrameTime) {
    std::vector<std::string> dummyLines;
    ModulesLogger::EvLogDummy.Add([&](ELogTag, std::string_view message) { dummyLines.emplace_back(message); });
    payments_.Init(Config(false, 0.5f));
    // The cast both proves which provider was chosen and gives access to its delay, 0.5 s held as
    // 500 ms.
    const auto* dummy = dynamic_cast<const PaymentsProviderDummy*>(payments_.Provider());
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->DelayMs(), 500);
    EXPECT_TRUE(log_.Has(ELogLevel::Verbose, "Dummy payments provider chosen"));

    double price = 0;
    std::string symbol;
    EXPECT_FALSE(payments_.TryGetPrice("NoAdsFull", price, symbol));
    EXPECT_DOUBLE_EQ(price, 4.5);
    EXPECT_EQ(symbol, "$");

    ASSERT_TRUE(payments_.StartPurchase("NoAdsFull"));
    EXPECT_FALSE(payments_.StartPurchase("NoAdsFull"));
    host_.SetTimeScale(0.5);  // the delay is scaled frame time
    // At half speed the 0.5 s delay lasts a full second of unscaled time. After 0.95 s only 0.475
    // has passed, and the next 0.1 s brings it to 0.525.
    host_.StepFor(0.95);
    EXPECT_FALSE(payments_.IsAnyPurchaseFinished());
    host_.StepFor(0.1);
    const auto results = PopAll();
    ASSERT_EQ(results.size(), 1u);
    // Comparing whole results also pins the fields not named here to their defaults, so the
    // dummy's grant is not marked as restored.
    EXPECT_EQ(results[0], (PurchaseResult{.Status = EStatus::Succeed, .ProductId = "NoAdsFull"}));
    EXPECT_TRUE(payments_.IsPurchaseCanBeStarted());
    EXPECT_EQ(dummyLines, (std::vector<std::string>{"[Dummy] Started purchase"}));
    // The manager was given the store, yet without the production flag it must not call it.
    EXPECT_TRUE(store_.Calls().empty());
}

TEST_F(Payments, AManagerGoneBeforeItsAnswersLeavesNothingBehind) {
    for (const bool isProduction : {false, true}) {
        SCOPED_TRACE(isProduction);
        // A manager of its own, not the fixture's, so that it can be destroyed in the middle of a
        // purchase.
        auto payments = std::make_unique<PaymentsManager>(&store_);
        payments->Init(Config(isProduction));
        host_.StepFrames(1);
        ASSERT_TRUE(payments->StartPurchase("ShopGoldA"));
        payments.reset();
        // Ten frames go past both the store's five-frame answer and the dummy's zero delay, so
        // whatever was still due comes up after the manager is gone.
        host_.StepFrames(10);
    }
}

}  // namespace
}  // namespace tapcast::modules

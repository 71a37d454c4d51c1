/*
 * Checks the product catalog's parser and then a simulated store that sells from it, with
 * purchases answered over simulated frames. A catalog is parsed and validated, a store is built
 * from it with settings, and calls on the store are queued and answered while the frame host
 * steps. Answers arrive by two routes, the callback given with a purchase and the registered
 * listeners, and the tests write both to one event list so that their order can be compared.
 * Billing has to be initialised before a purchase can succeed, which the fixture's Initialize()
 * does for most of the flow tests.
 */
#include "platform/store/SimulatedStore.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/store/StoreCatalog.h"

namespace tapcast::platform {
namespace {

// Without the environment variable the path is relative to the working directory, so the tests
// then have to be started from the source root.
std::filesystem::path ShippedCatalog() {
    const char* root = std::getenv("TAPCAST_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "data" / "store" / StoreCatalog::FILE_NAME;
}

// Two products with prices in both currencies, small enough that exact figures can be expected:
// 9.99 is read as 999 hundredths. One is kept for good and the other consumed.
constexpr const char* SMALL_CATALOG = R"({
  "defaultCurrency": "USD",
  "currencies": ["USD", "EUR"],
  "products": [
    {"id": "NoAdsFull", "itemId": "tapcast.noadsfull", "name": "No ads", "description": "", "kind": "NonConsumable",
     "prices": {"USD": 9.99, "EUR": 8.99}},
    {"id": "ShopGoldA", "itemId": "tapcast.shopgolda", "name": "Gold", "description": "d", "kind": "Consumable",
     "prices": {"USD": 0.99, "EUR": 0.89}}
  ]})";

// Records what the store tells its listeners, in order.
struct Listener : IStoreListener {
    std::vector<std::string> events;
    void OnBillingInitialized(StoreErrorKind kind) override {
        events.push_back("initialized " + std::string(StoreErrorKindName(kind)));
    }
    void OnItemPurchased(const StorePurchaseResult& r) override {
        // The result code is written even when it is 0, and the suffix marks a restored item, as
        // in "item NoAdsFull 0 restored". The tests compare these texts literally.
        events.push_back("item " + r.item.mainId + " " + std::to_string(r.resultCode) + (r.isRestored ? " restored" : ""));
    }
    void OnPurchasesRestored(bool success) override { events.push_back(success ? "restored" : "restore failed"); }
};

// Guards the real data file, not the parser: a product added without a usable price in some
// currency fails here under its own id.
TEST(StoreCatalog, ShippedFilePricesEveryProductInEveryCurrency) {
    const StoreCatalog catalog = StoreCatalog::LoadFile(ShippedCatalog());
    EXPECT_EQ(catalog.DefaultCurrency(), "USD");
    EXPECT_GE(catalog.Currencies().size(), 3u);
    for (const auto& product : catalog.Products()) {
        SCOPED_TRACE(product.id);
        // at() throws when a currency has no price, so a gap fails the test just as a price of 0
        // does.
        for (const auto& code : catalog.Currencies()) EXPECT_GT(product.prices.at(code).hundredths, 0);
    }
}

TEST(StoreCatalog, RefusesAFileNamingTheFieldAtFault) {
    struct Case {
        const char* name;
        std::string json;
        std::string message;
    };
    // A valid product priced in USD alone. It serves as the correct part of a case whose fault
    // lies elsewhere: adding EUR to the currencies makes it incomplete, and listing it twice
    // repeats its id.
    const std::string product =
        R"({"id": "A", "itemId": "a", "name": "n", "description": "", "kind": "Consumable", "prices": {"USD": 1.99}})";
    // Wraps products in an otherwise valid file, so a case spells out just the part that is wrong;
    // `head` is replaced when the currencies are at fault.
    const auto file = [](const std::string& products, const std::string& head = R"("defaultCurrency": "USD", "currencies": ["USD"])") {
        return "{" + head + ", \"products\": [" + products + "]}";
    };
    const Case cases[] = {
        {"not JSON", "{", "f.json: (file): not valid JSON"},
        {"no currencies", R"({"defaultCurrency": "USD", "products": []})", "f.json: currencies: missing"},
        {"lower-case code", file("", R"("defaultCurrency": "USD", "currencies": ["usd"])"),
         "f.json: currencies[0]: \"usd\" is not an ISO 4217 code"},
        {"default not sold", file("", R"("defaultCurrency": "EUR", "currencies": ["USD"])"),
         "f.json: defaultCurrency: not one of currencies"},
        {"price missing for a currency", file(product, R"("defaultCurrency": "USD", "currencies": ["USD", "EUR"])"),
         "f.json: products[0].prices.EUR: missing"},
        {"zero price", file(R"({"id": "A", "itemId": "a", "name": "n", "kind": "Consumable", "prices": {"USD": 0}})"),
         "f.json: products[0].prices.USD: out of range"},
        {"unknown kind", file(R"({"id": "A", "itemId": "a", "name": "n", "kind": "Gift", "prices": {"USD": 1}})"),
         "f.json: products[0].kind: \"Gift\" is not Consumable, NonConsumable or Subscription"},
        {"no item id", file(R"({"id": "A", "name": "n", "kind": "Consumable", "prices": {"USD": 1}})"),
         "f.json: products[0].itemId: missing"},
        {"id twice", file(product + "," + product), "f.json: products[1].id: \"A\" listed twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            StoreCatalog::Parse(c.json, "f.json");
            ADD_FAILURE() << "accepted";
        } catch (const StoreCatalogError& e) {
            // The whole text is compared because the path in it is the point:
            // products[0].prices.EUR tells an editor of the file where to look. Exceptions of
            // other types are not caught and fail the test.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(SimulatedStore, SellsInTheChosenCurrencyAndFallsBackToTheDefault) {
    // Stands before the stores so that it records warnings given during their construction.
    ConsoleRecorder console;
    const StoreCatalog catalog = StoreCatalog::Parse(SMALL_CATALOG, "small");
    struct Case {
        const char* currency;
        const char* sold;
        std::int64_t noAdsHundredths;
        std::size_t warnings;
    };
    // An empty currency means the catalog's default and is no mistake, so it gives no warning. JPY
    // is a wish the catalog cannot meet: the store still sells in USD but warns once.
    for (const Case c : {Case{"", "USD", 999, 0}, Case{"EUR", "EUR", 899, 0}, Case{"JPY", "USD", 999, 1}}) {
        SCOPED_TRACE(c.currency);
        // One recorder serves all three cases, so earlier warnings are dropped before the next
        // store is built.
        console.Clear();
        SimulatedStore store(catalog, SimulatedStoreSettings{.currency = c.currency});
        EXPECT_EQ(store.Currency(), c.sold);
        EXPECT_EQ(store.GetIsoCurrencyCode("NoAdsFull"), c.sold);
        EXPECT_EQ(store.GetLocalPrice("NoAdsFull").hundredths, c.noAdsHundredths);
        EXPECT_EQ(console.Texts(ConsoleKind::Warning).size(), c.warnings);
        // A product the store does not sell has no price at all.
        EXPECT_EQ(store.GetLocalPrice("Nope").hundredths, 0);
        EXPECT_EQ(store.GetIsoCurrencyCode("Nope"), "");
    }
}

// Configuration has to come before the first Instance() and is refused afterwards with
// logic_error, since a later one would change a store already in use. This state lasts for the
// whole process; the other tests build stores of their own and are not touched by it.
TEST(SimulatedStore, TheProcessStoreIsConfiguredOnceBeforeItsFirstUse) {
    SimulatedStore::ConfigureInstance(StoreCatalog::Parse(SMALL_CATALOG, "small"),
                                      SimulatedStoreSettings{.currency = "EUR"});
    SimulatedStore& store = SimulatedStore::Instance();
    EXPECT_EQ(store.Currency(), "EUR");
    EXPECT_EQ(&SimulatedStore::Instance(), &store);
    EXPECT_THROW(SimulatedStore::ConfigureInstance({}, {}), std::logic_error);
}

// The host is never handed to the store, yet its frames drive the answers. `store_` is declared
// last and so is destroyed first, while the host and the listener it may refer to still exist.
class SimulatedStoreFlow : public ::testing::Test {
protected:
    void SetUp() override { store_->AddListener(listener_); }
    void TearDown() override {
        // A test may have destroyed the store already, so the pointer can be null here.
        if (store_) store_->RemoveListener(listener_);
    }
    void Initialize() {
        // Initialisation is answered in the next frame. Its events, including restored items, are
        // then cleared so that a test sees just what its own calls cause.
        store_->InitializeBilling({});
        host_.StepFrames(1);
        listener_.events.clear();
    }
    // The per-purchase callback's answer, as text.
    SimulatedStore::PurchaseCallback Answer() {
        // Writes to the same list as the listener, which lets a test see whether the callback or
        // the listener was told first.
        return [this](StoreErrorKind kind, int code, const std::string& id, const std::string&) {
            listener_.events.push_back("callback " + id + " " + std::string(StoreErrorKindName(kind)) + " " +
                                       std::to_string(code));
        };
    }

    FrameHost host_;
    Listener listener_;
    // Five frames leave room to check that nothing arrives early, and one item owned from the
    // start gives initialisation something to restore.
    std::unique_ptr<SimulatedStore> store_ = std::make_unique<SimulatedStore>(
        StoreCatalog::Parse(SMALL_CATALOG, "small"),
        SimulatedStoreSettings{.answerAfterFrames = 5, .ownedAtStart = {"NoAdsFull"}});
};

TEST_F(SimulatedStoreFlow, InitialisationRestoresOwnedItems) {
    store_->InitializeBilling({});
    // Calling InitializeBilling is not enough: the store becomes ready with the answer, one frame
    // later.
    EXPECT_FALSE(store_->IsBillingInitialized());
    host_.StepFrames(1);
    EXPECT_TRUE(store_->IsBillingInitialized());
    // Listeners hear that billing is ready before they get items, and "restored" closes the list,
    // so they can tell when the restored items are complete.
    EXPECT_EQ(listener_.events,
              (std::vector<std::string>{"initialized NO_ERROR", "item NoAdsFull 0 restored", "restored"}));
}

TEST_F(SimulatedStoreFlow, AnswersAPurchaseAsScripted) {
    // `script` is empty for a purchase without instructions, which succeeds. A request error
    // reaches the callback alone, with no item event, whereas a cancelled or failed purchase
    // counts as a processed request: NO_ERROR with a result code other than 0, told to both.
    struct Case {
        const char* name;
        std::optional<StorePurchaseScript> script;
        std::vector<std::string> events;  // after the answer's frames
    };
    const Case cases[] = {
        {"unscripted", std::nullopt, {"callback ShopGoldA NO_ERROR 0", "item ShopGoldA 0"}},
        {"cancelled", StorePurchaseScript::Cancel(), {"callback ShopGoldA NO_ERROR 1", "item ShopGoldA 1"}},
        {"failed", StorePurchaseScript::Fail(), {"callback ShopGoldA NO_ERROR 2", "item ShopGoldA 2"}},
        {"unknown code", StorePurchaseScript::Code(9), {"callback ShopGoldA NO_ERROR 9", "item ShopGoldA 9"}},
        {"request error", StorePurchaseScript::RequestError(StoreErrorKind::SERVICE_DISCONNECTED),
         {"callback ShopGoldA SERVICE_DISCONNECTED 2"}},
        {"unanswered", StorePurchaseScript::Unanswered(), {}},
    };
    Initialize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listener_.events.clear();
        if (c.script) store_->ScriptPurchase("ShopGoldA", *c.script);
        store_->PurchaseItem("ShopGoldA", Answer());
        // Splits the delay of 5 at its edge: silence after 4 frames, the complete answer after one
        // more.
        host_.StepFrames(4);
        EXPECT_TRUE(listener_.events.empty());
        host_.StepFrames(1);
        EXPECT_EQ(listener_.events, c.events);
        // Holds for the unanswered purchase too: leaving it without an answer does not leave it
        // waiting in the store.
        EXPECT_EQ(store_->PendingAnswers(), 0);
    }
}

TEST_F(SimulatedStoreFlow, RefusesBeforeInitialisationAndUnknownItems) {
    // Bought before billing is ready. Initialize() clears the events this causes, so the attempt
    // is checked through Calls() below.
    store_->PurchaseItem("ShopGoldA", Answer());
    host_.StepFrames(1);
    Initialize();
    store_->PurchaseItem("Nope", Answer());
    host_.StepFrames(1);
    // An unknown item is answered after a single frame, without the delay of 5, and listeners get
    // no item event for it.
    EXPECT_EQ(listener_.events, (std::vector<std::string>{"callback Nope ITEM_UNAVAILABLE 2"}));
    // Calls() keeps a record of requests in the order they were made, refused ones included.
    EXPECT_EQ(store_->Calls(), (std::vector<std::string>{"PurchaseItem ShopGoldA", "InitializeBilling", "PurchaseItem Nope"}));
}

TEST_F(SimulatedStoreFlow, ALateResultFollowsARequestError) {
    Initialize();
    // The error comes 1 frame after the purchase and the result 10 frames after the error, which
    // is frame 11. A client that gives up on the error must still cope with an item that arrives
    // later.
    store_->ScriptPurchase("ShopGoldA", StorePurchaseScript::RequestError(StoreErrorKind::SERVICE_DISCONNECTED, 10).After(1));
    store_->PurchaseItem("ShopGoldA", Answer());
    // Ten frames bring the callback but stop one short of the late result.
    host_.StepFrames(10);
    EXPECT_EQ(listener_.events, (std::vector<std::string>{"callback ShopGoldA SERVICE_DISCONNECTED 2"}));
    host_.StepFrames(1);
    EXPECT_EQ(listener_.events.back(), "item ShopGoldA 0");
}

TEST_F(SimulatedStoreFlow, ReceiptsAreIssuedPerResultAndBoughtItemsStayOwned) {
    // Replaces the fixture's store with one on default settings, so NoAdsFull is not owned yet and
    // can be bought. The fixture's listener was registered with the old store and does not hear
    // this one.
    store_ = std::make_unique<SimulatedStore>(StoreCatalog::Parse(SMALL_CATALOG, "small"));
    // Keeps whole results, because receipts, prices and transaction ids are lost in the texts that
    // Listener writes.
    struct Keep : IStoreListener {
        std::vector<StorePurchaseResult> results;
        void OnBillingInitialized(StoreErrorKind) override {}
        void OnItemPurchased(const StorePurchaseResult& r) override { results.push_back(r); }
        void OnPurchasesRestored(bool) override {}
    } keep;
    store_->AddListener(keep);
    Initialize();
    store_->PurchaseItem("NoAdsFull", {});
    // Long enough to cover the default answer delay, which is not set here.
    host_.StepFrames(30);
    store_->RestorePurchases();
    host_.StepFrames(1);
    // One result from the purchase and one from the restore. A third would mean that
    // initialisation had restored something not yet bought.
    ASSERT_EQ(keep.results.size(), 2u);
    EXPECT_FALSE(keep.results[0].isRestored);
    EXPECT_TRUE(keep.results[1].isRestored);
    EXPECT_EQ(keep.results[0].item.currency, "USD");
    EXPECT_EQ(keep.results[0].item.localPrice.hundredths, 999);
    // The restored item is the same product, but it is reported under a new receipt and a new
    // transaction id, so neither can serve to recognise a purchase seen before.
    EXPECT_NE(keep.results[0].item.receipt, keep.results[1].item.receipt);
    EXPECT_NE(keep.results[0].item.transactionId, keep.results[1].item.transactionId);
    // `keep` is local to this test and ends before the fixture's store, so it must be taken off
    // the list first.
    store_->RemoveListener(keep);
}

TEST_F(SimulatedStoreFlow, AnswersPendingWhenTheStoreGoesAwayAreDropped) {
    Initialize();
    bool answered = false;
    store_->PurchaseItem("ShopGoldA", [&](StoreErrorKind, int, const std::string&, const std::string&) { answered = true; });
    store_->RemoveListener(listener_);
    // The purchase is still waiting for its answer at this point, since no frame has run.
    store_.reset();
    // Ten frames go well past the delay of 5. An answer left behind in the host would run now,
    // after its store is gone, and set `answered`.
    host_.StepFrames(10);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace tapcast::platform

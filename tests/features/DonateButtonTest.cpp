// The two buy buttons: their price texts from the store (or the fallback until it has one),
// the loading look around a purchase request, and the text of the button without a price.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "features/donate/UI/UiDonateButton.h"
#include "framework/logger/ELogType.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "modules/payments/PaymentsManager.h"
#include "platform/frame/FrameHost.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/store/SimulatedStore.h"
#include "platform/tween/TweenEngine.h"
#include "tests/support/TagLogLines.h"

namespace tapcast::features::test {
namespace {

using shell::EDonateId;

constexpr const char* CATALOG = R"({
  "defaultCurrency": "USD",
  "currencies": ["USD"],
  "products": [
    {"id": "ShopGoldA", "itemId": "tapcast.shopgolda", "name": "Gold", "kind": "Consumable", "prices": {"USD": 4.99}}
  ]})";

// Gives the button its signals and payments only. The other getters throw, so a button that starts
// to need something more fails its test at once instead of working on a dummy.
class ButtonContext final : public shell::IContextForUi {
public:
    plix::PlixSignalsContext& PlixSignals() const override { return *signals; }
    shell::AssetsContext& Assets() const override { throw std::logic_error("no Assets"); }
    ui::IScreenHelper& ScreenHelper() const override { throw std::logic_error("no ScreenHelper"); }
    modules::PaymentsManager& PaymentsManager() const override { return *payments; }
    features::LocalizationNarrative& LocalizationNarrative() const override {
        throw std::logic_error("no LocalizationNarrative");
    }

    // Both are borrowed from the fixture, which sets them in its constructor, before a button's
    // Init can ask for them.
    plix::PlixSignalsContext* signals = nullptr;
    modules::PaymentsManager* payments = nullptr;
};

modules::PaymentsManagerConfig Products() {
    modules::GameProduct product;
    product.Id = "ShopGoldA";
    product.FallbackPrice = 0.5;  // not the store's, so a test sees which one it got
    product.IAPContentType = modules::IAPContentType::SingleReward;
    modules::PaymentsManagerConfig config;
    config.Products = {product};
    config.IsProduction = true;
    return config;
}

// Builds the button's small object tree by hand and sets its references directly: a body with the
// two price labels, and beside it the loading object. Init and SetId are left to each test,
// because the state of the store at that moment is what several of them are about.
class DonateButtonTest : public ::testing::Test {
protected:
    DonateButtonTest()
        : host(Frames()), store(platform::StoreCatalog::Parse(CATALOG, "catalog"), {.answerAfterFrames = 5}), scene(host) {
        // The engine gets its frames from the host, so a tween moves only when a test steps it.
        engine.Attach(host);
        context.signals = &signals;
        context.payments = &payments;
        platform::scene::SceneObject& object = scene.CreateUiObject("buy");
        button = &object.AddComponent<UiDonateButton>();
        body = &scene.CreateUiObject("body", &object);
        loading = &scene.CreateUiObject("loading", &object);
        price = &scene.CreateUiObject("price", body).AddComponent<platform::scene::Label>();
        oldPrice = &scene.CreateUiObject("old price", body).AddComponent<platform::scene::Label>();
        button->_bodyGO = body;
        button->_loadingGO = loading;
        button->_priceText = price;
        button->_priceWithoutDiscountText = oldPrice;
        // Starts out of sight, as the button should look when no request is running.
        loading->SetActive(false);
    }
    // Runs before the members are destroyed, while host and engine both still exist.
    ~DonateButtonTest() override { engine.Detach(); }

    // Static because the initializer list calls it for the first member, before the others exist.
    // At 0.05 s a frame, StepFor(2.0) comes to about 40 frames.
    static platform::FrameHostSettings Frames() {
        platform::FrameHostSettings s;
        s.simulatedDelta = 0.05;
        return s;
    }

    // Billing answers after one frame; until then the module has only the fallback prices.
    void InitStore() {
        payments.Init(Products());
        host.StepFrames(1);
    }
    // Calls the click handlers directly, with no pointer input or hit test in between.
    void Tap() { button->OnClick().Invoke(); }
    plix::PlixSignal<DonateRequestCmd>& Requests() { return signals.Get<DonateRequestCmd>(); }

    // The order matters: members are built from top to bottom, the scene takes the host, and
    // payments takes the address of the store. They are destroyed the other way round, so payments
    // goes before its store.
    platform::FrameHost host;
    platform::TweenEngine engine;
    platform::SimulatedStore store;
    modules::PaymentsManager payments{&store};
    platform::scene::Scene scene;
    plix::PlixSignalsContext signals;
    ButtonContext context;
    UiDonateButton* button = nullptr;
    platform::scene::SceneObject* body = nullptr;
    platform::scene::SceneObject* loading = nullptr;
    platform::scene::Label* price = nullptr;
    platform::scene::Label* oldPrice = nullptr;
};

TEST_F(DonateButtonTest, ThePriceTextsFollowTheStorePriceTheDiscountAndThePrefix) {
    struct Case {
        // The price in hundredths of the currency unit, so 499 is $4.99.
        std::int64_t hundredths;
        // The share taken off, from 0 up to but not including 1. The text without discount is
        // price / (1 - discount): 4.99 at 0.5 gives 9.98.
        float discount;
        const char* prefix;
        const char* price;
        const char* withoutDiscount;
        bool warned;
    };
    // Whole amounts drop the cents, 123.40 shows as $124 and 12345.60 as $12.3K. The prefix goes
    // to the price only, not to the text without discount. A discount of 1 would divide by zero
    // and one of 1.5 would give a negative price, so in both cases the plain price is shown twice
    // and one warning is logged.
    const Case cases[] = {
        {499, 0.5f, "", "$4.99", "$9.98", false},
        {300, 0, "", "$3", "$3", false},
        {750, 0, "", "$7.50", "$7.50", false},
        {12340, 0, "", "$124", "$124", false},
        {1234560, 0, "", "$12.3K", "$12.3K", false},
        {99, 0, "only ", "only $0.99", "$0.99", false},
        {499, 1.0f, "", "$4.99", "$4.99", true},
        {499, 1.5f, "", "$4.99", "$4.99", true},
    };
    InitStore();
    button->Init(context);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Made anew for each case, so the count of warnings below covers this case alone.
        tapcast::testing::TagLogLines log(plix::ELogTag::Donates);
        // The price has to be in the store before SetId, which reads it and writes the texts.
        store.SetPrice("ShopGoldA", {c.hundredths}, "USD");
        button->SetId(EDonateId::ShopGoldA, c.discount, c.prefix);
        EXPECT_TRUE(button->IsRealPriceRetrieved());
        EXPECT_EQ(price->Text(), c.price);
        EXPECT_EQ(oldPrice->Text(), c.withoutDiscount);
        EXPECT_EQ(log.Lines(plix::ELogType::Warning).size(), c.warned ? 1u : 0u);
    }
}

TEST_F(DonateButtonTest, WithoutAStorePriceTheFallbackShowsUntilAShowFindsTheStoresPrice) {
    payments.Init(Products());  // billing has not answered yet
    button->Init(context);
    button->SetId(EDonateId::ShopGoldA, 0.5f, "");
    EXPECT_FALSE(button->IsRealPriceRetrieved());
    EXPECT_EQ(price->Text(), "$0.50");
    // The discount works on the fallback too: 0.50 / (1 - 0.5) is 1, shown without cents.
    EXPECT_EQ(oldPrice->Text(), "$1");
    button->OnScreenShown();
    EXPECT_EQ(price->Text(), "$0.50") << "the store has not answered";

    host.StepFrames(1);
    // The show looks for the price again with the id and discount of the last SetId; the frame
    // alone does not change the texts.
    button->OnScreenShown();
    EXPECT_TRUE(button->IsRealPriceRetrieved());
    EXPECT_EQ(price->Text(), "$4.99");
    EXPECT_EQ(oldPrice->Text(), "$9.98");

    // Once the store's price is in, a show does not ask again; SetId does.
    store.SetPrice("ShopGoldA", {199}, "USD");
    button->OnScreenShown();
    EXPECT_EQ(price->Text(), "$4.99");
    button->SetId(EDonateId::ShopGoldA, 0, "");
    EXPECT_EQ(price->Text(), "$1.99");
}

TEST_F(DonateButtonTest, AButtonWithoutTheUndiscountedTextSetsOnlyItsPrice) {
    InitStore();
    oldPrice->SetText("untouched");
    // The label stays in the scene and only the button's reference is cleared, so its text would
    // show a stray write.
    button->_priceWithoutDiscountText = nullptr;
    button->Init(context);
    button->SetId(EDonateId::ShopGoldA, 0.5f, "");
    EXPECT_EQ(price->Text(), "$4.99");
    EXPECT_EQ(oldPrice->Text(), "untouched");
}

TEST_F(DonateButtonTest, ATapRequestsThePurchaseAndSpinsUntilItsCallbackOrTheScreensHide) {
    InitStore();
    button->Init(context);
    button->SetId(EDonateId::ShopGoldA);
    EXPECT_FALSE(button->Spinner().IsTurning()) << "built paused";
    // The tween exists from the start and merely stands still, so a tap has only to let it run.
    ASSERT_TRUE(button->Spinner().Tween().IsActive());

    Tap();
    ASSERT_EQ(Requests().Count(), 1);
    // A copy, so that the callback can still be called after the signals are cleared.
    const DonateRequestCmd request = Requests().GetAny();
    EXPECT_EQ(request.Id, EDonateId::ShopGoldA);
    ASSERT_TRUE(request.CbVisualLoadingEnd);
    EXPECT_TRUE(button->IsLoading());
    EXPECT_TRUE(button->Spinner().IsTurning());
    // Body and loading object swap: just one of the two is active at any time.
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_TRUE(loading->ActiveSelf());

    // The turn goes on past one loop instead of going back to where it started.
    host.StepFor(2.0);
    // The bound comes to about -270.249 degrees. The angle has to be below it, further round in
    // the negative direction; the last term is a little slack for rounding.
    EXPECT_LT(loading->GetTransform().LocalEulerAngles().z, -360.0f + 359.0f * 0.25f + 1e-3f);

    request.CbVisualLoadingEnd();
    EXPECT_FALSE(button->IsLoading());
    EXPECT_FALSE(button->Spinner().IsTurning());
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());

    // Takes the first request away, so that the next tap starts from an empty queue.
    signals.ClearAll();
    Tap();
    EXPECT_TRUE(button->IsLoading());
    // Hiding the screen ends the loading look by itself, without the callback being called.
    button->OnScreenHidden();
    EXPECT_FALSE(button->IsLoading());
    EXPECT_TRUE(body->ActiveSelf());

    // A callback that comes after its button is gone does nothing.
    Tap();
    // Whichever pending request this returns, its callback belongs to the same button.
    const DonateRequestCmd late = Requests().GetAny();
    scene.Destroy(button->Owner());
    host.StepFrames(1);
    // Nothing is asserted after this call: the check is that it returns without touching the
    // destroyed button.
    late.CbVisualLoadingEnd();
}

TEST_F(DonateButtonTest, TheButtonWithoutAPriceSaysBuyAndRequestsWithoutACallback) {
    platform::Localization tables;
    // The button looks its text up in the current tables, so they must be in place, with the entry
    // set, before Init and SetId.
    tables.MakeCurrent();
    tables.SetEntry("en", "TextTable", UiDonateButtonNoPrice::kTextKey, "Buy");
    platform::scene::SceneObject& object = scene.CreateUiObject("buy special");
    auto& noPrice = object.AddComponent<UiDonateButtonNoPrice>();
    noPrice._donate_btn_text = &scene.CreateUiObject("text", &object).AddComponent<platform::scene::Label>();
    noPrice.Init(context);
    noPrice.SetId(EDonateId::NoAdsFull);
    EXPECT_EQ(noPrice._donate_btn_text->Text(), "Buy");
    noPrice.OnClick().Invoke();
    ASSERT_EQ(Requests().Count(), 1);
    EXPECT_EQ(Requests().GetAny().Id, EDonateId::NoAdsFull);
    // This button has no loading look to end, so whoever handles the request must check that the
    // callback is set before calling it.
    EXPECT_FALSE(Requests().GetAny().CbVisualLoadingEnd);
}

}  // namespace
}  // namespace tapcast::features::test

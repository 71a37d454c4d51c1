// The monetisation reports over the game's own scene and shipped data, played through its
// widgets and console: what the SDK stand-in writes to its events file when the player takes
// a supply offer with a video, buys on the simulated store, opens the shops and takes the
// offline income with the video multiplier.

#include <gtest/gtest.h>



#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "features/ad-offers-core/UI/UiAdOfferScreens.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/analytics/AnalyticsManager.h"
#include "features/analytics/AnalyticsManagerConfig.h"
#include "features/boosters-shop/UI/UiBoostersShopButton.h"
#include "features/boosters-shop/UI/UiBoostersShopScreen.h"
#include "features/donate/Commands/DonateRequestCmd.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "framework/console/PlixConsole.h"
#include "framework/console/PlixConsoleTab.h"
#include "framework/console/PlixConsoleTabsHolder.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelAnalytics.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/store/SimulatedStore.h"
#include "tests/root/AnalyticsEventsSupport.h"
#include "tests/root/ShippedSceneTest.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/console/UiConsole.h"
#include "ui/icons/UiIcon.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

// One debug launch over its own folder: the console, a store the test scripts and an ad
// network whose videos load at once.
class AnalyticsSceneTest : public ShippedSceneTest {
protected:
    void Launch() { Launch(dir.path()); }
    // The debug preset brings the console; the purchases run in the release preset, as a
    // player's build buys from the store.
    void Launch(const std::filesystem::path& folder, ESettingsPreset preset = ESettingsPreset::Debug) {
        if (!store) NewStore();
        ShippedSceneTest::Launch({.preset = preset, .store = store.get(), .folder = folder});
        events = std::make_unique<AnalyticsEventsReader>(launch->sdk.EventsFile());
    }
    void TearDown() override {
        ShippedSceneTest::TearDown();
        store.reset();
    }
    void NewStore() {
        store = std::make_unique<platform::SimulatedStore>(platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json"));
    }

    shell::ModelAnalytics& Counters() const { return *Context().Models().Analytics; }
    void Console(std::string_view page, std::string_view label) { ClickConsole(page, label); }
    // Frames, one at a time, until a frame sends an event named `name`; every event of that
    // frame, as "name {params}" (empty when none came).
    std::vector<std::string> FrameSending(std::string_view name, int frames = 60 * 40) {
        for (int i = 0; i < frames; ++i) {
            Step();
            std::vector<std::string> sent;
            bool found = false;
            for (const SentEvent& e : events->Next()) {
                sent.push_back(e.name + " " + e.params);
                found = found || e.name == name;
            }
            if (found) return sent;
        }
        return {};
    }
    // The supply offer's icon tapped and its video started, to be watched to its end.
    void WatchTheSupplyOffersVideo() {
        ui::UiIconsPanel& column = launch->game->MainPanels().OffersRightPanel.Require();
        ASSERT_TRUE(column.IsShown(shell::EIconId::AdSupply));
        column.Get(shell::EIconId::AdSupply)._button.Require().OnClick().Invoke();
        Step(3);
        auto& screen = Screen<features::UiAdSupplyScreen>();
        ASSERT_TRUE(screen.IsShown());
        ads->ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Watched});
        screen._adButton.Require().OnClick().Invoke();
    }
    static std::vector<std::string> Only(const std::vector<std::string>& sent, std::string_view prefix) {
        std::vector<std::string> out;
        for (const std::string& s : sent)
            if (s.starts_with(prefix)) out.push_back(s);
        return out;
    }

    // Goes after the launch: TearDown frees the game first.
    std::unique_ptr<platform::SimulatedStore> store;
    std::unique_ptr<AnalyticsEventsReader> events;
};

TEST_F(AnalyticsSceneTest, TheConsolesSupplyOfferTakenWithAVideoIsShownWatchedAndAccepted) {
    Launch();
    if (HasFatalFailure()) return;
    Console("Offers", "Show supply for ad offer");
    if (HasFatalFailure()) return;
    Step(2);
    EXPECT_EQ(events->Next("ad_offer"),
              (std::vector<SentEvent>{
                  {"ad_offer", R"({"offer":"AdSupply","action":"first_shown","count_of_accepted":-1,"denies_before":-1})",
                   R"(["text","text","int","int"])"},
                  {"ad_offer", R"({"offer":"AdSupply","action":"shown","count_of_accepted":-1,"denies_before":-1})",
                   R"(["text","text","int","int"])"},
              }));

    WatchTheSupplyOffersVideo();
    if (HasFatalFailure()) return;

    // The video's reward comes in one frame with its two reports.
    const std::vector<std::string> frame = FrameSending("ad_watched");
    const std::vector<std::string> watched = Only(frame, "ad_watched");
    ASSERT_EQ(watched.size(), 1u) << "no video was reported";
    EXPECT_TRUE(watched[0].starts_with(R"(ad_watched {"ad":"AdSupply","total_count":1,"area":1,"supply":")")) << watched[0];
    EXPECT_TRUE(watched[0].ends_with(R"(","count_of_supply":1})")) << watched[0];
    EXPECT_EQ(watched[0].find(R"("supply":"none")"), std::string::npos) << "the supply ad brought no supply";
    EXPECT_EQ(Only(frame, "ad_offer"),
              (std::vector<std::string>{
                  R"(ad_offer {"offer":"AdSupply","action":"first_accepted","count_of_accepted":1,"denies_before":0})",
                  R"(ad_offer {"offer":"AdSupply","action":"accepted","count_of_accepted":1,"denies_before":0})",
              }));
    EXPECT_EQ(Counters().AdWatchedCountTotal, 1);
    EXPECT_EQ(Counters().OffersTotalAcceptedCount, 1);
}

// Each store answer reports the purchase's begin and its end; only a done one adds dollars.
TEST_F(AnalyticsSceneTest, APurchaseOnTheStoreReportsItsBeginAndOutcomeAndOnlyADoneOneAddsDollars) {
    struct Case {
        const char* name;
        platform::StorePurchaseScript script;
        std::vector<std::string> actions;
        bool paid;
    };
    const Case cases[] = {
        {"bought", platform::StorePurchaseScript::Succeed(), {"begin", "done"}, true},
        {"cancelled", platform::StorePurchaseScript::Cancel(), {"begin", "canceled"}, false},
        {"failed", platform::StorePurchaseScript::Fail(), {"begin", "failed"}, false},
        {"pending", platform::StorePurchaseScript::Unanswered(), {"begin"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        tapcast::testing::TempDir own;  // a save of its own: no dollars from the case before
        NewStore();
        store->ScriptPurchase("ShopGoldB", c.script);
        Launch(own.path(), ESettingsPreset::Release);
        if (HasFatalFailure()) return;
        double price = 0;
        ASSERT_TRUE(Context().Configs().DonatesProducts->TryGetFallbackPriceUsd(shell::EDonateId::ShopGoldB, price));
        // What the shop's buy button adds.
        Context().PlixSignals().Get<features::DonateRequestCmd>().Add().Id = shell::EDonateId::ShopGoldB;
        Step(120);
        std::vector<std::string> actions;
        for (const SentEvent& e : events->Next("donate_action")) {
            EXPECT_EQ(e.params.rfind(R"({"product":"ShopGoldB","action":")", 0), 0u) << e;
            EXPECT_EQ(e.types, R"(["text","text","int","int"])");
            const std::size_t at = e.params.find("\"action\":\"") + 10;
            actions.push_back(e.params.substr(at, e.params.find('"', at) - at));
        }
        EXPECT_EQ(actions, c.actions);
        const float dollars = c.paid ? static_cast<float>(price) : 0.0f;
        EXPECT_FLOAT_EQ(Counters().DonatedUsdTotal, dollars);
        EXPECT_FLOAT_EQ(Counters().DonatedUsdSinceGameRestart, dollars);
    }
}

TEST_F(AnalyticsSceneTest, TheBoostersShopsTabsAndTheOfflineIncomeTakenWithTheVideoAreReported) {
    Launch();
    if (HasFatalFailure()) return;
    auto& shopButton = launch->game->MainPanels().BotPanel.Require().BoostersShopButton().As<features::UiBoostersShopButton>();
    shopButton._button.Require().OnClick().Invoke();
    auto& shop = Screen<features::UiBoostersShopScreen>();
    ASSERT_TRUE(launch->host.StepUntil([&] { return shop.IsShown(); }, 120));
    shop._suppliesTabButton.Require().OnClick().Invoke();
    Step(2);
    EXPECT_EQ(events->Next("screen_opened"),
              (std::vector<SentEvent>{
                  {"screen_opened", R"({"type":"upgrades","product":"none"})", R"(["text","text"])"},
                  {"screen_opened", R"({"type":"supplies","product":"none"})", R"(["text","text"])"},
              }));
    shop._closeButton.Require().OnClick().Invoke();
    Step(30);
    CloseAnyScreen();

    events->Skip();
    Console("Actions", "Offline 1 hour");
    if (HasFatalFailure()) return;
    auto& boost = Screen<features::UiOfflineBoostScreen>();
    auto& income = Screen<features::UiOfflineIncomeScreen>();
    ASSERT_TRUE(launch->host.StepUntil([&] { return income.IsShown() || boost.IsShown(); }, 600));
    if (boost.IsShown()) {
        boost._takeButton.Require().OnClick().Invoke();
        ASSERT_TRUE(launch->host.StepUntil([&] { return income.IsShown(); }, 600));
    }
    ads->ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Watched});
    income._uiAdButtons.at(0).Require().OnClick().Invoke();
    EXPECT_TRUE(launch->host.StepUntil([&] { return !income.IsShown(); }, 60 * 40)) << "the video did not close the screen";
    Step(2);
    EXPECT_EQ(events->Next("offline_screen_action"),
              (std::vector<SentEvent>{
                  {"offline_screen_action", R"({"action":"shown"})", R"(["text"])"},
                  {"offline_screen_action", R"({"action":"pressed_x2"})", R"(["text"])"},
              }));
}

// The donate shop, shown as its button asks (the bottom panel has no shop button yet), is
// reported opened; "Offline 24 hours" counts one session in both counters.
TEST_F(AnalyticsSceneTest, TheDonateShopIsReportedOpenedAndADayAwayCountsASessionSilently) {
    Launch();
    if (HasFatalFailure()) return;
    Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiDonateShopScreen>();
    ASSERT_TRUE(launch->host.StepUntil([&] { return Screen<features::UiDonateShopScreen>().IsShown(); }, 120));
    Step(2);
    EXPECT_EQ(events->Next("screen_opened"),
              (std::vector<SentEvent>{{"screen_opened", R"({"type":"donates","product":"none"})", R"(["text","text"])"}}));
    CloseAnyScreen();

    const int total = Counters().SessionsCountTotal;
    const int area = Counters().SessionsCountArea;
    events->Skip();
    Console("Actions", "Offline 24 hours");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(launch->host.StepUntil([&] { return Counters().SessionsCountTotal > total; }, 600)) << "no session counted";
    Step(5);
    EXPECT_EQ(Counters().SessionsCountTotal, total + 1);
    EXPECT_EQ(Counters().SessionsCountArea, area + 1);
}


// What the game itself writes to its events file: the mode's property at start-up, the first
// paid impression of a rewarded video (the reserved "ad_impression" never reaches the file)
// with its stored counter, and a purchase's payment events with the area.
TEST_F(AnalyticsSceneTest, TheGamesEventsFileHoldsTheModeTheFirstPaidImpressionAndThePaymentEvents) {
    AnalyticsEventsReader fromStart(StartupLaunch::SdkSettings(dir.path()).eventsFile, true);
    Launch();
    if (HasFatalFailure()) return;
    std::vector<std::string> properties;
    for (const nlohmann::ordered_json& line : fromStart.Lines())
        if (line.at("kind") == "user_properties") properties.push_back(line.at("properties").dump());
    EXPECT_NE(std::find(properties.begin(), properties.end(), R"({"ab_mode":"Ab18Main"})"), properties.end())
        << ::testing::PrintToString(properties);

    Console("Offers", "Show supply for ad offer");
    if (HasFatalFailure()) return;
    Step(2);
    WatchTheSupplyOffersVideo();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(FrameSending("ad_watched").empty()) << "no video was reported";
    // The paid-impression report comes from the network's own thread, as the SDK's does, and
    // reaches the game in a later frame: on a loaded machine that can take a while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (launch->prefs.GetInt(features::AnalyticsManager::PP_AD_IMPRESSION_COUNT) < 1 &&
           std::chrono::steady_clock::now() < deadline) {
        Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Step(5);
    std::vector<std::string> impressions;
    for (const SentEvent& e : fromStart.Next())
        if (e.name.starts_with("ad_impression") || e.name == "first_ad_impression") {
            impressions.push_back(e.name);
            EXPECT_EQ(e.types, R"(["text","text","text","text","double","text"])") << e;
            EXPECT_NE(e.params.find(R"("ad_format":"Rewarded")"), std::string::npos) << e;
        }
    EXPECT_EQ(impressions, (std::vector<std::string>{"ad_impression_1", "first_ad_impression"}));
    EXPECT_EQ(launch->prefs.GetInt(features::AnalyticsManager::PP_AD_IMPRESSION_COUNT), 1);
}

TEST_F(AnalyticsSceneTest, APurchaseWritesItsPaymentEventsWithTheArea) {
    NewStore();
    store->ScriptPurchase("ShopGoldB", platform::StorePurchaseScript::Succeed());
    Launch(dir.path(), ESettingsPreset::Release);
    if (HasFatalFailure()) return;
    Context().PlixSignals().Get<features::DonateRequestCmd>().Add().Id = shell::EDonateId::ShopGoldB;
    Step(120);
    const std::vector<SentEvent> verified = events->Next();
    std::vector<SentEvent> payments;
    for (const SentEvent& e : verified)
        if (e.name == "payment_verified" || e.name == "inapp_purchase" || e.name == "payment_unverified") payments.push_back(e);
    ASSERT_EQ(payments.size(), 2u) << ::testing::PrintToString(payments);
    EXPECT_EQ(payments[0].name, "payment_verified");
    EXPECT_TRUE(payments[0].params.starts_with(R"({"product_id":"ShopGoldB","localized_price":)")) << payments[0];
    EXPECT_EQ(payments[1].name, "inapp_purchase");
    EXPECT_TRUE(payments[1].params.starts_with(R"({"product_id":"ShopGoldB","revenue":)")) << payments[1];
    EXPECT_TRUE(payments[1].params.ends_with(R"(,"area":0})")) << payments[1];
    EXPECT_TRUE(payments[1].types.ends_with(R"(,"int"])")) << payments[1].types;
}

// A save that cannot be read, with no backup: the start-up reports the loss as a property
// and as "saves_lost" with the loader's result.
TEST_F(AnalyticsSceneTest, ALostSaveIsReportedAsItsPropertyAndItsReason) {
    Launch(dir.path(), ESettingsPreset::Release);
    if (HasFatalFailure()) return;
    Step(60);
    launch->host.Quit();
    TearDown();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path() / "saves"))
        if (entry.is_regular_file()) files.push_back(entry.path());
    int broken = 0;
    for (const std::filesystem::path& file : files) {
        if (file.filename().string().starts_with("b_")) {
            std::filesystem::remove(file);
        } else {
            std::ofstream(file, std::ios::trunc) << "{ not a save";
            ++broken;
        }
    }
    ASSERT_GT(broken, 0) << "no save was written";
    AnalyticsEventsReader second(StartupLaunch::SdkSettings(dir.path()).eventsFile);
    Launch(dir.path(), ESettingsPreset::Release);
    if (HasFatalFailure()) return;
    std::vector<std::string> properties;
    std::vector<std::string> lost;
    for (const nlohmann::ordered_json& line : second.Lines()) {
        if (line.at("kind") == "user_properties") properties.push_back(line.at("properties").dump());
        if (line.at("kind") == "event" && line.at("name") == "saves_lost")
            lost.push_back(line.at("params").dump() + " " + line.at("types").dump());
    }
    EXPECT_NE(std::find(properties.begin(), properties.end(), R"({"saves_lost":"True"})"), properties.end())
        << ::testing::PrintToString(properties);
    EXPECT_EQ(lost, std::vector<std::string>{R"({"reason":"MainFailedBackupFailed"} ["text"])"});
}


// The attribution tokens come from the shipped data; a tokens file the start-up cannot take
// is logged in one line and the game starts and plays on without tokens.
TEST_F(AnalyticsSceneTest, TheStartUpReadsTheAttributionTokensAndABadFileLeavesTheGameWithout) {
    Launch(dir.path(), ESettingsPreset::Release);
    if (HasFatalFailure()) return;
    features::AnalyticsManagerConfig shipped;
    ASSERT_EQ(shipped.LoadAreaTokens(RepoData() / features::AnalyticsManagerConfig::kTokensFile), "");
    EXPECT_EQ(Context().AnalyticsManager().AreaToken(1), shipped.AreaAttributionTokens[0]);
    EXPECT_EQ(Context().AnalyticsManager().AreaToken(7), shipped.AreaAttributionTokens[6]);
    TearDown();

    tapcast::testing::TempDir bad;
    std::filesystem::create_directories(bad.path() / "analytics");
    std::ofstream(bad.path() / features::AnalyticsManagerConfig::kTokensFile) << R"({"AreaAttributionTokens": ["abc123"]})";
    tapcast::testing::TempDir own;
    NewStore();
    ShippedSceneTest::Launch(
        {.configure = [&](GameStartup& startup) { startup.Parts().DataRoot = bad.path(); }, .store = store.get(), .folder = own.path()});
    if (HasFatalFailure()) return;
    EXPECT_EQ(launch->LoggedCount("GameStartup: AttributionTokens.json: AreaAttributionTokens holds 1 tokens, 7 wanted; "
                                  "areas are reported without attribution tokens"),
              1);
    EXPECT_EQ(Context().AnalyticsManager().AreaToken(1), "");
    Step(120);
    EXPECT_TRUE(launch->startup->IsStartupDone());
}

}  // namespace
}  // namespace tapcast::root::test

// The purchase flow in the game's own Main group over the shipped data: each store answer the
// payments module queues becomes its effects, one answer a frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate/Commands/DonateRequestCmd.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/donate/Services/DonateService.h"
#include "features/donate/Events/DonateNoAdsFullRewardAppliedEvent.h"
#include "features/donate/Events/DonateNoAdsRewardAppliedEvent.h"
#include "features/donate/Events/DonateStatusEvent.h"
#include "features/audio/Services/AudioManager.h"
#include "features/audio/Services/AudioSourceDisableable.h"
#include "features/game-restart/Commands/GameRestartCmd.h"
#include "features/gold/Services/GoldService.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "framework/values/PlixEnum.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/signals/DonateDoneEvent.h"
#include "platform/audio/AudioSource.h"
#include "features/rewards/Services/RewardsService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "modules/payments/PaymentsManager.h"
#include "modules/payments/PurchaseResult.h"
#include "platform/store/SimulatedStore.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

using modules::PurchaseResult;
using shell::EDonateId;

// The product id is passed as text, not as an EDonateId, so a test can also hand in an id that no
// enum value has, such as RetiredPack. Leaving out the last argument gives a new purchase, not a
// restored one.
PurchaseResult Answer(std::string id, PurchaseResult::EStatus status, bool restored = false) {
    PurchaseResult r;
    r.ProductId = std::move(id);
    r.Status = status;
    r.IsRestoredPurchase = restored;
    return r;
}

// The gold a gold pack pays (0 when nothing sells it).
int PackGold(GameContext& context, EDonateId id) {
    std::shared_ptr<shell::RewardBase> pack;
    // A missing reward gives 0 instead of failing here. A test that compares gold should first
    // assert that the result is above 0, or its expectation would hold even when nothing was paid.
    if (!context.Configs().Donates->TryGetReward(id, pack)) return 0;
    return context.Services().Get<features::RewardsService>().ExtractGold(pack.get());
}

// A new launch over `folder` finds the one purchase of `id` saved, with its dollars.
void ExpectTheOnePurchaseAfterAReload(const std::filesystem::path& folder, EDonateId id) {
    // Call this only when the earlier launch over the folder has quit and been destroyed, so that
    // what it saved is what this one reads. An ASSERT that fails in here leaves only this helper,
    // and the calling test goes on, so the call belongs at the test's end.
    ShippedLaunch again(folder);
    ASSERT_TRUE(Started(again.launch));
    GameContext& context = again.launch.startup->Context();
    const shell::ModelGame& game = *context.Models().Game;
    ASSERT_EQ(game.DonatesPurchased.size(), 1u);
    EXPECT_EQ(game.DonatesPurchased[0].Val(), id);
    double price = 0;
    // The expected dollars come from the product list, so the check follows a change of price
    // there. The saved model and the service must both give this sum, within a tolerance because
    // it is a double.
    ASSERT_TRUE(context.Configs().DonatesProducts->TryGetFallbackPriceUsd(id, price));
    EXPECT_NEAR(game.DonatedUsdTotal, price, 1e-9);
    EXPECT_NEAR(context.Services().Get<features::DonateService>().DonatedUsdTotal(), price, 1e-9);
}

// What the purchase flow raised in each frame, seen at the end of the frame, as text:
// "status <id> <status>", "noads", "noadsfull", "reward <id>", "done <id>".
class DonateRecorder final : public plix::IPlixRunSystem {
public:
    // Only the address of the frames is kept, so the vector must outlive this system.
    // RecordedLaunch sees to that by the order of its members.
    explicit DonateRecorder(std::vector<std::vector<std::string>>& frames) : _frames(&frames) {}
    void Run() override {
        // Every run adds an entry, even when nothing was raised, so an index in the outer vector
        // is a frame number and Raised can measure the distance between two signals.
        std::vector<std::string>& f = _frames->emplace_back();
        // The entries of a frame follow the order in which the pools are read here, not the order
        // in which the signals were raised. A bundle therefore reads status, noadsfull, reward,
        // done, and the expected lists below depend on that order.
        for (const auto& e : _status)
            f.push_back("status " + std::string(plix::EnumToString(e.Id)) + " " + std::string(plix::EnumToString(e.Status)));
        for ([[maybe_unused]] const auto& e : _noAds) f.push_back("noads");
        for ([[maybe_unused]] const auto& e : _noAdsFull) f.push_back("noadsfull");
        // Rewards also come from sources other than purchases. Those are left out, and the donate
        // id is tested before it is read because a command may carry none.
        for (const auto& c : _rewards)
            if (c.Source == shell::ESource::Donate && c.SourceDonateId)
                f.push_back("reward " + std::string(plix::EnumToString(*c.SourceDonateId)));
        for (const auto& e : _done) f.push_back("done " + std::string(plix::EnumToString(e.Id)));
    }

private:
    std::vector<std::vector<std::string>>* _frames;
    plix::Pool<features::DonateStatusEvent> _status{this};
    plix::Pool<features::DonateNoAdsRewardAppliedEvent> _noAds{this};
    plix::Pool<features::DonateNoAdsFullRewardAppliedEvent> _noAdsFull{this};
    plix::Pool<features::RewardApplyCmd> _rewards{this};
    plix::Pool<shell::DonateDoneEvent> _done{this};
};

// The frames that raised anything, each as "<frame> <entry>" counted from the first of them.
std::vector<std::string> Raised(const std::vector<std::vector<std::string>>& frames) {
    std::vector<std::string> out;
    int first = -1;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].empty()) continue;
        // The first frame with an entry becomes frame 0. With frames {}, {a}, {}, {b, c}, first is
        // 1 and the result is "0 a", "2 b", "2 c". If no frame raised anything the result is
        // empty.
        if (first < 0) first = static_cast<int>(i);
        for (const std::string& entry : frames[i]) out.push_back(std::to_string(static_cast<int>(i) - first) + " " + entry);
    }
    return out;
}

// One launch over a store the test scripts, with the purchase flow's signals recorded.
struct RecordedLaunch {
    // The callback and the recorder's factory both capture this object's address, so a
    // RecordedLaunch must stay where it was constructed and not be copied or moved.
    explicit RecordedLaunch(const std::filesystem::path& folder)
        : store(platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json")),
          run(folder, [this](GameStartup& s) {
              RegisterAtLastFreeMainPlace(s.SystemsRegistry(), [this] { return std::make_unique<DonateRecorder>(frames); });
          }, ESettingsPreset::Release, &store) {}
    GameContext& Context() { return run.launch.startup->Context(); }
    // The pointer is dereferenced without a check, so use this only after the test has asserted
    // that the launch started.
    modules::PaymentsManager& Payments() { return *run.launch.startup->PaymentsManager(); }
    // A buy button's tap; the returned counter counts the ends of its loading.
    std::shared_ptr<int> Request(EDonateId id) {
        // The counter is shared between the caller and the callback, so it stays valid when a
        // caller drops it, as the scripted cases do, or when the answer comes hundreds of frames
        // later.
        auto ended = std::make_shared<int>(0);
        // Adding the command only queues the request. It is tried when the next frame is stepped,
        // so 0 right after this call says nothing about whether it was refused.
        features::DonateRequestCmd& cmd = Context().PlixSignals().Get<features::DonateRequestCmd>().Add();
        cmd.Id = id;
        cmd.CbVisualLoadingEnd = [ended] { ++*ended; };
        return ended;
    }
    // Plain ids in the order of recording, with repeats kept, so that a purchase handled twice
    // shows up as two entries.
    std::vector<EDonateId> Purchased() {
        std::vector<EDonateId> out;
        for (const auto& id : Context().Models().Game->DonatesPurchased) out.push_back(id.Val());
        return out;
    }

    // The order of these three members matters. The run is given the store's address and writes
    // into the frames, so both are constructed before it and destroyed after it.
    std::vector<std::vector<std::string>> frames;
    platform::SimulatedStore store;
    ShippedLaunch run;
};

// The answers go straight into the payments module without a request or a store, so this covers
// only what handling an answer does. Each case has its own folder and launch, and nothing saved by
// one reaches the next.
TEST(DonateFlowTest, EachAnswerGrantsAndRecordsOnlyWhatASuccessfulNewPurchaseBrings) {
    struct Case {
        const char* name;
        std::vector<PurchaseResult> answers;
        std::vector<EDonateId> purchased;  // recorded, in order
        double dollars;
        // When true, the gold must grow by at least one pack for each recorded purchase. When
        // false, it must not change at all.
        bool paysPackGold;
        const char* logged;  // a line the game logs, or empty
    };
    // The restored case has the same Succeed status as the pack bought, so only its flag keeps it
    // from being recorded, counted in dollars and paid. The no-ads product is the opposite mix:
    // recorded with its 11.99, but with no gold to pay.
    const Case cases[] = {
        {"a pack bought", {Answer("ShopGoldA", PurchaseResult::EStatus::Succeed)}, {EDonateId::ShopGoldA}, 0.99, true, ""},
        {"cancelled", {Answer("ShopGoldA", PurchaseResult::EStatus::Canceled)}, {}, 0, false, ""},
        {"failed", {Answer("ShopGoldA", PurchaseResult::EStatus::Failed)}, {}, 0, false, ""},
        {"restored", {Answer("ShopGoldA", PurchaseResult::EStatus::Succeed, true)}, {}, 0, false, ""},
        {"bought twice",
         {Answer("ShopGoldA", PurchaseResult::EStatus::Succeed), Answer("ShopGoldA", PurchaseResult::EStatus::Succeed)},
         {EDonateId::ShopGoldA, EDonateId::ShopGoldA},
         2 * 0.99,
         true,
         ""},
        {"an unreadable id", {Answer("RetiredPack", PurchaseResult::EStatus::Succeed)}, {}, 0, false,
         "failed to parse RetiredPack"},
        {"the no-ads product", {Answer("NoAdsFullNew", PurchaseResult::EStatus::Succeed)}, {EDonateId::NoAdsFullNew}, 11.99,
         false, "No standard reward needed for NoAds product: NoAdsFullNew"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapcast::testing::TempDir dir;
        ShippedLaunch run(dir.path());
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        GameContext& context = launch.startup->Context();
        shell::ModelGame& game = *context.Models().Game;
        const auto& goldService = context.Services().Get<features::GoldService>();
        // Read before any answer is queued, so that the difference at the end holds everything the
        // answers paid.
        const int goldBefore = goldService.Gold();
        const int packGold = PackGold(context, EDonateId::ShopGoldA);
        ASSERT_GT(packGold, 0);
        // All answers are queued before a frame runs. The two of "bought twice" therefore wait
        // together and need two frames, which the second played below covers along with the
        // payment that follows each.
        for (const PurchaseResult& answer : c.answers) launch.startup->PaymentsManager()->PurchaseResultReceived(answer);
        PlaySeconds(launch, 1);
        EXPECT_EQ(launch.startup->PaymentsManager()->QueuedResultCount(), 0u) << "one answer a frame, all handled";
        std::vector<EDonateId> recorded;
        for (const auto& id : game.DonatesPurchased) recorded.push_back(id.Val());
        EXPECT_EQ(recorded, c.purchased);
        EXPECT_NEAR(game.DonatedUsdTotal, c.dollars, 1e-9);
        // For "bought twice" this is 2, so the gold must have grown by at least twice the pack.
        // For a case that pays nothing it is 0 and the bound is loose, which is why the exact
        // comparison follows.
        const int packs = c.paysPackGold ? static_cast<int>(c.purchased.size()) : 0;
        EXPECT_GE(goldService.Gold() - goldBefore, packs * packGold);
        if (!c.paysPackGold) {
            EXPECT_EQ(goldService.Gold(), goldBefore);
        }
        // An empty text has the terminating zero as its first character, so cases without an
        // expected line skip the search of the log.
        if (*c.logged != 0) {
            EXPECT_TRUE(launch.Logged(c.logged)) << c.logged;
        }
    }
}

// Only the first request of a frame is tried; the others end their buttons' loading at once,
// and the first ends it with its answer.
TEST(DonateFlowTest, ARequestNotStartedEndsItsLoadingAndOnlyTheFirstOfAFrameIsTried) {
    tapcast::testing::TempDir dir;
    ShippedLaunch run(dir.path());
    StartupLaunch& launch = run.launch;
    ASSERT_TRUE(Started(launch));
    auto& requests = launch.startup->Context().PlixSignals().Get<features::DonateRequestCmd>();
    int ended = 0;
    // All three commands are added before a frame is stepped, so they are tried in the same frame.
    // They share one counter, which goes to 2 when the later two are refused and to 3 when the
    // first is answered.
    for (int i = 0; i < 3; ++i) {
        features::DonateRequestCmd& cmd = requests.Add();
        cmd.Id = EDonateId::ShopGoldB;
        cmd.CbVisualLoadingEnd = [&ended] { ++ended; };
    }
    launch.host.Step();
    EXPECT_EQ(ended, 2) << "the two behind the first are not started";
    // The shipped store of the test process sells nothing: the first is answered as failed.
    PlaySeconds(launch, 1);
    EXPECT_EQ(ended, 3) << "its answer ends its loading";
    // A failed answer must free the module for the next purchase as a success would, and leave
    // nothing recorded.
    EXPECT_TRUE(launch.startup->PaymentsManager()->IsPurchaseCanBeStarted());
    EXPECT_TRUE(launch.startup->Context().Models().Game->DonatesPurchased.empty());
}

// A purchase whose answer never matches it (an unreadable id, another product's result) no
// longer blocks every later purchase: once the payments module is free and holds no answer,
// it is cleared with a warning and its button's loading ends.
TEST(DonateFlowTest, APurchaseLeftWithoutItsAnswerIsClearedOnceTheModuleIsFree) {
    struct Case {
        const char* name;
        PurchaseResult answer;
    };
    const Case cases[] = {
        {"an unreadable id", Answer("RetiredPack", PurchaseResult::EStatus::Succeed)},
        {"another product's result", Answer("ShopGoldC", PurchaseResult::EStatus::Failed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapcast::testing::TempDir dir;
        // The store's own answer comes long after the stray one.
        platform::SimulatedStore store(platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json"));
        // With 600 frames of delay the real answer cannot arrive in the few frames stepped here,
        // so whatever ends the loading is the clearing under test and not the store.
        store.ScriptPurchase("ShopGoldB", platform::StorePurchaseScript::Succeed().After(600));
        // The store is passed by address and is declared before the launch, so it is destroyed
        // after it.
        ShippedLaunch run(dir.path(), {}, ESettingsPreset::Release, &store);
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        modules::PaymentsManager& payments = *launch.startup->PaymentsManager();
        auto& requests = launch.startup->Context().PlixSignals().Get<features::DonateRequestCmd>();
        int ended = 0;
        features::DonateRequestCmd& cmd = requests.Add();
        cmd.Id = EDonateId::ShopGoldB;
        cmd.CbVisualLoadingEnd = [&ended] { ++ended; };
        launch.host.Step();
        ASSERT_FALSE(payments.IsPurchaseCanBeStarted()) << "started";

        // The steps are counted one by one. The first frame started the purchase, the next takes
        // the stray answer off the queue without matching it, and the one after that finds the
        // module free with an empty queue and clears the purchase. Playing on for a second would
        // hide in which frame each happened.
        payments.PurchaseResultReceived(c.answer);
        launch.host.Step();
        EXPECT_EQ(payments.QueuedResultCount(), 0u);
        EXPECT_EQ(ended, 0) << "the answer is not the purchase's";
        EXPECT_FALSE(launch.Logged("ended without its result"));
        launch.host.Step();
        EXPECT_EQ(ended, 1) << "cleared once the module is free with no answer waiting";
        EXPECT_TRUE(launch.Logged("the purchase of ShopGoldB ended without its result; another may start"));

        // A refused request ends its loading in the same frame, so a counter still at 0 together
        // with a busy module shows that this purchase really started and was not blocked by the
        // cleared one.
        int endedSecond = 0;
        features::DonateRequestCmd& next = requests.Add();
        next.Id = EDonateId::ShopGoldC;
        next.CbVisualLoadingEnd = [&endedSecond] { ++endedSecond; };
        launch.host.Step();
        EXPECT_EQ(endedSecond, 0) << "the next purchase starts";
        EXPECT_FALSE(payments.IsPurchaseCanBeStarted());
        // Neither stray answer may be recorded: one is a success whose id cannot be read, the
        // other a failure.
        EXPECT_TRUE(launch.startup->Context().Models().Game->DonatesPurchased.empty());
    }
}

// A purchase is recorded in the frame its answer is handled and paid in the next: a quit in
// between still saves the pack's gold with the purchase.
TEST(DonateFlowTest, AQuitRightAfterThePurchaseSavesItsGold) {
    tapcast::testing::TempDir dir;
    // Kept outside the inner block because the first launch has to be destroyed before the second
    // one reads the same folder.
    int savedGold = 0;
    {
        ShippedLaunch run(dir.path());
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        GameContext& context = launch.startup->Context();
        const int goldBefore = context.Services().Get<features::GoldService>().Gold();
        const int packGold = PackGold(context, EDonateId::ShopGoldA);
        ASSERT_GT(packGold, 0);
        launch.startup->PaymentsManager()->PurchaseResultReceived(Answer("ShopGoldA", PurchaseResult::EStatus::Succeed));
        // Exactly one frame, to stop between the recording and the payment. A second step would
        // pay the pack and the quit would have nothing left to settle.
        launch.host.Step();
        ASSERT_EQ(context.Models().Game->DonatesPurchased.size(), 1u) << "recorded in this frame";
        ASSERT_EQ(context.Services().Get<features::GoldService>().Gold(), goldBefore) << "paid in the next";
        // The quit has to apply the waiting reward before it saves. Otherwise the reload would
        // find the purchase recorded and its gold lost.
        launch.startup->OnApplicationQuit();
        savedGold = context.Services().Get<features::GoldService>().Gold();
        EXPECT_GE(savedGold, goldBefore + packGold);
    }
    ShippedLaunch again(dir.path());
    ASSERT_TRUE(Started(again.launch));
    GameContext& context = again.launch.startup->Context();
    EXPECT_EQ(context.Models().Game->DonatesPurchased.size(), 1u);
    EXPECT_NEAR(context.Models().Game->DonatedUsdTotal, 0.99, 1e-9);
    EXPECT_GE(context.Services().Get<features::GoldService>().Gold(), savedGold);
}


// The piggy bank bought: its gold is paid in the next frame and a new, empty piggy follows;
// the purchase and its dollars outlive a reload.
TEST(DonateFlowTest, ThePiggyBoughtPaysItsGoldAndEmpties) {
    tapcast::testing::TempDir dir;
    {
        ShippedLaunch run(dir.path());
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        GameContext& context = launch.startup->Context();
        auto& gold = context.Services().Get<features::GoldService>();
        shell::ModelGame& game = *context.Models().Game;
        // Puts a known amount into the piggy so that its payment is large enough to see. The total
        // may hold more than this base, hence the lower bound of 300 below.
        game.PiggyGoldBase = 300;
        // The total and the number are read before the purchase, because afterwards the service
        // answers for the new piggy.
        const int inPiggy = gold.GoldInPiggyTotal();
        ASSERT_GE(inPiggy, 300);
        const int number = gold.PiggyNumber();
        const int before = gold.Gold();
        launch.startup->PaymentsManager()->PurchaseResultReceived(Answer("ShopPiggy", PurchaseResult::EStatus::Succeed));
        // The first frame handles and records the answer, the second pays it. Stopping there lets
        // the gold be compared exactly.
        launch.host.StepFrames(2);
        EXPECT_EQ(gold.Gold() - before, inPiggy);
        EXPECT_EQ(gold.PiggyNumber(), number + 1);
        EXPECT_LT(gold.GoldInPiggyTotal(), inPiggy) << "a new piggy starts from its base";
        launch.startup->OnApplicationQuit();
    }
    ExpectTheOnePurchaseAfterAReload(dir.path(), EDonateId::ShopPiggy);
}

// The scripted store's answers in the real Main group: what each raises, frame by frame,
// and what it records.
TEST(DonateFlowTest, EachScriptedAnswerRaisesItsSignalsInItsFrames) {
    using S = PurchaseResult::EStatus;
    struct Case {
        const char* name;
        std::function<void(RecordedLaunch&)> act;
        std::vector<std::string> raised;
        std::vector<EDonateId> purchased;
        double dollars;
    };
    // The script is set before the request so that the store has it when the purchase starts. The
    // lambda captures by value because it is stored in the table and runs long after this call has
    // returned.
    const auto buy = [](EDonateId id, platform::StorePurchaseScript script) {
        return [id, script](RecordedLaunch& r) {
            r.store.ScriptPurchase(std::string(plix::EnumToString(id)), script);
            r.Request(id);
        };
    };
    // Results handed in this way had no request before them, so their cases expect no Begin
    // status.
    const auto answer = [](std::vector<PurchaseResult> results) {
        return [results](RecordedLaunch& r) {
            for (const PurchaseResult& a : results) r.Payments().PurchaseResultReceived(a);
        };
    };
    // Frames count from the first signal. A request raises Begin in frame 0, and with no delay
    // scripted its answer is handled in frame 31. Two queued results take frames 0 and 1. The
    // reward entry is the command being raised, not the gold being paid, which comes a frame
    // later. A restored success raises only its no-ads signal and a restored failure raises
    // nothing, and neither is recorded.
    const Case cases[] = {
        {"succeed", buy(EDonateId::ShopGoldB, platform::StorePurchaseScript::Succeed()),
         {"0 status ShopGoldB Begin", "31 status ShopGoldB Done", "31 reward ShopGoldB", "31 done ShopGoldB"},
         {EDonateId::ShopGoldB}, 4.99},
        {"cancel", buy(EDonateId::ShopGoldB, platform::StorePurchaseScript::Cancel()),
         {"0 status ShopGoldB Begin", "31 status ShopGoldB Canceled"}, {}, 0},
        {"fail", buy(EDonateId::ShopGoldB, platform::StorePurchaseScript::Fail()),
         {"0 status ShopGoldB Begin", "31 status ShopGoldB Failed"}, {}, 0},
        {"a request error", buy(EDonateId::ShopGoldB, platform::StorePurchaseScript::RequestError(platform::StoreErrorKind::BILLING_UNAVAILABLE)),
         {"0 status ShopGoldB Begin", "31 status ShopGoldB Failed"}, {}, 0},
        {"two queued results", answer({Answer("ShopGoldA", S::Succeed), Answer("ShopGoldB", S::Succeed)}),
         {"0 status ShopGoldA Done", "0 reward ShopGoldA", "0 done ShopGoldA", "1 status ShopGoldB Done", "1 reward ShopGoldB",
          "1 done ShopGoldB"},
         {EDonateId::ShopGoldA, EDonateId::ShopGoldB}, 0.99 + 4.99},
        {"a restored no-ads-full", answer({Answer("NoAdsFullNew", S::Succeed, true)}), {"0 noadsfull"}, {}, 0},
        {"a restored failure", answer({Answer("NoAdsFullNew", S::Failed, true)}), {}, {}, 0},
        {"a bundle with no-ads-full", answer({Answer("Special5b", S::Succeed)}),
         {"0 status Special5b Done", "0 noadsfull", "0 reward Special5b", "0 done Special5b"}, {EDonateId::Special5b}, 9.99},
        {"a bundle with no-ads",
         [](RecordedLaunch& r) {
             // No shipped product is a bundle with the interstitials-only no-ads: one is made so.
             features::ConfigDonatesProducts& config = *r.Context().Configs().DonatesProducts;
             // The product list is copied, changed and put back as a whole. Assigning through the
             // reference replaces the contents and leaves the config object in its place, so
             // pointers to it stay valid.
             std::vector<features::DonateProduct> products = config.Products();
             for (features::DonateProduct& p : products)
                 if (p.Id == EDonateId::Special7b) p.Product.IAPContentType = modules::IAPContentType::BundleWithNoAds;
             config = features::ConfigDonatesProducts(std::move(products), config.CheapestId);
             r.Payments().PurchaseResultReceived(Answer("Special7b", S::Succeed));
         },
         {"0 status Special7b Done", "0 noads", "0 reward Special7b", "0 done Special7b"}, {EDonateId::Special7b}, 9.99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapcast::testing::TempDir dir;
        RecordedLaunch r(dir.path());
        ASSERT_TRUE(Started(r.run.launch));
        // Drops what was recorded during the start, since a signal from there would become frame 0
        // and shift every expected number.
        r.frames.clear();
        c.act(r);
        PlaySeconds(r.run.launch, 2);
        // The whole list is compared, so a signal too many fails the case just as a missing one
        // does.
        EXPECT_EQ(Raised(r.frames), c.raised);
        EXPECT_EQ(r.Purchased(), c.purchased);
        EXPECT_NEAR(r.Context().Models().Game->DonatedUsdTotal, c.dollars, 1e-9);
    }
}

// A store answer that comes 600 frames late: every other request meanwhile is refused at
// once, a game restart in between changes nothing, and the answer is handled once.
TEST(DonateFlowTest, ALateAnswerIsHandledOnceAcrossAGameRestartAndRefusesOtherRequestsMeanwhile) {
    tapcast::testing::TempDir dir;
    RecordedLaunch r(dir.path());
    StartupLaunch& launch = r.run.launch;
    ASSERT_TRUE(Started(launch));
    auto& screens = r.Context().Services().Get<shell::ScreensService>();
    // Waits for the opening screens to go, so that the narrative message awaited further down is
    // the restart's own.
    ASSERT_TRUE(launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 3600));
    r.store.ScriptPurchase("ShopGoldA", platform::StorePurchaseScript::Succeed().After(600));
    // The request is tried in the first of the 100 frames stepped next, so the second request
    // meets a purchase already under way. Unlike the requests of a single frame, it is refused
    // because the module is busy.
    const std::shared_ptr<int> first = r.Request(EDonateId::ShopGoldA);
    launch.host.StepFrames(100);
    const std::shared_ptr<int> other = r.Request(EDonateId::ShopGoldB);
    launch.host.Step();
    EXPECT_EQ(*other, 1) << "refused at once";
    EXPECT_EQ(*first, 0);

    // The game restarts while the store keeps the purchase.
    r.Context().PlixSignals().Get<features::GameRestartCmd>().Add();
    auto& narrative = launch.ui->Get<features::UiNarrativeScreen>();
    ASSERT_TRUE(launch.host.StepUntil([&] { return narrative.IsMessageShown(); }, 300)) << "no restart message";
    // The restart waits behind its message, so the test presses the button as a player would.
    narrative._nextButton.Require().OnClick().Invoke();
    // Being inited is also true of the old game. Only a play time that has dropped below this
    // value shows that a new game has replaced it.
    const double before = r.Context().Models().Game->GameSecsFromGameStart;
    ASSERT_TRUE(launch.host.StepUntil([&] {
        return launch.startup->IsInited() && r.Context().Models().Game->GameSecsFromGameStart < before;
    }, 600)) << "no new game";
    // Also guards the test itself: if the message and the restart had used up the 600 frames, the
    // checks below would no longer be about a late answer.
    ASSERT_FALSE(r.Payments().IsPurchaseCanBeStarted()) << "the answer is still to come";
    const std::shared_ptr<int> afterRestart = r.Request(EDonateId::ShopGoldC);
    launch.host.Step();
    EXPECT_EQ(*afterRestart, 1) << "the module is still busy after the restart";

    const int gold = r.Context().Services().Get<features::GoldService>().Gold();
    r.frames.clear();
    // The limit of 700 frames is longer than the whole scripted delay, so the answer must arrive
    // within it whenever the restart took place.
    ASSERT_TRUE(launch.host.StepUntil([&] { return r.Payments().IsPurchaseCanBeStarted(); }, 700));
    PlaySeconds(launch, 2);
    std::vector<std::string> raised;
    // Only the entries of this product are kept, and their frame number is cut off at the first
    // space: "0 status ShopGoldA Done" becomes "status ShopGoldA Done". An answer handled twice
    // would give six entries instead of three.
    for (const std::string& e : Raised(r.frames))
        if (e.find("ShopGoldA") != std::string::npos) raised.push_back(e.substr(e.find(' ') + 1));
    EXPECT_EQ(raised, (std::vector<std::string>{"status ShopGoldA Done", "reward ShopGoldA", "done ShopGoldA"}));
    EXPECT_EQ(r.Purchased(), std::vector<EDonateId>{EDonateId::ShopGoldA});
    // A lower bound, because the new game may earn other gold in these two seconds. That the pack
    // is granted once is shown by the exact lists above.
    EXPECT_GE(r.Context().Services().Get<features::GoldService>().Gold(), gold + PackGold(r.Context(), EDonateId::ShopGoldA));
}

// ShopGoldA bought through the store: its pack's gold in the next frame, Done reported, the
// purchase sound, a backup save within seconds; the purchase and its dollars survive a reload.
TEST(DonateFlowTest, AGoldPackBoughtPaysNextFrameSoundsSavesABackupAndOutlivesAReload) {
    tapcast::testing::TempDir dir;
    {
        RecordedLaunch r(dir.path());
        StartupLaunch& launch = r.run.launch;
        ASSERT_TRUE(Started(launch));
        auto& gold = r.Context().Services().Get<features::GoldService>();
        const int packGold = PackGold(r.Context(), EDonateId::ShopGoldA);
        ASSERT_GT(packGold, 0);
        platform::AudioSource* sound = launch.game->Audio().SourceOf(shell::ESoundType::MoneyReward)->Source();
        ASSERT_NE(sound, nullptr);
        // Forgets the calls made during the start, so that a Play found later belongs to the
        // purchase.
        sound->ClearCalls();
        // Looks through the saves folder at any depth for names beginning with b_. A folder that
        // does not exist yet gives an empty list, where the directory iterator would throw.
        const auto backups = [&] {
            std::vector<std::filesystem::path> found;
            if (std::filesystem::exists(dir.path() / "saves"))
                for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path() / "saves"))
                    if (entry.path().filename().string().starts_with("b_")) found.push_back(entry.path());
            return found;
        };
        // Backups written during the start are removed, so that one found later must have been
        // made after the purchase. The loop runs over a finished list, so deleting files does not
        // disturb a directory walk.
        for (const std::filesystem::path& backup : backups()) std::filesystem::remove(backup);

        r.store.ScriptPurchase("ShopGoldA", platform::StorePurchaseScript::Succeed().After(3));
        r.Request(EDonateId::ShopGoldA);
        // Stops in the very frame that records the purchase. The gold read next is therefore still
        // unpaid, and the last recorded frame is the one with the purchase's signals.
        ASSERT_TRUE(launch.host.StepUntil([&] { return !r.Purchased().empty(); }, 60));
        const int before = gold.Gold();
        ASSERT_FALSE(r.frames.back().empty());
        EXPECT_EQ(r.frames.back(), (std::vector<std::string>{"status ShopGoldA Done", "reward ShopGoldA", "done ShopGoldA"}));
        launch.host.Step();
        EXPECT_EQ(gold.Gold(), before + packGold) << "paid in the next frame";
        ASSERT_FALSE(sound->Calls().empty()) << "no purchase sound";
        EXPECT_EQ(sound->Calls().back().Kind, platform::AudioSourceCallKind::Play);

        PlaySeconds(launch, 6);
        EXPECT_FALSE(backups().empty()) << "no backup save after the purchase";
        launch.startup->OnApplicationQuit();
    }
    ExpectTheOnePurchaseAfterAReload(dir.path(), EDonateId::ShopGoldA);
}

// The store's catalogue and the game's product list sell the same products at one dollar
// price each; the discounted no-ads product is half the undiscounted one.
TEST(DonateFlowTest, TheStoreCatalogueAndTheProductListAgreeOnEveryDollarPrice) {
    tapcast::testing::TempDir dir;
    ShippedLaunch run(dir.path());
    ASSERT_TRUE(Started(run.launch));
    const features::ConfigDonatesProducts& config = *run.launch.startup->Context().Configs().DonatesProducts;
    const platform::StoreCatalog catalog = platform::StoreCatalog::LoadFile(RepoData() / "store" / "products.json");
    // Equal counts matter because the loop only goes from the game's list to the catalogue. A
    // product sold by the store alone would be found by this line and not by the loop.
    EXPECT_EQ(catalog.Products().size(), config.Products().size());
    for (const features::DonateProduct& product : config.Products()) {
        const std::string id(plix::EnumToString(product.Id));
        const platform::StoreProduct* sold = catalog.Find(id);
        ASSERT_NE(sold, nullptr) << id;
        // Checked first, because reading a missing USD price with at would throw instead of
        // failing with the product's id.
        ASSERT_EQ(sold->prices.count("USD"), 1u) << id;
        EXPECT_NEAR(sold->prices.at("USD").ToDouble(), product.Product.FallbackPrice, 1e-9) << id;
    }
    double discounted = 0, full = 0;
    ASSERT_TRUE(config.TryGetFallbackPriceUsd(EDonateId::NoAdsFullNew, discounted));
    ASSERT_TRUE(config.TryGetFallbackPriceUsd(EDonateId::NoAdsFullNoDiscountNew, full));
    // Both prices are compared as written numbers because the half is not exact: twice 11.99 is
    // 23.98, one cent below 23.99.
    EXPECT_NEAR(discounted, 11.99, 1e-9);
    EXPECT_NEAR(full, 23.99, 1e-9);
}

}  // namespace
}  // namespace tapcast::root::test

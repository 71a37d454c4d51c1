/*
 * Keeps the autoplay bot's settings, run clock and act counts, and reports them as one log line.
 * Run and Stop only add commands to the game's signals; the running state changes when OnStarted
 * and OnStopped are called. Between those two, AddRunSecs advances the clock and logs a summary at
 * each interval passed. Summary reads the services afresh on every call, so it shows the game at
 * that moment. Inst finds the component through a cached pointer that is checked before each use.
 */
#include "features/qa-auto-test/QaAutoTest.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "features/area/Services/AreaService.h"
#include "features/gold/Services/GoldService.h"
#include "features/money/Services/MoneyService.h"
#include "features/qa-auto-test/Commands/QaAutoTestStartCmd.h"
#include "features/qa-auto-test/Commands/QaAutoTestStopCmd.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/subscribers/Services/SubsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/types/OfferIdExtensions.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

namespace {

// Doesn't own the component, which belongs to the scene; Inst fills it and OnDestroy clears it.
QaAutoTest* g_instance = nullptr;

}  // namespace

QaAutoTest::QaAutoTest(bool isQaBuild, ContextLookup findContext)
    : _isQaBuild(isQaBuild), _findContext(std::move(findContext)) {}

QaAutoTest* QaAutoTest::Inst() {
    // A cached component already marked destroyed is not returned: the pointer is dropped and the
    // current scene searched again. A failed search leaves null, so the next call searches anew.
    if (g_instance != nullptr && !g_instance->IsDestroyed()) return g_instance;
    g_instance = nullptr;
    if (platform::scene::Scene* scene = platform::scene::Scene::Current())
        g_instance = scene->FindComponent<QaAutoTest>(true);
    return g_instance;
}

// Calling an empty std::function throws, so a missing lookup is treated as having no game.
shell::IContextForSystems* QaAutoTest::Context() const { return _findContext ? _findContext() : nullptr; }

void QaAutoTest::OnCreated() {
    // As on a device: only QA builds keep the bot.
    if (!_isQaBuild) GetScene().Destroy(Owner());
}

void QaAutoTest::OnDestroy() {
    // Another instance may be the cached one, so only the cached instance clears the pointer when
    // it goes.
    if (g_instance == this) g_instance = nullptr;
}

void QaAutoTest::Run() {
    shell::IContextForSystems* context = Context();
    if (context == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Debug, "QaAutoTest: Run -> no game yet");
        return;
    }
    // _isRunning is not changed here, so IsRunning() stays false until the command is handled and
    // OnStarted is called.
    context->Plix().Signals().Get<QaAutoTestStartCmd>().Add();
}

void QaAutoTest::Stop() {
    shell::IContextForSystems* context = Context();
    if (context == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Debug, "QaAutoTest: Stop -> no game yet");
        return;
    }
    context->Plix().Signals().Get<QaAutoTestStopCmd>().Add();
}

void QaAutoTest::OnStarted() {
    // A second start during a run is ignored; otherwise it would set the clock and the summary
    // schedule back to zero.
    if (_isRunning) return;
    _isRunning = true;
    // The act counts are left alone, so they add up over several runs while the clock starts over.
    _runSecs = 0;
    _nextSummarySecs = kSummaryEverySecs;
    plix::PlixLogger::Info(plix::ELogTag::Debug, "autoplay: started at time scale {}", TestSpeed);
}

void QaAutoTest::OnStopped() {
    if (!_isRunning) return;
    _isRunning = false;
    // The clock is not reset at the stop, so this last line and later Summary() calls still show
    // the run's full length.
    LogSummary();
}

void QaAutoTest::AddRunSecs(double secs) {
    // Written as !(secs > 0) so that NaN is rejected along with zero and negative steps; a NaN
    // added to _runSecs would stay there and stop the summaries.
    if (!_isRunning || !(secs > 0)) return;
    _runSecs += secs;
    // A long step can pass several marks. From 0, a step of 1300 logs twice, for 600 and 1200,
    // both lines showing 00:21:40, and leaves the next mark at 1800.
    while (_runSecs >= _nextSummarySecs) {
        LogSummary();
        _nextSummarySecs += kSummaryEverySecs;
    }
}

std::string QaAutoTest::Summary() const {
    // Fractions are cut off before the split: 4200.9 becomes 4200, which is 1 hour, 70 % 60 = 10
    // minutes and 0 seconds, "01:10:00". Hours are not wrapped at 24.
    const auto whole = static_cast<long long>(std::floor(_runSecs));
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    std::string line = std::string("autoplay: ") + clock;
    shell::IContextForSystems* context = Context();
    if (context == nullptr) return line + " (no game)";
    shell::ServicesContext& services = context->Services();
    const StuffsService& stuffs = services.Get<StuffsService>();
    long long levels = 0;
    // The cast relies on the stuff ids running from 0 to IdsCount - 1 without gaps. The sum is a
    // long long, wider than the single levels need.
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) levels += stuffs.GetStuffLvl(static_cast<shell::EStuffId>(i));
    const SubsService& subs = services.Get<SubsService>();
    line += " area " + std::to_string(services.Get<AreaService>().Area());
    line += " money " + shell::StrNumbExtension::StrNumb(services.Get<MoneyService>().Money(), 1, true);
    line += " gold " + std::to_string(services.Get<GoldService>().Gold());
    line += " subs " + shell::StrNumbExtension::StrNumb(subs.Subs(), 1, true);
    line += " stage " + std::to_string(subs.Stage());
    line += " levels " + std::to_string(levels);
    line += " acts";
    // Goes through the enum's own entries, so a new kind appears here by itself, but _acts is
    // sized by kKindsCount, which must grow with it.
    for (const auto& kind : plix::EnumEntries<EQaAutoTestKind>())
        line += " " + std::string(kind.name) + " " + std::to_string(Acts(kind.value));
    return line;
}

void QaAutoTest::LogSummary() const { plix::PlixLogger::Info(plix::ELogTag::Debug, "{}", Summary()); }

void QaAutoTest::ReadValues(const shell::ConfigJsonReader& values) {
    // Both ends are allowed, so 0 and 1 pass. The name goes along so that the error can point to
    // the field.
    const auto fraction = [&](std::string_view name) {
        const float v = values.Float(name);
        if (v < 0 || v > 1) values.Fail(name, "must be within 0 and 1");
        return v;
    };
    _runButton = values.Bool("_runButton");
    _stopButton = values.Bool("_stopButton");
    TestSpeed = values.PositiveFloat("TestSpeed");
    UseAutoTap = values.Bool("UseAutoTap");
    TapPercent = fraction("TapPercent");
    TapPauseSecs = values.NotNegativeFloat("TapPauseSecs");
    UseAdOffersPickup = values.Bool("UseAdOffersPickup");
    // Cleared first so that reading again replaces the entries rather than adding to them; the
    // priority list below does the same.
    AdOffersPickupProbabilities.clear();
    for (std::size_t i = 0; i < values.Array("AdOffersPickupProbabilities").size(); ++i) {
        const shell::ConfigJsonReader entry = values.Entry("AdOffersPickupProbabilities", i);
        OfferProbabilityData data;
        data.OfferId = entry.Enum<shell::EOfferId>("OfferId");
        // The bot takes an offer by watching its video: one without a placement cannot be taken.
        if (!shell::OfferIdExtensions::HasAd(data.OfferId)) entry.Fail("OfferId", "names an offer without an ad placement");
        data.Probability = entry.Float("Probability");
        if (data.Probability < 0 || data.Probability > 1) entry.Fail("Probability", "must be within 0 and 1");
        AdOffersPickupProbabilities.push_back(data);
    }
    UseAdBoosts = values.Bool("UseAdBoosts");
    UseStuffsPurchase = values.Bool("UseStuffsPurchase");
    UseStuffsPurchaseBulk = values.Bool("UseStuffsPurchaseBulk");
    StuffsCountReserve = values.NotNegativeInt("StuffsCountReserve");
    StuffsPurchaseStrat = values.Enum<StuffsPurchasingStrat>("StuffsPurchaseStrat");
    UseSuppliesPurchase = values.Bool("UseSuppliesPurchase");
    IsPurchaseGoingSupplies = values.Bool("IsPurchaseGoingSupplies");
    SuppliesPurchaseStrat = values.Enum<SuppliesPurchasingStrat>("SuppliesPurchaseStrat");
    SuppliesPriorityList.clear();
    for (std::size_t i = 0; i < values.Array("SuppliesPriorityList").size(); ++i) {
        const shell::ConfigJsonReader entry = values.Entry("SuppliesPriorityList", i);
        PriorityElement element;
        element.Type = entry.Enum<ElementType>("Type");
        // Only the id that matches the type is read, so an upgrade entry needs no SupplyId and
        // leaves that member at its default.
        if (element.IsUpgradeType())
            element.UpgradeId = entry.Enum<shell::EUpgradeId>("UpgradeId");
        else
            element.SupplyId = entry.Enum<shell::ESupplyId>("SupplyId");
        // Entries are added in the data's order, so the list keeps the priorities as they were
        // written.
        SuppliesPriorityList.push_back(element);
    }
    IsAutoCompleteTapTask = values.Bool("IsAutoCompleteTapTask");
    IsAutoCompleteWatchBoostAdsTask = values.Bool("IsAutoCompleteWatchBoostAdsTask");
    IsBuyAllDonates = values.Bool("IsBuyAllDonates");
    UseAutoOffline = values.Bool("UseAutoOffline");
    UseOfflineRewardMultiplier = values.Bool("UseOfflineRewardMultiplier");
    AreaProgressOfflineTrigger = fraction("AreaProgressOfflineTrigger");
    OfflineDurationSecs = values.NotNegativeFloat("OfflineDurationSecs");
    IsAutoTakeTasksRewards = values.Bool("IsAutoTakeTasksRewards");
    IsAutoTakeSubsRewards = values.Bool("IsAutoTakeSubsRewards");
    IsAutoTakeGifts = values.Bool("IsAutoTakeGifts");
    AutoTakeGiftsChance = fraction("AutoTakeGiftsChance");
}

}  // namespace tapcast::features

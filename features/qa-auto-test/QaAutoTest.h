#pragma once
// The autoplay bot's settings: one component in the game's scene, its values read from the
// scene's data. Outside QA builds it destroys its own object the moment it is created, so
// Inst() finds none and the bot's systems never act (as on a device).
//
// Run() and Stop() are the bot's switches (the debug console's actions and --autoplay): they
// add the start and stop commands, which the main group's next run sees. While the bot runs
// the speed kind advances RunSecs and writes a summary line every ten minutes of game time
// and at the stop, with how many times each kind acted since the game was launched:
//   autoplay: 01:10:00 area 3 money 1.2M gold 40 subs 310 stage 4 levels 812 acts Speed 1 Tap 840 ...

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/values/PlixEnum.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/types/EOfferId.h"
#include "game/shell/types/EUpgradeId.h"
#include "platform/scene/Component.h"

namespace tapcast::shell {
class ConfigJsonReader;
class IContextForSystems;
}  // namespace tapcast::shell

namespace tapcast::features {

PLIX_ENUM(StuffsPurchasingStrat, std::int32_t, Random = 0, Cheapest = 1)
PLIX_ENUM(SuppliesPurchasingStrat, std::int32_t, Random = 0, SuppliesRandom = 1, UpgradesRandom = 2, CustomPriorities = 3)
PLIX_ENUM(ElementType, std::int32_t, Upgrade = 0, Supply = 1)
// The bot's kinds, in their order in the main group.
PLIX_ENUM(EQaAutoTestKind, std::int32_t, Speed = 0, Tap = 1, StuffsPurchase = 2, SuppliesPurchase = 3, TasksComplete = 4,
          Relocation = 5, ScreenHide = 6, DonatePurchase = 7, Offline = 8, Boosts = 9, RewardsTake = 10,
          AdOffersPickup = 11)

struct OfferProbabilityData {
    shell::EOfferId OfferId{};
    float Probability = 0;  // 0 to 1
};

struct PriorityElement {
    ElementType Type = ElementType::Upgrade;
    shell::EUpgradeId UpgradeId{};
    shell::ESupplyId SupplyId{};

    bool IsUpgradeType() const { return Type == ElementType::Upgrade; }
    bool IsSupplyType() const { return Type == ElementType::Supply; }
};

class QaAutoTest final : public platform::scene::Component {
public:
    // The game context, or null while there is none.
    using ContextLookup = std::function<shell::IContextForSystems*()>;

    QaAutoTest(bool isQaBuild, ContextLookup findContext);

    // The cached instance; else the first one in the current scene, then cached. Null when
    // there is none (outside QA builds).
    static QaAutoTest* Inst();
    shell::IContextForSystems* Context() const;

    // Add the start / stop command; nothing without a game context (logged).
    void Run();
    void Stop();
    bool IsRunning() const { return _isRunning; }

    // The values of the scene's data (data/scene/QaAutoTest.json); a missing or bad value
    // throws one line naming the file and the field.
    void ReadValues(const shell::ConfigJsonReader& values);

    // ---- the settings ----
    bool _runButton = false;
    bool _stopButton = false;
    float TestSpeed = 1;
    bool UseAutoTap = false;
    float TapPercent = 0.9f;
    float TapPauseSecs = 1;
    bool UseAdOffersPickup = false;
    std::vector<OfferProbabilityData> AdOffersPickupProbabilities;
    bool UseAdBoosts = false;
    bool UseStuffsPurchase = false;
    bool UseStuffsPurchaseBulk = false;
    int StuffsCountReserve = 0;
    StuffsPurchasingStrat StuffsPurchaseStrat = StuffsPurchasingStrat::Cheapest;
    bool UseSuppliesPurchase = false;
    bool IsPurchaseGoingSupplies = false;
    SuppliesPurchasingStrat SuppliesPurchaseStrat = SuppliesPurchasingStrat::CustomPriorities;
    std::vector<PriorityElement> SuppliesPriorityList;
    bool IsAutoCompleteTapTask = false;
    bool IsAutoCompleteWatchBoostAdsTask = false;
    bool IsBuyAllDonates = false;
    bool UseAutoOffline = false;
    bool UseOfflineRewardMultiplier = false;
    float AreaProgressOfflineTrigger = 0.5f;
    float OfflineDurationSecs = 0;
    bool IsAutoTakeTasksRewards = false;
    bool IsAutoTakeSubsRewards = false;
    bool IsAutoTakeGifts = false;
    float AutoTakeGiftsChance = 0;

    // ---- the run, kept by the speed kind ----
    static constexpr double kSummaryEverySecs = 600;
    void OnStarted();
    void OnStopped();
    // Game seconds since the start; a summary line each kSummaryEverySecs.
    void AddRunSecs(double secs);
    double RunSecs() const { return _runSecs; }
    // The acts of each kind since the launch: the commands and events it added (the speed
    // kind: its time-scale changes).
    static constexpr int kKindsCount = 12;
    void AddActs(EQaAutoTestKind kind, long long count = 1) { _acts[static_cast<std::size_t>(kind)] += count; }
    long long Acts(EQaAutoTestKind kind) const { return _acts[static_cast<std::size_t>(kind)]; }
    // The summary line of the game as it is now ("autoplay: 01:10:00 area 3 ...").
    std::string Summary() const;
    void LogSummary() const;

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    bool _isQaBuild;
    ContextLookup _findContext;
    bool _isRunning = false;
    double _runSecs = 0;
    double _nextSummarySecs = kSummaryEverySecs;
    std::array<long long, kKindsCount> _acts{};
};

}  // namespace tapcast::features

#pragma once
// Keeps the rows of the four stuffs screens in step with the items: a purchase rewrites the
// item's level and the purchasing states of its whole type, a ready-changed event its own row,
// a bulk switch (or a tap on the screen locker) every row and the four switches, the ad offer's
// events the offered row; the panels of running postponed upgrades are refreshed every frame
// once the first second has passed. A scroll request scrolls the shown screen that lists the
// item. In a scene without the four screens the system logs once and does nothing.

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "features/ad-stuff/Events/AdStuffAppliedEvent.h"
#include "features/ad-stuff/Events/AdStuffStartedEvent.h"
#include "features/ad-stuff/Events/AdStuffTimeoutEvent.h"
#include "features/stuffs/Commands/StuffScrollToCmd.h"
#include "features/stuffs/Events/StuffPurchaseReadyChangedEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/stuffs/Events/StuffsBulkModeSwitchedEvent.h"
#include "features/stuffs/Services/StuffDelayedUpgradeData.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
class ITimer;
}  // namespace tapcast::shell

namespace tapcast::features {

class AdStuffService;
class AreaService;
class ConfigStuffs;
class NarrativeService;
class StuffsIncomeService;
class StuffsPurchasingStateService;
class StuffsService;
class TutorialService;
class UiStuffsScreen;

class UiStuffsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;
    static constexpr double kRefreshDelay = 1;

    explicit UiStuffsSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsIdle() const { return _screensByTypes[0] == nullptr; }

private:
    void UpdateLvlState(shell::EStuffId id);
    void UpdatePurchaseReadyState(shell::EStuffId id);
    void UpdatePurchaseReadyStatesOfType(shell::EStuffType type);
    void UpdateDelayedPurchaseState();
    UiStuffsScreen& ScreenOf(shell::EStuffId id) const;

    plix::Pool<StuffPurchaseReadyChangedEvent, plix::Consume> _purchaseReadyChangedEvent{this};
    plix::Pool<StuffPurchasedEvent, plix::Consume> _purchasedEvent{this};
    plix::Pool<StuffsBulkModeSwitchedEvent, plix::Consume> _bulkModeSwitchedEvent{this};
    plix::Pool<StuffScrollToCmd, plix::Consume> _scrollToCmd{this};
    plix::Pool<AdStuffStartedEvent, plix::Consume> _adStuffStartedEvent{this};
    plix::Pool<AdStuffTimeoutEvent, plix::Consume> _adStuffTimeoutEvent{this};
    plix::Pool<AdStuffAppliedEvent, plix::Consume> _adStuffAppliedEvent{this};

    ScreensAccess _screensAccess;
    StuffsService* _stuffsService = nullptr;
    AreaService* _areaService = nullptr;
    StuffsPurchasingStateService* _stuffsPurchasingStateService = nullptr;
    StuffsIncomeService* _stuffsIncomeService = nullptr;
    AdStuffService* _adStuffService = nullptr;
    NarrativeService* _narrativeService = nullptr;
    TutorialService* _tutorialService = nullptr;
    shell::ITimer* _timer = nullptr;
    const ConfigStuffs* _configStuffs = nullptr;
    std::array<UiStuffsScreen*, 4> _screensByTypes{};
    int _lvlsInTier = 1;
    // Borrowed by every refresh of the panels; kept between frames so that it allocates only
    // when a postponement starts.
    std::map<shell::EStuffId, StuffDelayedUpgradeData> _pendingUpgrades;
};

}  // namespace tapcast::features

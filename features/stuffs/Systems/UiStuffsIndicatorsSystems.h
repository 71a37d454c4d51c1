#pragma once
// The badges of the bottom panel's stuffs toggles, by one of two systems (ConfigStuffs.
// IsIndicatorBulkModeOn chooses; the other stays idle):
//   simple: after a ready-changed event of a type, its badge counts the type's affordable items;
//   bulk:   the badges count the items worth a visit (a low level, or enough levels affordable
//           at once); when none is, they stay hidden for IndicatorSecsBeforeForce seconds and
//           then count every affordable item, until a purchase starts the wait again.
// Without the bottom panel (a scene that lacks it) a system logs once and does nothing.

#include <array>
#include <functional>
#include <utility>

#include "features/stuffs/Events/StuffPurchaseReadyChangedEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/types/EStuffType.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::ui {
class UiBotPanel;
struct UiMainPanels;
}  // namespace tapcast::ui

namespace tapcast::features {

class ConfigStuffs;
class StuffsPurchasingStateService;
class StuffsService;

// What both systems share: the bottom panel, reached at init.
class UiStuffsIndicatorsBase : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    using MainPanelsAccess = std::function<const ui::UiMainPanels&(shell::IContextForSystems&)>;

    explicit UiStuffsIndicatorsBase(MainPanelsAccess panels) : _panelsAccess(std::move(panels)) {}

protected:
    // False (logged) when the scene has no bottom panel.
    bool TakeBotPanel(shell::IContextForSystems& context, const char* system);
    void SetIndicator(shell::EStuffType type, int count) const;
    // The type's items that can be bought now.
    int CountReady(shell::EStuffType type) const;

    ui::UiBotPanel* _botPanel = nullptr;
    StuffsPurchasingStateService* _stuffsPurchasingStateService = nullptr;

private:
    MainPanelsAccess _panelsAccess;
};

class UiStuffsIndicatorsSimpleSystem final : public UiStuffsIndicatorsBase {
public:
    using UiStuffsIndicatorsBase::UiStuffsIndicatorsBase;
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<StuffPurchaseReadyChangedEvent, plix::Consume> _purchaseReadyChangedEvent{this};
    bool _shouldRun = false;
};

class UiStuffsIndicatorsBulkSystem final : public UiStuffsIndicatorsBase {
public:
    enum class EState { ShowSuitable = 0, WaitTimer = 1, ShowAny = 2 };

    using UiStuffsIndicatorsBase::UiStuffsIndicatorsBase;
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    EState State() const { return _indicatorsState; }

private:
    static constexpr std::size_t kTypes = shell::StuffIdAndTypeExt::TypesCount;

    void CalculateAll();
    void CalculateCount(shell::EStuffType type);
    bool HasSuitable() const;
    bool HasAny() const;
    void ShowSuitableIndicators() const;
    void ShowAnyIndicators() const;
    void HideAllIndicators() const;
    void StartWait();
    static double Now();

    plix::Pool<StuffPurchaseReadyChangedEvent, plix::Consume> _purchaseReadyChangedEvent{this};
    plix::Pool<StuffPurchasedEvent, plix::Consume> _purchasedEvent{this};

    const ConfigStuffs* _configStuffs = nullptr;
    StuffsService* _stuffsService = nullptr;
    const std::array<shell::EStuffType, kTypes> _stuffTypes{shell::EStuffType::Property, shell::EStuffType::Equipment,
                                                            shell::EStuffType::Style, shell::EStuffType::Skill};
    bool _shouldRun = false;
    EState _indicatorsState = EState::ShowSuitable;
    double _timerNextTime = 0;
    std::array<int, kTypes> _indicatorsAnyCount{};
    std::array<int, kTypes> _indicatorsSuitableCount{};
};

}  // namespace tapcast::features

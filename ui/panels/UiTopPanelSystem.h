#pragma once
// Keeps the top panel's counters in step with the game, each animated at most once a frame
// however many change events came:
//   money   to the balance; the rise colour and a pulse when any change was a reward, else
//           the fall colour and a pulse when any was a spending;
//   gold    to the balance; the rise colour when any change gained at least 1, else the fall
//           colour;
//   income  to the passive income, plus the tap income while a hold goes on, whenever a
//           hold starts or ends or the income changes; its rise colour is counted on and off
//           by the fireboost (one share while it is going, counted when that flips), then by
//           hold starts and ends.

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/FireboostStateChangedEvent.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/signals/IncomeChangedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/signals/TapHoldEndedEvent.h"
#include "game/shell/signals/TapHoldStartedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::ui {

class UiTopPanel;

class UiTopPanelSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Throws std::invalid_argument for an empty accessor.
    UiTopPanelSystem(UiPanelsAccess::MainPanelsAccess mainPanels, UiPanelsAccess::HudReadingsAccess readings);

    // Shows the starting values: money and income counted to theirs, the gold text's change
    // with no gain (so the fall colour plays for 1 s), the QA area progress.
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // Frames with hold starts minus frames with hold ends.
    int TapHoldCounter() const { return _tapHoldCounter; }
    // The fireboost's share of the income colour's count is taken.
    bool IsFireboostCounted() const { return _isFireboostCounted; }

private:
    void PlayMoney();
    void PlayGold();
    void PlayIncome();

    plix::Pool<shell::MoneyChangedEvent, plix::Consume> _moneyChangedEvent{this};
    plix::Pool<shell::GoldChangedEvent, plix::Consume> _goldChangedEvent{this};
    plix::Pool<shell::IncomeChangedEvent, plix::Consume> _incomeChangedEvent{this};
    plix::Pool<shell::TapHoldStartedEvent, plix::Consume> _tapHoldStartedEvent{this};
    plix::Pool<shell::TapHoldEndedEvent, plix::Consume> _tapHoldEndedEvent{this};
    plix::Pool<shell::FireboostStateChangedEvent, plix::Consume> _fireboostStateChangedEvent{this};

    UiPanelsAccess::MainPanelsAccess _mainPanelsAccess;
    UiPanelsAccess::HudReadingsAccess _readingsAccess;
    UiHudReadings _readings;
    UiTopPanel* _topPanel = nullptr;
    int _tapHoldCounter = 0;
    bool _isFireboostCounted = false;
};

}  // namespace tapcast::ui

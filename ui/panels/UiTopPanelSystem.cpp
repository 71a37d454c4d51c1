/*
 * Drives the top panel from game events. Init fetches the readings and shows the starting values;
 * Run then handles money, gold, the income colour and last the income number. The events tell when
 * to refresh and which colour to play, while the numbers shown are read from the services at that
 * moment, not summed from deltas.
 */
#include "ui/panels/UiTopPanelSystem.h"

#include <stdexcept>
#include <utility>

#include "game/shell/contexts/IContextForSystems.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::ui {

UiTopPanelSystem::UiTopPanelSystem(UiPanelsAccess::MainPanelsAccess mainPanels,
                                   UiPanelsAccess::HudReadingsAccess readings)
    : _mainPanelsAccess(std::move(mainPanels)), _readingsAccess(std::move(readings)) {
    if (!_mainPanelsAccess || !_readingsAccess)
        throw std::invalid_argument("UiTopPanelSystem needs the main panels and the services' readings");
}

void UiTopPanelSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _readings = _readingsAccess(context);
    // Checked once here, so that the later steps can call each reading without testing it.
    if (!_readings.IsComplete()) throw std::invalid_argument("UiTopPanelSystem got incomplete readings");
    _topPanel = &_mainPanelsAccess(context).TopPanel.Require();

    _topPanel->MoneyText.Numb().PlayChange(_readings.Money());
    _topPanel->GoldText.PlayChange(_readings.Gold(), false);
    _topPanel->IncomeText.PlayChange(_readings.PassiveFull());
    if (IUiProgressWidget* progress = _topPanel->QaAreaProgress.Face()) progress->SetProgress(_readings.AreaProgress());
}

void UiTopPanelSystem::Run() {
    PlayMoney();
    PlayGold();

    UiNumbColor& incomeColor = _topPanel->IncomeText.Color();
    if (!_fireboostStateChangedEvent->IsEmpty()) {
        // The fireboost holds one share of the colour's count: taken when it starts going,
        // given back when it stops, and left alone by a change between two other states.
        const bool isGoing = _readings.IsFireboostGoing();
        if (isGoing != _isFireboostCounted) {
            _isFireboostCounted = isGoing;
            incomeColor.SetColorIncPermanent(isGoing);
        }
    }
    // A start and an end in the same frame cancel out: from 0 the counter goes to 1 and back, and
    // the colour's count is likewise raised and lowered.
    if (!_tapHoldStartedEvent->IsEmpty()) {
        ++_tapHoldCounter;
        incomeColor.SetColorIncPermanent(true);
    }
    if (!_tapHoldEndedEvent->IsEmpty()) {
        --_tapHoldCounter;
        incomeColor.SetColorIncPermanent(false);
    }

    // Comes after the hold steps because it reads the counter they have just updated.
    PlayIncome();
}

void UiTopPanelSystem::PlayMoney() {
    if (_moneyChangedEvent->IsEmpty()) return;
    bool isDecrease = false;
    bool isReward = false;
    // Both flags are gathered over the whole batch: a spending of -50 and a reward of +20 set
    // both, and the money text then decides between them.
    for (const shell::MoneyChangedEvent& e : _moneyChangedEvent) {
        if (e.Delta < 0) isDecrease = true;
        if (e.IsReward) isReward = true;
    }
    _topPanel->MoneyText.PlayChange(_readings.Money(), isReward, isDecrease);
}

void UiTopPanelSystem::PlayGold() {
    if (_goldChangedEvent->IsEmpty()) return;
    bool isIncreased = false;
    for (const shell::GoldChangedEvent& e : _goldChangedEvent) {
        // One gain is enough, whatever the total: deltas of -5 and +1 still play the rise colour,
        // so the search can stop here.
        if (e.Delta >= 1) {
            isIncreased = true;
            break;
        }
    }
    _topPanel->GoldText.PlayChange(_readings.Gold(), isIncreased);
}

void UiTopPanelSystem::PlayIncome() {
    if (_tapHoldStartedEvent->IsEmpty() && _tapHoldEndedEvent->IsEmpty() && _incomeChangedEvent->IsEmpty()) return;
    float income = _readings.PassiveFull();
    // With a passive income of 10 and a tap income of 4, the text counts to 14 during a hold and
    // back to 10 after it.
    if (_tapHoldCounter > 0) income += _readings.TapFull();
    _topPanel->IncomeText.PlayChange(income);
}

}  // namespace tapcast::ui

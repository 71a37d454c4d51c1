/*
 * Turns three lifecycle events into show and hide calls on the main panels. Init resolves both
 * accessors against the systems context and keeps the results; Run uses them without a check, so
 * Init has to come first.
 */
#include "ui/panels/UiMainPanelsSystem.h"

#include <stdexcept>
#include <utility>

#include "game/shell/contexts/IContextForSystems.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::ui {

UiMainPanelsSystem::UiMainPanelsSystem(UiPanelsAccess::MainPanelsAccess mainPanels,
                                       UiPanelsAccess::NarrativeGoingAccess isNarrativeGoing)
    : _mainPanelsAccess(std::move(mainPanels)), _isNarrativeGoingAccess(std::move(isNarrativeGoing)) {
    if (!_mainPanelsAccess || !_isNarrativeGoingAccess)
        throw std::invalid_argument("UiMainPanelsSystem needs the main panels and the narrative state");
}

void UiMainPanelsSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _isNarrativeGoing = _isNarrativeGoingAccess(context);
    if (!_isNarrativeGoing) throw std::invalid_argument("UiMainPanelsSystem got no narrative state");
    // Only the address is kept, so the panels object must stay alive for as long as Run is called.
    _mainPanels = &_mainPanelsAccess(context);
    _mainPanels->SetShownNone(false);
}

void UiMainPanelsSystem::Run() {
    // The last matching check wins: a narrative start pending together with the switch's end
    // leaves the panels hidden.
    if (!_startupSwitchEndedEvent->IsEmpty() && !_isNarrativeGoing()) _mainPanels->SetShownAll(true);
    if (!_narrativeStartedEvent->IsEmpty()) _mainPanels->SetShownNone(true);
    if (!_narrativeEndedEvent->IsEmpty()) _mainPanels->SetShownAll(true);
}

}  // namespace tapcast::ui

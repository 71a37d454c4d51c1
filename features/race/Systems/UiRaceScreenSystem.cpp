#include "features/race/Systems/UiRaceScreenSystem.h"

#include <stdexcept>

#include "features/race/Configs/ConfigRace.h"
#include "features/race/Services/RaceService.h"
#include "features/race/UI/UiRaceScreen.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

namespace {

constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiRaceScreen>();

}  // namespace

void UiRaceScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _raceService = &context.Services().Get<RaceService>();
    _configRace = context.Configs().Race.get();
    if (!_screensAccess) return;
    try {
        _screen = dynamic_cast<UiRaceScreen*>(&_screensAccess(context).GetScreen(kScreen));
    } catch (const std::out_of_range&) {
        _screen = nullptr;
    }
    if (_screen != nullptr) _screen->SetPhase(ConvertERaceStateToERaceUiState(_raceService->GetState()));
}

void UiRaceScreenSystem::Run() {
    if (_screen == nullptr || _configRace == nullptr || !_configRace->IsEnabled) return;
    bool refresh = shell::EventExtensions::IsShown<UiRaceScreen>(_screenShownEvent);
    for (const RaceStateChangedEvent& e : _stateChangedEvent) {
        if (e.State == shell::ERaceState::Cooldown && _screen->IsShown()) _screenHideCmd->Add().ScreenType = kScreen;
        refresh = true;
    }
    if (refresh) _screen->SetPhase(ConvertERaceStateToERaceUiState(_raceService->GetState()));
}

}  // namespace tapcast::features

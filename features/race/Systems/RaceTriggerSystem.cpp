/*
 * Makes the unlock rule through the triggers feature and turns its end into a CreateFirstRaceCmd.
 * Init and each relocation call CreateGameTrigger, which keeps the token of the newest rule; Run
 * compares finished triggers with that token, so other rules and replaced ones are ignored.
 */
#include "features/race/Systems/RaceTriggerSystem.h"

#include "features/area/Services/AreaService.h"
#include "features/race/Configs/ConfigRace.h"
#include "features/race/Services/RaceService.h"
#include "features/triggers/Services/TriggersService.h"
#include "features/triggers/Services/UnlockTrigger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void RaceTriggerSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _configRace = context.Configs().Race.get();
    if (_configRace == nullptr) return;
    _raceService = &services.Get<RaceService>();
    _triggersService = &services.Get<TriggersService>();
    _areaService = &services.Get<AreaService>();
    CreateGameTrigger();
}

void RaceTriggerSystem::Run() {
    if (_configRace == nullptr || !_configRace->IsEnabled) return;
    // Comes before the relocation check, which may replace the token; a rule that settles in the
    // same frame still matches.
    for (const TriggerDoneEvent& e : _triggerDoneEvent)
        if (e.Token == _triggerToken) _createFirstRaceCmd->Add();
    if (!_areaRelocatedEvent->IsEmpty()) CreateGameTrigger();
}

void RaceTriggerSystem::CreateGameTrigger() {
    if (!_configRace->IsEnabled || _raceService->IsFirstRaceShown()) return;
    // The trigger area itself counts: with RaceTriggerArea 3, area 3 makes a rule and area 2 does
    // not.
    if (_areaService->Area() < _configRace->RaceTriggerArea) return;
    TriggerBase* trigger = _configRace->Trigger();
    if (trigger == nullptr) return;  // refused at load; a stand-in config may lack it
    _triggerToken = AddUnlockTrigger(_triggerCreateCmd.Signal(), *_triggersService, *trigger, "race trigger - token {0}");
}

}  // namespace tapcast::features

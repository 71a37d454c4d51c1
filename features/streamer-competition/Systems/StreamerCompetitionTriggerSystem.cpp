/*
 * Turns a settled unlock rule into the command that creates the first competition. Init and each
 * relocation try to make a rule and keep its token; Run compares settled rules with that token.
 */
#include "features/streamer-competition/Systems/StreamerCompetitionTriggerSystem.h"

#include "features/area/Services/AreaService.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/triggers/Services/TriggersService.h"
#include "features/triggers/Services/UnlockTrigger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void StreamerCompetitionTriggerSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _config = context.Configs().StreamerCompetition.get();
    // Stands for no rule made yet.
    _triggerToken = -1;
    if (_config == nullptr) return;
    _service = &services.Get<StreamerCompetitionService>();
    _triggersService = &services.Get<TriggersService>();
    _areaService = &services.Get<AreaService>();
    CreateCompetitionTrigger();
}

void StreamerCompetitionTriggerSystem::Run() {
    if (_config == nullptr || !_config->IsEnabled) return;
    // Settled rules are handled before a relocation, because a new rule overwrites the token and
    // an event for the old one in the same frame would no longer match.
    for (const TriggerDoneEvent& e : _triggerDoneEvent)
        if (e.Token == _triggerToken && !_service->IsFirstCompetitionShown()) _createFirstCompetitionCmd->Add();
    if (!_areaRelocatedEvent->IsEmpty()) CreateCompetitionTrigger();
}

// Callers make sure the config is not null.
void StreamerCompetitionTriggerSystem::CreateCompetitionTrigger() {
    if (!_config->IsEnabled || _service->IsFirstCompetitionShown()) return;
    // With a trigger area of 3, area 2 makes no rule; the next relocation checks again, and area 3
    // or later makes one.
    if (_areaService->Area() < _config->CompetitionTriggerArea) return;
    TriggerBase* trigger = _config->Trigger();
    if (trigger == nullptr) return;  // refused at load; a stand-in config may lack it
    _triggerToken = AddUnlockTrigger(_triggerCreateCmd.Signal(), *_triggersService, *trigger, "competition trigger - token{0}");
}

}  // namespace tapcast::features

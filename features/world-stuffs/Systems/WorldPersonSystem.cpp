/*
 * Picks the character's animation, pose and placement from the frame's events and the current
 * area. Init caches the services and the person and sets a first placement and pose; Run then
 * works from the event pools alone, asking the services only for the area and the tripod's place
 * in the pose map. Pose lookups go through TryFreePose, which turns a failed lookup into an empty
 * result.
 */
#include "features/world-stuffs/Systems/WorldPersonSystem.h"

#include <exception>

#include "features/area/Services/AreaService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "world/WorldContext.h"
#include "world/assets/WorldAssets.h"
#include "world/person/WorldPerson.h"

namespace tapcast::features {

using shell::EStuffId;

void WorldPersonSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _worldAssets = context.Assets().World.get();
    _areaService = &context.Services().Get<AreaService>();
    _stuffsService = &context.Services().Get<StuffsService>();
    _person = &context.World().Person.Require();
    // The person is placed for the saved services' current area here, because Run does so only on
    // an event.
    _person->SetPosAndScaleForArea(_areaService->Area());
    // Without a pose item the current pose's names are loaded all the same.
    _person->SetPose(TryFreePose().value_or(_person->IsArmsFreePose));
}

bool WorldPersonSystem::IsFreePose() const {
    return _worldAssets->GetIsFreePos(_stuffsService->GetStuffArea(EStuffId::Tripod), _stuffsService->GetStuffTier(EStuffId::Tripod));
}

// The optional keeps "not free" (false) apart from "unknown" (empty), so callers can leave the
// pose alone on a failed lookup.
std::optional<bool> WorldPersonSystem::TryFreePose() const {
    try {
        return IsFreePose();
    } catch (const std::exception& e) {
        plix::PlixLogger::Err(plix::ELogTag::Stuffs, "WorldPersonSystem: {0}; the pose stays as it is", e.what());
        return std::nullopt;
    }
}

bool WorldPersonSystem::IsSwitchStepTripod() {
    // Several items can step in one frame, so the whole pool is searched, not just one event.
    for (const WorldStuffSwitchStepEvent& e : *_switchStepEvent)
        if (e.Id == EStuffId::Tripod) return true;
    return false;
}

void WorldPersonSystem::UpdatePersonPose() {
    const std::optional<bool> isFree = TryFreePose();
    // The first test asks whether a pose was found, the second whether it differs. An unchanged
    // pose is not set again, which would replay its switch animation.
    if (isFree && *isFree != _person->IsArmsFreePose) _person->SetPose(*isFree);
}

void WorldPersonSystem::Run() {
    _person->UpdateSwitchHighlightAnims();

    // One chain, so lower rules are skipped for the frame. If a fireboost change and a switch end
    // coincide, the hello is not played and its flag stays false, leaving it for the next switch
    // end.
    if (!_fireboostStateChangedEvent->IsEmpty()) {
        if (_fireboostStateChangedEvent->GetAny().IsGoing) _person->PlayFireboost();
        else _person->PlayFireboostEnd();
    } else if (!_switchStepStartedEvent->IsEmpty()) {
        _person->SetIdle();
    } else if (IsSwitchStepTripod()) {
        UpdatePersonPose();
    } else if (!_switchEndedEvent->IsEmpty()) {
        if (!_isHelloAnimPlayed) {
            _person->PlayHello();
            _isHelloAnimPlayed = true;
        } else if (const auto react = _switchEndedEvent->GetAny().LastIdWithReact) {
            _person->PlayReactAnim(*react);
        } else {
            _person->PlaySpeakOrEmotionAnim();
        }
    } else if (!_narrativeReleaseEvent->IsEmpty()) {
        _person->PlaySpeakOrEmotionAnim();
    }

    // Separate tests, not a chain: placement applies beside any animation above. The last call
    // wins, so a set-up and a release in one frame end at the area's placement.
    if (!_areaRelocatedEvent->IsEmpty()) _person->SetPosAndScaleForArea(_areaService->Area());
    if (!_narrativeSetupEvent->IsEmpty()) _person->SetDefaultPosAndScale();
    if (!_narrativeReleaseEvent->IsEmpty()) _person->SetPosAndScaleForArea(_areaService->Area());
}

}  // namespace tapcast::features

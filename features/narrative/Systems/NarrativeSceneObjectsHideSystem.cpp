/*
 * Switches renderers in the world by scene events: off on setup, on again on release. Both
 * directions go through SetRenderersEnabled with the same rules and scene number, so what a scene
 * hid is what it brings back.
 */
#include "features/narrative/Systems/NarrativeSceneObjectsHideSystem.h"

#include <algorithm>

#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/Services/NarrativeService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "world/WorldContext.h"
#include "world/stuffs/WorldStuffsHolder.h"

namespace tapcast::features {

namespace {
// The exceptions hold scene indexes, which is also what the start system writes into the setup
// event's SceneId.
bool IsExcepted(const std::vector<int>& exceptions, int sceneIdx) {
    return std::find(exceptions.begin(), exceptions.end(), sceneIdx) != exceptions.end();
}
}  // namespace

void NarrativeSceneObjectsHideSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    if (!context.Services().Get<NarrativeService>().IsNarrativeOn()) return;
    _configNarrative = context.Configs().Narrative.get();
    _worldStuffs = &context.World().Stuffs.Require();
}

void NarrativeSceneObjectsHideSystem::Run() {
    // The pointer stays null when the narrative is off, which turns the system into a no-op.
    if (_worldStuffs == nullptr) return;
    for (const NarrativeSetupEvent& e : _setupEvent) SetRenderersEnabled(e.SceneId, false);
    for (const NarrativeReleaseEvent& e : _releaseEvent) SetRenderersEnabled(e.SceneId, true);
}

// A rule that excepts the scene is passed over in both directions, so its object keeps the state
// it had. Without a config only the slaves are switched.
void NarrativeSceneObjectsHideSystem::SetRenderersEnabled(int sceneIdx, bool isEnabled) {
    if (_configNarrative != nullptr) {
        for (const SceneStuffHideRule& rule : _configNarrative->SceneStuffsHideRules)
            if (!IsExcepted(rule.ExceptionSceneIds, sceneIdx)) _worldStuffs->SetRendererEnabled(rule.Id, isEnabled);
        for (const SceneOtherHideRule& rule : _configNarrative->SceneOthersHideRules)
            if (!IsExcepted(rule.ExceptionSceneIds, sceneIdx)) _worldStuffs->SetRendererEnabled(rule.Id, isEnabled);
    }
    _worldStuffs->SetSlavesRenderersEnabled(isEnabled);
}

}  // namespace tapcast::features

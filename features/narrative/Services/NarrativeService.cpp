#include "features/narrative/Services/NarrativeService.h"

#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void NarrativeService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    (void)_shouldSkipNarrative;  // read by the scenes when they come
    _game = models.Game ? &*models.Game : nullptr;
}

bool NarrativeService::IsNoScenesLeft() const { return _game == nullptr || _game->NarrativeSceneIdx >= _scenesCount; }

bool NarrativeService::TryGetStuffLockedLvl(shell::EStuffId, int& lvl) const {
    lvl = 0;
    return false;
}

}  // namespace tapcast::features

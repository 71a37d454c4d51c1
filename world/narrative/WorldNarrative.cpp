#include "world/narrative/WorldNarrative.h"

#include "game/shell/configs/AssetsContext.h"

namespace tapcast::world {

void WorldNarrative::Init(const shell::IContextForWorld& context) {
    _narrativeAssets = context.Assets().Narrative;
    _isInited = true;
}

}  // namespace tapcast::world

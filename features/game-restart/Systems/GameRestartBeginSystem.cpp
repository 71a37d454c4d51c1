/*
 * Init keeps the systems context, and Run turns a pending restart command into a switch of the
 * active group.
 */
#include "features/game-restart/Systems/GameRestartBeginSystem.h"

#include "game/shell/contexts/IContextForSystems.h"

namespace tapcast::features {

void GameRestartBeginSystem::Init(plix::IPlixSystemsInitData& initData) {
    _plix = &shell::AsContextForSystems(initData).Plix();
}

void GameRestartBeginSystem::Run() {
    // Only emptiness is tested, so several commands in one run still make one switch.
    if (!_gameRestartCmd->IsEmpty()) _plix->SwitchActiveGroup(shell::ESystemsGroupId::Restart);
}

}  // namespace tapcast::features

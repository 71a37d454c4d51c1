#pragma once
// The narrative feature's service, made with the game settings' narrative switches, and its
// systems, which reach the narrative screen through `screens`.

#include "features/narrative/Systems/NarrativeScreenAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterNarrative(shell::ServicesRegistry& services);
void RegisterNarrative(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                       const NarrativeScreensAccess& screens);

}  // namespace tapcast::features

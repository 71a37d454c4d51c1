#pragma once
// The tutorial feature's service and systems; its UI systems reach the overlay, the hold hint,
// the screen locker and the screens through `ui`.

#include "features/tutorial/UI/UiTutorialAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterTutorial(shell::SystemsRegistry& systems, shell::ServicesRegistry& services, const UiTutorialAccess& ui);

}  // namespace tapcast::features

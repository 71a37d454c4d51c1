#pragma once
// The free gift's systems: the reward of the gift command, and the screen's, which reaches the
// gift screen through `screens`.

#include "features/gift/Systems/UiGiftSystem.h"

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterGift(shell::SystemsRegistry& systems, const UiGiftSystem::ScreensAccess& screens);

}  // namespace tapcast::features

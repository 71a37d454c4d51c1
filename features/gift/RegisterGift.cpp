/*
 * Registers the gift's two systems; the screen's one needs a factory because its constructor takes
 * the access.
 */
#include "features/gift/RegisterGift.h"

#include <memory>

#include "features/gift/Systems/GiftRewardSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterGift(shell::SystemsRegistry& systems, const UiGiftSystem::ScreensAccess& screens) {
    systems.Register<GiftRewardSystem>("GiftRewardSystem");
    // Captures the access by copy, so the factory does not rely on the caller's reference.
    systems.Register("UiGiftSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiGiftSystem>(screens));
    });
}

}  // namespace tapcast::features

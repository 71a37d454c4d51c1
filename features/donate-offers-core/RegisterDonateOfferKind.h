#pragma once
// Registers an offer kind's icon system (made over the main panels) and screen system (made
// over the screens) under their names in the main order.

#include <memory>
#include <string_view>

#include "game/shell/contexts/SystemsRegistry.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

template <class TIconSystem, class TScreenSystem>
void RegisterDonateOfferKind(shell::SystemsRegistry& systems, std::string_view iconSystemName,
                             std::string_view screenSystemName, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                             const ui::UiPanelsAccess::ScreensAccess& screens) {
    systems.Register(iconSystemName, [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<TIconSystem>(mainPanels));
    });
    systems.Register(screenSystemName, [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<TScreenSystem>(screens));
    });
}

}  // namespace tapcast::features

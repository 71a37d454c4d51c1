/*
 * Turns the given accessors into named system factories. The main panels are required, while each
 * other accessor decides whether one further system is registered. A system object is made only
 * when its factory runs.
 */
#include "ui/panels/RegisterUiPanels.h"

#include <memory>
#include <stdexcept>

#include "game/shell/contexts/SystemsRegistry.h"
#include "ui/flying/UiCollectRewardPanelSystem.h"
#include "ui/panels/UiBotPanelSystem.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/panels/UiMainPanelsSystem.h"
#include "ui/panels/UiTopPanelSystem.h"

namespace tapcast::ui {

void RegisterUiPanels(shell::SystemsRegistry& systems, const UiPanelsAccess& access) {
    // Checked before the first Register call, so a refusal leaves the registry as it was.
    if (!access.MainPanels) throw std::invalid_argument("the HUD systems need the main panels");
    // The factories capture copies of the accessors, so they do not depend on the caller's
    // `access` object staying alive.
    const UiPanelsAccess::MainPanelsAccess panels = access.MainPanels;

    systems.Register("UiCollectRewardPanelSystem", [panels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiCollectRewardPanelSystem>(
            [panels](shell::IContextForSystems& context) -> UiFlyingRewardsPanel& {
                return panels(context).FlyingRewardsPanel.Require();
            }));
    });
    // With only MainPanels set, this and the next two blocks are skipped and just the
    // collect-reward system is registered.
    if (access.IsNarrativeGoing) {
        systems.Register("UiMainPanelsSystem", [panels, narrative = access.IsNarrativeGoing] {
            return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiMainPanelsSystem>(panels, narrative));
        });
    }
    if (access.HudReadings) {
        systems.Register("UiTopPanelSystem", [panels, readings = access.HudReadings] {
            return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiTopPanelSystem>(panels, readings));
        });
    }
    if (access.StuffsScreens) {
        systems.Register("UiBotPanelSystem", [panels, screens = access.StuffsScreens] {
            return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiBotPanelSystem>(panels, screens));
        });
    }
}

}  // namespace tapcast::ui

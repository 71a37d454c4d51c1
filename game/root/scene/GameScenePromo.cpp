// The end-of-content promo in the game's scene, laid out by data/scene/promo.json: a popup
// with the promo's picture, title and text, the confirm that follows the link and the later
// button locked by its countdown, and the promo's icon on the right offers column.

#include "features/promo/UI/UiPromoScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiButtonCountdownLock.h"

namespace tapcast::root {

void GameSceneObjects::BuildPromo(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                  ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "promo");
    const shell::ConfigJsonReader& values = file.Root();
    const shell::ConfigJsonReader r = values.Object("Screen");
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "PromoScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiPromoScreen>(popup);
    SceneReads::AddImage(scene, *popup.window, r, "Picture");
    GameSceneParts::AddText(scene, *popup.window, r, "Text");
    screen._confirmButton = &GameSceneParts::AddButton(scene, *popup.window, r, "Confirm");
    screen._laterButton = &GameSceneParts::AddCountdownLockButton(scene, *popup.window, r, "Later");
    ui.AddScreen(screen);
    GameSceneParts::AddSideIcon(scene, panels.OffersRightPanel.Require(), values.Object("Icon"), "PromoIcon",
                                shell::EIconId::Promo);
}

}  // namespace tapcast::root

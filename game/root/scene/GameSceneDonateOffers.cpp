// The purchase offers' screens laid out by data/scene/DonateOffers.json: so far the
// last-chance screen, a popup with its head, its text and its close button.

#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"

namespace tapcast::root {

void GameSceneObjects::BuildDonateOffers(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                         UiContext& ui, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "DonateOffers");
    const shell::ConfigJsonReader r = file.Root().Object("LastChanceScreen");
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "DonateOfferLastChanceScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiDonateOfferLastChanceScreen>(popup);
    GameSceneParts::AddText(scene, *popup.window, r, "Text");
    screen._closeButton = &GameSceneParts::AddButton(scene, *popup.window, r, "Close");
    ui.AddScreen(screen);
}

}  // namespace tapcast::root

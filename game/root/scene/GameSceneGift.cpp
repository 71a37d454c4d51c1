// The free gift in the game's scene, laid out by data/scene/gift.json: a popup with the gift's
// picture and text, the money it pays, the collect and close buttons and the watch group with
// the video button and its "MULT" caption, and the gift's icon on the right offers column.

#include "features/gift/UI/UiGiftScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root {

void GameSceneObjects::BuildGift(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                 ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "gift");
    const shell::ConfigJsonReader& values = file.Root();
    const shell::ConfigJsonReader r = values.Object("Screen");
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "GiftScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiGiftScreen>(popup);
    SceneReads::AddImage(scene, *popup.window, r, "Icon");
    GameSceneParts::AddText(scene, *popup.window, r, "Text");
    GameSceneParts::AddMultipliedRewardContent(scene, *popup.window, r, screen);
    ui.AddScreen(screen);
    GameSceneParts::AddSideIcon(scene, panels.OffersRightPanel.Require(), values.Object("Icon"), "GiftIcon",
                                shell::EIconId::Gift);
}

}  // namespace tapcast::root

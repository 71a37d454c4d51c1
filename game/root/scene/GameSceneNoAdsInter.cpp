// The no-interstitials product in the game's scene, laid out by data/scene/NoAdsInter.json:
// its screen (head, picture, description, the discount badge, the buy button and the close
// button) and its icon on the right offers column.

#include "features/donate/UI/UiDonateButton.h"
#include "features/no-ads-inter/UI/UiNoAdsInterScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::root {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// Builds the product's popup screen and its side icon from one JSON file. The popup comes first,
// because its window is the parent of the parts added after it. The screen component is given the
// close button, the discount text and the buy button, and is registered with the UI context once
// they are set. The icon is independent of the screen and goes to the right offers column, which
// must exist by then.
void GameSceneObjects::BuildNoAdsInter(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                       ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "NoAdsInter");
    const ConfigJsonReader& values = file.Root();
    const ConfigJsonReader r = values.Object("Screen");
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "NoAdsInterScreen", r);
    SceneObject& window = *popup.window;
    auto& screen = GameSceneParts::AddScreen<features::UiNoAdsInterScreen>(popup);
    SceneReads::AddImage(scene, window, r, "Icon");
    GameSceneParts::AddText(scene, window, r, "Text");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    const ConfigJsonReader badgeValues = r.Object("Badge");
    SceneObject& badge = SceneReads::AddImage(scene, window, r, "Badge").Owner();
    // Badge.Text is used twice: first to lay out the label, then to give that same object its
    // caption. The result is kept so the screen can fill in the discount.
    screen._discountLocalize =
        GameSceneParts::AddCaption(SceneReads::AddLabel(scene, badge, badgeValues, "Text").Owner(), badgeValues.Object("Text"));
    screen._donateButton = &GameSceneParts::AddDonateButton(scene, window, r, "Buy");
    ui.AddScreen(screen);

    GameSceneParts::AddSideIcon(scene, panels.OffersRightPanel.Require(), values.Object("Icon"), "DonateNoAdsInter",
                                shell::EIconId::DonateNoAdsInter);
}

}  // namespace tapcast::root

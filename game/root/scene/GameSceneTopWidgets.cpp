// The feature widgets of the top panel laid out by data/scene/TopPanelWidgets.json: the
// subscriber bar (a tappable plate with the subscriber icon, the stage's fill and the count)
// and the piggy popup under the panel (the piggy, the plate with the count-up and the full
// mark), inactive until its first show.

#include <array>
#include <string_view>
#include <utility>

#include "features/gold/UI/UiPiggyNotif.h"
#include "features/gold/UI/UiPiggyNotifAnim.h"
#include "features/subscribers/UI/UiSubsBar.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "ui/numbers/UiNumbColor.h"
#include "ui/numbers/UiNumbFastToSlow.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// A child over the whole of `parent`: what scales as one piece.
SceneObject& Stretched(platform::scene::Scene& scene, SceneObject& parent, const char* name) {
    SceneObject& object = scene.CreateUiObject(name, &parent);
    object.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    object.GetRectTransform()->SetSizeDelta({0, 0});
    return object;
}

void BuildSubsBar(platform::scene::Scene& scene, ui::UiTopPanel& top, const ConfigJsonReader& r) {
    SceneObject& object = SceneReads::Object(scene, top.Owner(), "SubsBar", r);
    ui::UiButton& button = object.AddComponent<ui::UiButton>();
    GameSceneParts::SetSound(button, r);
    auto& bar = object.AddComponent<features::UiSubsBar>();
    bar._button = &button;
    bar._barOffset = r.Float("BarOffset");
    if (!(bar._barOffset >= 0 && bar._barOffset <= 1)) r.Fail("BarOffset", "must be within 0 and 1");
    // The body swells as one piece: the plate, the fill, the icon and the count.
    SceneObject& body = Stretched(scene, object, "Body");
    bar._anim._body = &body.GetTransform();
    SceneReads::ImageOn(body, r);
    platform::scene::Image& fill = SceneReads::AddImage(scene, body, r, "Fill");
    fill.SetType(platform::scene::ImageType::Filled);
    fill.SetFillMethod(platform::scene::FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(bar._barOffset);
    bar._progressBar = &fill;
    bar._anim._icon = &SceneReads::AddImage(scene, body, r, "Icon").Owner().GetTransform();
    SceneObject& number = SceneReads::AddLabel(scene, body, r, "Number").Owner();
    auto& numb = number.AddComponent<ui::UiNumbFastToSlow>();
    numb.SetUseStrNumb(true);
    numb.SetFracCount(1);
    bar._text = &numb;
    top.SubsBar.Widget = &bar;
}

void BuildPiggyNotif(platform::scene::Scene& scene, ui::UiTopPanel& top, const ConfigJsonReader& r) {
    SceneObject& object = SceneReads::Object(scene, top.Owner(), "PiggyNotif", r);
    ui::UiButton& button = object.AddComponent<ui::UiButton>();
    GameSceneParts::SetSound(button, r);
    auto& anim = object.AddComponent<features::UiPiggyNotifAnim>();
    auto& notif = object.AddComponent<features::UiPiggyNotif>();
    notif._tapButton = &button;
    notif._anim = &anim;
    notif._showSecs = r.PositiveFloat("ShowSecs");
    notif._delayAfterShow = r.NotNegativeFloat("DelayAfterShow");
    notif._delayBeforeHide = r.NotNegativeFloat("DelayBeforeHide");
    if (notif._showSecs < notif._delayAfterShow + notif._delayBeforeHide)
        r.Fail("ShowSecs", "must be at least DelayAfterShow + DelayBeforeHide");
    anim._ease = SceneReads::Ease(r, "Ease");
    // The touch area of the whole popup; the plate grows out to the right of the piggy.
    platform::scene::Image& hit = SceneReads::ImageOn(object, r);
    (void)hit;
    platform::scene::Image& back = SceneReads::AddImage(scene, object, r, "Back");
    anim._back = &back.Owner().GetTransform();
    platform::scene::Label& label = SceneReads::AddLabel(scene, back.Owner(), r, "Number");
    auto& numb = label.Owner().AddComponent<ui::UiNumbFastToSlow>();
    auto& color = label.Owner().AddComponent<ui::UiNumbColor>();
    const ConfigJsonReader colors = r.Object("Number").Object("Colors");
    color.SetColors(SceneReads::Color(colors, "Normal"), SceneReads::Color(colors, "Increase"),
                    SceneReads::Color(colors, "Decrease"));
    notif._numb = &numb;
    notif._numbColor = &color;
    notif._fullGO = &GameSceneParts::AddText(scene, back.Owner(), r, "Full");
    anim._icon = &SceneReads::AddImage(scene, object, r, "Icon").Owner().GetTransform();
    object.SetActive(false);
    top.PiggyNotif.Widget = &notif;
}

}  // namespace

void GameSceneObjects::BuildTopPanelWidgets(platform::scene::Scene& scene, ui::UiMainPanels& panels,
                                            const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "TopPanelWidgets");
    ui::UiTopPanel& top = panels.TopPanel.Require();
    BuildSubsBar(scene, top, file.Root().Object("SubsBar"));
    BuildPiggyNotif(scene, top, file.Root().Object("PiggyNotif"));
}

}  // namespace tapcast::root

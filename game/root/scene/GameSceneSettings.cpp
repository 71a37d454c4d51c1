// The settings screen, laid out by data/scene/settings.json: a popup window with its head and
// close button over two panels that take turns below the head. The main panel holds the three
// switches (a name and a button each), the language row, the privacy buttons (the publisher
// SDK's dialog, or the two pages) and the version line; the language panel a scroll view whose
// rows are copied from an inactive template. The restore panel at the window's foot never
// shows: the screen takes its height off the window.

#include <string>

#include "features/settings/UI/UiSettingsButton.h"
#include "features/settings/UI/UiSettingsItemLanguage.h"
#include "features/settings/UI/UiSettingsScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectMask.h"
#include "ui/scroll/UiScrollView.h"
#include "ui/widgets/UiAligners.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// A switch row: its name on the left, the switch button on the right showing on or off.
features::UiSettingsButton& AddSwitch(platform::scene::Scene& scene, SceneObject& panel, const ConfigJsonReader& r,
                                      const char* name) {
    // The same name is used twice: as the key of the row's values inside "Switches" and as the
    // name of the scene object, so "Vibro" reads and builds an object called "Vibro".
    const ConfigJsonReader values = r.Object(name);
    SceneObject& row = SceneReads::Object(scene, panel, name, values);
    GameSceneParts::AddText(scene, row, values, "Name");
    ui::UiButton& button = GameSceneParts::AddButton(scene, row, values, "Button");
    // The view goes on the button's own object, not on the row, so the GetComponent call below
    // finds the button's image rather than one belonging to the row.
    auto& view = button.Owner().AddComponent<features::UiSettingsButton>();
    view._button = &button;
    view._image = button.Owner().GetComponent<platform::scene::Image>();
    SceneObject* caption = GameSceneParts::CaptionOf(button.Owner());
    // The caption is dereferenced on the next line, so this step relies on Fail not returning. The
    // failure is reported under "Button", where the missing "Label" belongs.
    if (caption == nullptr) values.Object("Button").Fail("Label", "missing");
    view._text = caption->GetComponent<platform::scene::Label>();
    // The two sprites are kept as names for the view to apply later; neither is set on the image
    // here, so the button keeps the look it was built with.
    view._spriteGreen = r.String("SpriteOn");
    view._spriteRed = r.String("SpriteOff");
    return view;
}

// Fills the screen's fields for the main panel. The reader serves twice, giving the panel's own
// place and holding the values of its children. The panel is left active while BuildLanguagesPanel
// turns its own off, so the screen starts out with this one showing.
void BuildMainPanel(platform::scene::Scene& scene, SceneObject& window, features::UiSettingsScreen& screen,
                    const ConfigJsonReader& r) {
    SceneObject& panel = SceneReads::Object(scene, window, "MainPanel", r);
    screen._mainPanelGO = &panel;
    // "Switches" is a level of the JSON and not of the scene: the three rows become direct
    // children of the panel.
    const ConfigJsonReader switches = r.Object("Switches");
    screen._vibroButton = &AddSwitch(scene, panel, switches, "Vibro");
    screen._musicButton = &AddSwitch(scene, panel, switches, "Music");
    screen._soundsButton = &AddSwitch(scene, panel, switches, "Sounds");
    GameSceneParts::AddText(scene, panel, r, "LanguageName");
    ui::UiButton& language = GameSceneParts::AddButton(scene, panel, r, "Language");
    screen._langButton = &language;
    SceneObject* languageCaption = GameSceneParts::CaptionOf(language.Owner());
    // The language button must have a caption because the screen gets a pointer to that label; a
    // button without one stops the build here.
    if (languageCaption == nullptr) r.Object("Language").Fail("Label", "missing");
    screen._langButtonText = languageCaption->GetComponent<platform::scene::Label>();
    screen._privacySettingsBtn = &GameSceneParts::AddButton(scene, panel, r, "PrivacySettings");
    screen._privacyPolicyBtn = &GameSceneParts::AddButton(scene, panel, r, "PrivacyPolicy");
    screen._termsOfUseBtn = &GameSceneParts::AddButton(scene, panel, r, "TermsOfUse");
    screen._debugInfoText = &SceneReads::AddLabel(scene, panel, r, "Version");
}

// Builds from the outside in: the viewport clips and scrolls, the content inside it holds the
// rows, and the aligner spaces them. The screen receives the content's rect and its aligner as
// well as the scroll view.
void BuildLanguagesPanel(platform::scene::Scene& scene, SceneObject& window, features::UiSettingsScreen& screen,
                         const ConfigJsonReader& r) {
    SceneObject& panel = SceneReads::Object(scene, window, "LanguagesPanel", r);
    SceneObject& viewport = SceneReads::Object(scene, panel, "ScrollView", r.Object("ScrollView"));
    auto& mask = viewport.AddComponent<platform::scene::RectMask>();
    // The mask and, further down, the scroll view are also handed to the screen's shower, so a new
    // mask or scroll added to this screen needs the same registration.
    screen.Shower().AddMask(mask);
    // The content's values are read from the panel's "Content", beside "ScrollView" and not inside
    // it, although the content object is a child of the viewport.
    const ConfigJsonReader contentValues = r.Object("Content");
    SceneObject& content = SceneReads::Object(scene, viewport, "Content", contentValues);
    auto& aligner = content.AddComponent<ui::UiVerticalAligner>();
    aligner._isResizable = true;
    aligner._offsetTop = contentValues.NotNegativeFloat("OffsetTop");
    aligner._offsetBot = contentValues.NotNegativeFloat("OffsetBot");
    aligner._space = contentValues.NotNegativeFloat("Space");
    auto& scroll = viewport.AddComponent<ui::UiScrollView>();
    scroll.SetViewport(*viewport.GetRectTransform());
    scroll.SetContent(*content.GetRectTransform());
    screen.Shower().AddScroll(scroll);
    screen._langsPanelGO = &panel;
    screen._langsScrollView = &scroll;
    screen._langsContentRt = content.GetRectTransform();
    screen._langsContentAligner = &aligner;

    // The template sits beside the list, inactive; the screen copies it into the content.
    ui::UiButton& rowButton = GameSceneParts::AddButton(scene, panel, r, "Row");
    // The item component, the image and the caption sit on or under the button's object, so a copy
    // of this one object brings the whole row with it.
    SceneObject& row = rowButton.Owner();
    auto& item = row.AddComponent<features::UiSettingsItemLanguage>();
    item._button = &rowButton;
    item._backImage = row.GetComponent<platform::scene::Image>();
    SceneObject* caption = GameSceneParts::CaptionOf(row);
    if (caption == nullptr) r.Object("Row").Fail("Label", "missing");
    item._text = caption->GetComponent<platform::scene::Label>();
    row.SetActive(false);
    screen._prefLangItem = &item;
    // Turned off last, once the list and the template are in place. The template has its own
    // inactive flag, so opening the panel does not bring it into view.
    panel.SetActive(false);
}

}  // namespace

void GameSceneObjects::BuildSettingsScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                           const std::filesystem::path& dataRoot) {
    // Kept as a named local because the readers below are taken from it and used almost to the end
    // of the function.
    const SceneValues file(dataRoot, "settings");
    const ConfigJsonReader& r = file.Root();
    SceneObject& root = SceneReads::Object(scene, canvasRoot, "SettingsScreen", r);
    SceneReads::AddImage(scene, root, r, "Dim");
    platform::scene::Image& windowImage = SceneReads::AddImage(scene, root, r, "Window");
    SceneObject& window = windowImage.Owner();
    // The screen component and its canvas go on the root, which also holds the dim, while the rect
    // it resizes is the window's. Changing the height therefore leaves the dim as it is.
    auto& screen = root.AddComponent<features::UiSettingsScreen>();
    GameSceneParts::AddCanvas(root, screen.Shower());
    screen._screenRt = window.GetRectTransform();
    SceneReads::AddImage(scene, window, r, "Head");
    screen._headerText = &SceneReads::AddLabel(scene, window, r, "HeadText");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");

    BuildMainPanel(scene, window, screen, r.Object("MainPanel"));
    BuildLanguagesPanel(scene, window, screen, r.Object("LanguagesPanel"));

    // Built and wired although it stays hidden, because the screen needs the panel's height to
    // shorten the window.
    const ConfigJsonReader restoreValues = r.Object("RestorePanel");
    SceneObject& restore = SceneReads::Object(scene, window, "RestorePanel", restoreValues);
    screen._restorePanel = &restore;
    screen._restoreBtn = &GameSceneParts::AddButton(scene, restore, restoreValues, "Restore");

    screen.PrivacyPolicyLink = SceneReads::WebAddress(r, "PrivacyPolicyLink");
    screen.TermsOfUseLink = SceneReads::WebAddress(r, "TermsOfUseLink");
    // Registered after the panels, buttons and links are filled in, so the context receives a
    // complete screen.
    ui.AddScreen(screen);
}

}  // namespace tapcast::root

// The purchase offers in the game's scene, laid out by data/scene/DonateOffers.json: an offer
// icon on the left offers column for each offer icon id (picture, countdown and discount
// badge, hidden until an offer kind shows it) and the last-chance screen (head, picture,
// texts, the buy button at full price and the close button).

#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"
#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"
#include "features/donate/UI/UiDonateButton.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;
using shell::EIconId;

// Turns one JSON file into offer icons and a last-chance screen, and hands the feature widgets
// plain pointers to the parts they drive. BuildDonateOffers reads the file, builds the screen,
// then walks the slot table and gives each slot the shared "Icon" layout plus its own entry of
// "Icons". A finished icon is switched off and listed in the left column under its id; the screen
// is registered with the UI context once its buttons are set. The left offers panel must be in
// place before the call, since the icons become its children.
struct OfferIconSlot {
    const char* name;
    EIconId id;
};

// The name does two jobs: it is the key under "Icons" and the tail of the object's name, so
// "DonateWelcome" reads Icons.DonateWelcome and makes the object "IconDonateWelcome". Renaming one
// here means renaming its key in the data too. The order of the rows is the order in which the
// column receives its entries.
constexpr OfferIconSlot kOfferIcons[] = {
    {"DonateMoneyA", EIconId::DonateMoneyA},     {"DonateMoneyB", EIconId::DonateMoneyB},
    {"DonateStarterPack", EIconId::DonateStarterPack}, {"DonateWelcome", EIconId::DonateWelcome},
    {"DonateSpecialA", EIconId::DonateSpecialA}, {"DonateSpecialB", EIconId::DonateSpecialB},
    {"DonateSpecialC", EIconId::DonateSpecialC}, {"DonateTripleA", EIconId::DonateTripleA}};

// Takes two readers: `icon` holds what the slots share (rectangle, sound, timer, badge), while
// `own` supplies only the picture set by ImageOn.
void BuildOfferIcon(platform::scene::Scene& scene, ui::UiIconsPanel& column, const ConfigJsonReader& icon,
                    const ConfigJsonReader& own, const OfferIconSlot& slot) {
    SceneObject& object = SceneReads::Object(scene, column.Owner(), std::string("Icon") + slot.name, icon);
    SceneReads::ImageOn(object, own);
    ui::UiButton& button = object.AddComponent<ui::UiButton>();
    GameSceneParts::SetSound(button, icon);
    auto& offerIcon = object.AddComponent<features::UiDonateOfferIcon>();
    offerIcon._button = &button;
    // The widget and its animation get the same rectangle, so whatever both of them write lands on
    // one transform.
    offerIcon._rtMain = object.GetRectTransform();
    offerIcon._anim._rt = object.GetRectTransform();
    ui::UiTimer& timer = GameSceneParts::AddTimer(scene, object, icon, "Timer");
    timer._timerMode = ui::ETimerMode::Dynamic;
    offerIcon._timer = &timer;
    // The text is a child of the badge, and its values sit one level deeper in the data as well,
    // at Icon.Badge.Text. Switching the badge off therefore hides the text with it.
    SceneObject& badge = SceneReads::AddImage(scene, object, icon, "Badge").Owner();
    offerIcon._discountLocalize = GameSceneParts::AddText(scene, badge, icon.Object("Badge"), "Text")
                                      .GetComponent<platform::LocalizedTextComponent>();
    object.SetActive(false);
    // The column keeps a bare pointer to a component that lives on the scene object, so the icon
    // must stay in the scene as long as the column uses it.
    column._iconDatas.push_back({slot.id, &offerIcon});
}

// The parts hang under the popup's window, not under its root. The picture and the text are fixed
// by the data and not handed to the screen; only the two buttons are.
void BuildLastChanceScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui, const ConfigJsonReader& r) {
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "DonateOfferLastChanceScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiDonateOfferLastChanceScreen>(popup);
    SceneReads::AddImage(scene, *popup.window, r, "Picture");
    GameSceneParts::AddText(scene, *popup.window, r, "Text");
    screen._donateButton = &GameSceneParts::AddDonateButton(scene, *popup.window, r, "Buy");
    screen._closeButton = &GameSceneParts::AddButton(scene, *popup.window, r, "Close");
    ui.AddScreen(screen);
}

}  // namespace

void GameSceneObjects::BuildDonateOffers(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                         ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "DonateOffers");
    const ConfigJsonReader& values = file.Root();
    BuildLastChanceScreen(scene, canvasRoot, ui, values.Object("LastChanceScreen"));
    ui::UiIconsPanel& column = panels.OffersLeftPanel.Require();
    const ConfigJsonReader icon = values.Object("Icon");
    const ConfigJsonReader icons = values.Object("Icons");
    // Eight slots mean eight reads of "Icons", so an offer without a picture of its own still
    // needs its entry there.
    for (const OfferIconSlot& slot : kOfferIcons) BuildOfferIcon(scene, column, icon, icons.Object(slot.name), slot);
}

}  // namespace tapcast::root

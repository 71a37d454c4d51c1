#pragma once
// Pieces the scene builders share, each laid out by its values in data/scene: a canvas that a
// shower switches with its hit tests, and the buttons with their picture and caption.
//   button:    image values, plus an optional "Label" (label values, its rectangle inside the
//              button; "Text" a fixed caption or "TextKey" an entry of the text table) and an
//              optional "Sound" (the sound kind its press plays, by name; none without it);
//   ad button: button values whose caption sits in its body, plus the "Video" and "Ticket"
//              marks (image values) and the "Loading" label shown while a video is requested.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/types/EIconId.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {
class UiAdButton;
class UiDonateButton;
class UiAdMultipliedRewardScreen;
class UiNoAdsFullBanner;
class UiNoAdsSwitcher;
}

namespace tapcast::platform {
class LocalizedTextComponent;
namespace scene {
class Image;
}
}

namespace tapcast::ui {
class UiIcon;
class UiIconInfo;
class UiButton;
class UiButtonCountdownLock;
class UiCanvasShower;
class UiIconsPanel;
class UiIndicator;
class UiTimer;
class StateGroup;
class FallingIconsManager;
}  // namespace tapcast::ui

namespace tapcast::features {
class UiDonateButton;
}  // namespace tapcast::features

namespace tapcast::root {

struct GameSceneParts {
    // A popup screen's objects: its object over the whole canvas, the window and the head's text.
    struct Popup {
        platform::scene::SceneObject* root = nullptr;
        platform::scene::SceneObject* window = nullptr;
        platform::scene::SceneObject* headText = nullptr;
    };
    // The screen's object `name` over the whole canvas, the dimmer that keeps touches off the
    // game behind it ("Dim"), the "Window" and its "Head" with the "HeadText".
    static Popup BuildPopup(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, const char* name,
                            const shell::ConfigJsonReader& r);
    // The screen component of a popup, with the canvas its shower switches.
    template <class TScreen>
    static TScreen& AddScreen(const Popup& popup) {
        auto& screen = popup.root->template AddComponent<TScreen>();
        AddCanvas(*popup.root, screen.Shower());
        return screen;
    }
    // The no-ads-full banner below the window ("NoAdsFullBanner" with its "Text"), a button
    // that opens the product's screen, inactive: its screen shows it only while the product
    // is on sale.
    static features::UiNoAdsFullBanner& AddNoAdsBanner(platform::scene::Scene& scene, platform::scene::SceneObject& root,
                                                        const shell::ConfigJsonReader& r);
    // The sliding info label of a side icon `object` from the icon values' "Info" (its
    // "Text" showing the entry `infoKey`, the shown and hidden x and the slide's length),
    // slid in and inactive.
    static ui::UiIconInfo& AddIconInfo(platform::scene::Scene& scene, platform::scene::SceneObject& object,
                                       const shell::ConfigJsonReader& iconValues, const std::string& infoKey);
    // The buttons of an ad offer in the popup's window ("Close", the video button "Ad" and
    // "TakeFree"), the switcher that shows the video one while ads are on and the take-free
    // one for owners of the no-ads product, and the banner, set on `screen`.
    template <class TScreen>
    static void AddAdOfferButtons(platform::scene::Scene& scene, const Popup& popup, const shell::ConfigJsonReader& r,
                                  TScreen& screen) {
        screen._closeButton = &AddButton(scene, *popup.window, r, "Close");
        features::UiAdButton& ad = AddAdButton(scene, *popup.window, r, "Ad");
        screen._adButton = &ad;
        ui::UiButton& takeFree = AddButton(scene, *popup.window, r, "TakeFree");
        screen._takeFreeButton = &takeFree;
        screen._noAdsSwitcher = &AddNoAdsSwitcher(*popup.root, ad, takeFree);
        screen._noAdsFullBanner = &AddNoAdsBanner(scene, *popup.root, r);
    }
    static features::UiNoAdsSwitcher& AddNoAdsSwitcher(platform::scene::SceneObject& root, features::UiAdButton& ad,
                                                       ui::UiButton& takeFree);

    // A canvas with its hit tests on `object`, both switched by `shower`.
    static void AddCanvas(platform::scene::SceneObject& object, ui::UiCanvasShower& shower);
    // The caption of the label values `r` on `object`: a fixed text, or a localised entry
    // (returned; null for a fixed text or none).
    static platform::LocalizedTextComponent* AddCaption(platform::scene::SceneObject& object, const shell::ConfigJsonReader& r);
    // A child label of `parent` from the label member `name`, with its caption.
    static platform::scene::SceneObject& AddText(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                                 const shell::ConfigJsonReader& r, std::string_view name);
    static ui::UiButton& AddButton(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                   const shell::ConfigJsonReader& r, std::string_view name);
    static features::UiAdButton& AddAdButton(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                             const shell::ConfigJsonReader& r, std::string_view name);
    // The number badge "Badge" of `r` over `parent` (image values with its "Number" label, the
    // show and shake clips' "ShowSecs" and "ShakeSecs" and "SecsBetweenShakes"), inactive.
    static ui::UiIndicator& AddBadge(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                     const shell::ConfigJsonReader& r);
    // The sound kind of the button values `r` ("Sound"), when they name one.
    static void SetSound(ui::UiButton& button, const shell::ConfigJsonReader& r);
    // A side icon `name` of `column` from its values `r` (image, button sound, the "Title"
    // text), hidden until its offer opens, and listed under `id`.
    static void AddSideIcon(platform::scene::Scene& scene, ui::UiIconsPanel& column, const shell::ConfigJsonReader& r,
                            const char* name, shell::EIconId id);
    // `object` as an element of `states`, active in the states where `shown` holds (one flag
    // per state, in the states' order).
    static void ShownInStates(platform::scene::SceneObject& object, ui::StateGroup& states, std::span<const bool> shown);
    static void ShowInStates(ui::StateGroup& group, platform::scene::SceneObject& object, std::initializer_list<bool> activeIn) {
        ShownInStates(object, group, std::span<const bool>(activeIn.begin(), activeIn.size()));
    }
    // A bottom-panel icon's picture, button (with its sound) and "Title" on `object`, wired
    // into `icon`.
    static void SetupPanelIcon(platform::scene::Scene& scene, platform::scene::SceneObject& object, ui::UiIcon& icon,
                               const shell::ConfigJsonReader& r);
    // An object `name` + index in a row of `parent`, placed "FirstX" + index x "StepX" along x
    // from its rectangle in `r`.
    static platform::scene::SceneObject& AddInRow(platform::scene::Scene& scene, platform::scene::SceneObject& row,
                                                  const shell::ConfigJsonReader& r, std::string_view name, int index);
    // A child `name` of `parent` holding a state group of `count` states.
    static ui::StateGroup& AddStateGroup(platform::scene::Scene& scene, platform::scene::SceneObject& parent, const char* name,
                                         std::size_t count);
    // The bar `name` of `parent` (an image) with its child "Fill" filled from the left,
    // empty; the fill is returned.
    static platform::scene::Image& AddHorizontalBar(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                                    const shell::ConfigJsonReader& r, std::string_view name);
    // A timer label `name` of `r` with its widget, inside `parent`.
    static ui::UiTimer& AddTimer(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                 const shell::ConfigJsonReader& r, std::string_view name);
    // A buy button `name` of `r` (button values with its "Price" label and, when present,
    // the "PriceWithoutDiscount" label, plus the "Loading" label shown while it spins).
    static features::UiDonateButton& AddDonateButton(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                                     const shell::ConfigJsonReader& r, std::string_view name);
    // The texts of the array member `name`.
    static std::vector<std::string> Names(const shell::ConfigJsonReader& r, const char* name);
    // Icons raining down `window` while its screen shows, behind its content and clipped to
    // it ("IconTemplate", "Sprites", "SpawnOffsetY", "PoolSize", "FallSecs", "MaxIcons",
    // "MinSpawnSecs", "MaxSpawnSecs"): they start SpawnOffsetY above its middle.
    static ui::FallingIconsManager& AddFallingIcons(platform::scene::Scene& scene, platform::scene::SceneObject& window,
                                                    const shell::ConfigJsonReader& r);
    // The caption object of a button built above (its "Label"), null when it has none.
    static platform::scene::SceneObject* CaptionOf(platform::scene::SceneObject& button);

    // A button `name` locked for its first seconds on each showing: its caption shows once
    // unlocked, its "Countdown" label (inactive) the seconds left until then; its "Sprite" when
    // enabled and "SpriteLocked" while locked.
    static ui::UiButtonCountdownLock& AddCountdownLockButton(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                                             const shell::ConfigJsonReader& r, std::string_view name);
    // The content of a reward paid plainly or multiplied after a video, in `window`: the
    // "Money" label, the "Collect" and "Close" buttons, and the "Watch" group with the video
    // button "Ad" whose caption is localised with "MULT", set on `screen`.
    static void AddMultipliedRewardContent(platform::scene::Scene& scene, platform::scene::SceneObject& window,
                                           const shell::ConfigJsonReader& r, features::UiAdMultipliedRewardScreen& screen);
};

}  // namespace tapcast::root

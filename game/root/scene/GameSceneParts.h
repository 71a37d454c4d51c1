#pragma once
// Pieces the scene builders share, each laid out by its values in data/scene: a canvas that a
// shower switches with its hit tests, and the buttons with their picture and caption.
//   button:    image values, plus an optional "Label" (label values, its rectangle inside the
//              button; "Text" a fixed caption or "TextKey" an entry of the text table) and an
//              optional "Sound" (the sound kind its press plays, by name; none without it);
//   ad button: button values whose caption sits in its body, plus the "Video" and "Ticket"
//              marks (image values) and the "Loading" label shown while a video is requested.

#include <string_view>

#include "game/shell/configs/ConfigJsonReader.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {
class UiAdButton;
}

namespace tapcast::platform {
class LocalizedTextComponent;
}

namespace tapcast::ui {
class UiButton;
class UiCanvasShower;
}  // namespace tapcast::ui

namespace tapcast::root {

struct GameSceneParts {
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
    // The sound kind of the button values `r` ("Sound"), when they name one.
    static void SetSound(ui::UiButton& button, const shell::ConfigJsonReader& r);
    // The caption object of a button built above (its "Label"), null when it has none.
    static platform::scene::SceneObject* CaptionOf(platform::scene::SceneObject& button);
};

}  // namespace tapcast::root

#pragma once
// The scene objects that an authored scene would hold, laid out in code: the cameras and the
// main canvas with the screen scaler, the head-up display with its panels and counters, and
// the audio sources. Each is built once per scene and outlives game restarts.

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {
class AudioManager;
}

namespace tapcast::ui {
class ScreenScaler;
struct UiMainPanels;
}  // namespace tapcast::ui

namespace tapcast::root {

class UiContext;

struct GameSceneObjects {
    // The portrait canvas's reference size.
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;

    // The main and back cameras, and `canvasRoot` as the main canvas drawn by the main
    // camera, with a screen scaler over them.
    static ui::ScreenScaler& BuildScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot);
    // The top and bottom panels with their counters and the hold battery bar, the offer and
    // supplies columns and the flying-rewards layer, under `canvasRoot`.
    static void BuildMainPanels(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                ui::UiMainPanels& panels);
    // The offline boost gift screen and the offline income screen with its four button
    // layouts, under `canvasRoot`, added to `ui`'s screens.
    static void BuildOfflineScreens(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui);
    // One source per sound kind, the music, the boost's intro and loop, and the switch and
    // hold-click sources, under `parent`.
    static features::AudioManager& BuildAudio(platform::scene::Scene& scene, platform::scene::SceneObject& parent);
};

}  // namespace tapcast::root

// The race popup (RaceScreen.json): the head, a line on what the race is, the close button
// and the four phase buttons (start, keep streaming during the race, collect a win, close a
// loss).

#include "features/race/UI/UiRaceScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"

namespace tapcast::root {

void GameSceneObjects::BuildRaceScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                       UiContext& ui, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "RaceScreen");
    const shell::ConfigJsonReader& r = file.Root();
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "RaceScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiRaceScreen>(popup);
    platform::scene::SceneObject& window = *popup.window;
    GameSceneParts::AddText(scene, window, r, "Text");
    screen._closeButton = &GameSceneParts::AddButton(scene, window, r, "Close");
    screen._btn_start_race = &GameSceneParts::AddButton(scene, window, r, "Start");
    screen._btn_active_race = &GameSceneParts::AddButton(scene, window, r, "Active");
    screen._btn_win_race = &GameSceneParts::AddButton(scene, window, r, "Win");
    screen._btn_lose_race = &GameSceneParts::AddButton(scene, window, r, "Lose");
    ui.AddScreen(screen);
}

}  // namespace tapcast::root

// The race popup (RaceScreen.json): the head, a line on what the race is, the close button
// and the phase buttons in one place, one phase at a time (start an offer, keep streaming
// during the race, collect a win, close a loss).

#include "features/race/UI/UiRaceScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "ui/states/StateComponentElements.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"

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
    // The phases in ERaceUiState's order; each phase button shows in its own phase only.
    auto& layouts = scene.CreateUiObject("Layouts", popup.root).AddComponent<ui::StateGroup>();
    layouts.States().resize(4);
    screen._buttonsStateGroup = &layouts;
    const auto phaseButton = [&](const char* name, std::size_t phase) -> ui::UiButton& {
        ui::UiButton& button = GameSceneParts::AddButton(scene, window, r, name);
        auto& element = button.Owner().AddComponent<ui::StateSceneObject>();
        element.SetTarget(&button.Owner());
        for (std::size_t i = 0; i < 4; ++i) {
            ui::StateSceneObjectInfo info;
            info._active = i == phase;
            element.States().push_back(info);
        }
        layouts.AddElement(element);
        return button;
    };
    screen._btn_start_race = &phaseButton("Start", 0);
    screen._btn_active_race = &phaseButton("Active", 1);
    screen._btn_win_race = &phaseButton("Win", 2);
    screen._btn_lose_race = &phaseButton("Lose", 3);
    ui.AddScreen(screen);
}

}  // namespace tapcast::root

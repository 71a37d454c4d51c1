// The streamer competition popup (StreamerCompetitionScreen.json): the head and, by the
// competition's view, the start view (what the competition is, the time left and the start
// button), the active view (the time left and the leaderboard) and the end view (the final
// place, the subscribers gained and the claim button); the close button of the start and
// active views, and the end view's own close, which claims.

#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Label.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

}  // namespace

void GameSceneObjects::BuildStreamerCompetitionScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                                      ui::UiMainPanels&, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "StreamerCompetitionScreen");
    const ConfigJsonReader& r = file.Root();
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "StreamerCompetitionScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiStreamerCompetitionScreen>(popup);
    SceneObject& window = *popup.window;

    // The views in ECompetitionUiState's order.
    auto& views = scene.CreateUiObject("Views", popup.root).AddComponent<ui::StateGroup>();
    views.States().resize(3);
    screen._windowStateGroup = &views;
    ui::UiButton& close = GameSceneParts::AddButton(scene, window, r, "Close");
    GameSceneParts::ShowInStates(views, close.Owner(), {true, true, false});
    screen._closeBtnLeaderboard = &close;
    ui::UiButton& closeEnd = GameSceneParts::AddButton(scene, window, r, "CloseEnd");
    GameSceneParts::ShowInStates(views, closeEnd.Owner(), {false, false, true});
    screen._closeBtnEndScreen = &closeEnd;

    const ConfigJsonReader startValues = r.Object("StartView");
    SceneObject& start = SceneReads::Object(scene, window, "StartView", startValues);
    GameSceneParts::ShowInStates(views, start, {true, false, false});
    GameSceneParts::AddText(scene, start, startValues, "Text");
    ui::UiTimer& startTimer = GameSceneParts::AddTimer(scene, start, startValues, "Timer");
    screen._timerStart = &startTimer;
    screen._timerStartObj = &startTimer.Owner();
    screen._btnStart = &GameSceneParts::AddButton(scene, start, startValues, "Start");

    const ConfigJsonReader activeValues = r.Object("ActiveView");
    SceneObject& active = SceneReads::Object(scene, window, "ActiveView", activeValues);
    GameSceneParts::ShowInStates(views, active, {false, true, false});
    ui::UiTimer& activeTimer = GameSceneParts::AddTimer(scene, active, activeValues, "Timer");
    screen._timerActive = &activeTimer;
    screen._timerActiveObj = &activeTimer.Owner();

    const ConfigJsonReader endValues = r.Object("EndView");
    SceneObject& end = SceneReads::Object(scene, window, "EndView", endValues);
    GameSceneParts::ShowInStates(views, end, {false, false, true});
    GameSceneParts::AddText(scene, end, endValues, "Text");
    screen._completePlaceTxt = &SceneReads::AddLabel(scene, end, endValues, "Place");
    screen._completeSubsTxt = &SceneReads::AddLabel(scene, end, endValues, "Subs");
    screen._btnClaim = &GameSceneParts::AddButton(scene, end, endValues, "Claim");

    ui.AddScreen(screen);
}

}  // namespace tapcast::root

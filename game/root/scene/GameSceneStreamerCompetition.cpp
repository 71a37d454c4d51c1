// The streamer competition popup (StreamerCompetitionScreen.json): the head and, by the
// competition's view, the start view (what the competition is, the time left and the start
// button), the active view (the time left and the leaderboard) and the end view (the final
// place, the subscribers gained and the claim button); the close button of the start and
// active views, and the end view's own close, which claims.

#include <tuple>
#include <utility>

#include "features/streamer-competition/UI/UiLeaderboardController.h"
#include "features/streamer-competition/UI/UiLeaderboardItem.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionIcon.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectMask.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/scroll/UiScrollView.h"
#include "ui/states/UiStateChangeAnimator.h"
#include "ui/widgets/UiAligners.h"
#include "ui/widgets/UiIndicator.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// The row every competitor's row is copied from: its background, the place with the medal
// (Top3) or alone (Regular), the name, the subscribers, the place's reward icons by layout and
// the debug line; inactive.
SceneObject& BuildRowTemplate(platform::scene::Scene& scene, SceneObject& parent, const ConfigJsonReader& r) {
    // The reader gives the row's place and, through ImageOn, the look of its own background, so
    // the background is a component of the row and not a child object.
    SceneObject& row = SceneReads::Object(scene, parent, "Row", r);
    auto& item = row.AddComponent<features::UiLeaderboardItem>();
    item._background = &SceneReads::ImageOn(row, r);
    auto& layouts = row.AddComponent<ui::StateGroup>();
    // State 0 is the Top3 layout and state 1 the Regular one. The two states have to exist before
    // ShowInStates is called, since each call passes one flag per state.
    layouts.States().resize(2);
    item._itemStateGroup = &layouts;
    const auto inLayout = [&](SceneObject& object, bool top3, bool regular) {
        GameSceneParts::ShowInStates(layouts, object, {top3, regular});
    };
    platform::scene::Image& medal = SceneReads::AddImage(scene, row, r, "Medal");
    // Shown in state 0 and hidden in state 1. The place, name and progress labels below are not
    // entered in the group, so both layouts share them.
    inLayout(medal.Owner(), true, false);
    item._positionMedal = &medal;
    item._positionText = &SceneReads::AddLabel(scene, row, r, "Place");
    item._nameText = &SceneReads::AddLabel(scene, row, r, "Name");
    item._progressText = &SceneReads::AddLabel(scene, row, r, "Progress");
    // Adds a reward icon with its text and puts both in exactly one layout, since the second flag
    // is the opposite of the first: "RewardTop1" with true gives {true, false}, and "Reward" with
    // false gives {false, true}.
    const auto pair = [&](const char* image, const char* text, bool top3) {
        platform::scene::Image& i = SceneReads::AddImage(scene, row, r, image);
        platform::scene::Label& t = SceneReads::AddLabel(scene, row, r, text);
        inLayout(i.Owner(), top3, !top3);
        inLayout(t.Owner(), top3, !top3);
        return std::pair<platform::scene::Image*, platform::scene::Label*>{&i, &t};
    };
    // The tie stores the returned pointers in the item's image and text fields in one step. The
    // image comes first in the pair, so the order inside each tie matters.
    std::tie(item._rewardIconTop3_1_img, item._rewardIconTop3_1_txt) = pair("RewardTop1", "RewardTop1Text", true);
    std::tie(item._rewardIconTop3_2_img, item._rewardIconTop3_2_txt) = pair("RewardTop2", "RewardTop2Text", true);
    std::tie(item._rewardIconRegular_img, item._rewardIconRegular_txt) = pair("Reward", "RewardText", false);
    const ConfigJsonReader debugValues = r.Object("Debug");
    SceneObject& debug = SceneReads::Object(scene, row, "Debug", debugValues);
    SceneReads::ImageOn(debug, debugValues);
    item._debugText = &SceneReads::AddLabel(scene, debug, debugValues, "Text");
    item._debugPanel = &debug;
    // The debug panel has an inactive flag of its own. Activating a copied row therefore leaves
    // the debug line hidden until it is switched on separately.
    debug.SetActive(false);
    row.SetActive(false);
    return row;
}

// Puts the image, the mask, the scroll view and the controller on one viewport object, with a
// content object below it for the rows. The controller is returned with its links and settings
// filled in, but no competitor rows are made here.
features::UiLeaderboardController& BuildLeaderboard(platform::scene::Scene& scene, features::UiStreamerCompetitionScreen& screen,
                                                    SceneObject& parent, const ConfigJsonReader& r) {
    SceneObject& viewport = SceneReads::Object(scene, parent, "Leaderboard", r);
    SceneReads::ImageOn(viewport, r);  // the list's drag area
    screen.Shower().AddMask(viewport.AddComponent<platform::scene::RectMask>());
    SceneObject& content = scene.CreateUiObject("Content", &viewport);
    platform::scene::RectTransform& contentRt = *content.GetRectTransform();
    // The anchors stretch the content along the viewport's top edge, and a zero size delta makes
    // it exactly as wide. With the pivot at the top, added height extends downwards and the first
    // row keeps its place.
    contentRt.SetAnchors({0, 1}, {1, 1});
    contentRt.SetPivot({0.5f, 1});
    contentRt.SetSizeDelta({0, 0});
    contentRt.SetAnchoredPosition({0, 0});
    auto& aligner = content.AddComponent<ui::UiVerticalAligner>();
    // The content starts with no height of its own, so the aligner must be allowed to resize it as
    // rows are added; otherwise the scroll view would have no length to scroll.
    aligner._isResizable = true;
    aligner._space = r.NotNegativeFloat("RowSpacing");
    // One value sets the gap above the first row, between rows and below the last: a RowSpacing of
    // 10 puts 10 in all three fields.
    aligner._offsetTop = aligner._offsetBot = r.NotNegativeFloat("RowSpacing");
    auto& scroll = viewport.AddComponent<ui::UiScrollView>();
    scroll.SetViewport(*viewport.GetRectTransform());
    scroll.SetContent(contentRt);
    screen.Shower().AddScroll(scroll);
    auto& list = viewport.AddComponent<features::UiLeaderboardController>();
    // The template is a child of the viewport and not of the content, which keeps it out of the
    // aligner's list and apart from the copied rows.
    list._rowTemplate = &BuildRowTemplate(scene, viewport, r.Object("Row"));
    list._leaderboardContent = &contentRt;
    list._scrollView = &scroll;
    list._contentAligner = &aligner;
    // Must be above zero, unlike the spacing, which may be zero.
    list._refreshRate = r.PositiveFloat("RefreshSecs");
    list._playerHighlightColor = SceneReads::Color(r, "PlayerHighlightColor");
    return list;
}

// Adds the competition's icon to the bottom panel, so it lives outside the popup and can show
// while the popup is closed. Require makes the panel a precondition: it has to be built before
// this runs.
void BuildIcon(platform::scene::Scene& scene, ui::UiMainPanels& panels, const ConfigJsonReader& r) {
    ui::UiBotPanel& panel = panels.BotPanel.Require();
    SceneObject& object = SceneReads::Object(scene, panel.Owner(), "StreamerCompetitionIcon", r);
    auto& icon = object.AddComponent<features::UiStreamerCompetitionIcon>();
    GameSceneParts::SetupPanelIcon(scene, object, icon, r);
    ui::UiTimer& timer = GameSceneParts::AddTimer(scene, object, r, "Timer");
    icon._timer = &timer;
    // The timer and the place label are each stored twice, as the component that takes the text
    // and as the object that can be shown or hidden.
    icon._timerObj = &timer.Owner();
    platform::scene::Label& place = SceneReads::AddLabel(scene, object, r, "Position");
    icon._positionText = &place;
    icon._positionObj = &place.Owner();
    // The "!" badge once the competition has ended.
    icon._indicator = &GameSceneParts::AddBadge(scene, object, r);
    object.SetActive(false);
    // The panel finds the icon under its id in this list. The entry is added after the icon is
    // wired and switched off, so the icon stays hidden until something activates it.
    panel._iconDatas.push_back({shell::EIconId::StreamerCompetition, &icon});
}

}  // namespace

// Builds the popup frame first, then the state group, and then the three views that enter
// themselves in it. The bottom panel's icon comes last and takes its values from the same file.
void GameSceneObjects::BuildStreamerCompetitionScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                                      ui::UiMainPanels& panels, const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "StreamerCompetitionScreen");
    const ConfigJsonReader& r = file.Root();
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "StreamerCompetitionScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiStreamerCompetitionScreen>(popup);
    SceneObject& window = *popup.window;

    // The views in ECompetitionUiState's order.
    auto& views = scene.CreateUiObject("Views", popup.root).AddComponent<ui::StateGroup>();
    // State 0 is start, 1 is active and 2 is end. The size is set before the first ShowInStates
    // call because the calls below pass three flags each; a fourth view would need a longer list
    // in each of them.
    views.States().resize(3);
    screen._windowStateGroup = &views;
    ui::UiButton& close = GameSceneParts::AddButton(scene, window, r, "Close");
    // The two close buttons have opposite flags, {true, true, false} and {false, false, true}, so
    // exactly one of them shows in each state. They are separate buttons because the end view's
    // close also claims.
    GameSceneParts::ShowInStates(views, close.Owner(), {true, true, false});
    screen._closeBtnLeaderboard = &close;
    ui::UiButton& closeEnd = GameSceneParts::AddButton(scene, window, r, "CloseEnd");
    GameSceneParts::ShowInStates(views, closeEnd.Owner(), {false, false, true});
    screen._closeBtnEndScreen = &closeEnd;

    const ConfigJsonReader startValues = r.Object("StartView");
    SceneObject& start = SceneReads::Object(scene, window, "StartView", startValues);
    GameSceneParts::ShowInStates(views, start, {true, false, false});
    GameSceneParts::AddText(scene, start, startValues, "Text");
    // The timers' white time sits on a dark backing.
    SceneReads::AddImage(scene, start, startValues, "TimerBack");
    ui::UiTimer& startTimer = GameSceneParts::AddTimer(scene, start, startValues, "Timer");
    // The start and active views each get a timer of their own, placed under the view, so a timer
    // is hidden together with its view and the screen has to address the one that is showing.
    screen._timerStart = &startTimer;
    screen._timerStartObj = &startTimer.Owner();
    screen._btnStart = &GameSceneParts::AddButton(scene, start, startValues, "Start");

    const ConfigJsonReader activeValues = r.Object("ActiveView");
    SceneObject& active = SceneReads::Object(scene, window, "ActiveView", activeValues);
    GameSceneParts::ShowInStates(views, active, {false, true, false});
    SceneReads::AddImage(scene, active, activeValues, "TimerBack");
    ui::UiTimer& activeTimer = GameSceneParts::AddTimer(scene, active, activeValues, "Timer");
    screen._timerActive = &activeTimer;
    screen._timerActiveObj = &activeTimer.Owner();
    // The leaderboard is a child of the active view and is hidden with it in the other two states.
    screen._leaderboardController = &BuildLeaderboard(scene, screen, active, activeValues.Object("Leaderboard"));

    const ConfigJsonReader endValues = r.Object("EndView");
    SceneObject& end = SceneReads::Object(scene, window, "EndView", endValues);
    GameSceneParts::ShowInStates(views, end, {false, false, true});
    GameSceneParts::AddText(scene, end, endValues, "Text");
    screen._completePlaceTxt = &SceneReads::AddLabel(scene, end, endValues, "Place");
    screen._completeSubsTxt = &SceneReads::AddLabel(scene, end, endValues, "Subs");
    screen._btnClaim = &GameSceneParts::AddButton(scene, end, endValues, "Claim");
    // The rewards: one, or two side by side, in ECompetitionUiRewardsState's order.
    auto& rewards = scene.CreateUiObject("Rewards", &end).AddComponent<ui::StateGroup>();
    // A second group, independent of the views: state 0 shows one reward and state 1 shows two.
    // Its objects are children of the end view, so the choice is visible only while that view is.
    rewards.States().resize(2);
    screen._rewardsStateGroup = &rewards;
    const ConfigJsonReader oneValues = endValues.Object("RewardsOne");
    SceneObject& one = SceneReads::Object(scene, end, "RewardsOne", oneValues);
    GameSceneParts::ShowInStates(rewards, one, {true, false});
    screen._rewardEndImg_1 = &SceneReads::AddImage(scene, one, oneValues, "Reward");
    screen._rewardEndTxt_1 = &SceneReads::AddLabel(scene, one, oneValues, "RewardText");
    const ConfigJsonReader twoValues = endValues.Object("RewardsTwo");
    // The two-reward layout has its own images and labels and shares none with the single one. A
    // single reward is written to the "_1" fields, a pair to "_2_1" and "_2_2".
    SceneObject& two = SceneReads::Object(scene, end, "RewardsTwo", twoValues);
    GameSceneParts::ShowInStates(rewards, two, {false, true});
    screen._rewardEndImg_2_1 = &SceneReads::AddImage(scene, two, twoValues, "Reward1");
    screen._rewardEndTxt_2_1 = &SceneReads::AddLabel(scene, two, twoValues, "Reward1Text");
    screen._rewardEndImg_2_2 = &SceneReads::AddImage(scene, two, twoValues, "Reward2");
    screen._rewardEndTxt_2_2 = &SceneReads::AddLabel(scene, two, twoValues, "Reward2Text");

    // The shrink and grow of the popup around a redraw asked for while it shows.
    auto& animator = popup.root->AddComponent<ui::UiStateChangeAnimator>();
    // The animator sits on the popup's root but is given the window and the dim as separate
    // transforms, so each can be animated in its own way.
    animator.popupTransform = window.GetRectTransform();
    // The dim is optional here: if the root has no child of that name, darkerTransform keeps its
    // default and the build goes on.
    if (SceneObject* dim = popup.root->FindChild("Dim")) animator.darkerTransform = dim->GetRectTransform();
    animator.animationDuration = r.PositiveFloat("StateChangeSecs");

    // The screen is registered once its views, rewards and animator are complete; the icon that
    // follows is not part of it.
    ui.AddScreen(screen);
    BuildIcon(scene, panels, r.Object("Icon"));
}

}  // namespace tapcast::root

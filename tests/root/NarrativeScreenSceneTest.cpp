// The narrative screen as the game's scene builds it, over the shipped data: its buttons,
// curtains, borders, bubble, in-text values and texts.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "features/narrative/Commands/NarrativePreviousPunchCmd.h"
#include "features/narrative/Commands/NarrativeTurnAutoPlayCmd.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "features/settings/UI/UiSettingsScreen.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "game/shell/models/ModelsContext.h"
#include "world/WorldContext.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Material.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "world/narrative/NarrativeAssets.h"

namespace tapcast::root::test {
namespace {

using features::UiNarrativeMessage;
using features::UiNarrativeMessageText;
using features::UiNarrativeScreen;
using platform::scene::RectTransform;
using platform::scene::SceneObject;
using platform::scene::Vector2;

// Each test launches the whole game over a temporary folder and then drives the narrative screen
// through its own methods and parts, so what is checked is the real scene wired to the shipped
// assets and texts. The helpers all reach through the one launch: Screen() finds the screen,
// Bubble() its message, Assets() the shipped positions and persons, and ShowScreen() asks for the
// screen by a signal, as the game does. Buttons are checked by counting the commands they leave in
// the signal pools. Looks are checked by reading transforms, active flags and sibling order from
// the scene objects after a call or some steps.
class NarrativeScreenSceneTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test's body but still run TearDown.
    void SetUp() override {
        launch = std::make_unique<StartupLaunch>(dir.path());
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
        const auto& screens = Context().Services().Get<shell::ScreensService>();
        // Waits, up to 60 * 60 = 3600, until the screens service stops ignoring show requests.
        // ShowScreen only adds a command, so a test starting earlier could have its request
        // ignored.
        ASSERT_TRUE(launch->host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60));
    }
    // Only the game is dropped here; the rest of the launch stays until the fixture's members are
    // destroyed.
    void TearDown() override {
        if (launch) launch->game.reset();
    }
    GameContext& Context() const { return launch->startup->Context(); }
    UiNarrativeScreen& Screen() const { return launch->ui->Get<UiNarrativeScreen>(); }
    UiNarrativeMessage& Bubble() const { return Screen().Message(); }
    const world::NarrativeAssets& Assets() const { return *Context().Assets().Narrative; }
    // Adds the command and steps the game until the screen reports itself shown, at most 30. The
    // result must be checked by the caller, since a screen that never shows gives just false.
    bool ShowScreen() {
        Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<UiNarrativeScreen>();
        return launch->host.StepUntil([&] { return Screen().IsShown(); }, 30);
    }
    // Counts the commands waiting in the pool at this moment, so it has to be read after the click
    // and before the next host step.
    template <class Cmd>
    int Count() const {
        return static_cast<int>(Context().PlixSignals().Get<Cmd>().Count());
    }
    std::string Text() const { return Bubble()._msgText.Require()._text.Require().Text(); }

    // Declared before launch so that it is destroyed after it: the folder has to outlive the game
    // that works in it.
    tapcast::testing::TempDir dir;
    std::unique_ptr<StartupLaunch> launch;
};

TEST_F(NarrativeScreenSceneTest, AfterInitEverythingIsHiddenAndEachButtonAddsOneCommandButAudio) {
    UiNarrativeScreen& s = Screen();
    EXPECT_FALSE(s.IsMessageShown());
    for (const auto* button : {&s._nextButton.Require(), &s._backButton.Require(), &s._audioButton.Require(), &s._autoPlayButton.Require()})
        EXPECT_FALSE(button->Owner().ActiveSelf()) << button->Owner().Name();
    // The audio row expects three zeros: its click must add none of the three commands, which also
    // shows that the buttons are not wired to each other's.
    const struct {
        ui::UiButton* button;
        std::array<int, 3> counts;  // next, previous, auto-play
    } clicks[] = {{&s._nextButton.Require(), {1, 0, 0}},
                  {&s._backButton.Require(), {0, 1, 0}},
                  {&s._autoPlayButton.Require(), {0, 0, 1}},
                  {&s._audioButton.Require(), {0, 0, 0}}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.button->Owner().Name());
        c.button->OnClick().Invoke();
        EXPECT_EQ(Count<features::NarrativeNextPunchCmd>(), c.counts[0]);
        EXPECT_EQ(Count<features::NarrativePreviousPunchCmd>(), c.counts[1]);
        EXPECT_EQ(Count<features::NarrativeTurnAutoPlayCmd>(), c.counts[2]);
        // The step clears the commands of this click. Without it the back button's row, {0, 1, 0},
        // would still find the next button's command and read {1, 1, 0}.
        launch->host.Step();
    }
}

TEST_F(NarrativeScreenSceneTest, TheMiddleRowIsRebuiltOnlyWhenAButtonsFlagChangesAndTheLooksFollowTheStates) {
    ASSERT_TRUE(ShowScreen());
    UiNarrativeScreen& s = Screen();
    ui::LayoutElement& row = s._middleButtonsLayoutElement.Require();
    // The rows share the screen's state, so their order matters. Audio starts hidden: false
    // changes nothing, the first true rebuilds, the second true does not. Auto-play then rebuilds
    // on both of its real changes.
    const struct {
        std::function<void(bool)> set;
        bool shown;
        bool rebuilds;
    } steps[] = {{[&](bool b) { s.SetAudioButtonShown(b); }, false, false},  // already hidden
                 {[&](bool b) { s.SetAudioButtonShown(b); }, true, true},
                 {[&](bool b) { s.SetAudioButtonShown(b); }, true, false},
                 {[&](bool b) { s.SetAutoPlayButtonShown(b); }, true, true},
                 {[&](bool b) { s.SetAutoPlayButtonShown(b); }, false, true}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].set(steps[i].shown);
        EXPECT_EQ(row.IsRebuilding(), steps[i].rebuilds) << i;
        // Lets the pending rebuild finish. Otherwise the third row, which expects no rebuild,
        // would still see the one started by the second.
        launch->host.Step();
    }
    for (auto [group, set] : {std::pair{&s._audioButtonStateGroup.Require(), std::function<void(bool)>([&](bool b) { s.SetAudioEnabled(b); })},
                              std::pair{&s._autoPlayButtonStateGroup.Require(), std::function<void(bool)>([&](bool b) { s.SetAutoPlayEnabled(b); })}}) {
        // The two looks are the last two children of the state group's object, the enabled one
        // before the disabled one. Reordering these children in the scene breaks the lookup, while
        // adding others in front of them does not.
        SceneObject& on = group->Owner().Child(group->Owner().ChildCount() - 2);
        SceneObject& off = group->Owner().Child(group->Owner().ChildCount() - 1);
        set(false);
        // The state is turned off first and then on, so that the second half sees a real change
        // whatever state the scene ships with.
        EXPECT_EQ(group->State(), static_cast<int>(UiNarrativeScreen::EState::Disabled));
        EXPECT_FALSE(on.ActiveSelf());
        EXPECT_TRUE(off.ActiveSelf());
        set(true);
        EXPECT_EQ(group->State(), static_cast<int>(UiNarrativeScreen::EState::Enabled));
        EXPECT_TRUE(on.ActiveSelf());
        EXPECT_FALSE(off.ActiveSelf());
    }
}

TEST_F(NarrativeScreenSceneTest, CurtainsAndBordersPlayFromWhereTheyStandAndTakeTheirWholeTime) {
    UiNarrativeScreen& s = Screen();
    RectTransform& left = s._effectCurtains._leftRT.Require();
    RectTransform& top = s._effectBorders._topRT.Require();
    // The open and hidden places are taken from the scene before anything plays, and the later
    // checks compare with them instead of with fixed numbers.
    const float openX = left.AnchoredPosition().x;
    const float outY = top.AnchoredPosition().y;
    s.CompleteCurtains();  // before any play: nothing
    EXPECT_FALSE(s.Curtains().Tween());
    // The returned time is the whole length, 0.2 + 1/15 + 0.1 = 0.3666667 s, even when the
    // curtains are already open and nothing is to move.
    EXPECT_NEAR(s.PlayCurtains(false), 0.3666667f, 1e-5);  // opening before any closing: stays open
    launch->host.StepFor(0.5);
    EXPECT_FLOAT_EQ(left.AnchoredPosition().x, openX);
    EXPECT_FLOAT_EQ(left.LocalScale().x, 1);
    // The three steps' ends: slid in at 1.2, the bounce to 1.212, back to 1.2.
    s.PlayCurtains(true);
    // The first step slides the curtain to x = 0 and scales it to 1.2 by 0.2 s; the bounce adds
    // 1/15 s and the return 0.1 s. During the last two the position stays at 0.
    const struct {
        double at;
        float scale;
    } steps[] = {{0.2, 1.2f}, {0.2 + 1.0 / 15, 1.212f}, {0.3666667, 1.2f}};
    for (const auto& step : steps) {
        // The tween is set to the exact time by hand, since host steps would land near a step's
        // end rather than on it.
        platform::Tween(s._effectCurtains.Tween()).Goto(step.at);
        EXPECT_NEAR(left.LocalScale().x, step.scale, 1e-4) << step.at;
        EXPECT_NEAR(left.AnchoredPosition().x, 0, 1e-3) << step.at;
    }
    // 0.1 s is in the middle of the 0.2 s slide, so the curtain stands between its open and closed
    // places when the opening begins.
    platform::Tween(s._effectCurtains.Tween()).Goto(0.1, true);
    const float half = left.AnchoredPosition().x;
    EXPECT_NEAR(s.PlayCurtains(false), 0.3666667f, 1e-5);  // from the middle, back open
    launch->host.Step();
    // These two bounds together show that the opening starts from where the curtain stands. One
    // step later it has neither jumped to the open place nor fallen back towards 0; the 1 is slack
    // for the little it has moved.
    EXPECT_LT(std::fabs(left.AnchoredPosition().x), std::fabs(openX));
    EXPECT_GT(std::fabs(left.AnchoredPosition().x), std::fabs(half) - 1);
    launch->host.StepFor(0.5);
    EXPECT_FLOAT_EQ(left.AnchoredPosition().x, openX);
    s.PlayCurtains(true);
    // Completing puts the curtain at the end of the running play at once, with no host step
    // between: closed means x = 0 and scale 1.2, open means the starting x.
    s.CompleteCurtains();
    EXPECT_FLOAT_EQ(left.AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(left.LocalScale().x, 1.2f);
    s.PlayCurtains(false);
    s.CompleteCurtains();
    EXPECT_FLOAT_EQ(left.AnchoredPosition().x, openX);

    // A shown border stands at y = 0. If the hidden place were 0 too, the comparisons below would
    // tell nothing.
    EXPECT_NE(outY, 0);
    EXPECT_NEAR(s.PlayBorders(true), 1.0f / 3, 1e-5);
    // 1/6 s is half of the borders' 1/3 s. The way back from there still reports the full 1/3 s,
    // and the 0.5 s that follow are enough for either play to end.
    launch->host.StepFor(1.0 / 6);
    EXPECT_NEAR(s.PlayBorders(false), 1.0f / 3, 1e-5);  // from the middle
    launch->host.StepFor(0.5);
    EXPECT_FLOAT_EQ(top.AnchoredPosition().y, outY);
    s.PlayBorders(true);
    launch->host.StepFor(0.5);
    EXPECT_FLOAT_EQ(top.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(s._effectBorders._botRT.Require().AnchoredPosition().y, 0);
}

TEST_F(NarrativeScreenSceneTest, ASpeakersBubbleStandsOnTheSpeakersSideUnderTheCurtains) {
    UiNarrativeMessage& m = Bubble();
    // The shift depends on the canvas height and is the same for each side, so it is read once and
    // added to the expected y.
    const float shift = m.PosDeltaYByScreen();
    // A position beginning with "l" anchors the bubble at the left edge (0) and one with "r" at
    // the right (1). The sign mirrors the head and tail offsets; for r1 the head stands at
    // -HeadPosX.
    const struct {
        std::string pos;
        float a;
        float sign;
    } sides[] = {{"l1", 0, 1}, {"l_me", 0, 1}, {"r1", 1, -1}, {"r2", 1, -1}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.pos);
        const std::vector<std::string> ids{"mia"};
        m.SetText(ids, side.pos, "scene_00", 1);
        const world::PositionsData& p = Assets().GetPositions(side.pos);
        RectTransform& main = m._mainRT.Require();
        EXPECT_EQ(main.AnchorMin(), (Vector2{side.a, 0}));
        EXPECT_EQ(main.AnchorMax(), (Vector2{side.a, 0}));
        EXPECT_EQ(main.Pivot(), (Vector2{side.a, 0}));
        // Unlike the head and tail, the bubble's own x is not mirrored: the configured position is
        // used with its sign as it stands, and only y gets the shift.
        EXPECT_EQ(main.AnchoredPosition(), (Vector2{p.MsgMainPos.first, p.MsgMainPos.second + shift}));
        RectTransform& head = m._headRT.Require();
        EXPECT_EQ(head.AnchorMin(), (Vector2{side.a, 1}));
        EXPECT_EQ(head.Pivot(), (Vector2{side.a, 0.5f}));
        EXPECT_FLOAT_EQ(head.AnchoredPosition().x, side.sign * Assets().HeadPosX);
        RectTransform& tail = m._tailRT.Require();
        EXPECT_EQ(tail.AnchorMin(), (Vector2{side.a, 0}));
        // The tail is turned to the other side by a negative x scale, not by another image.
        EXPECT_FLOAT_EQ(tail.LocalScale().x, side.sign);
        EXPECT_FLOAT_EQ(tail.AnchoredPosition().x, side.sign * p.MsgTailPosX);
        EXPECT_TRUE(head.Owner().ActiveSelf());
        EXPECT_TRUE(tail.Owner().ActiveSelf());
        // A lower sibling index means drawn earlier, so the bubble lies beneath the curtains.
        EXPECT_LT(main.Owner().SiblingIndex(), m._curtainsTr.Require().Owner().SiblingIndex());
        EXPECT_EQ(m._personNameText.Require().Text(), shell::LocalizationHelper::GetString("story_person_name_mia"));
    }
    // Two speakers are joined by " & ", and the upper-case id "LEO" still finds the name Leo,
    // because the id is lowered when the key is built.
    const std::vector<std::string> two{"mia", "LEO"};
    m.SetText(two, "r1", "scene_03", 2);
    EXPECT_EQ(m._personNameText.Require().Text(), "Mia & Leo");
    EXPECT_EQ(Text(), "Congratulations, star!");
    // A position that the assets do not have throws instead of falling back to some default side.
    EXPECT_THROW(m.SetText(two, "x9", "scene_03", 2), std::out_of_range);
}

TEST_F(NarrativeScreenSceneTest, TheNarratorAndTheRestartMessageStandCentredOverTheCurtains) {
    UiNarrativeMessage& m = Bubble();
    const std::vector<std::string> ids{"mia"};
    // A speaker's message comes first to put the bubble on a side and under the curtains;
    // otherwise the narrator's move to the centre and over them would not be seen.
    m.SetText(ids, "l1", "scene_00", 1);
    const int curtains = m._curtainsTr.Require().Owner().SiblingIndex();
    ASSERT_LT(m._mainRT.Require().Owner().SiblingIndex(), curtains);
    m.ShowMessageUnderCurtains();  // already under: stays
    EXPECT_LT(m._mainRT.Require().Owner().SiblingIndex(), curtains);
    // Both ways must give the same layout: an empty list of speakers, which means the narrator,
    // and the restart message.
    for (const auto& show : std::vector<std::function<void()>>{[&] { m.SetText({}, "", "scene_00", 0); }, [&] { m.SetGameRestartText(); }}) {
        show();
        RectTransform& main = m._mainRT.Require();
        EXPECT_EQ(main.AnchorMin(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(main.Pivot(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(main.AnchoredPosition(), (Vector2{0, 0}));
        // The curtains' index is read again here because moving the bubble past its sibling can
        // shift that index as well.
        EXPECT_GT(main.Owner().SiblingIndex(), m._curtainsTr.Require().Owner().SiblingIndex());
        EXPECT_FALSE(m._headRT.Require().Owner().ActiveSelf());
        EXPECT_FALSE(m._tailRT.Require().Owner().ActiveSelf());
        // The head is only hidden. The name text inside keeps the last speaker's name, so it must
        // not be read as a sign of who is speaking.
        EXPECT_EQ(m._personNameText.Require().Text(), shell::LocalizationHelper::GetString("story_person_name_mia"));
        const int over = main.Owner().SiblingIndex();
        m.ShowMessageOverCurtains();  // already over: stays
        EXPECT_EQ(main.Owner().SiblingIndex(), over);
    }
    EXPECT_EQ(Text(), shell::LocalizationHelper::GetString(UiNarrativeMessage::kGameRestartKey));
    m.SetText({}, "", "scene_00", 0);
    EXPECT_EQ(Text(), "A small room, a borrowed camera and a big dream.");
    // An unknown scene gives an empty text without throwing, unlike an unknown position.
    m.SetText({}, "", "no_such_scene", 3);
    EXPECT_EQ(Text(), "");
}

TEST_F(NarrativeScreenSceneTest, TheShiftFollowsTheCanvasHeightAndTheSizeLimitsHold) {
    UiNarrativeMessage& m = Bubble();
    const float max = m._posDeltaYMaxScreen;
    // Each k is the expected shift in units of the maximum. Up to 1728 it stays at -1.5, then
    // grows by 1/192 per unit: 1824 gives -1.5 + 96/192 = -1, and 1919 about -0.505. At 1920 it
    // jumps to 0, and from there it grows by 1 per 240 units until it stops at 2 from 2400 on.
    for (const auto& [h, k] : std::vector<std::pair<float, float>>{{1600, -1.5f}, {1728, -1.5f}, {1824, -1.0f}, {1919, -1.5f + 191.f / 192}, {1920, 0}, {2160, 1}, {2400, 2}, {3000, 2}}) {
        m.UpdatePosDeltaYByCanvasSize(h);
        EXPECT_NEAR(m.PosDeltaYByScreen(), k * max, 1e-3) << h;
    }
    features::UiNarrativeMessageSizeFitter& f = m._sizeFitter.Require();
    // The height limit is held at its end values outside the two resolutions and runs linearly
    // between them, so the middle height gives the mean of both limits.
    for (const auto& [h, limit] : std::vector<std::pair<float, float>>{
             {f._minRatioResolution - 100, f._heightMaxOnMinScreen},
             {f._minRatioResolution, f._heightMaxOnMinScreen},
             {(f._minRatioResolution + f._maxRatioResolution) / 2, (f._heightMaxOnMinScreen + f._heightMaxOnMaxScreen) / 2},
             {f._maxRatioResolution + 100, f._heightMaxOnMaxScreen}}) {
        f.InitForCanvasHeight(h);
        EXPECT_FLOAT_EQ(f.MaxHeight(), limit) << h;
    }
    // A copy, so that the shipped fitter keeps its bounds. Equal bounds leave no range to divide
    // by, and the limit for the smallest screen must then hold even for a height of 5000.
    features::UiNarrativeMessageSizeFitter equal = f;
    equal._maxRatioResolution = equal._minRatioResolution;
    equal.InitForCanvasHeight(5000);
    EXPECT_FLOAT_EQ(equal.MaxHeight(), f._heightMaxOnMinScreen);

    // Puts the fitter back to a usual height, as the loop above left it set for a canvas beyond
    // the upper bound.
    f.InitForCanvasHeight(1920);
    platform::scene::Label& label = m._msgText.Require()._text.Require();
    RectTransform& rect = m._mainRT.Require();
    // "Hi" is smaller than the minimum in both directions, and 400 wide letters exceed the maximum
    // in both, so each text meets one pair of limits.
    for (const auto& [text, width, height] : std::vector<std::tuple<std::string, float, float>>{
             {"Hi", f._minWidth, f._minHeight},
             {std::string(400, 'w'), f._maxWidth, f.MaxHeight()}}) {
        label.SetText(text);
        // Width goes first, because the height of a wrapped text depends on the width it is given.
        f.SetLayoutHorizontal();
        f.SetLayoutVertical();
        EXPECT_FLOAT_EQ(rect.Width(), width) << text.size();
        EXPECT_FLOAT_EQ(rect.Height(), height) << text.size();
    }
}

TEST_F(NarrativeScreenSceneTest, PlaceholdersAreFilledExactlyAndInEveryPlace) {
    UiNarrativeMessageText& t = Bubble()._msgText.Require();
    // The values go by position: SUBS 1500, MULT 2.5, BIGMONEY 12345, BIGGESTMONEY the largest
    // float, VAR_C 3, VAR_X 10. Swapping two of them would put a right-looking number in the wrong
    // place.
    t.SetInTextVars({1500, 2.5f, 12345, std::numeric_limits<float>::max(), 3, 10});
    // Names match by exact case and each occurrence is replaced, while text in braces that is no
    // known name stays as written. Money goes through StrNumb; the multiplier and the two VAR
    // values come out as plain numbers.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"{BIGMONEY} and {BIGMONEY}", shell::StrNumbExtension::StrNumb(12345.f, 1, true) + " and " + shell::StrNumbExtension::StrNumb(12345.f, 1, true)},
        {"plain line", "plain line"},
        {"{bigmoney} {Subs}", "{bigmoney} {Subs}"},
        {"{SUBS}|{MULT}|{VAR_C}|{VAR_X}", shell::StrNumbExtension::StrNumb(1500.f, 1, true) + "|2.5|3|10"},
        {"{BIGGESTMONEY}", shell::StrNumbExtension::StrNumb(std::numeric_limits<float>::max(), 1, true)},
    };
    for (const auto& c : cases) EXPECT_EQ(t.InjectValuesToMsgText(c.in), c.out) << c.in;
    // A literal result, since the cases above take their expected text from the same formatter and
    // would follow it if it changed.
    EXPECT_EQ(t.InjectValuesToMsgText("{SUBS}"), "1.5K");
    EXPECT_FALSE(t.InjectValuesToMsgText("{BIGGESTMONEY}").empty());
    // Only digits, a dot and letters may remain, so a leftover brace or an exponent such as e+38
    // would fail here.
    EXPECT_EQ(t.InjectValuesToMsgText("{BIGGESTMONEY}").find_first_not_of("0123456789.KMBTabcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

TEST_F(NarrativeScreenSceneTest, InHindiTheTextsOwnMaterialIsThinnedOnceItIsActive) {
    UiNarrativeMessageText& shipped = Bubble()._msgText.Require();
    EXPECT_FLOAT_EQ(shipped.TargetFaceDilate(), 0);  // English
    // The locale is set before Init runs on the new text below, as the shipped one has already
    // been set up for English.
    ASSERT_TRUE(platform::Localization::Require().SetSelectedLocale("hi"));
    SceneObject& object = launch->scene.CreateUiObject("HindiText");
    // The object is inactive while the text is set up, which is what makes the change of the
    // material wait.
    object.SetActive(false);
    auto& label = object.AddComponent<platform::scene::Label>();
    auto shared = std::make_shared<platform::scene::Material>("font");
    label.SetFontSharedMaterial(shared);
    auto& text = object.AddComponent<UiNarrativeMessageText>();
    text._text = &label;
    text.Init(Context());
    EXPECT_TRUE(text.IsFaceDilateDelayed());
    EXPECT_FALSE(label.FontSharedMaterial()->HasProperty("_FaceDilate"));
    // Activation alone applies the waiting change; Init is not called again.
    object.SetActive(true);
    EXPECT_FALSE(text.IsFaceDilateDelayed());
    // The value goes to the label's own material. The shared one stays untouched, so other labels
    // with the same font keep their thickness.
    EXPECT_FLOAT_EQ(label.FontMaterial()->GetFloat("_FaceDilate"), -0.05f);
    EXPECT_FALSE(shared->HasProperty("_FaceDilate"));
    // Localization is reached through a static accessor and not through the fixture, so the locale
    // is put back for whatever uses it next.
    platform::Localization::Require().SetSelectedLocale("en");
}

TEST_F(NarrativeScreenSceneTest, WithTheNarrativeScreenShownTheSwitchStepsRunWhileAnotherScreenHoldsThem) {
    const world::WorldStuffsHolder& holder = *Context().World().Stuffs;
    // Reads the tier of the house as the world shows it, not as the model's level implies; the
    // test is about the delay between the two.
    const auto houseTier = [&] { return holder.TryGetShown(shell::EStuffId::House).value_or(shell::WorldStuffDesc{}).Tier; };
    ASSERT_EQ(houseTier(), 0);
    // The house reaches its next tier; its switch waits while a screen but the narrative's is shown.
    Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiSettingsScreen>();
    ASSERT_TRUE(launch->host.StepUntil([&] { return launch->ui->Get<features::UiSettingsScreen>().IsShown(); }, 30));
    // A purchase is imitated in its two parts: the level in the model and the event telling of the
    // step from 9 to 10. The event alone would leave the model at its old level.
    Context().Models().Game->Stuffs[0].Lvl = 10;
    auto& bought = Context().PlixSignals().Get<features::StuffPurchasedEvent>().Add();
    bought.Id = shell::EStuffId::House;
    bought.LvlBefore = 9;
    bought.LvlAfter = 10;
    // The same 180 as the wait at the end, so that "not switched" here is given as much time as
    // "switched" there.
    launch->host.StepFrames(180);
    EXPECT_EQ(houseTier(), 0) << "the settings screen does not hold the switch";
    ASSERT_TRUE(ShowScreen());
    EXPECT_TRUE(launch->host.StepUntil([&] { return houseTier() == 1; }, 180)) << "the narrative screen holds the switch";
}

// Reads the table straight from the repository's data, so a locale can be checked without being
// selected. A missing or broken file makes parse throw, which fails the test.
nlohmann::json ReadTable(const std::string& locale) {
    std::ifstream in(RepoData() / "localization" / locale / "TextTable.json");
    return nlohmann::json::parse(in);
}

TEST_F(NarrativeScreenSceneTest, EveryPersonHasANameAndTheRestartItsMessageInEveryLocale) {
    // The main person's id is added by itself, so its name is checked whether or not the persons'
    // list holds it.
    std::vector<std::string> keys{"game_restart_narrative", UiNarrativeMessage::PersonNameKey(Assets().MainPersonId)};
    for (const auto& person : Assets()._persons) keys.push_back(UiNarrativeMessage::PersonNameKey(person.Id));
    for (const char* locale : {"en", "es", "ru", "hi"}) {
        const nlohmann::json table = ReadTable(locale);
        // The key's presence is tested before its value is read, because operator[] on a const
        // json object must not be given a missing key.
        for (const std::string& key : keys)
            EXPECT_TRUE(table.contains(key) && !table[key].get<std::string>().empty()) << locale << " " << key;
    }
    // Only ASCII letters are lowered: "MiA" becomes "mia", while the bytes of "İ" pass through
    // unchanged.
    EXPECT_EQ(UiNarrativeMessage::PersonNameKey("MiA_İ"), "story_person_name_mia_İ");
}

}  // namespace
}  // namespace tapcast::root::test

// The privacy-policy age gate over the game's own scene and shipped data. The start-up never
// enters it; the test does, after start-up, by switching the systems context to the gate's
// group. Its screen shows the info text with the two links (terms first), takes two digits,
// opens the page of the link under a pointer going down, and its confirm hands over to the
// main group under a short splash with the acceptance reported and saved; its cancel reports
// the refusal and quits. With the policy accepted the gate hands over without showing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/audio/Services/AudioManager.h"
#include "features/audio/Systems/AudioSystem.h"
#include "features/privacy-policy/Services/PrivacyPolicyService.h"
#include "features/privacy-policy/Systems/PrivacyPolicySystem.h"
#include "features/privacy-policy/UI/UiPrivacyPolicyScreen.h"
#include "game/root/PlixContext.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/time/TimeService.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/SettingsFlowTest.h"
#include "ui/screens/UiScreensSystem.h"

namespace tapcast::root::test {
namespace {

using features::UiPrivacyPolicyScreen;
using shell::ESystemsGroupId;
using shell::LocalizationHelper;

constexpr shell::ScreenType kGate = shell::ScreenType::Of<UiPrivacyPolicyScreen>();

// Counts the application's quits as every component hears them.
class QuitCounter final : public platform::scene::Behaviour {
public:
    int quits = 0;

protected:
    // A count rather than a flag, so that a quit announced twice shows as 2.
    void OnApplicationQuit() override { ++quits; }
};

// The helpers are static and take the run because a test may make several: the first one starts a
// second run over the same directory to read back what the first saved.
class PrivacyGateTest : public ::testing::Test {
protected:
    static plix::PlixSystemsGroup& Group(SettingsRun& run, ESystemsGroupId id) {
        return run.Context().Plix().Groups().GetGroup(id);
    }
    static UiPrivacyPolicyScreen& Gate(SettingsRun& run) { return run.launch.ui->Get<UiPrivacyPolicyScreen>(); }
    // This clock advances when the main group runs, so the tests use it to tell whether that group
    // is standing still.
    static double GameSecs(SettingsRun& run) { return run.Service<shell::TimeService>().GameSecsFromGameStart(); }

    // The switch to the gate's group, and a frame for its systems' first run.
    static void EnterGate(SettingsRun& run) {
        // The switch is only a request until the next frame step, so the old group is still active
        // before StepFrames.
        run.Context().Plix().SwitchActiveGroup(ESystemsGroupId::PrivacyPolicy);
        run.launch.host.StepFrames(2);
    }
    // The text is the localised label, a space and the two places: " _ _" with nothing typed, "
    // 4_" after 4, " 42" after 4 and 2.
    static std::string AgeLine(SettingsRun& run) { return Gate(run)._ageText.Require().Text(); }
    static std::string AgeLabel() { return LocalizationHelper::GetString("privacy_policy_age"); }
    static void TapKey(SettingsRun& run, int digit) { run.Tap(Gate(run)._numberButtons.at(digit).Require()); }

    // The "privacy_policy" events the SDK got, as their parameters.
    static std::vector<nlohmann::json> GateEvents(SettingsRun& run) {
        std::vector<nlohmann::json> events;
        for (const platform::SdkRecord& r : run.launch.sdk.Records("event"))
            if (r.name == "privacy_policy") events.push_back(nlohmann::json::parse(r.line).at("params"));
        return events;
    }

    // The screen point of the middle of a character of the info text.
    static std::optional<platform::scene::Vector2> PointOfCharacter(SettingsRun& run, int index) {
        platform::scene::Label& info = Gate(run)._infoText.Require();
        // Lays the text out now: a caller may have replaced it since the last frame, and the
        // character boxes would still be those of the old text.
        info.ForceMeshUpdate();
        const platform::scene::CharacterInfo& c = info.GetTextInfo().characters.at(static_cast<std::size_t>(index));
        // Halfway between opposite corners: a box from (10, 0) to (20, 8) gives (15, 4) in the
        // label's own space.
        const platform::scene::Vector3 local{(c.bottomLeft.x + c.topRight.x) / 2, (c.bottomLeft.y + c.topRight.y) / 2, 0};
        const platform::scene::Vector3 world = info.GetRectTransform().TransformPoint(local);
        const auto* canvas = info.Owner().GetComponentInParent<platform::scene::Canvas>(true);
        const platform::scene::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
        // Without a canvas or a camera for its events, world coordinates are taken as screen
        // coordinates; otherwise the camera projects the point.
        if (camera == nullptr) return world.XY();
        return camera->WorldToScreenPoint(world).XY();
    }
    // The first character of the link with the id, or of no link when id is empty.
    static int CharacterOfLink(SettingsRun& run, const std::string& id) {
        platform::scene::Label& info = Gate(run)._infoText.Require();
        info.ForceMeshUpdate();
        const platform::scene::TextInfo& t = info.GetTextInfo();
        // Adding half the length aims inside the link instead of at its edge: a link from
        // character 10 with 5 characters gives 12.
        for (const platform::scene::LinkInfo& link : t.links)
            if (link.id == id) return link.firstCharacterIndex + link.characterCount / 2;
        // An id that matches no link ends here with -1; going on would return plain text, and the
        // caller would tap there as if it were the link.
        if (!id.empty()) return -1;
        // c has to be a reference into characters, because the index comes from the distance
        // between its address and the start of the array. Characters that draw nothing are
        // skipped, since they give no useful box to tap.
        for (const platform::scene::CharacterInfo& c : t.characters)
            if (c.linkIndex < 0 && c.isVisible) return static_cast<int>(&c - t.characters.data());
        return -1;
    }
    // A pointer going down (and up again) on a point of the screen.
    static void PointerAt(SettingsRun& run, platform::scene::Vector2 point) {
        // Down and up get a frame each, so the scene sees a press and then a release. Without the
        // release the next call would not begin with a new press.
        run.launch.scene.GetInput().TouchDown(point);
        run.launch.host.StepFrames(1);
        run.launch.scene.GetInput().TouchUp();
        run.launch.host.StepFrames(1);
    }

    // GoogleTest builds a new fixture for each test, so saves carry over between the runs of one
    // test but not between tests.
    tapcast::testing::TempDir dir;
};

TEST_F(PrivacyGateTest, TheGateShowsItsLinksTakesTwoDigitsAndItsConfirmHandsOverToTheMainGroupWithTheAcceptanceSaved) {
    {
        // The inner scope destroys this run before the second one opens the same directory.
        SettingsRun run(dir.path());
        ASSERT_TRUE(run.Start());
        ASSERT_FALSE(run.Context().Models().Game->IsPrivacyPolicyAccepted);
        ASSERT_TRUE(Group(run, ESystemsGroupId::Main).IsInited());
        EXPECT_FALSE(Group(run, ESystemsGroupId::PrivacyPolicy).IsInited()) << "the start-up entered the gate";
        UiPrivacyPolicyScreen& gate = Gate(run);
        EXPECT_FALSE(gate.Owner().ActiveSelf()) << "the gate's object is active outside the gate";

        // The gate's audio system applies the saved switches when its group starts.
        shell::ModelSettings& settings = *run.Context().Models().Settings;
        settings.IsMusicOn = false;
        settings.IsSoundsOn = false;
        features::AudioManager& audio = run.Context().AudioManager();
        // Proves that the switches changed just above have not reached the audio manager yet, so
        // the change seen after EnterGate comes from the gate's group.
        ASSERT_TRUE(audio.IsTurnMusicOn());

        EnterGate(run);
        // Paused, not freed: the group stays initialised, and so the hand-over can resume it
        // without a second Init.
        EXPECT_TRUE(Group(run, ESystemsGroupId::Main).IsPaused());
        EXPECT_EQ(run.ShownScreen(), kGate);
        EXPECT_TRUE(gate.IsShown());
        EXPECT_TRUE(gate.Owner().ActiveSelf());
        EXPECT_FALSE(audio.IsTurnMusicOn());
        EXPECT_FALSE(audio.IsTurnSoundsOn());

        // The info text: the template with the terms' link, then the policy's, blue and underlined.
        const std::string terms = UiPrivacyPolicyScreen::BuildLinkText(LocalizationHelper::GetString("privacy_policy_info_terms"), 0);
        const std::string policy = UiPrivacyPolicyScreen::BuildLinkText(LocalizationHelper::GetString("privacy_policy_info_policy"), 1);
        // The number passed to BuildLinkText becomes the link's id, here 0 for the terms and 1 for
        // the policy; it does not depend on where the link stands in the text.
        EXPECT_EQ(terms, "<color=#0000EE><u><link=0>" + LocalizationHelper::GetString("privacy_policy_info_terms") + "</link></u></color>");
        const std::string& info = gate._infoText.Require().Text();
        ASSERT_NE(info.find(terms), std::string::npos) << info;
        // npos is the largest size_t, so without this check a missing policy link would pass the
        // order comparison below.
        ASSERT_NE(info.find(policy), std::string::npos) << info;
        EXPECT_LT(info.find(terms), info.find(policy));
        EXPECT_EQ(info.find("{TERMS}"), std::string::npos);
        EXPECT_EQ(info.find("{POLICY}"), std::string::npos);

        // The age line and confirm as digits are typed and cleared.
        ui::UiButton& confirm = gate._confirmButton.Require();
        EXPECT_EQ(AgeLine(run), AgeLabel() + " _ _");
        EXPECT_FALSE(confirm.IsInteractable());
        EXPECT_EQ(gate._confirmButtonImage.Require().Sprite(), gate._spriteDisabledButton);
        // Both places are full after 4 and 2, so the 7 is dropped; had it pushed the digits along,
        // the line would read 27.
        for (int digit : {4, 2, 7}) TapKey(run, digit);
        EXPECT_EQ(AgeLine(run), AgeLabel() + " 42") << "the third digit was taken";
        EXPECT_TRUE(confirm.IsInteractable());
        EXPECT_EQ(gate._confirmButtonImage.Require().Sprite(), gate._spriteEnabledButton);
        run.Tap(gate._clearButton.Require());
        EXPECT_EQ(AgeLine(run), AgeLabel() + " _ _");
        EXPECT_FALSE(confirm.IsInteractable());
        EXPECT_EQ(gate._confirmButtonImage.Require().Sprite(), gate._spriteDisabledButton);
        TapKey(run, 4);
        EXPECT_EQ(AgeLine(run), AgeLabel() + " 4_");
        EXPECT_TRUE(confirm.IsInteractable());
        TapKey(run, 2);
        EXPECT_EQ(AgeLine(run), AgeLabel() + " 42");

        // The main group stood still meanwhile.
        const double secsBefore = GameSecs(run);
        run.launch.host.StepFrames(10);
        EXPECT_EQ(GameSecs(run), secsBefore) << "the main group ran inside the gate";

        run.launch.sdk.ClearRecords();
        const std::size_t splashCalls = run.launch.splash.Calls.size();
        run.Tap(confirm);
        EXPECT_FALSE(gate.IsShown());
        EXPECT_FALSE(gate.Owner().ActiveSelf());
        EXPECT_TRUE(run.Context().Models().Game->IsPrivacyPolicyAccepted);
        const std::vector<nlohmann::json> events = GateEvents(run);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].at("accepted"), true);
        EXPECT_EQ(events[0].at("age"), 42);
        ASSERT_TRUE(events[0].at("passed_secs").is_number_integer());
        EXPECT_GE(events[0].at("passed_secs").get<int>(), 0);
        ASSERT_EQ(run.launch.splash.Calls.size(), splashCalls + 1);
        EXPECT_EQ(run.launch.splash.Calls.back(), "show_for");
        EXPECT_FLOAT_EQ(run.launch.splash.ShowForSecs.back(), 0.1f);
        platform::scene::SceneObject* splash = run.launch.scene.Find("Ui/LoadingSplash");
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->ActiveSelf());

        // The next frame runs the main group, without a second initialisation (whose start-up
        // switch would hold the screens back again).
        const double secsAtConfirm = GameSecs(run);
        // A single frame takes up the switch and runs the main group as well, which is why the
        // clock must already have moved after it.
        run.launch.host.StepFrames(1);
        EXPECT_FALSE(Group(run, ESystemsGroupId::Main).IsPaused());
        EXPECT_TRUE(Group(run, ESystemsGroupId::PrivacyPolicy).IsPaused());
        EXPECT_GT(GameSecs(run), secsAtConfirm);
        EXPECT_FALSE(run.Service<shell::ScreensService>().IsScreenShowIgnoring(shell::ScreenType{}));
        run.launch.host.StepFrames(10);
        EXPECT_FALSE(splash->ActiveSelf()) << "the splash stayed after 0.1 s";
        run.launch.host.Quit();  // the quit path saves
    }
    // Its models are new objects, so the acceptance can reach them only through the files the
    // first run wrote.
    SettingsRun next(dir.path());
    ASSERT_TRUE(next.Start());
    EXPECT_TRUE(next.Context().Models().Game->IsPrivacyPolicyAccepted) << "the acceptance was not saved";
}

TEST_F(PrivacyGateTest, OneDigitTypedIsTheAgeSentAndConfirmWithNoneTypedSendsNothing) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    EnterGate(run);
    ASSERT_EQ(run.ShownScreen(), kGate);
    run.launch.sdk.ClearRecords();
    run.Tap(Gate(run)._confirmButton.Require());
    EXPECT_TRUE(GateEvents(run).empty()) << "the disabled confirm sent an age";
    EXPECT_EQ(run.ShownScreen(), kGate);
    TapKey(run, 7);
    run.Tap(Gate(run)._confirmButton.Require());
    const std::vector<nlohmann::json> events = GateEvents(run);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("age"), 7);
}

TEST_F(PrivacyGateTest, APointerDownOnALinkOpensItsPageByTheLinksIdAndAnywhereElseNothing) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    EnterGate(run);
    ASSERT_EQ(run.ShownScreen(), kGate);
    UiPrivacyPolicyScreen& gate = Gate(run);
    platform::scene::Label& info = gate._infoText.Require();
    const std::string shipped = info.Text();

    const struct Case {
        const char* name;
        std::string text;  // the info text; empty: the shipped one
    } texts[] = {
        {"terms first, as shipped", ""},
        {"policy first, as a translation may have it",
         "Read the " + UiPrivacyPolicyScreen::BuildLinkText("policy", 1) + " and the " +
             UiPrivacyPolicyScreen::BuildLinkText("terms", 0) + "."},
    };
    // Both orders are tried with the same ids: in the second text the link that comes first has id
    // 1, so a lookup by position would open the terms' page for it and fail.
    for (const Case& t : texts) {
        SCOPED_TRACE(t.name);
        info.SetText(t.text.empty() ? shipped : t.text);
        const struct {
            const char* what;
            std::string linkId;
            const std::string* url;
        } points[] = {{"the terms' link", "0", &gate._termsURL},
                      {"the policy's link", "1", &gate._privacyURL},
                      {"plain text", "", nullptr}};
        for (const auto& p : points) {
            SCOPED_TRACE(p.what);
            const int character = CharacterOfLink(run, p.linkId);
            ASSERT_GE(character, 0);
            const std::optional<platform::scene::Vector2> point = PointOfCharacter(run, character);
            ASSERT_TRUE(point);
            run.launch.sdk.ClearRecords();
            PointerAt(run, *point);
            const std::vector<platform::SdkRecord> opened = run.launch.sdk.Records("open_url");
            if (p.url == nullptr) {
                EXPECT_TRUE(opened.empty());
            } else {
                ASSERT_EQ(opened.size(), 1u);
                EXPECT_EQ(opened[0].name, *p.url);
            }
        }
    }
    EXPECT_TRUE(gate._termsURL.starts_with("https://example.invalid/"));
    EXPECT_TRUE(gate._privacyURL.starts_with("https://example.invalid/"));
    // Were the two addresses equal, the checks above could not tell one link from the other.
    EXPECT_NE(gate._termsURL, gate._privacyURL);
    EXPECT_EQ(run.ShownScreen(), kGate) << "a tap on the text changed the screen";
}

TEST_F(PrivacyGateTest, ARefusalIsReportedAndQuitsOnceLeavingThePolicyUnaccepted) {
    SettingsRun run(dir.path());
    auto& quit = run.launch.scene.CreateObject("QuitCounter").AddComponent<QuitCounter>();
    ASSERT_TRUE(run.Start());
    EnterGate(run);
    ASSERT_EQ(run.ShownScreen(), kGate);
    run.launch.sdk.ClearRecords();
    run.launch.host.StepFrames(70);  // a second and more on the screen
    run.Tap(Gate(run)._cancelButton.Require());
    EXPECT_TRUE(run.launch.host.HasQuit());
    EXPECT_EQ(quit.quits, 1);
    EXPECT_FALSE(run.Context().Models().Game->IsPrivacyPolicyAccepted);
    const std::vector<nlohmann::json> events = GateEvents(run);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("accepted"), false);
    // No digit was typed, and the refusal then reports an age of 0 instead of leaving the field
    // out.
    EXPECT_EQ(events[0].at("age"), 0);
    // The 70 frames waited above last over a second, so 0 here would mean that the time on the
    // screen was not measured.
    EXPECT_GE(events[0].at("passed_secs").get<int>(), 1);
}

TEST_F(PrivacyGateTest, TheGatesGroupHoldsItsSystemThenItsOwnScreenManagerAndAudioSystem) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    const std::vector<plix::IPlixSystem*> gate = Group(run, ESystemsGroupId::PrivacyPolicy).GetAllSystems();
    ASSERT_EQ(gate.size(), 3u);
    // dynamic_cast gives null for another type, so each of these lines fixes both a system's type
    // and its place in the list.
    EXPECT_NE(dynamic_cast<features::PrivacyPolicySystem*>(gate[0]), nullptr);
    EXPECT_NE(dynamic_cast<ui::UiScreensSystem*>(gate[1]), nullptr);
    EXPECT_NE(dynamic_cast<features::AudioSystem*>(gate[2]), nullptr);
    // Addresses are compared, not types: both groups may hold the same kind of system, but each
    // needs its own object, because one group is paused while the other runs.
    for (plix::IPlixSystem* main : Group(run, ESystemsGroupId::Main).GetAllSystems())
        for (plix::IPlixSystem* own : gate) EXPECT_NE(main, own) << "an instance shared with the main group";
}

TEST_F(PrivacyGateTest, WithThePolicyAcceptedTheGateHandsOverAtOnceWithoutItsScreen) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    // Set after the start-up, so the gate has to read the flag on entry.
    run.Context().Models().Game->IsPrivacyPolicyAccepted = true;
    run.launch.sdk.ClearRecords();
    // Not EnterGate, which steps two frames: the state between them matters here. The first frame
    // enters the gate and asks for the main group, the second resumes that group.
    run.Context().Plix().SwitchActiveGroup(ESystemsGroupId::PrivacyPolicy);
    run.launch.host.StepFrames(1);
    // Shows that the gate was entered; otherwise the checks for a hidden screen would pass for the
    // wrong reason.
    EXPECT_TRUE(Group(run, ESystemsGroupId::PrivacyPolicy).IsInited());
    EXPECT_TRUE(run.ShownScreen().IsNull());
    EXPECT_FALSE(Gate(run).IsShown());
    EXPECT_EQ(run.launch.splash.Calls.back(), "show_for");
    run.launch.host.StepFrames(1);
    EXPECT_FALSE(Group(run, ESystemsGroupId::Main).IsPaused());
    EXPECT_TRUE(GateEvents(run).empty()) << "a gate not shown reported itself";
}

}  // namespace
}  // namespace tapcast::root::test

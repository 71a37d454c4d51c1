// The settings screen over the game's own scene and shipped data, tapped through the scene's
// input: the top panel opens it, the switches show and change the saved settings in the frame
// of the tap, the privacy buttons follow the publisher SDK's answer at each opening, the
// language list offers the four languages with the current one marked, the version line names
// the build and the A/B mode, and a game restart leaves one set of rows and the same height.
// A language chosen is stored, the game quits through its quit path with the frame's switches
// saved, and the next start over the same folder comes up in that language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/settings/Commands/SettingsLanguageSetCmd.h"
#include "features/settings/UI/UiSettingsItemLanguage.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/models/ModelsContext.h"
#include "modules/cultures/CulturesManager.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/SettingsFlowTest.h"

namespace tapcast::root::test {
namespace {

using features::UiSettingsButton;
using features::UiSettingsItemLanguage;
using features::UiSettingsScreen;
using shell::LocalizationHelper;

// Counts the application's quits as every component hears them.
class QuitCounter final : public platform::scene::Behaviour {
public:
    // A count rather than a flag, so that a quit sent twice would be noticed.
    int quits = 0;

protected:
    void OnApplicationQuit() override { ++quits; }
};

// Looks the caption up at the time of the call, so the expected text follows the language the game
// is in at that moment.
std::string OnOff(bool isOn) { return LocalizationHelper::GetString(isOn ? "settings_button_on" : "settings_button_off"); }

// What a switch shows: its caption and its picture.
void ExpectShows(const UiSettingsButton& button, bool isOn, const char* name) {
    EXPECT_EQ(button._text.Require().Text(), OnOff(isOn)) << name;
    EXPECT_EQ(button._image.Require().Sprite(), isOn ? button._spriteGreen : button._spriteRed) << name;
}

bool IsActive(const platform::scene::Ref<ui::UiButton>& button) { return button.Require().Owner().ActiveInHierarchy(); }

class SettingsScreenTest : public ::testing::Test {
protected:
    // Each test has its own folder. Runs over the same folder within one test share what was
    // stored there, which the language test uses for its second start.
    tapcast::testing::TempDir dir;
};

TEST_F(SettingsScreenTest, TheTopPanelOpensItAndATapOnASwitchChangesTheModelCaptionAndPictureInThatFrame) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    shell::ModelSettings& saved = *run.Context().Models().Settings;
    // Has to be set before the screen opens. The music switch must then show off while the other
    // two show on, which proves that the switches read the model.
    saved.IsMusicOn = false;  // as a save may hold it
    ASSERT_TRUE(run.OpenSettings());
    UiSettingsScreen& screen = run.Screen();
    EXPECT_FALSE(run.launch.scene.Find("Ui/BugCatcher")->ActiveSelf()) << "the bug catcher stopped the game";
    ExpectShows(screen._vibroButton.Require(), true, "vibration");
    ExpectShows(screen._musicButton.Require(), false, "music");
    ExpectShows(screen._soundsButton.Require(), true, "sounds");
    EXPECT_EQ(screen._headerText.Require().Text(), LocalizationHelper::GetString("settings_title"));
    EXPECT_EQ(screen._debugInfoText.Require().Text(), "v: 1.0.0\nab: Ab18Main");

    const struct {
        const char* name;
        platform::scene::Ref<UiSettingsButton>& button;
        // A pointer to member lets one loop check a different bool of the same model for each
        // switch.
        bool shell::ModelSettings::*field;
    } switches[] = {{"music", screen._musicButton, &shell::ModelSettings::IsMusicOn},
                    {"vibration", screen._vibroButton, &shell::ModelSettings::IsVibroOn},
                    {"sounds", screen._soundsButton, &shell::ModelSettings::IsSoundsOn}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        // Music goes from false to true, vibration and sounds from true to false, so the loop
        // covers both directions.
        const bool before = saved.*s.field;
        // Press and lift are separate steps here, so that the setting can be read between them: it
        // must change on the click and not on the press.
        run.Down(s.button.Require()._button.Require().Owner());
        EXPECT_EQ(saved.*s.field, before) << "a press alone changed the setting";
        run.Up();
        EXPECT_EQ(saved.*s.field, !before);
        ExpectShows(s.button.Require(), !before, s.name);
    }
    // The close button hides it.
    run.Tap(screen._closeButton.Require());
    EXPECT_TRUE(run.launch.host.StepUntil([&] { return !screen.IsShown(); }, 30));
}

TEST_F(SettingsScreenTest, ThePrivacyButtonsFollowTheSdkAnswerAskedAtEachOpening) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    platform::SdkStandIn& sdk = run.launch.sdk;
    // Changing the answer both ways within one game shows that the screen does not keep the answer
    // of its first opening.
    for (const bool shouldShow : {true, false, true}) {
        SCOPED_TRACE(shouldShow);
        // Must be set before the screen opens, because the answer is asked for during the opening.
        sdk.Settings().privacyShouldShow = shouldShow;
        sdk.ClearRecords();
        // Taken after the records are cleared and compared as a difference, so dialogs from
        // earlier rounds do not matter.
        const int dialogsBefore = sdk.PrivacyShownCount();
        ASSERT_TRUE(run.OpenSettings());
        UiSettingsScreen& screen = run.Screen();
        EXPECT_EQ(IsActive(screen._privacySettingsBtn), shouldShow);
        EXPECT_EQ(IsActive(screen._privacyPolicyBtn), !shouldShow);
        EXPECT_EQ(IsActive(screen._termsOfUseBtn), !shouldShow);
        if (shouldShow) {
            run.Tap(screen._privacySettingsBtn.Require());
            EXPECT_EQ(sdk.PrivacyShownCount(), dialogsBefore + 1);
            EXPECT_TRUE(sdk.Records("open_url").empty());
        } else {
            run.Tap(screen._privacyPolicyBtn.Require());
            run.Tap(screen._termsOfUseBtn.Require());
            std::vector<std::string> urls;
            for (const platform::SdkRecord& r : sdk.Records("open_url")) urls.push_back(r.name);
            // The whole list is compared, so each tap must open one link, in the order of the
            // taps.
            EXPECT_EQ(urls, (std::vector<std::string>{"https://example.invalid/tapcast/privacy",
                                                      "https://example.invalid/tapcast/terms"}));
            EXPECT_EQ(sdk.PrivacyShownCount(), dialogsBefore);
        }
        run.Tap(screen._closeButton.Require());
        // The screen has to be gone before the next round, since OpenSettings ends its wait as
        // soon as the settings screen is the one shown.
        ASSERT_TRUE(run.launch.host.StepUntil([&] { return !screen.IsShown(); }, 30));
    }
}

TEST_F(SettingsScreenTest, ReopenedAfterTheLanguagePanelWasLeftOpenItShowsTheMainPanel) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.OpenSettings());
    UiSettingsScreen& screen = run.Screen();
    run.Tap(screen._langButton.Require());
    EXPECT_TRUE(screen._langsPanelGO.Require().ActiveSelf());
    EXPECT_FALSE(screen._mainPanelGO.Require().ActiveSelf());
    EXPECT_EQ(screen._headerText.Require().Text(), LocalizationHelper::GetString("settings_language"));
    // Closes the screen straight from the language list, without going back to the main panel
    // first.
    run.Tap(screen._closeButton.Require());
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return !screen.IsShown(); }, 30));

    ASSERT_TRUE(run.OpenSettings());
    EXPECT_TRUE(screen._mainPanelGO.Require().ActiveSelf());
    EXPECT_FALSE(screen._langsPanelGO.Require().ActiveSelf());
    EXPECT_EQ(screen._headerText.Require().Text(), LocalizationHelper::GetString("settings_title"));
}

TEST_F(SettingsScreenTest, FourRowsWithTheCurrentMarkedWhoseTapAsksNothingAndARestartKeepsThemAndTheHeight) {
    SettingsRun run(dir.path());
    auto& quit = run.launch.scene.CreateObject("QuitCounter").AddComponent<QuitCounter>();
    ASSERT_TRUE(run.Start());
    UiSettingsScreen& screen = run.Screen();
    // The colour and the height are taken once, before any restart. Each pass compares with these
    // first values, so a change made again at every restart would show.
    const platform::scene::Color templateColor = screen._prefLangItem.Require()._backImage.Require().GetColor();
    const float height = screen._screenRt.Require().Height();
    // Pass 0 looks at the first start, passes 1 and 2 at the game after one and two restarts.
    for (int restarts = 0; restarts <= 2; ++restarts) {
        SCOPED_TRACE(restarts);
        if (restarts > 0) {
            ASSERT_TRUE(run.Restart());
        }
        const std::vector<UiSettingsItemLanguage*> rows = screen.LanguageItems();
        ASSERT_EQ(rows.size(), 4u);
        // Counts the rows in the scene as well, because a row could be missing from the screen's
        // own list and still sit under the list's content object.
        EXPECT_EQ(screen._langsContentRt.Require().Owner().GetComponentsInChildren<UiSettingsItemLanguage>(true).size(), 4u)
            << "rows of an earlier game are left in the list";
        const char* languages[] = {"en", "es", "ru", "hi"};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->Language(), languages[i]);
            EXPECT_EQ(rows[i]->_text.Require().Text(), LocalizationHelper::GetString(std::string("language_") + languages[i]));
            // English is the current language in this test, so row 0 carries the active colour and
            // the other three keep the template's.
            EXPECT_EQ(rows[i]->_backImage.Require().GetColor(), i == 0 ? UiSettingsItemLanguage::ActiveColor : templateColor);
        }
        EXPECT_EQ(screen._langButtonText.Require().Text(), "English");
        EXPECT_FLOAT_EQ(screen._screenRt.Require().Height(), height) << "the restore panel's height was taken again";
        EXPECT_FALSE(screen._restorePanel.Require().ActiveSelf());

        ASSERT_TRUE(run.OpenSettings());
        run.Tap(screen._langButton.Require());
        run.Down(rows[0]->Owner());
        run.launch.scene.GetInput().TouchUp();
        run.launch.host.StepFrames(1);
        // Read in the frame of the click, when a command sent by the row would be there to count.
        EXPECT_EQ(run.Context().PlixSignals().Get<features::SettingsLanguageSetCmd>().Count(), 0);
        // Two more frames give a late quit time to show before the counter is read.
        run.launch.host.StepFrames(2);
        EXPECT_EQ(quit.quits, 0);
        run.Tap(screen._closeButton.Require());
        ASSERT_TRUE(run.launch.host.StepUntil([&] { return !screen.IsShown(); }, 30));
    }
    EXPECT_EQ(run.Context().CulturesManager().Lang(), "en");
}

TEST_F(SettingsScreenTest, ARowTapStoresTheLanguageAndQuitsWithTheFrameSwitchesSavedAndTheNextStartIsInIt) {
    {
        // The inner block ends the first launch before a second one starts over the same folder.
        SettingsRun run(dir.path());
        auto& quit = run.launch.scene.CreateObject("QuitCounter").AddComponent<QuitCounter>();
        ASSERT_TRUE(run.Start());
        ASSERT_TRUE(run.OpenSettings());
        UiSettingsScreen& screen = run.Screen();
        run.Tap(screen._langButton.Require());
        // The rows come in the order en, es, ru, hi, so index 2 is Russian; at() throws if the
        // list is shorter.
        UiSettingsItemLanguage* russian = screen.LanguageItems().at(2);
        ASSERT_EQ(russian->Language(), "ru");
        // The row's click and a switch's in the same frame, as two fingers would give them.
        run.Down(russian->Owner());
        // Added between the press and the lift, so that it is waiting when the click runs in the
        // next frame. The quit must not overtake it: the switch has to reach both the model and
        // the save.
        features::SettingsOptionSetCmd& music = run.Context().PlixSignals().Get<features::SettingsOptionSetCmd>().Add();
        music.SettingType = features::ESettingType::Music;
        music.IsOn = false;
        run.Up();
        EXPECT_TRUE(run.launch.host.HasQuit());
        EXPECT_EQ(quit.quits, 1);
        EXPECT_FALSE(run.Context().Models().Settings->IsMusicOn);
        EXPECT_EQ(run.launch.prefs.GetString(modules::CulturesManager::PP_CURRENT_LANG_KEY), "ru");
        // The source is stored beside the language, as the integer of its enum, and marks it as
        // the user's own choice.
        EXPECT_EQ(run.launch.prefs.GetInt(modules::CulturesManager::PP_LANG_SOURCE_KEY),
                  static_cast<int>(modules::LanguageSource::UserSelected));
        EXPECT_TRUE(run.launch.Logged("User selected language: ru"));
    }
    SettingsRun next(dir.path());
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(next.Context().CulturesManager().Lang(), "ru");
    // Music is on unless something switched it off, so false here can only come from what the
    // first launch stored.
    EXPECT_FALSE(next.Context().Models().Settings->IsMusicOn) << "the switch of the quitting frame was not saved";
    EXPECT_TRUE(next.Context().Models().Settings->IsVibroOn);
    ASSERT_TRUE(next.OpenSettings());
    UiSettingsScreen& screen = next.Screen();
    // Written out instead of looked up, so that a lookup in the wrong language cannot agree with
    // itself.
    EXPECT_EQ(screen._headerText.Require().Text(), "Настройки");
    EXPECT_EQ(screen._langButtonText.Require().Text(), "Русский");
    // The Russian captions fit on their buttons.
    for (const ui::UiButton* button : screen._mainPanelGO.Require().GetComponentsInChildren<ui::UiButton>(false)) {
        const auto* label = button->Owner().GetComponentInChildren<platform::scene::Label>();
        ASSERT_NE(label, nullptr) << button->Owner().Name();
        // Allows half a unit of excess: in a label 100 wide, a caption of 100.4 passes and one of
        // 101 fails.
        EXPECT_LE(label->PreferredWidth(), label->Owner().GetRectTransform()->Width() + 0.5f) << label->Text();
    }
    const std::vector<UiSettingsItemLanguage*> rows = screen.LanguageItems();
    ASSERT_EQ(rows.size(), 4u);
    // The mark must have moved: row 2 has the active colour now, and row 0, marked while English
    // was current, has lost it.
    EXPECT_EQ(rows[2]->_backImage.Require().GetColor(), UiSettingsItemLanguage::ActiveColor);
    EXPECT_NE(rows[0]->_backImage.Require().GetColor(), UiSettingsItemLanguage::ActiveColor);
}

}  // namespace
}  // namespace tapcast::root::test

/*
 * Wires the settings screen's buttons to commands and to the SDK's dialog and link calls, and
 * shows the state that others pass in through the setters. Taps on the close button and the
 * switches only queue commands, so nothing on the screen changes until those are handled;
 * switching between the main and language panels is done here directly. InitScreen has to run
 * before SetLanguages, which uses the context stored there.
 */
#include "features/settings/UI/UiSettingsScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "modules/sdk/QLPDialogs.h"
#include "modules/sdk/QLPOpenURL.h"
#include "platform/scene/Scene.h"

namespace tapcast::features {

namespace {

// The button is required, so a scene that lacks it fails during set-up rather than at a tap.
void InitButton(const platform::scene::Ref<ui::UiButton>& button, const shell::IContextForUi& context,
                std::function<void()> onClick) {
    ui::UiButton& b = button.Require();
    b.Init(context);
    b.UpdateOnClick(std::move(onClick));
}

// Unlike InitButton, this accepts an empty reference and then does nothing.
void SetActive(const platform::scene::Ref<ui::UiButton>& button, bool active) {
    if (ui::UiButton* b = button.Get()) shell::SceneObjectExtensions::SetActiveSafe(b->Owner(), active);
}

}  // namespace

void UiSettingsScreen::InitScreen(shell::IContextForUi& context) {
    _context = &context;
    _screenHideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _settingsOptionSetCmd = &context.PlixSignals().Get<SettingsOptionSetCmd>();
    if (ui::UiScrollView* scroll = _langsScrollView.Get()) scroll->Init(context.ScreenHelper());

    InitButton(_closeButton, context, [this] { _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiSettingsScreen>(); });
    // Pairs each switch with its setting type, so that all three share one set-up loop.
    const struct {
        const platform::scene::Ref<UiSettingsButton>* button;
        ESettingType type;
    } switches[] = {{&_vibroButton, ESettingType::Vibro}, {&_musicButton, ESettingType::Music}, {&_soundsButton, ESettingType::Sound}};
    for (const auto& s : switches) {
        UiSettingsButton& button = s.button->Require();
        button.Init(context);
        // The type is captured by value because the table is a local that is gone by the time a
        // tap calls this.
        button.UpdateOnClick([this, type = s.type](bool isOn) { AddOptionSet(type, isOn); });
    }
    InitButton(_langButton, context, [this] { SetLangsPanelVisible(true); });
    InitButton(_privacySettingsBtn, context, [] { modules::QLPPrivacySettings::ShowPrivacySettings([] {}); });
    // The link is read from the field at the tap, since the lambda holds the screen and not a copy
    // of the text.
    InitButton(_privacyPolicyBtn, context, [this] { modules::QLPOpenURL::Open(PrivacyPolicyLink); });
    InitButton(_termsOfUseBtn, context, [this] { modules::QLPOpenURL::Open(TermsOfUseLink); });
    // Nothing shows the restore panel; its button is set up like the others all the same.
    if (ui::UiButton* restore = _restoreBtn.Get()) restore->Init(context);
    RestoreButtonSetup();
}

void UiSettingsScreen::AddOptionSet(ESettingType type, bool isOn) {
    SettingsOptionSetCmd& cmd = _settingsOptionSetCmd->Add();
    cmd.SettingType = type;
    cmd.IsOn = isOn;
}

// Brings back the main panel before each showing, whichever panel was open when the screen was
// last hidden.
void UiSettingsScreen::OnPreShow() { SetLangsPanelVisible(false); }

// The two panels get opposite states from the one flag, and the title follows it, so they stay in
// step. Parts missing from the scene are skipped.
void UiSettingsScreen::SetLangsPanelVisible(bool isVisible) {
    if (platform::scene::Label* header = _headerText.Get())
        header->SetText(shell::LocalizationHelper::GetString(isVisible ? _headerLangsStr : _headerSettingsStr));
    if (platform::scene::SceneObject* main = _mainPanelGO.Get()) shell::SceneObjectExtensions::SetActiveSafe(*main, !isVisible);
    if (platform::scene::SceneObject* langs = _langsPanelGO.Get()) shell::SceneObjectExtensions::SetActiveSafe(*langs, isVisible);
}

void UiSettingsScreen::SetVibroSettingState(bool isOn) { _vibroButton.Require().Set(isOn); }
void UiSettingsScreen::SetMusicSettingState(bool isOn) { _musicButton.Require().Set(isOn); }
void UiSettingsScreen::SetSoundSettingState(bool isOn) { _soundsButton.Require().Set(isOn); }

void UiSettingsScreen::SetDebugInfo(const std::string& text) {
    if (platform::scene::Label* label = _debugInfoText.Get()) label->SetText(text);
}

void UiSettingsScreen::SetLanguages(const std::vector<std::string>& allLanguages, const std::string& currentLanguage) {
    if (platform::scene::Label* label = _langButtonText.Get())
        label->SetText(shell::LocalizationHelper::GetString(UiSettingsItemLanguage::kLanguageKeyPrefix + currentLanguage));
    // A restart runs this again on the same screen: the earlier rows go first.
    for (const platform::scene::Ref<UiSettingsItemLanguage>& item : _langItems)
        if (UiSettingsItemLanguage* row = item.Get()) GetScene().Destroy(row->Owner());
    // The references to the destroyed rows are dropped before new ones are added, so the list
    // holds only the rows of this call.
    _langItems.clear();

    const UiSettingsItemLanguage& prefab = _prefLangItem.Require();
    platform::scene::RectTransform& content = _langsContentRt.Require();
    for (const std::string& language : allLanguages) {
        platform::scene::SceneObject& copy = GetScene().Instantiate(prefab.Owner(), &content.Owner());
        copy.SetName("Lang_" + language);
        // Activated explicitly, so that a row shows even when the template it is copied from is
        // kept inactive.
        copy.SetActive(true);
        auto* row = copy.GetComponent<UiSettingsItemLanguage>();
        // The match is on the exact code: with "en" current only the "en" row is marked, and if no
        // code matches, none is.
        row->Init(*_context, language, language == currentLanguage);
        _langItems.emplace_back(row);
    }
    // Alignment goes first, so that the scroll view updates its sizes with the new rows already in
    // place.
    if (ui::UiVerticalAligner* aligner = _langsContentAligner.Get()) aligner->Align();
    if (ui::UiScrollView* scroll = _langsScrollView.Get()) scroll->UpdateSizes();
}

// Rows whose reference no longer resolves are left out, so the pointers returned are never null.
std::vector<UiSettingsItemLanguage*> UiSettingsScreen::LanguageItems() const {
    std::vector<UiSettingsItemLanguage*> items;
    for (const platform::scene::Ref<UiSettingsItemLanguage>& item : _langItems)
        if (UiSettingsItemLanguage* row = item.Get()) items.push_back(row);
    return items;
}

// The privacy dialog's button and the pair of page buttons exclude each other: one side is active
// exactly when the other is not.
void UiSettingsScreen::SetPrivacySettingState(bool shouldShowPrivacySettings) {
    SetActive(_privacySettingsBtn, shouldShowPrivacySettings);
    SetActive(_privacyPolicyBtn, !shouldShowPrivacySettings);
    SetActive(_termsOfUseBtn, !shouldShowPrivacySettings);
}

void UiSettingsScreen::RestoreButtonSetup() {
    platform::scene::SceneObject* panel = _restorePanel.Get();
    if (panel == nullptr) return;
    // Hiding the panel is repeated on every set-up; only the resizing below is limited to once.
    panel->SetActive(false);
    if (_isRestoreHeightTaken) return;
    // Set before the rectangles are looked up, so a missing one also ends the matter for later
    // set-ups. For example, a window 1000 high with a panel of 200 becomes 800, and a second pass
    // without this flag would make it 600.
    _isRestoreHeightTaken = true;
    platform::scene::RectTransform* screen = _screenRt.Get();
    platform::scene::RectTransform* panelRt = panel->GetRectTransform();
    if (screen == nullptr || panelRt == nullptr) return;
    screen->SetSizeWithCurrentAnchors(platform::scene::RectAxis::Vertical, screen->Height() - panelRt->Height());
}

}  // namespace tapcast::features

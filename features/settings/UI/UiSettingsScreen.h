#pragma once
// The settings screen: a main panel with the three switches, the language button, the
// version line, the privacy buttons (the publisher SDK's privacy dialog, or the two pages)
// and a restore-purchases panel that never shows; and a language panel with one row per
// offered language. It always opens on the main panel; the close button hides it from
// either panel.
//
// The screen object outlives a game restart, and its set-up runs again then: the rows are
// rebuilt rather than added beside the earlier ones, and the restore panel's height is
// taken off the window once only.

#include <string>
#include <vector>

#include "features/settings/Commands/SettingsOptionSetCmd.h"
#include "features/settings/UI/UiSettingsButton.h"
#include "features/settings/UI/UiSettingsItemLanguage.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/scroll/UiScrollView.h"
#include "ui/widgets/UiAligners.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiSettingsScreen final : public ui::UiScreenBase {
public:
    // Scene fields.
    std::string _headerSettingsStr = "settings_title";
    std::string _headerLangsStr = "settings_language";
    platform::scene::Ref<UiSettingsItemLanguage> _prefLangItem;
    platform::scene::Ref<platform::scene::Label> _headerText;
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<platform::scene::SceneObject> _mainPanelGO;
    platform::scene::Ref<UiSettingsButton> _vibroButton;
    platform::scene::Ref<UiSettingsButton> _musicButton;
    platform::scene::Ref<UiSettingsButton> _soundsButton;
    platform::scene::Ref<ui::UiButton> _langButton;
    platform::scene::Ref<platform::scene::Label> _langButtonText;
    platform::scene::Ref<platform::scene::Label> _debugInfoText;
    platform::scene::Ref<platform::scene::SceneObject> _langsPanelGO;
    platform::scene::Ref<ui::UiScrollView> _langsScrollView;
    platform::scene::Ref<platform::scene::RectTransform> _langsContentRt;
    platform::scene::Ref<ui::UiVerticalAligner> _langsContentAligner;
    platform::scene::Ref<ui::UiButton> _privacySettingsBtn;
    platform::scene::Ref<ui::UiButton> _privacyPolicyBtn;
    platform::scene::Ref<ui::UiButton> _termsOfUseBtn;
    std::string PrivacyPolicyLink;
    std::string TermsOfUseLink;
    platform::scene::Ref<platform::scene::SceneObject> _restorePanel;
    platform::scene::Ref<ui::UiButton> _restoreBtn;
    // The screen's rectangle that the hidden restore panel makes shorter: its window.
    platform::scene::Ref<platform::scene::RectTransform> _screenRt;

    void SetLangsPanelVisible(bool isVisible);
    void SetVibroSettingState(bool isOn);
    void SetMusicSettingState(bool isOn);
    void SetSoundSettingState(bool isOn);
    void SetDebugInfo(const std::string& text);
    // Rebuilds the rows: one per language, in order, the current one marked.
    void SetLanguages(const std::vector<std::string>& allLanguages, const std::string& currentLanguage);
    void SetPrivacySettingState(bool shouldShowPrivacySettings);
    void RestoreButtonSetup();

    // The rows built by the last SetLanguages.
    std::vector<UiSettingsItemLanguage*> LanguageItems() const;

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override;
    void OnPreHide() override {}

private:
    void AddOptionSet(ESettingType type, bool isOn);

    shell::IContextForUi* _context = nullptr;
    plix::PlixSignal<shell::ScreenHideCmd>* _screenHideCmd = nullptr;
    plix::PlixSignal<SettingsOptionSetCmd>* _settingsOptionSetCmd = nullptr;
    std::vector<platform::scene::Ref<UiSettingsItemLanguage>> _langItems;
    bool _isRestoreHeightTaken = false;
};

}  // namespace tapcast::features

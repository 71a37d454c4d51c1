/*
 * Applies the frame's settings commands: switch changes are written through SettingsService and
 * announced by an event, and a new language is handed to the cultures manager and followed by a
 * quit. Init must run first, as Run uses both pointers unchecked.
 */
#include "features/settings/Systems/SettingsSystem.h"

#include "features/settings/Services/SettingsService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "modules/cultures/CulturesManager.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::features {

// The frame host is looked up when the quit is called, not when the system is built.
SettingsSystem::SettingsSystem() : _quit([] { platform::FrameHost::Require().Quit(); }) {}

void SettingsSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _settingsService = &context.Services().Get<SettingsService>();
    _culturesManager = &context.CulturesManager();
}

void SettingsSystem::Run() {
    // A command asking for the value already held raises no event.
    for (const SettingsOptionSetCmd& cmd : _settingsOptionSetCmd)
        if (TryApply(cmd)) _settingsOptionChangedEvent->Add().SettingType = cmd.SettingType;

    bool isStored = false;
    for (const SettingsLanguageSetCmd& cmd : _settingsLanguageSetCmd) {
        // Choosing the current language changes nothing and so does not quit the game.
        if (cmd.Language == _culturesManager->Lang()) continue;
        _culturesManager->SetUserSelectedLanguage(cmd.Language);
        isStored = true;
    }
    // The quit ends the run after this frame; it is asked once however many rows were tapped.
    if (isStored && _quit) _quit();
}

// Returns true only when the stored value really changed.
bool SettingsSystem::TryApply(const SettingsOptionSetCmd& cmd) {
    SettingsService& s = *_settingsService;
    switch (cmd.SettingType) {
        case ESettingType::Vibro:
            if (s.IsVibroOn() == cmd.IsOn) return false;
            s.SetIsVibroOn(cmd.IsOn);
            return true;
        case ESettingType::Music:
            if (s.IsMusicOn() == cmd.IsOn) return false;
            s.SetIsMusicOn(cmd.IsOn);
            return true;
        case ESettingType::Sound:
            if (s.IsSoundsOn() == cmd.IsOn) return false;
            s.SetIsSoundsOn(cmd.IsOn);
            return true;
    }
    // Reached for a number outside the three switches, which changes nothing.
    return false;
}

}  // namespace tapcast::features

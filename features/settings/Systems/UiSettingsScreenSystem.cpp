/*
 * Init finds the settings service and the screen once; after that Run pushes values one way, from
 * the service into the screen's setters. A null screen pointer is what turns the system off: both
 * methods return early on it. A change event only says which setting to read again, and the state
 * shown is read back from the service.
 */
#include "features/settings/Systems/UiSettingsScreenSystem.h"

#include <stdexcept>
#include <string>

#include "features/analytics/AnalyticsManager.h"
#include "features/settings/Services/SettingsService.h"
#include "features/settings/UI/UiSettingsScreen.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "modules/cultures/CulturesManager.h"
#include "modules/sdk/QLPDialogs.h"

namespace tapcast::features {

namespace {

constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiSettingsScreen>();

}  // namespace

void UiSettingsScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _settingsService = &context.Services().Get<SettingsService>();
    if (!_screensAccess) return;
    // A lookup that throws std::out_of_range and a screen of another type, for which the cast
    // gives null, both end as a null pointer, so such a scene starts normally with this system
    // idle.
    try {
        _settingsScreen = dynamic_cast<UiSettingsScreen*>(&_screensAccess(context).GetScreen(kScreen));
    } catch (const std::out_of_range&) {
        _settingsScreen = nullptr;
    }
    if (_settingsScreen == nullptr) return;
    _settingsScreen->SetDebugInfo("v: " + context.AnalyticsManager().AppVersion() + "\nab: " +
                                  plix::EnumToString(context.AbMode()));
    _settingsScreen->SetLanguages(_settingsService->AllowedLanguages(), context.CulturesManager().Lang());
}

void UiSettingsScreenSystem::Run() {
    if (_settingsScreen == nullptr) return;
    // The opening frame reads all three settings afresh, so that frame's change events need no
    // pass of their own and the return skips them.
    if (shell::EventExtensions::IsShown<UiSettingsScreen>(_screenShownEvent)) {
        _settingsScreen->SetVibroSettingState(_settingsService->IsVibroOn());
        _settingsScreen->SetMusicSettingState(_settingsService->IsMusicOn());
        _settingsScreen->SetSoundSettingState(_settingsService->IsSoundsOn());
        _settingsScreen->SetPrivacySettingState(modules::QLPPrivacySettings::ShouldShowPrivacySettings());
        return;
    }
    // Changes made while the screen is hidden are passed over here, because the next opening reads
    // every switch again.
    if (!_settingsScreen->IsShown()) return;
    for (const SettingsOptionChangedEvent& changed : _settingsOptionChangedEvent) SetSwitch(changed.SettingType);
}

// A type outside the three cases leaves all the switches as they are.
void UiSettingsScreenSystem::SetSwitch(ESettingType type) {
    switch (type) {
        case ESettingType::Vibro: _settingsScreen->SetVibroSettingState(_settingsService->IsVibroOn()); return;
        case ESettingType::Music: _settingsScreen->SetMusicSettingState(_settingsService->IsMusicOn()); return;
        case ESettingType::Sound: _settingsScreen->SetSoundSettingState(_settingsService->IsSoundsOn()); return;
    }
}

}  // namespace tapcast::features

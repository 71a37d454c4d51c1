/*
 * Turns the frame's events into at most one call to VibrationManager. Init caches the tier size,
 * the services and the vibration switch; Run refreshes the switch, then tests the event pools from
 * the highest priority down and returns after the first that has something. The order of the
 * blocks is therefore the priority itself.
 */
#include "features/vibration/Systems/VibrationSystem.h"

#include "features/settings/Services/SettingsService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/vibration/Services/VibrationManager.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

namespace {

// The area configuration's tier size once it carries one; until then 0, every purchase light.
template <class TConfig>
int LvlsInTierOf(const TConfig* config) {
    // The test depends on the template parameter, so the branch naming LvlsInTier is dropped when
    // the type has no such field instead of failing to compile.
    if constexpr (requires { config->LvlsInTier; })
        return config != nullptr ? static_cast<int>(config->LvlsInTier) : 0;
    else
        return 0;
}

}  // namespace

// The size is tested first, which also keeps the modulo from dividing by zero. With a tier of 25,
// level 50 is a new tier and 51 is not.
bool VibrationSystem::IsNewTier(int lvlAfter, int lvlsInTier) { return lvlsInTier > 0 && lvlAfter % lvlsInTier == 0; }

void VibrationSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _lvlsInTier = LvlsInTierOf(context.Configs().Area.get());
    _settingsService = &context.Services().Get<SettingsService>();
    _vibrationManager = &context.VibrationManager();
    _shouldRun = _settingsService->IsVibroOn();
}

void VibrationSystem::Run() {
    // Comes before the early return; otherwise a switch turned back on could never be noticed.
    if (shell::EventExtensions::IsSetting(_settingsChangedEvent, ESettingType::Vibro)) _shouldRun = _settingsService->IsVibroOn();
    if (!_shouldRun) return;

    if (!_areaChangedFilter->IsEmpty()) {
        _vibrationManager->Heavy();
        return;
    }
    if (!_stuffPurchasedEvent->IsEmpty()) {
        bool isNewTier = false;
        // All purchases of the frame are folded into one result: levels 24 and 25 with a tier of
        // 25 give a single heavy vibration.
        for (const StuffPurchasedEvent& purchased : _stuffPurchasedEvent)
            isNewTier = isNewTier || IsNewTier(purchased.LvlAfter, _lvlsInTier);
        if (isNewTier)
            _vibrationManager->Heavy();
        else
            _vibrationManager->Light();
        return;
    }
    if (!_tapHoldStartedEvent->IsEmpty() || !_moneyBubbleCatchEvent->IsEmpty()) {
        _vibrationManager->Light();
        return;
    }
    // The loop returns in its first pass, so one command is played however many are waiting.
    for (const shell::VibrationCmd& cmd : _vibrationCmd) {
        if (cmd.IsHeavy)
            _vibrationManager->Heavy();
        else
            _vibrationManager->Light();
        return;
    }
}

}  // namespace tapcast::features

/*
 * Turns a tap on a bottom panel toggle into a show or hide command for the screen at the same
 * index in kStuffsScreens. Init looks the screens up once, and Run asks the screen itself whether
 * it is shown, so no open or closed state is kept here.
 */
#include "features/stuffs/Systems/UiBotPanelStuffsTogglesTapSystem.h"

#include <exception>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "ui/panels/HudScreenTypes.h"

namespace tapcast::features {

void UiBotPanelStuffsTogglesTapSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    try {
        ui::IScreensLookup& screens = _screensAccess(context);
        for (std::size_t i = 0; i < ui::kStuffsScreens.size(); ++i) _screensByTypes[i] = &screens.GetScreen(ui::kStuffsScreens[i]);
    } catch (const std::exception& e) {
        // Drops the screens found before the failure as well, which lets Run test only the first
        // entry.
        _screensByTypes = {};
        plix::PlixLogger::Warn(plix::ELogTag::Stuffs,
                               "UiBotPanelStuffsTogglesTapSystem: the scene has no stuffs screens ({}); it stays idle", e.what());
    }
}

void UiBotPanelStuffsTogglesTapSystem::Run() {
    if (_screensByTypes[0] == nullptr || _tapCmd->IsEmpty()) return;
    // Further taps of the frame go with the pool at its end.
    const auto index = static_cast<std::size_t>(static_cast<int>(_tapCmd->GetAny().Type));
    // A negative type becomes a huge unsigned index and is rejected here too.
    if (index >= _screensByTypes.size()) return;
    const shell::ScreenType type = ui::kStuffsScreens[index];
    if (_screensByTypes[index]->IsShown()) _screenHideCmd->Add().ScreenType = type;
    else _screenShowCmd->Add().ScreenType = type;
}

}  // namespace tapcast::features

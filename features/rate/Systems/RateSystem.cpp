/*
 * Checks at each frame whether the rating popup is due and handles a confirmed rating. Init
 * settles whether the checks run at all. Run takes a rating first, then notes a shown rating
 * screen, and only then tests the popup's conditions. The next allowed area, kept through
 * RateService, holds the popup to one per area.
 */
#include "features/rate/Systems/RateSystem.h"

#include "features/area/Services/AreaService.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/rate/Services/RateService.h"
#include "features/rate/UI/UiRateScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/ConfigExtra.h"
#include "modules/sdk/QLPDialogs.h"
#include "modules/sdk/QLPOpenURL.h"

namespace tapcast::features {

void RateSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _configExtra = context.Configs().Extra.get();
    _rateService = &services.Get<RateService>();
    _areaService = &services.Get<AreaService>();
    _timeService = &services.Get<shell::TimeService>();
    _screensService = &services.Get<shell::ScreensService>();
    _fireboostService = &services.Get<FireboostService>();
    if (_configExtra == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "RateSystem: no ConfigExtra, the rating prompt is off");
        // Also keeps Run from reading the configuration that is not there.
        _shouldRun = false;
        return;
    }
    _shouldRun = !_rateService->IsRated() && _areaService->Area() <= _configExtra->RateTillArea;
}

void RateSystem::Run() {
    if (!_shouldRun) return;

    if (!_rateCmd->IsEmpty()) {
        // The stars are not looked at: any rating sends the player to the store page.
        _rateService->SetRated();
        _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiRateScreen>();
        _shouldRun = false;
        modules::QLPOpenURL::Open(_configExtra->RateStoreURL);
        return;
    }

    const int area = _areaService->Area();
    // Must come before the area test: shown in area 2, the screen saves 3, so the popup cannot
    // follow it in the same frame or later in that area.
    if (shell::EventExtensions::IsShown<UiRateScreen>(_screenShownEvent)) _rateService->SetRateNextArea(area + 1);
    if (area < _rateService->RateNextArea()) return;

    // While a screen or a fireboost is in the way nothing is saved, so the popup is only put off
    // to a later frame.
    if (_timeService->GameSecsFromAreaStart() >= _configExtra->RateSecsAfterAreaStart &&
        !_screensService->IsAnyScreenShown() && !_fireboostService->IsGoing()) {
        modules::QLPRateUs::Popup();
        _rateService->SetRateNextArea(area + 1);
    }
}

}  // namespace tapcast::features

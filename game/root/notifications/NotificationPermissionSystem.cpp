/*
 * Walks the player from a free gift to the permission request as a small state machine driven by
 * Run. Two flags hold the state: neither set means waiting, then gift shown, then gift taken. Each
 * Run handles one state and returns, and clearing _shouldRun ends the sequence for good.
 */
#include "game/root/notifications/NotificationPermissionSystem.h"

#include <limits>
#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/root/notifications/ConfigNotifs.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"
#include "modules/notifications/NotificationManager.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::root {

// Must run before Run, which uses these pointers unchecked.
void NotificationPermissionSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _configNotifs = context.Configs().Notifs.get();
    if (_configNotifs == nullptr) throw std::invalid_argument("NotificationPermissionSystem: no notification configs (Notifs)");
    _timeService = &context.Services().Get<shell::TimeService>();
    _screensService = &context.Services().Get<shell::ScreensService>();
    _notificationManager = &context.NotificationManager();
    _frameHost = &platform::FrameHost::Require();
    _shouldRun = !_notificationManager->IsPermissionRequestDone();
}

double NotificationPermissionSystem::EngineTime() const { return _frameHost->Time(); }

void NotificationPermissionSystem::Run() {
    if (!_shouldRun) return;
    const double before = _configNotifs->SecsBeforeGiftWithRequest;
    if (_timeService->RealSecsFromGameStart() < before) return;

    // With a gift taken at engine time 100 and a delay of 5, the request is due from 105; an open
    // screen at that moment only postpones it to a later Run.
    if (_isGiftTaken) {
        if (EngineTime() >= _requestTime && !_screensService->IsAnyScreenShown()) {
            // Asked again because the permission may have been requested since Init; the sequence
            // ends either way.
            if (!_notificationManager->IsPermissionRequestDone()) _notificationManager->RequestPermission();
            _shouldRun = false;
        }
        return;
    }

    if (_isGiftShown) {
        for (const features::RewardAppliedEvent& applied : _rewardAppliedEvent) {
            // Rewards of other offers pass through here too and must not advance the state.
            if (applied.SourceOfferId != shell::EOfferId::Gift) continue;
            _isGiftShown = false;
            _isGiftTaken = true;
            _requestTime = EngineTime() + _configNotifs->SecsAfterGiftWithRequest;
            break;
        }
        return;
    }

    // The real-time test above can already hold while the engine clock is still short, so both are
    // needed.
    if (EngineTime() < before) return;
    _isGiftShown = true;
    features::ShortOfferCreateCmd& create = _shortOfferCreateCmd->Add();
    create.Id = shell::EOfferId::Gift;
    // The gift's icon never times out.
    create.Duration = std::numeric_limits<float>::max();
    plix::PlixLogger::Verb(plix::ELogTag::Notifications, "gift sent");
}

}  // namespace tapcast::root

#pragma once
// Fills the debug console of QA builds with the game's test actions: five action pages
// ("Actions", "Add Time", "Offers", "Race", "StreamerCompetition") and the notifications
// page's hooks. Start-up calls Setup only when the game settings ask for QA, after the
// analytics and ads managers exist.
//
//   auto& qa = object.AddComponent<QaSetup>([&] { return &context; }, QaNotificationsHooks::Of<NotificationService>());
//   qa.Setup();
//
// Actions add the same signals the game's own widgets add (outside the systems' run; the
// main group's next run sees them) or call the services, which they look up through the game
// context at the moment they run, so after a restart they act on the rebuilt services. A
// notifications page without its hook logs a warning under the tag Debug and does nothing.

#include <functional>
#include <string_view>

#include "framework/console/PlixConsoleTabNotifications.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ERaceState.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/scene/Component.h"

namespace tapcast::features {

class RaceService;


// The notifications page's three calls. The notification service sits above the features, so
// whoever builds the game hands them in; Of<TService> makes them for a service type with the
// QA list operations.
struct QaNotificationsHooks {
    std::function<plix::PlixConsoleNotificationList(shell::IContextForSystems&)> Generate;
    std::function<void(shell::IContextForSystems&, const plix::PlixConsoleNotificationList&)> ForceUpdate;
    std::function<void(shell::IContextForSystems&)> Clear;

    template <class TService>
    static QaNotificationsHooks Of() {
        return {[](shell::IContextForSystems& c) -> plix::PlixConsoleNotificationList {
                    return c.Services().Get<TService>().GenerateQaConsoleNotifications();
                },
                [](shell::IContextForSystems& c, const plix::PlixConsoleNotificationList& rows) {
                    c.Services().Get<TService>().UpdateQaNotifications(rows);
                },
                [](shell::IContextForSystems& c) { c.Services().Get<TService>().ClearQaNotifications(); }};
    }
};

class QaSetup final : public platform::scene::Component {
public:
    static constexpr std::string_view RESTART_LOG = "[Restart] QaSetup: Restart -> GameRestartCmd";
    // How long the offers opened from the console stay.
    static constexpr float kQaOfferSecs = 20;

    // The game context, or null while there is none (before the game is built).
    using ContextLookup = std::function<shell::IContextForSystems*()>;

    QaSetup(ContextLookup findContext, QaNotificationsHooks notifications);

    // Activates the fps counter's object, initialises the console, adds the action pages and
    // hooks the notifications page. A scene without a console is logged as an error.
    void Setup();

    // ---- the actions ----
    void AddMoney(double fraction);
    void BuyAllStuffsOnce();
    void BuyAllStuffsToNextTier();
    void ToNextArea();
    void SkipGoingNarrative();
    // An offline-time event of that many seconds, as if the app had been away.
    void SkipTimeOffline(float secs);
    void SubsForceStageComplete();
    void Restart();
    // Completes the subscriber stage, then advances game time (every clock and timer).
    void AddGameDeltaSecs(double secs);
    void ShowProgressiveGoldOffer();
    void ShowAdSupplyOffer();
    void ShowGiftOffer();
    void RaceWin();
    void RaceLose();
    void RaceFinish();
    void RaceSkipCooldown();
    void IconTapped();
    void ForceStart();
    void ForceEnd();
    void SkipCooldown();

    // ---- the notifications page ----
    plix::PlixConsoleNotificationList GenerateNotificationsSchedule();
    void ForceUpdateNotificationsSchedule(const plix::PlixConsoleNotificationList& rows);
    void ClearNotificationSchedule();

private:
    // The context, or null after a warning naming the action.
    shell::IContextForSystems* Context(std::string_view action);
    static void NoNotificationsHook(std::string_view action);
    // The race service while the race is in `state` (the context set too), or null after a
    // warning: each race action acts only in its own state.
    RaceService* RaceIn(shell::ERaceState state, std::string_view action, shell::IContextForSystems*& context);

    ContextLookup _findContext;
    QaNotificationsHooks _notifications;
};

}  // namespace tapcast::features

/*
 * Passes the game's notification calls on to the one agent it owns and keeps no list of its own.
 * The constructor readies and empties the agent, so the other methods can be used at once.
 */
#include "modules/notifications/NotificationManager.h"

#include <utility>

#include "modules/notifications/NotificationAgentAndroid.h"

namespace tapcast::modules {

NotificationManager::NotificationManager() : NotificationManager(std::make_unique<NotificationAgentAndroid>()) {}

NotificationManager::NotificationManager(std::unique_ptr<INotificationAgent> agent) : _agent(std::move(agent)) {
    // The agent must not be null, and it has to be initialised before it is asked to cancel.
    _agent->Init();
    _agent->CancelAllNotifs();
}

void NotificationManager::Schedule(std::span<const Notification> notifications) {
    for (const Notification& n : notifications) _agent->ScheduleNotif(n.Id(), n.Text(), n.ScheduleTime());
}

void NotificationManager::CancelAll() { _agent->CancelAllNotifs(); }

bool NotificationManager::IsPermissionRequestDone() { return _agent->IsPermissionRequestDone(); }

void NotificationManager::RequestPermission() { _agent->RequestPermission(); }

std::optional<std::string> NotificationManager::GetLastPressedNotifId() { return _agent->GetLastPressedNotifId(); }

}  // namespace tapcast::modules

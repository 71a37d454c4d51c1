#pragma once
// One notification kind's proposer: asked at every pause whether it has anything to say and,
// when it has, appends its notifications to the candidates.

#include <vector>

#include "modules/notifications/Notification.h"

namespace tapcast::root {

class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    virtual bool IsActive() = 0;
    virtual void QueueNotifications(std::vector<modules::Notification>& notifications) = 0;
};

}  // namespace tapcast::root

#pragma once
// One row of the debug console's notifications page. The page's rows and the list they were
// generated from hold the same entries (shared), so an edit in a row shows in that list.

#include <string>
#include <utility>

namespace plix {

class PlixConsoleNotificationData {
public:
    PlixConsoleNotificationData(std::string id, bool activity, int triggerInMinutes, int priority, int priorityMin,
                                int priorityMax, std::string text)
        : Id(std::move(id)),
          Activity(activity),
          TriggerInMinutes(triggerInMinutes),
          Priority(priority),
          PriorityMin(priorityMin),
          PriorityMax(priorityMax),
          Text(std::move(text)) {}

    std::string Id;
    bool Activity;
    int TriggerInMinutes;
    int Priority;
    int PriorityMin;
    int PriorityMax;
    std::string Text;

    friend bool operator==(const PlixConsoleNotificationData&, const PlixConsoleNotificationData&) = default;
};

}  // namespace plix

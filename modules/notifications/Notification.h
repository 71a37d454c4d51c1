#pragma once
// One local notification as the game prepares it: what it says and when it fires.

#include <string>
#include <utility>

#include "platform/time/Clock.h"

namespace tapcast::modules {

class Notification {
public:
    static constexpr int MinPriority = 1;
    static constexpr int MaxPriority = 10;  // always kept by the selection

    Notification(std::string id, int priority, std::string text, platform::LocalTime scheduleTime)
        : _id(std::move(id)), _priority(priority), _text(std::move(text)), _scheduleTime(scheduleTime) {}

    // Also the data the platform notification carries, so a tap can be traced back.
    const std::string& Id() const { return _id; }
    int Priority() const { return _priority; }
    // Already localised.
    const std::string& Text() const { return _text; }
    // Device-local fire time.
    platform::LocalTime ScheduleTime() const { return _scheduleTime; }
    void SetScheduleTime(platform::LocalTime time) { _scheduleTime = time; }
    void UpdateSchedule(platform::LocalTime time) { _scheduleTime = time; }

    friend bool operator==(const Notification&, const Notification&) = default;

private:
    std::string _id;
    int _priority;
    std::string _text;
    platform::LocalTime _scheduleTime;
};

}  // namespace tapcast::modules

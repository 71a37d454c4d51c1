#pragma once

#include <chrono>
#include <string>

#include "game/shell/models/RecordJson.h"

namespace tapcast::shell {

// A device-local date and time, to the microsecond.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

// One scheduled local notification.
struct ModelLocalNotification {
    std::string Id;
    // Device-local fire time; the earliest representable time until one is set.
    LocalDateTime ScheduleTime = LocalDateTime::min();

    friend bool operator==(const ModelLocalNotification&, const ModelLocalNotification&) = default;
};

TAPCAST_RECORD_JSON(ModelLocalNotification, Id, ScheduleTime)

}  // namespace tapcast::shell

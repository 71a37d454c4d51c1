#pragma once

#include <functional>
#include <string>
#include <utility>

#include "framework/logger/ELogType.h"
#include "platform/time/Clock.h"

namespace plix {

// One log entry, copied by value. Time is local wall-clock time at its making.
struct LogItem {
    LogItem(tapcast::platform::LocalTime time, ELogType type, std::string tag, std::string msg)
        : Time(time), Type(type), Tag(std::move(tag)), Msg(std::move(msg)) {}

    tapcast::platform::LocalTime Time;
    ELogType Type;
    std::string Tag;  // the full tag text, "DM_LOG:: " + the tag's name
    std::string Msg;

    bool operator==(const LogItem&) const = default;
};

using LogHandler = std::function<void(const LogItem&)>;

}  // namespace plix

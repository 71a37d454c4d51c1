/*
 * Subscribes to the game logger for as long as the object lives and appends each item as one text
 * line, which a test reads in place or drains.
 */
#pragma once
// Game log lines of one test, "Level|Tag|Message", with the engine console muted.

#include <string>
#include <vector>

#include "framework/logger/ELogType.h"
#include "framework/logger/PlixLogger.h"
#include "platform/console/Console.h"

namespace tapcast::shell::testing {

class LogCapture {
public:
    LogCapture() {
        plix::PlixLogger::Init(plix::PlixLoggerConfig{});
        id_ = plix::PlixLogger::EvLog.Subscribe([this](const plix::LogItem& item) {
            lines.push_back(plix::EnumToString(item.Type) + "|" + item.Tag + "|" + item.Msg);
        });
    }
    // The handler holds `this`, so a copy would own the same subscription id, and the destructor
    // must unsubscribe before the lines go away.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { plix::PlixLogger::EvLog.Unsubscribe(id_); }

    // Leaves the vector empty, so the next check sees only lines logged after this call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

private:
    platform::ConsoleRecorder console_;
    plix::PlixLogEvent::HandlerId id_ = 0;
};

}  // namespace tapcast::shell::testing

#pragma once
// The in-house modules' own logger. Modules do not know the game's logger: they report
// through five events, one per level, filtered by one level set at start. Start-up subscribes
// one handler to each and writes the lines into the game's logger. Nothing is formatted,
// stored or queued here; with no handler a line is dropped.
//
//   ModulesLogger::Init(ELogLevel::Verbose);
//   ModulesLogger::EvVerbose.Add([](ELogTag tag, std::string_view msg) { ... });
//   ModulesLogger::Verbose(ELogTag::Web, "[200] Msg: 12.5, url: time");
//
// Callable from any thread; handlers run on the thread that logs.

#include <atomic>
#include <string_view>

#include "modules/logger/ELogLevel.h"
#include "modules/logger/ELogTag.h"
#include "modules/logger/ModulesLogEvent.h"

namespace tapcast::modules {

class ModulesLogger {
public:
    static inline ModulesLogEvent EvLogInfo;
    static inline ModulesLogEvent EvVerbose;
    static inline ModulesLogEvent EvLogWarning;
    static inline ModulesLogEvent EvLogError;
    static inline ModulesLogEvent EvLogDummy;

    // Removes every handler of the five events, then sets the level.
    static void Init(ELogLevel logLevel);

    static ELogLevel LogLevel() { return logLevel_.load(std::memory_order_relaxed); }
    // Whether a line of that level would be delivered (lets callers skip building it).
    static bool IsOn(ELogLevel level) {
        return static_cast<int>(LogLevel()) >= static_cast<int>(level);
    }

    static void Error(ELogTag tag, std::string_view msg);
    static void Warning(ELogTag tag, std::string_view msg);
    static void Info(ELogTag tag, std::string_view msg);
    static void Verbose(ELogTag tag, std::string_view msg);
    // Delivered whatever the level.
    static void Dummy(ELogTag tag, std::string_view msg);

private:
    static inline std::atomic<ELogLevel> logLevel_{ELogLevel::Error};
};

}  // namespace tapcast::modules

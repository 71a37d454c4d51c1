/*
 * Passes each line to the event of its level if the current level lets it through.
 */
#include "modules/logger/ModulesLogger.h"

namespace tapcast::modules {

// Call this before adding handlers, since it drops those already there.
void ModulesLogger::Init(ELogLevel logLevel) {
    EvLogInfo.RemoveAll();
    EvVerbose.RemoveAll();
    EvLogWarning.RemoveAll();
    EvLogError.RemoveAll();
    EvLogDummy.RemoveAll();
    logLevel_.store(logLevel, std::memory_order_relaxed);
}

void ModulesLogger::Error(ELogTag tag, std::string_view msg) {
    if (IsOn(ELogLevel::Error)) EvLogError.Raise(tag, msg);
}

void ModulesLogger::Warning(ELogTag tag, std::string_view msg) {
    // At level Warning (1), errors (0) and warnings (1) pass, while Info (2) is dropped.
    if (IsOn(ELogLevel::Warning)) EvLogWarning.Raise(tag, msg);
}

void ModulesLogger::Info(ELogTag tag, std::string_view msg) {
    if (IsOn(ELogLevel::Info)) EvLogInfo.Raise(tag, msg);
}

void ModulesLogger::Verbose(ELogTag tag, std::string_view msg) {
    if (IsOn(ELogLevel::Verbose)) EvVerbose.Raise(tag, msg);
}

void ModulesLogger::Dummy(ELogTag tag, std::string_view msg) { EvLogDummy.Raise(tag, msg); }

}  // namespace tapcast::modules

#pragma once
// The release build's log level while a benchmark runs (a verbose line formats a string),
// and the level before it afterwards.

#include "framework/logger/PlixLogger.h"

namespace tapcast::bench {

class ReleaseLogLevel {
public:
    ReleaseLogLevel() : _before(plix::PlixLogger::MinimalLogType()) {
        plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    }
    ~ReleaseLogLevel() { plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = _before}); }
    ReleaseLogLevel(const ReleaseLogLevel&) = delete;
    ReleaseLogLevel& operator=(const ReleaseLogLevel&) = delete;

private:
    plix::ELogType _before;
};

}  // namespace tapcast::bench

#pragma once
// The shipped configs are read from the source tree when no test environment names it; the
// log level of a release build while a benchmark runs.

#include <cstdlib>
#include <filesystem>

#include "framework/logger/PlixLogger.h"

namespace tapcast::bench {

inline void FindSourceData() {
    if (std::getenv("TAPCAST_SOURCE_DIR") != nullptr) return;
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path();
    setenv("TAPCAST_SOURCE_DIR", root.c_str(), 0);
}

// The release build's log level while a benchmark runs (a verbose line formats a string),
// and the level before it afterwards.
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

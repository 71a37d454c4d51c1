#pragma once
// A simulated frame loop, a muted console recorder and a private log folder for logger tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "platform/console/Console.h"
#include "platform/files/Files.h"
#include "platform/frame/FrameHost.h"
#include "tests/platform/FilesTestSupport.h"

namespace plix::testing {

inline tapcast::platform::FrameHostSettings LoggerFrames() {
    tapcast::platform::FrameHostSettings s;
    s.simulatedDelta = 0.1;
    s.simulatedUtcOffset = std::chrono::hours{2};  // local time 02:00:00 at the start
    return s;
}

class LoggerTest : public ::testing::Test {
protected:
    LoggerTest() : host(LoggerFrames()) {
        PlixLogger::SetLogFolder(dir.path());
        PlixLogger::SetFileSizeCap(PlixLogger::kDefaultFileSizeCap);
    }
    ~LoggerTest() override {
        PlixLogger::Init({});  // no file link left pointing into the removed folder
        PlixLogger::SetLogFolder("./");
        PlixLogger::SetFileSizeCap(PlixLogger::kDefaultFileSizeCap);
    }

    static PlixLoggerConfig Config(ELogType minimal = ELogType::Verbose) {
        PlixLoggerConfig c;
        c.MinimalLogType = minimal;
        return c;
    }
    std::string LogFileText() const {
        return tapcast::platform::ReadAllText(dir.path() / "logs.txt").value_or("<missing>");
    }
    // Records the messages of EvLog subscribers added after Init.
    void Collect() {
        auto out = std::make_shared<std::vector<std::string>>();
        PlixLogger::EvLog.Subscribe([out](const LogItem& log) { out->push_back(log.Tag + "|" + log.Msg); });
        collected = out;
    }

    tapcast::testing::TempDir dir;
    tapcast::platform::FrameHost host;
    tapcast::platform::ConsoleRecorder console;
    std::shared_ptr<std::vector<std::string>> collected;
};

}  // namespace plix::testing

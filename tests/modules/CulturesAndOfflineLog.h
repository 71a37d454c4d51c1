#pragma once
// Lines of the modules' logger, captured for the cultures and network-time tests. Installs
// itself at Verbose for the test's scope and removes its handlers again.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "modules/logger/ModulesLogger.h"

namespace tapcast::testing {

struct ModulesLogLine {
    modules::ELogLevel level;
    modules::ELogTag tag;
    std::string message;
};

class ModulesLogCapture {
public:
    ModulesLogCapture() {
        using modules::ELogLevel;
        using modules::ModulesLogger;
        ModulesLogger::Init(ELogLevel::Verbose);
        Hook(ModulesLogger::EvLogError, ELogLevel::Error);
        Hook(ModulesLogger::EvLogWarning, ELogLevel::Warning);
        Hook(ModulesLogger::EvLogInfo, ELogLevel::Info);
        Hook(ModulesLogger::EvVerbose, ELogLevel::Verbose);
    }
    ModulesLogCapture(const ModulesLogCapture&) = delete;
    ModulesLogCapture& operator=(const ModulesLogCapture&) = delete;
    ~ModulesLogCapture() { modules::ModulesLogger::Init(modules::ELogLevel::Error); }

    const std::vector<ModulesLogLine>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

    // How many lines of that level are exactly `message` (or begin with it, when `prefix`).
    int Count(modules::ELogLevel level, std::string_view message, bool prefix = false) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const ModulesLogLine& line) {
            if (line.level != level) return false;
            return prefix ? std::string_view(line.message).starts_with(message) : line.message == message;
        }));
    }
    bool Has(modules::ELogLevel level, std::string_view message) const { return Count(level, message) > 0; }

private:
    void Hook(modules::ModulesLogEvent& event, modules::ELogLevel level) {
        event.Add([this, level](modules::ELogTag tag, std::string_view message) {
            lines_.push_back({level, tag, std::string(message)});
        });
    }
    std::vector<ModulesLogLine> lines_;
};

}  // namespace tapcast::testing

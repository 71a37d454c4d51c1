#pragma once
// A fresh SDK for a test: its own stand-in writing into a temporary folder, facades back to
// before set-up, a simulated frame host, and the modules' logger recording every line.

#include <string>
#include <vector>

#include "modules/logger/ModulesLogger.h"
#include "modules/remote/DM_RemoteConfigHelper.h"
#include "modules/sdk/SdkFacades.h"
#include "platform/frame/FrameHost.h"
#include "platform/sdk/SdkStandIn.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::testing {

struct ModulesLine {
    modules::ELogLevel level;
    modules::ELogTag tag;
    std::string text;
};

class SdkTestBed {
public:
    // The initializer may use dir_ only because it is declared before sdk_.
    SdkTestBed() : sdk_(Settings(dir_)) {
        platform::SdkStandIn::Install(&sdk_);
        modules::SdkFacades::ResetForTests();
        modules::DM_RemoteConfigHelper::DestroyInstance();
        modules::ModulesLogger::Init(modules::ELogLevel::Verbose);
        Listen(modules::ModulesLogger::EvLogError, modules::ELogLevel::Error);
        Listen(modules::ModulesLogger::EvLogWarning, modules::ELogLevel::Warning);
        Listen(modules::ModulesLogger::EvLogInfo, modules::ELogLevel::Info);
        Listen(modules::ModulesLogger::EvVerbose, modules::ELogLevel::Verbose);
    }
    // The log handlers hold this bed's address, so it must stay put; deleting the copy operations
    // rules out moves as well.
    SdkTestBed(const SdkTestBed&) = delete;
    SdkTestBed& operator=(const SdkTestBed&) = delete;
    ~SdkTestBed() {
        modules::ModulesLogger::Init(modules::ELogLevel::Error);
        modules::DM_RemoteConfigHelper::DestroyInstance();
        modules::SdkFacades::ResetForTests();
        platform::SdkStandIn::Install(nullptr);
    }

    platform::SdkStandIn& Sdk() { return sdk_; }
    const platform::SdkStandIn& Sdk() const { return sdk_; }
    platform::FrameHost& Host() { return host_; }
    const TempDir& Dir() const { return dir_; }

    // Matches the exact level, so asking for Warning leaves errors out.
    std::vector<std::string> Lines(modules::ELogLevel level) const {
        std::vector<std::string> out;
        for (const ModulesLine& line : lines_)
            if (line.level == level) out.push_back(line.text);
        return out;
    }
    // Lines of that level holding `part`.
    std::size_t Count(modules::ELogLevel level, std::string_view part) const {
        // A line holding `part` twice counts once, and an empty `part` matches each line of the
        // level.
        std::size_t n = 0;
        for (const ModulesLine& line : lines_)
            if (line.level == level && line.text.find(part) != std::string::npos) ++n;
        return n;
    }
    const std::vector<ModulesLine>& AllLines() const { return lines_; }
    void ClearLines() { lines_.clear(); }

    // The values as the SDK would have them after a fetch, written as the values file.
    void WriteRemoteValues(std::string_view json) { WritePlain(sdk_.RemoteValuesFile(), json); }

private:
    static platform::SdkStandInSettings Settings(const TempDir& dir) {
        platform::SdkStandInSettings s;
        s.eventsFile = dir / "sdk_events.jsonl";
        s.remoteValuesFile = dir / "remote_config.json";
        return s;
    }
    void Listen(modules::ModulesLogEvent& event, modules::ELogLevel level) {
        // The text arrives as a view, so it is copied into a string that can outlive the call.
        event.Add([this, level](modules::ELogTag tag, std::string_view text) { lines_.push_back({level, tag, std::string(text)}); });
    }

    TempDir dir_;
    platform::FrameHost host_;
    platform::SdkStandIn sdk_;
    std::vector<ModulesLine> lines_;
};

}  // namespace tapcast::testing

#pragma once

#include <string>

#include "framework/logger/PlixLogEvent.h"

namespace plix {

// Puts every entry on the engine console. With engine console levels each level has its
// console severity; without them (on devices) warnings and errors both go to the warning
// log as "[Level][tag] msg".
class PlixLoggerLinkEngineConsole {
public:
    explicit PlixLoggerLinkEngineConsole(bool useEngineConsoleLevels);
    void PrintLog(const LogItem& log) const;
    void Release();

private:
    void Print(const LogItem& log, std::string& text) const;

    bool useEngineConsoleLevels_;
    mutable std::string text_;    // the line being printed, kept for the next one
    mutable bool printing_ = false;  // a console listener that logs prints into its own line
    PlixLogEvent::HandlerId subscription_ = 0;
};

}  // namespace plix

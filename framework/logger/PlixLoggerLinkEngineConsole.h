#pragma once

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
    bool useEngineConsoleLevels_;
    PlixLogEvent::HandlerId subscription_ = 0;
};

}  // namespace plix

#pragma once

#include <vector>

#include "framework/logger/PlixLogEvent.h"

namespace plix {

// Hands entries to a listener set later; until then (or while the listener is null) the
// entries are held and replayed in order when a listener arrives.
class PlixLoggerLinkCustom {
public:
    PlixLoggerLinkCustom();
    void AddLog(const LogItem& log);
    void SetListener(LogHandler listener);
    void Release();

    std::size_t HeldCount() const { return held_.size(); }

private:
    LogHandler listener_;
    std::vector<LogItem> held_;
    PlixLogEvent::HandlerId subscription_ = 0;
};

}  // namespace plix

#pragma once
// The logger's entry event. Init drops every handler at once, yet handler ids stay unique
// across re-inits, so a subscriber from before one (a console page being destroyed) can
// still unsubscribe its own id without hitting a newer handler. Main thread only.

#include <algorithm>
#include <vector>

#include "framework/events/PlixEvent.h"
#include "framework/logger/LogItem.h"

namespace plix {

class PlixLogEvent {
public:
    using Handler = PlixEvent<LogItem>::Handler;
    using HandlerId = PlixEvent<LogItem>::HandlerId;

    HandlerId Subscribe(Handler handler) {
        const HandlerId id = event_.Subscribe(std::move(handler));
        ids_.push_back(id);
        return id;
    }
    bool Unsubscribe(HandlerId id) {
        std::erase(ids_, id);
        return event_.Unsubscribe(id);
    }
    void UnsubscribeAll() {
        for (const HandlerId id : ids_) event_.Unsubscribe(id);
        ids_.clear();
    }
    bool HasHandlers() const { return event_.HasHandlers(); }
    void Raise(const LogItem& item) const { event_.Raise(item); }

private:
    PlixEvent<LogItem> event_;
    std::vector<HandlerId> ids_;
};

}  // namespace plix

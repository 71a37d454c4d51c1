#pragma once
// One event of the modules' logger: an ordered list of handlers taking (tag, message).
// Adding and removing are safe from any thread: the list is immutable and replaced whole by
// compare-and-swap, so a raise reads one consistent list without a lock and its handlers run
// on the raising thread. A handler added or removed during a raise counts from the next one.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "modules/logger/ELogTag.h"

namespace tapcast::modules {

class ModulesLogEvent {
public:
    using Handler = std::function<void(ELogTag tag, std::string_view message)>;
    using HandlerId = std::uint64_t;

    ModulesLogEvent();
    ModulesLogEvent(const ModulesLogEvent&) = delete;
    ModulesLogEvent& operator=(const ModulesLogEvent&) = delete;

    // The id removes this handler again; an empty handler is ignored (id 0).
    HandlerId Add(Handler handler);
    // False when no handler has that id.
    bool Remove(HandlerId id);
    void RemoveAll();

    bool HasHandlers() const;
    std::size_t HandlerCount() const;

    // Calls the handlers in the order they were added; a throwing handler propagates and
    // the handlers after it are not called.
    void Raise(ELogTag tag, std::string_view message) const;

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // Builds a new list from the current one until it is swapped in unchanged meanwhile.
    template <class Change>
    bool Update(Change&& change);

    std::atomic<std::shared_ptr<const List>> handlers_;
    static std::atomic<HandlerId> lastId_;
};

}  // namespace tapcast::modules

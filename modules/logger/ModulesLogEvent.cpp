/*
 * Keeps the handler list behind an atomic shared pointer. Changes go through a copy, edit and swap
 * loop, while readers load one snapshot.
 */
#include "modules/logger/ModulesLogEvent.h"

#include <utility>

namespace tapcast::modules {

std::atomic<ModulesLogEvent::HandlerId> ModulesLogEvent::lastId_{0};

// Starts with an empty list, never null, so readers can dereference without a check.
ModulesLogEvent::ModulesLogEvent() : handlers_(std::make_shared<const List>()) {}

template <class Change>
bool ModulesLogEvent::Update(Change&& change) {
    std::shared_ptr<const List> current = handlers_.load(std::memory_order_acquire);
    while (true) {
        auto next = std::make_shared<List>(*current);
        // The change may run several times, as a failed swap reloads the current list and starts
        // over. It must therefore not use up what it captured.
        if (!change(*next)) return false;
        std::shared_ptr<const List> replacement = std::move(next);
        if (handlers_.compare_exchange_weak(current, replacement, std::memory_order_acq_rel,
                                            std::memory_order_acquire))
            return true;
    }
}

ModulesLogEvent::HandlerId ModulesLogEvent::Add(Handler handler) {
    if (!handler) return 0;
    // fetch_add returns the old value, so ids start at 1 and 0 stays free for "not added". The
    // counter is shared by all events.
    const HandlerId id = lastId_.fetch_add(1, std::memory_order_relaxed) + 1;
    Update([&](List& list) {
        list.push_back({id, handler});
        return true;
    });
    return id;
}

bool ModulesLogEvent::Remove(HandlerId id) {
    return Update([id](List& list) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->id == id) {
                list.erase(it);
                return true;
            }
        }
        return false;
    });
}

void ModulesLogEvent::RemoveAll() { handlers_.store(std::make_shared<const List>(), std::memory_order_release); }

bool ModulesLogEvent::HasHandlers() const { return !handlers_.load(std::memory_order_acquire)->empty(); }

std::size_t ModulesLogEvent::HandlerCount() const { return handlers_.load(std::memory_order_acquire)->size(); }

void ModulesLogEvent::Raise(ELogTag tag, std::string_view message) const {
    // Holding the pointer keeps this list alive even if a handler removes itself.
    const std::shared_ptr<const List> list = handlers_.load(std::memory_order_acquire);
    for (const Entry& entry : *list) entry.handler(tag, message);
}

}  // namespace tapcast::modules

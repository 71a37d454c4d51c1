#pragma once
// A plain subscribable event for framework components that report outward (text lines of
// the saver, for example). Handlers run in subscription order; a handler may subscribe or
// unsubscribe during a raise, which then takes effect from the next raise.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace plix {

template <class... Args>
class PlixEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    using HandlerId = std::uint64_t;

    HandlerId Subscribe(Handler handler) {
        const HandlerId id = ++lastId_;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }

    // False when no handler has that id (already removed, or never added).
    bool Unsubscribe(HandlerId id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == id) {
                handlers_.erase(it);
                return true;
            }
        }
        return false;
    }

    bool HasHandlers() const { return !handlers_.empty(); }

    // The handlers are copied before they run; the outermost raise copies into a kept
    // buffer, so an event raised every frame allocates nothing once its handlers are known.
    void Raise(const Args&... args) const {
        if (handlers_.empty()) return;
        if (raising_) {
            const auto snapshot = handlers_;
            for (const auto& entry : snapshot) entry.second(args...);
            return;
        }
        raising_ = true;
        snapshot_.assign(handlers_.begin(), handlers_.end());
        try {
            for (const auto& entry : snapshot_) entry.second(args...);
        } catch (...) {
            snapshot_.clear();
            raising_ = false;
            throw;
        }
        snapshot_.clear();
        raising_ = false;
    }

private:
    std::vector<std::pair<HandlerId, Handler>> handlers_;
    mutable std::vector<std::pair<HandlerId, Handler>> snapshot_;
    mutable bool raising_ = false;
    HandlerId lastId_ = 0;
};

}  // namespace plix

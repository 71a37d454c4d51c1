#pragma once
// A UI event with two listener lists: the scene-wired ones (part of the component's data,
// copied with it) and the ones added in code. Invoke calls the scene-wired listeners, then
// the others, in the order they were added; a listener added during a call waits for the next
// call, one removed during a call is skipped.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tapcast::platform::scene {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    UiEvent() = default;
    // A copy keeps the scene-wired listeners only.
    UiEvent(const UiEvent& other) {
        for (const Entry& e : other.entries_)
            if (e.persistent && !e.removed) entries_.push_back({++lastId_, std::make_unique<Listener>(*e.call), true, false});
    }
    UiEvent& operator=(const UiEvent&) = delete;

    ListenerId AddListener(Listener listener) { return Add(std::move(listener), false); }
    ListenerId AddPersistentListener(Listener listener) { return Add(std::move(listener), true); }
    bool RemoveListener(ListenerId id) {
        for (Entry& e : entries_) {
            if (e.id == id && !e.removed) {
                e.removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }
    // The listeners added in code; the scene-wired ones stay.
    void RemoveAllListeners() {
        for (Entry& e : entries_)
            if (!e.persistent) e.removed = true;
        Compact();
    }
    std::size_t ListenerCount() const { return Count(false); }
    std::size_t PersistentListenerCount() const { return Count(true); }

    void Invoke(Args... args) {
        const std::size_t n = entries_.size();
        ++invoking_;
        for (int pass = 0; pass < 2; ++pass) {
            const bool persistent = pass == 0;
            for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
                Entry& e = entries_[i];
                if (e.persistent != persistent || e.removed) continue;
                // Boxed: the list may grow while this listener runs.
                Listener* call = e.call.get();
                (*call)(args...);
            }
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        std::unique_ptr<Listener> call;
        bool persistent;
        bool removed;
    };

    ListenerId Add(Listener listener, bool persistent) {
        const ListenerId id = ++lastId_;
        entries_.push_back({id, std::make_unique<Listener>(std::move(listener)), persistent, false});
        return id;
    }
    std::size_t Count(bool persistent) const {
        std::size_t n = 0;
        for (const Entry& e : entries_)
            if (e.persistent == persistent && !e.removed) ++n;
        return n;
    }
    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
    int invoking_ = 0;
};

}  // namespace tapcast::platform::scene

#pragma once
// Intrusive links for what waits on the frame host. A waiter lives inside the waiting
// coroutine's frame, so waiting costs no allocation, and it unlinks itself when destroyed,
// so a task destroyed while it waits leaves nothing behind in the host.

#include <cstddef>
#include <cstdint>

namespace tapcast::platform {

class FrameHost;

class FrameLink {
public:
    FrameLink() = default;
    FrameLink(const FrameLink&) = delete;
    FrameLink& operator=(const FrameLink&) = delete;
    ~FrameLink() { Unlink(); }

    bool IsLinked() const { return next_ != nullptr; }
    void Unlink() {
        if (next_ == nullptr) return;
        prev_->next_ = next_;
        next_->prev_ = prev_;
        prev_ = next_ = nullptr;
    }

private:
    friend class FrameList;
    FrameLink* prev_ = nullptr;
    FrameLink* next_ = nullptr;
};

// Circular list with a sentinel. Walk tolerates any change made by the visitor (links
// removed, destroyed or added anywhere): it keeps its place with a cursor link of its own.
class FrameList {
public:
    FrameList() { head_.prev_ = head_.next_ = &head_; }
    FrameList(const FrameList&) = delete;
    FrameList& operator=(const FrameList&) = delete;
    ~FrameList() { Clear(); }

    bool Empty() const { return head_.next_ == &head_; }
    std::size_t Size() const {
        std::size_t n = 0;
        for (const FrameLink* l = head_.next_; l != &head_; l = l->next_) ++n;
        return n;
    }

    void PushBack(FrameLink& link) {
        link.Unlink();
        link.prev_ = head_.prev_;
        link.next_ = &head_;
        head_.prev_->next_ = &link;
        head_.prev_ = &link;
    }

    FrameLink* Front() { return Empty() ? nullptr : head_.next_; }
    // The link after `link` in this list, or null at the end.
    FrameLink* Next(const FrameLink& link) { return link.next_ == &head_ ? nullptr : link.next_; }

    // Links `link` after the last link for which `before(other)` holds, searching from the
    // back (the front when none does): a list kept sorted, cheaply when new links sort late.
    template <class Before>
    void InsertSorted(FrameLink& link, Before&& before) {
        link.Unlink();
        FrameLink* at = head_.prev_;
        while (at != &head_ && !before(*at)) at = at->prev_;
        InsertAfter(link, *at);
    }

    // Unlinks everything; the links stay alive with their owners.
    void Clear() {
        while (!Empty()) head_.next_->Unlink();
    }

    // Visits every link present when the walk reaches it; links appended during the walk
    // are visited too (the visitor decides by their stamp whether they are due).
    // The cursor is a local linked into the list for the walk only: it unlinks itself on every
    // exit (its destructor), which GCC's dangling-pointer analysis cannot see.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    template <class Visit>
    void Walk(Visit&& visit) {
        FrameLink cursor;
        InsertAfter(cursor, head_);
        while (cursor.next_ != &head_) {
            FrameLink* link = cursor.next_;
            cursor.Unlink();
            InsertAfter(cursor, *link);
            visit(*link);
        }
        cursor.Unlink();
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

private:
    static void InsertAfter(FrameLink& link, FrameLink& at) {
        link.prev_ = &at;
        link.next_ = at.next_;
        at.next_->prev_ = &link;
        at.next_ = &link;
    }

    FrameLink head_;
};

// Something resumed by a phase of the frame (an awaiting task step).
class FrameWaiter : public FrameLink {
public:
    virtual ~FrameWaiter() = default;
    // Tested once per pass of its phase; true when the wait is over. The host then unlinks
    // the waiter and calls Resume. Neither may throw.
    virtual bool Poll(const FrameHost& host) noexcept = 0;
    virtual void Resume() noexcept = 0;

    std::uint64_t stamp = 0;  // registration order, set by the host
    double dueAt = 0;         // a timed waiter's due frame time, set by the host
};

// A detached task the host ends (destroys) when the host itself goes away.
class FrameRoot : public FrameLink {
public:
    virtual ~FrameRoot() = default;
    virtual void Abandon() noexcept = 0;
};

}  // namespace tapcast::platform

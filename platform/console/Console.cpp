/*
 * Prints messages to the standard streams and passes them to the listeners, with Write as the one
 * way in. A single shared state holds the listeners, the echo switch and the flush bookkeeping;
 * its mutex covers printing and copying the listener list, and is released before the listeners
 * run. Plain lines may stay in the stdout buffer until a later line or Flush pushes them out.
 * ConsoleRecorder is an ordinary listener whose storage is shared with its callback.
 */
#include "platform/console/Console.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace tapcast::platform {

namespace {

struct ConsoleState {
    std::mutex mutex;  // guards listeners and keeps lines whole on the streams
    // Shared pointers let a write copy the list without copying the functions, and keep a listener
    // alive while it runs even if it is unsubscribed meanwhile.
    std::vector<std::pair<Console::ListenerId, std::shared_ptr<const Console::Listener>>> listeners;
    Console::ListenerId lastId = 0;
    std::atomic<bool> echo{true};
    std::atomic<bool> unflushed{false};  // plain lines written since the last flush
    // Read and written only with the mutex held, unlike the two atomics above.
    std::chrono::steady_clock::time_point lastFlush{};
};

// A flush per line costs more than the line itself in a simulated run that logs every game
// second; held lines wait at most this long for the end of their frame.
constexpr auto kFlushAfter = std::chrono::milliseconds(100);

// Built on first use, so code running during static initialization can already write to the
// console.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}

}  // namespace

std::string_view ConsoleKindName(ConsoleKind kind) {
    switch (kind) {
        case ConsoleKind::Log: return "Log";
        case ConsoleKind::Warning: return "Warning";
        case ConsoleKind::Error: return "Error";
        case ConsoleKind::Assert: return "Assert";
        case ConsoleKind::Exception: return "Exception";
    }
    return "Log";
}

void Console::Log(std::string_view text) { Write(ConsoleKind::Log, text); }
void Console::LogWarning(std::string_view text) { Write(ConsoleKind::Warning, text); }
void Console::LogError(std::string_view text) { Write(ConsoleKind::Error, text); }
void Console::LogException(std::string_view text, std::string_view stackTrace) {
    Write(ConsoleKind::Exception, text, stackTrace);
}

namespace {

// The message and listener list of a write, kept per thread for the next one; a listener
// that writes to the console gets a fresh pair.
struct WriteScratch {
    ConsoleMessage message;
    std::vector<std::shared_ptr<const Console::Listener>> listeners;
    // Set while this thread is inside Write, which is how a nested write is noticed.
    bool inUse = false;
};

void WriteWith(WriteScratch& scratch, ConsoleKind kind, std::string_view text, std::string_view stackTrace) {
    auto& state = State();
    ConsoleMessage& message = scratch.message;
    message.kind = kind;
    // Assigning into the kept strings reuses their storage from one write to the next.
    message.text.assign(text);
    message.stackTrace.assign(stackTrace);
    auto& listeners = scratch.listeners;
    listeners.clear();
    {
        std::lock_guard lock(state.mutex);
        // Muting skips the streams only; the listeners below still get the message.
        if (state.echo.load(std::memory_order_relaxed)) {
            if (kind == ConsoleKind::Log) {
                // The explicit length is needed because a string_view need not end in a null
                // character.
                std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
                const auto now = std::chrono::steady_clock::now();
                // After a flush at 0 ms, a line at 40 ms is only marked as held, and one at 120 ms
                // flushes both.
                if (now - state.lastFlush >= kFlushAfter) {
                    std::fflush(stdout);
                    state.lastFlush = now;
                    state.unflushed.store(false, std::memory_order_relaxed);
                } else {
                    state.unflushed.store(true, std::memory_order_relaxed);
                }
            } else {
                const std::string_view name = ConsoleKindName(kind);
                std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
                             static_cast<int>(text.size()), text.data());
                if (!stackTrace.empty())
                    std::fprintf(stderr, "%.*s\n", static_cast<int>(stackTrace.size()), stackTrace.data());
            }
        }
        // The list is fixed here: a listener added during delivery first sees the next message,
        // and one removed during delivery may still get this one.
        for (const auto& entry : state.listeners) listeners.push_back(entry.second);
    }
    // Outside the lock: a listener may write to the console or change the listeners.
    for (const auto& listener : listeners) (*listener)(message);
}

}  // namespace

void Console::Write(ConsoleKind kind, std::string_view text, std::string_view stackTrace) {
    thread_local WriteScratch kept;
    WriteScratch own;
    WriteScratch& scratch = kept.inUse ? own : kept;
    // Only the outermost write may clear the flag. If a nested one did, the next write from the
    // same listener would overwrite the message still being delivered.
    const bool outermost = !kept.inUse;
    kept.inUse = true;
    try {
        WriteWith(scratch, kind, text, stackTrace);
    } catch (...) {
        // A throwing listener ends the delivery, and the exception goes on to the caller. The flag
        // has to be reset first, or this thread would never use its kept buffers again.
        scratch.listeners.clear();
        if (outermost) kept.inUse = false;
        throw;
    }
    // Lets go of the listeners now, so that an idle thread does not keep an unsubscribed one and
    // its captures alive.
    scratch.listeners.clear();
    if (outermost) kept.inUse = false;
}

void Console::Flush() {
    auto& state = State();
    // Tested without the lock to keep an idle frame cheap. A line being written at the same moment
    // may be missed and then waits for a later flush.
    if (!state.unflushed.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(state.mutex);
    std::fflush(stdout);
    state.lastFlush = std::chrono::steady_clock::now();
    state.unflushed.store(false, std::memory_order_relaxed);
}

Console::ListenerId Console::Subscribe(Listener listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Counted up before use, so the first id is 1 and a removed listener's id is not handed out
    // again.
    const ListenerId id = ++state.lastId;
    state.listeners.emplace_back(id, std::make_shared<const Listener>(std::move(listener)));
    return id;
}

bool Console::Unsubscribe(ListenerId id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (auto it = state.listeners.begin(); it != state.listeners.end(); ++it) {
        if (it->first == id) {
            state.listeners.erase(it);
            return true;
        }
    }
    // The id is unknown or was removed before.
    return false;
}

void Console::SetEcho(bool on) { State().echo.store(on, std::memory_order_relaxed); }
bool Console::Echo() { return State().echo.load(std::memory_order_relaxed); }

// Owned jointly by the recorder and its callback: a write on another thread may have copied the
// listener list just before the recorder went away, and its late call still needs a valid mutex
// and vector.
struct ConsoleRecorder::State {
    mutable std::mutex mutex;
    std::vector<ConsoleMessage> messages;
};

// The echo setting is saved before it is muted, so that the destructor can put it back.
ConsoleRecorder::ConsoleRecorder(bool mute) : previousEcho_(Console::Echo()), state_(std::make_shared<State>()) {
    if (mute) Console::SetEcho(false);
    id_ = Console::Subscribe([state = state_](const ConsoleMessage& message) {
        std::lock_guard lock(state->mutex);
        state->messages.push_back(message);
    });
}

ConsoleRecorder::~ConsoleRecorder() {
    Console::Unsubscribe(id_);
    // Restores the setting found at construction, whatever was set since. Recorders that overlap
    // must therefore end in reverse order, or the last one to go brings back the muted setting of
    // another.
    Console::SetEcho(previousEcho_);
}

std::vector<ConsoleMessage> ConsoleRecorder::Messages() const {
    // The copy is made under the lock, so the caller can read it while other threads keep writing.
    std::lock_guard lock(state_->mutex);
    return state_->messages;
}

std::vector<std::string> ConsoleRecorder::Texts(ConsoleKind kind) const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> texts;
    for (const auto& m : state_->messages)
        if (m.kind == kind) texts.push_back(m.text);
    return texts;
}

void ConsoleRecorder::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->messages.clear();
}

}  // namespace tapcast::platform

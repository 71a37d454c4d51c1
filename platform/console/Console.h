#pragma once
// The engine console: plain lines to stdout, warnings, errors, asserts and exceptions to
// stderr (unbuffered). Plain lines are flushed by the frame host at the end of every frame,
// and by the next line once the last flush is a tenth of a second old. Listeners see every message (the error overlay subscribes); a ConsoleRecorder
// keeps them for tests. Callable from any thread; listeners run on the writing thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tapcast::platform {

enum class ConsoleKind { Log, Warning, Error, Assert, Exception };

std::string_view ConsoleKindName(ConsoleKind kind);

struct ConsoleMessage {
    ConsoleKind kind = ConsoleKind::Log;
    std::string text;
    std::string stackTrace;  // best effort; often empty

    bool operator==(const ConsoleMessage&) const = default;
};

class Console {
public:
    using Listener = std::function<void(const ConsoleMessage&)>;
    using ListenerId = std::uint64_t;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(std::string_view text, std::string_view stackTrace = {});
    static void Write(ConsoleKind kind, std::string_view text, std::string_view stackTrace = {});

    static ListenerId Subscribe(Listener listener);
    static bool Unsubscribe(ListenerId id);

    // Whether messages reach stdout/stderr (on by default; recorders may mute it).
    static void SetEcho(bool on);
    static bool Echo();
    // Writes out the plain lines stdout still holds (cheap when there are none).
    static void Flush();
};

// Records every console message while alive, optionally muting the output streams.
class ConsoleRecorder {
public:
    explicit ConsoleRecorder(bool mute = true);
    ConsoleRecorder(const ConsoleRecorder&) = delete;
    ConsoleRecorder& operator=(const ConsoleRecorder&) = delete;
    ~ConsoleRecorder();

    std::vector<ConsoleMessage> Messages() const;
    // The texts of one kind, in order.
    std::vector<std::string> Texts(ConsoleKind kind) const;
    void Clear();

private:
    struct State;
    Console::ListenerId id_;
    bool previousEcho_;
    std::shared_ptr<State> state_;
};

}  // namespace tapcast::platform

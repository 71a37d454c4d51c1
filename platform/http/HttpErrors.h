#pragma once
// How a request can fail. A transport ends a failed request with one of these; callers tell
// a cancellation (OperationCanceled and RequestTimedOut) from every other failure.

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"

namespace tapcast::platform {

// No connection, TLS refused, protocol error, body too large, ...
class HttpRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The transport's own time-out ran out. A cancellation, as a cancelled token is.
class RequestTimedOut : public OperationCanceled {
public:
    explicit RequestTimedOut(double timeoutSec);
    const char* what() const noexcept override { return message_.c_str(); }
    double TimeoutSec() const { return timeoutSec_; }

private:
    double timeoutSec_;
    std::string message_;
};

// The body arrived but cannot be turned into text (a charset this platform does not know).
class HttpContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Several failures at once, in the order they happened.
class AggregateError : public std::runtime_error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> inner);
    const std::vector<std::exception_ptr>& Inner() const { return inner_; }

private:
    std::vector<std::exception_ptr> inner_;
};

// A failure kept two ways: `thrown` to rethrow, and `error`, a copy of the same object, to
// read without a throw (a server that is down is retried every second of play). `error` is
// null where only the thrown form is known.
struct HeldFailure {
    std::exception_ptr thrown;
    std::shared_ptr<const std::exception> error;

    template <class E>
    static HeldFailure Of(E e) {
        HeldFailure held;
        held.error = std::make_shared<const E>(e);
        held.thrown = std::make_exception_ptr(std::move(e));
        return held;
    }
    explicit operator bool() const noexcept { return thrown != nullptr; }
};

}  // namespace tapcast::platform

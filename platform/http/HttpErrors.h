#pragma once
// How a request can fail. A transport ends a failed request with one of these; callers tell
// a cancellation (OperationCanceled and RequestTimedOut) from every other failure.

#include <exception>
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

}  // namespace tapcast::platform

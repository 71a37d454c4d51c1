#pragma once
// The platform's HTTP client under the modules: a transport sends one request and ends with
// the response of any status, or with a failure (platform/http/HttpErrors.h):
//   OperationCanceled  the token was cancelled;
//   RequestTimedOut    request.timeoutSec passed without the whole response;
//   HttpRequestError   no connection, TLS refused, protocol trouble.
// The task completes on the main thread (the frame host's routines phase); no call blocks a
// frame. Several requests may be under way at once.
//
// The default transport is the libcurl one (CurlHttpTransport); tests put a scripted
// FakeHttpTransport in its place with ScopedHttpTransport.

#include <exception>
#include <memory>

#include "platform/http/HttpErrors.h"
#include "platform/http/HttpRequest.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace tapcast::platform {

// An exchange's end with its failure held rather than thrown: a game that retries a server
// that is down every second of play would otherwise throw and unwind for each attempt.
struct HttpOutcome {
    HttpResponse response;  // empty when it failed
    HeldFailure failure;    // one of the failures above, or empty
};

class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    virtual Task<HttpResponse> Send(HttpRequest request, CancellationToken token) = 0;
    // The same exchange, its failure in the outcome. By default it awaits Send.
    virtual Task<HttpOutcome> Exchange(HttpRequest request, CancellationToken token);
};

// The process's transport, created on first use (a libcurl transport with default settings).
std::shared_ptr<IHttpTransport> DefaultHttpTransport();
// nullptr puts the libcurl transport back. Main thread.
void SetDefaultHttpTransport(std::shared_ptr<IHttpTransport> transport);

// Installs a transport as the default for a scope and puts the previous one back.
class ScopedHttpTransport {
public:
    explicit ScopedHttpTransport(std::shared_ptr<IHttpTransport> transport);
    ScopedHttpTransport(const ScopedHttpTransport&) = delete;
    ScopedHttpTransport& operator=(const ScopedHttpTransport&) = delete;
    ~ScopedHttpTransport();

private:
    std::shared_ptr<IHttpTransport> previous_;
};

}  // namespace tapcast::platform

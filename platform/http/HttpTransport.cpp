/*
 * Keeps the process-wide transport behind one mutex and creates the libcurl one when none is set.
 * ScopedHttpTransport swaps that same pointer, so nested scopes must end in reverse order.
 */
#include "platform/http/HttpTransport.h"

#include <mutex>
#include <utility>

#include "platform/http/CurlHttpTransport.h"

namespace tapcast::platform {

namespace {

std::mutex g_mutex;
std::shared_ptr<IHttpTransport> g_transport;  // null: the libcurl one, made on demand

}  // namespace

Task<HttpOutcome> IHttpTransport::Exchange(HttpRequest request, CancellationToken token) {
    HttpOutcome outcome;
    try {
        outcome.response = co_await Send(std::move(request), std::move(token));
    } catch (...) {
        // Only the thrown form is known here, so failure.error stays null.
        outcome.failure.thrown = std::current_exception();
    }
    co_return outcome;
}

std::shared_ptr<IHttpTransport> DefaultHttpTransport() {
    std::lock_guard lock(g_mutex);
    if (!g_transport) g_transport = std::make_shared<CurlHttpTransport>();
    return g_transport;
}

void SetDefaultHttpTransport(std::shared_ptr<IHttpTransport> transport) {
    std::lock_guard lock(g_mutex);
    g_transport = std::move(transport);
}

ScopedHttpTransport::ScopedHttpTransport(std::shared_ptr<IHttpTransport> transport) {
    std::lock_guard lock(g_mutex);
    previous_ = std::exchange(g_transport, std::move(transport));
}

ScopedHttpTransport::~ScopedHttpTransport() {
    // Declared before the lock so that it is destroyed after the unlock; a transport whose last
    // reference this is does not run its destructor under g_mutex.
    std::shared_ptr<IHttpTransport> scoped;
    std::lock_guard lock(g_mutex);
    scoped = std::exchange(g_transport, std::move(previous_));
}

}  // namespace tapcast::platform

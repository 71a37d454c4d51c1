#pragma once
// A scripted transport for tests: every request is recorded and answered by a script, on
// the frame loop, so answers, delays and time-outs follow simulated frame time.
//
//   auto fake = std::make_shared<FakeHttpTransport>();
//   fake->Enqueue(FakeHttpAnswer::Respond(200, "1735689600"));
//   fake->Enqueue(FakeHttpAnswer::Respond(200, "1735689610").AfterSeconds(10));
//   fake->Enqueue(FakeHttpAnswer::NoAnswer());          // ends by cancellation or time-out
//   ScopedHttpTransport scoped(fake);                   // or hand it to the client
//
// Queued answers are used in order; when the queue is empty the responder answers, and
// without one the request fails as a refused connection. An answer is given once both its
// frame count and its seconds (unscaled frame time since the send) have passed; the request's
// own time-out (request.timeoutSec) ends it first with RequestTimedOut. Main thread only.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpTransport.h"

namespace tapcast::platform {

struct FakeHttpAnswer {
    std::optional<HttpResponse> response;
    std::exception_ptr failure;  // used when there is no response
    std::uint64_t afterFrames = 1;
    double afterSeconds = 0;

    static FakeHttpAnswer Respond(int statusCode, std::string body,
                                  std::string contentType = "text/plain; charset=utf-8");
    static FakeHttpAnswer Fail(std::exception_ptr failure);
    // An HttpRequestError as from a connection refused.
    static FakeHttpAnswer Refused();
    // Never answered: only the token or the request's time-out ends it.
    static FakeHttpAnswer NoAnswer();

    // 0 frames and 0 seconds answer before Send's task first suspends.
    FakeHttpAnswer& AfterFrames(std::uint64_t frames) {
        afterFrames = frames;
        return *this;
    }
    FakeHttpAnswer& AfterSeconds(double seconds) {
        afterSeconds = seconds;
        return *this;
    }
    bool IsNever() const { return !response && !failure; }
};

class FakeHttpTransport final : public IHttpTransport {
public:
    using Responder = std::function<FakeHttpAnswer(const HttpRequest&)>;

    void Enqueue(FakeHttpAnswer answer) { queue_.push_back(std::move(answer)); }
    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    std::size_t QueuedCount() const { return queue_.size(); }

    // Every request sent, in order.
    const std::vector<HttpRequest>& Requests() const { return requests_; }
    // Requests sent and not ended yet.
    std::size_t PendingCount() const { return *pending_; }

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) override;

private:
    FakeHttpAnswer Next(const HttpRequest& request);

    std::deque<FakeHttpAnswer> queue_;
    Responder responder_;
    std::vector<HttpRequest> requests_;
    std::shared_ptr<std::size_t> pending_ = std::make_shared<std::size_t>(0);
};

}  // namespace tapcast::platform

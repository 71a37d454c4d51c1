/*
 * Answers HTTP requests from prepared answers, without a network. Send records the request, picks
 * its answer at once from the queue, the responder or a refusal, and hands it to Answer, which
 * waits frame by frame until the answer is due or the timeout passes. Delays are measured in the
 * host's unscaled time, checked once per frame.
 */
#include "platform/http/FakeHttpTransport.h"

#include <utility>

#include "platform/http/HttpErrors.h"
#include "platform/tasks/Waits.h"

namespace tapcast::platform {

namespace {

struct PendingCount {
    std::shared_ptr<std::size_t> count;
    // Counts a request for as long as its task's frame lives, so an answer, a throw and a
    // destroyed task all count down. The counter is shared because a task may outlive the
    // transport.
    explicit PendingCount(std::shared_ptr<std::size_t> c) : count(std::move(c)) { ++*count; }
    PendingCount(const PendingCount&) = delete;
    PendingCount& operator=(const PendingCount&) = delete;
    ~PendingCount() { --*count; }
};

// Frame times are compensated sums; this keeps "30 s" from ending a frame late.
constexpr double TIME_EPSILON = 1e-9;

Task<HttpResponse> Answer(FakeHttpAnswer answer, double timeoutSec, CancellationToken token,
                          std::shared_ptr<std::size_t> pending) {
    PendingCount counted(std::move(pending));
    token.ThrowIfCancellationRequested();
    const FrameHost& host = FrameHost::Require();
    const double start = host.UnscaledTime();
    std::uint64_t frames = 0;
    // Both delays must be met: with afterFrames 2 and afterSeconds 0.5, frame 2 at 0.4 s is still
    // too early.
    const auto due = [&] {
        return !answer.IsNever() && frames >= answer.afterFrames &&
               host.UnscaledTime() - start + TIME_EPSILON >= answer.afterSeconds;
    };
    while (!due()) {
        co_await NextFrame(token);
        ++frames;
        // Tested before the timeout, so an answer due in the same frame as the limit wins.
        if (due()) break;
        if (timeoutSec > 0 && host.UnscaledTime() - start + TIME_EPSILON >= timeoutSec) throw RequestTimedOut(timeoutSec);
    }
    if (!answer.response) std::rethrow_exception(answer.failure);
    co_return std::move(*answer.response);
}

}  // namespace

FakeHttpAnswer FakeHttpAnswer::Respond(int statusCode, std::string body, std::string contentType) {
    FakeHttpAnswer a;
    a.response = HttpResponse{statusCode, std::move(contentType), std::move(body)};
    return a;
}

FakeHttpAnswer FakeHttpAnswer::Fail(std::exception_ptr failure) {
    FakeHttpAnswer a;
    a.failure = failure ? std::move(failure) : std::make_exception_ptr(HttpRequestError("failure"));
    return a;
}

FakeHttpAnswer FakeHttpAnswer::Refused() {
    return Fail(std::make_exception_ptr(HttpRequestError("Couldn't connect to server (Connection refused)")));
}

FakeHttpAnswer FakeHttpAnswer::NoAnswer() { return FakeHttpAnswer{}; }

FakeHttpAnswer FakeHttpTransport::Next(const HttpRequest& request) {
    // Queued answers are used up in order before the responder is asked.
    if (!queue_.empty()) {
        FakeHttpAnswer a = std::move(queue_.front());
        queue_.pop_front();
        return a;
    }
    if (responder_) return responder_(request);
    return FakeHttpAnswer::Refused();
}

Task<HttpResponse> FakeHttpTransport::Send(HttpRequest request, CancellationToken token) {
    requests_.push_back(request);
    return Answer(Next(request), request.timeoutSec, std::move(token), pending_);
}

}  // namespace tapcast::platform

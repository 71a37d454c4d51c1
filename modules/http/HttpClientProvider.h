#pragma once
// The in-house modules' HTTP client. Sends GET and POST requests with a time-out, reads the
// whole body as text and turns every outcome into one WebProviderResponse, never throwing to
// its caller for network trouble. Every outcome is one verbose line under the Web tag of the
// modules' logger.
//
//   HttpClientProvider client(30);
//   WebProviderResponse r = co_await client.Get(url);   // on the frame loop, main thread
//
// Requests keep what they need themselves: a client may go away while its requests are
// under way, and those still complete. Several requests may run at once on one client.

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modules/http/WebProviderResponse.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpTransport.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace tapcast::modules {

class HttpClientProvider {
public:
    using FormPairs = std::vector<std::pair<std::string, std::string>>;

    // Waits of SendRequestInIntervalsAsync, in seconds of scaled frame time.
    static constexpr float SHORT_INTERVAL_SEC = 5;
    static constexpr float LONG_INTERVAL_SEC = 30;
    static constexpr float FROM_SHORT_TO_LONG_INTERVAL_SEC = 60;

    static constexpr std::string_view JSON_MEDIA_TYPE = "application/json";

    // `requestTimeoutSec` bounds every request: the transport's own time-out and, for both
    // GETs and the form POST, a cancellation after as many seconds of unscaled frame time
    // (real time in a real-time frame host). It must be positive and finite
    // (std::invalid_argument otherwise). Without a transport the platform's default one is used.
    explicit HttpClientProvider(float requestTimeoutSec, std::shared_ptr<platform::IHttpTransport> transport = nullptr);

    float RequestTimeoutSec() const { return _currTimeout; }

    // The plain GET: no body.
    platform::Task<WebProviderResponse> Get(std::string url) const;
    // A GET whose body is `json` as UTF-8 text of the JSON media type.
    platform::Task<WebProviderResponse> Get(std::string url, std::string json) const;
    // A POST of `postData` as UTF-8 text of media type `mediaType`.
    platform::Task<WebProviderResponse> Post(std::string url, std::string postData, std::string mediaType) const;
    // A POST of the pairs as an HTML form.
    platform::Task<WebProviderResponse> Post(std::string url, FormPairs postData) const;

    // Repeats the plain GET (empty `content`) or a JSON POST of `content` until a response is
    // successful, and completes with it: 5 s between attempts until more than 60 s of waits
    // have passed, then 30 s. Never completes with a failure.
    platform::Task<WebProviderResponse> SendRequestInIntervalsAsync(std::string url, std::string content) const;

    // Inner steps, public for their log lines: a received response, and the three failure kinds.
    static WebProviderResponse PerformRequest(int statusCode, std::string body, std::string_view url, std::string_view data);
    static WebProviderResponse HandleAggregateException(const platform::AggregateError& failure, std::string textSoFar,
                                                        std::string_view url, std::string_view data);
    static WebProviderResponse HandleOperationCanceledException(const platform::OperationCanceled& failure,
                                                                std::string textSoFar, std::string_view url,
                                                                std::string_view data);
    static WebProviderResponse HandleException(const std::exception& failure, std::string textSoFar, std::string_view url,
                                               std::string_view data);

private:
    // Picks the kind's step for a failure, the most derived kind first.
    static WebProviderResponse HandleFailure(const std::exception& failure, std::string textSoFar, std::string_view url,
                                             std::string_view data);

    struct State {
        std::shared_ptr<platform::IHttpTransport> transport;
        float timeoutSec;
    };

    // One request: send, read the body as text, log, turn any failure into a result.
    static platform::Task<WebProviderResponse> Request(std::shared_ptr<const State> state, platform::HttpRequest request,
                                                       std::string data, bool withCancellation);
    static platform::Task<WebProviderResponse> Intervals(HttpClientProvider client, std::string url, std::string content);

    std::shared_ptr<const State> _client;
    std::string _contentType;
    float _currTimeout;
};

}  // namespace tapcast::modules

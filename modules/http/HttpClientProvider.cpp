/*
 * Sends HTTP requests through a transport and turns each outcome into a WebProviderResponse. The
 * public GET and POST methods only fill in a request and pass it to the Request coroutine, which
 * sets the time-out, awaits the transport and decodes the body. A received response ends in
 * PerformRequest, and a failure goes through HandleFailure to the step for its kind; these steps
 * also write the verbose log line. The time-out and transport sit in an immutable shared state
 * that each request holds for itself. The interval method repeats whole requests on its own copy
 * of the client.
 */
#include "modules/http/HttpClientProvider.h"

#include <cmath>
#include <stdexcept>

#include "modules/http/Extensions.h"
#include "modules/logger/ModulesLogger.h"
#include "platform/http/HttpCharset.h"
#include "platform/http/HttpForm.h"
#include "platform/tasks/Waits.h"

namespace tapcast::modules {

namespace {

using platform::HttpMethod;
using platform::HttpRequest;

void Log(std::string_view line) { ModulesLogger::Verbose(ELogTag::Web, line); }

void AppendDataPart(std::string& line, std::string_view data) {
    if (data.empty()) return;
    line += ", data: ";
    line += data;
}

// "[<kind>" + `afterKind` + end point + ", Msg: " + message + data part; the two single
// failure lines differ only in what follows the kind.
void LogFailure(std::string_view afterKind, const std::exception& failure, std::string_view url, std::string_view data) {
    // Checked first so that no type name is demangled and no text is built when the line would be
    // dropped.
    if (!ModulesLogger::IsOn(ELogLevel::Verbose)) return;
    std::string line = "[" + Extensions::GetShortType(failure);
    line += afterKind;
    line += url;
    line += ", Msg: ";
    line += failure.what();
    AppendDataPart(line, data);
    Log(line);
}

// A header value must stay one header: no line breaks or other control characters.
std::string BodyContentType(std::string_view mediaType) {
    // "text/plain" passes, while an empty text or "json" without a slash is refused.
    bool valid = !mediaType.empty() && mediaType.find('/') != std::string_view::npos;
    for (const char c : mediaType) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) valid = false;
    }
    if (!valid) throw std::invalid_argument("The media type '" + std::string(mediaType) + "' is not valid.");
    std::string type(mediaType);
    // The body is always sent as UTF-8; say so unless the caller already named a charset.
    if (platform::HttpCharset::CharsetOf(type).empty()) type += "; charset=utf-8";
    return type;
}

HttpRequest MakeRequest(HttpMethod method, std::string url) {
    HttpRequest r;
    r.method = method;
    r.url = std::move(url);
    return r;
}

}  // namespace

HttpClientProvider::HttpClientProvider(float requestTimeoutSec, std::shared_ptr<platform::IHttpTransport> transport)
    : _contentType(JSON_MEDIA_TYPE), _currTimeout(requestTimeoutSec) {
    // The isfinite test also catches NaN, which the comparison with 0 would let through.
    if (!std::isfinite(requestTimeoutSec) || requestTimeoutSec <= 0)
        throw std::invalid_argument("HttpClientProvider: the request time-out must be a positive number of seconds");
    if (!transport) transport = platform::DefaultHttpTransport();
    // Requests share this state by pointer and it is const, so several can read it at once without
    // a lock.
    _client = std::make_shared<const State>(State{std::move(transport), requestTimeoutSec});
}

platform::Task<WebProviderResponse> HttpClientProvider::Get(std::string url) const {
    return Request(_client, MakeRequest(HttpMethod::Get, std::move(url)), "", true);
}

platform::Task<WebProviderResponse> HttpClientProvider::Get(std::string url, std::string json) const {
    HttpRequest r = MakeRequest(HttpMethod::Get, std::move(url));
    r.body = std::move(json);
    // The constructor set this to the JSON media type; Request adds the charset.
    r.contentType = _contentType;
    return Request(_client, std::move(r), "", true);
}

platform::Task<WebProviderResponse> HttpClientProvider::Post(std::string url, std::string postData,
                                                             std::string mediaType) const {
    HttpRequest r = MakeRequest(HttpMethod::Post, std::move(url));
    // Copied before the move below empties postData; the copy is kept for the log line of a failed
    // request.
    std::string data = postData;
    r.body = std::move(postData);
    r.contentType = std::move(mediaType);
    // Only the transport's own time-out bounds this one.
    return Request(_client, std::move(r), std::move(data), false);
}

platform::Task<WebProviderResponse> HttpClientProvider::Post(std::string url, FormPairs postData) const {
    HttpRequest r = MakeRequest(HttpMethod::Post, std::move(url));
    std::string body = platform::HttpForm::Encode(postData);
    // The log shows the pairs as they went over the wire.
    std::string data = body;
    r.body = std::move(body);
    // Request compares against this same constant to leave the form type without a charset.
    r.contentType = platform::HttpForm::CONTENT_TYPE;
    return Request(_client, std::move(r), std::move(data), true);
}

// Being static and taking its arguments by value, the coroutine keeps all it needs in its own
// frame and never touches the client after a suspension.
platform::Task<WebProviderResponse> HttpClientProvider::Request(std::shared_ptr<const State> state,
                                                                platform::HttpRequest request, std::string data,
                                                                bool withCancellation) {
    std::string textSoFar;
    // Taken before the request is moved into the transport. Log lines show this last part, not the
    // whole URL.
    const std::string url = Extensions::GetEndPoint(request.url);
    std::exception_ptr failure;
    // The media type check runs inside this block too, so a bad media type gives an unsuccessful
    // response instead of an exception for the caller.
    try {
        // A form body is already a bare media type; text bodies get their charset here.
        if (request.body && request.contentType != platform::HttpForm::CONTENT_TYPE)
            request.contentType = BodyContentType(request.contentType);
        request.timeoutSec = state->timeoutSec;
        // Lives in the coroutine frame, so it outlasts the await that uses its token.
        platform::CancellationSource cancellation;
        if (withCancellation) cancellation.CancelAfter(state->timeoutSec);
        const platform::CancellationToken token =
            withCancellation ? cancellation.Token() : platform::CancellationToken::None();
        // The failure comes back held: it is thrown once below, to be told apart.
        platform::HttpOutcome outcome = co_await state->transport->Exchange(std::move(request), token);
        if (!outcome.failure) {
            const platform::HttpResponse& response = outcome.response;
            textSoFar = platform::HttpCharset::DecodeBody(response.body, response.contentType);
            co_return PerformRequest(response.statusCode, std::move(textSoFar), url, data);
        }
        // A failure the transport made is read as it is; only others are thrown to be told apart.
        if (outcome.failure.error) co_return HandleFailure(*outcome.failure.error, std::move(textSoFar), url, data);
        // Kept for the block below, so that a failure thrown by the transport and one caught here
        // take the same path.
        failure = std::move(outcome.failure.thrown);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        co_return HandleFailure(e, std::move(textSoFar), url, data);
    } catch (...) {
        co_return HandleException(std::runtime_error("Unknown failure."), std::move(textSoFar), url, data);
    }
}

WebProviderResponse HttpClientProvider::HandleFailure(const std::exception& failure, std::string textSoFar,
                                                      std::string_view url, std::string_view data) {
    // dynamic_cast also matches derived classes, so a subclass of OperationCanceled takes the
    // second branch. What matches neither cast falls through to the general step.
    if (const auto* aggregate = dynamic_cast<const platform::AggregateError*>(&failure))
        return HandleAggregateException(*aggregate, std::move(textSoFar), url, data);
    if (const auto* canceled = dynamic_cast<const platform::OperationCanceled*>(&failure))
        return HandleOperationCanceledException(*canceled, std::move(textSoFar), url, data);
    return HandleException(failure, std::move(textSoFar), url, data);
}

WebProviderResponse HttpClientProvider::PerformRequest(int statusCode, std::string body, std::string_view url,
                                                       std::string_view data) {
    // 200 and 299 count as success, 199 and 300 do not. An error status still hands its body to
    // the caller.
    const bool successful = statusCode >= 200 && statusCode <= 299;
    if (ModulesLogger::IsOn(ELogLevel::Verbose)) {
        std::string line = "[" + std::to_string(statusCode) + "] Msg: ";
        line += body;
        // The sent data is logged for unsuccessful statuses only. A 404 with body "no" and data
        // "a=1" for end point "time" gives "[404] Msg: no, data: a=1, url: time".
        if (!successful) AppendDataPart(line, data);
        line += ", url: ";
        line += url;
        Log(line);
    }
    return {successful, std::move(body)};
}

WebProviderResponse HttpClientProvider::HandleAggregateException(const platform::AggregateError& failure,
                                                                 std::string textSoFar, std::string_view url,
                                                                 std::string_view data) {
    if (ModulesLogger::IsOn(ELogLevel::Verbose)) {
        std::string line = "[Aggr] url: ";
        line += url;
        // Adds one "| [kind] Msg: text" part per inner failure, all on the same line.
        for (const std::exception_ptr& inner : failure.Inner()) {
            line += "| [";
            try {
                // An exception_ptr cannot be inspected directly; rethrowing it is how its type and
                // message are reached.
                std::rethrow_exception(inner);
            } catch (const std::exception& e) {
                line += Extensions::GetShortType(e);
                line += "] Msg: ";
                line += e.what();
            } catch (...) {
                line += "Exception] Msg: Unknown failure.";
            }
        }
        AppendDataPart(line, data);
        Log(line);
    }
    return {false, std::move(textSoFar)};
}

WebProviderResponse HttpClientProvider::HandleOperationCanceledException(const platform::OperationCanceled& failure,
                                                                         std::string textSoFar, std::string_view url,
                                                                         std::string_view data) {
    // The comma after the bracket is the only difference in format from the line of
    // HandleException.
    LogFailure("], url: ", failure, url, data);
    return {false, std::move(textSoFar)};
}

WebProviderResponse HttpClientProvider::HandleException(const std::exception& failure, std::string textSoFar,
                                                        std::string_view url, std::string_view data) {
    LogFailure("] url: ", failure, url, data);
    return {false, std::move(textSoFar)};
}

platform::Task<WebProviderResponse> HttpClientProvider::SendRequestInIntervalsAsync(std::string url,
                                                                                    std::string content) const {
    // Passes a copy of the client, which shares the same state, so the loop goes on even if this
    // object is destroyed.
    return Intervals(*this, std::move(url), std::move(content));
}

platform::Task<WebProviderResponse> HttpClientProvider::Intervals(HttpClientProvider client, std::string url,
                                                                  std::string content) {
    bool isShortInterval = true;
    // Adds up the waits only; time spent inside the requests is not counted.
    float elapsedTime = 0;
    // Success is the only way out, so while the server keeps failing the task stays pending.
    while (true) {
        WebProviderResponse response;
        // The URL and content are copied for each attempt, not moved, because the next one needs
        // them again.
        if (content.empty()) response = co_await client.Get(url);
        else response = co_await client.Post(url, content, std::string(JSON_MEDIA_TYPE));
        if (response.IsSuccessful) co_return response;
        float wait = LONG_INTERVAL_SEC;
        if (isShortInterval) {
            // The test is strict: at exactly 60 the wait is still short. That makes 13 waits of 5
            // s, and with 65 s passed the 14th and later ones take 30 s.
            if (elapsedTime > FROM_SHORT_TO_LONG_INTERVAL_SEC) isShortInterval = false;
            else wait = SHORT_INTERVAL_SEC;
        }
        co_await platform::Delay(wait);
        elapsedTime += wait;
    }
}

}  // namespace tapcast::modules

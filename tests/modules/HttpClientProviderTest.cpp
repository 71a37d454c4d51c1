// The modules' HTTP client over the scripted transport, in simulated frame time: results,
// the exact log lines, request shapes, time-outs and the retry schedule.

#include "modules/http/HttpClientProvider.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/http/FakeHttpTransport.h"
#include "platform/http/HttpErrors.h"
#include "tests/modules/CulturesAndOfflineLog.h"

namespace tapcast::modules {
namespace {

using platform::FakeHttpAnswer;
using platform::FakeHttpTransport;
using platform::FrameHost;
using platform::HttpMethod;
using platform::Task;
using testing::ModulesLogCapture;

// The expected log lines name only what follows the last slash, here "time".
constexpr const char* URL = "https://net.example.org/api/time";

// Gives each test a clock, a log capture and a client with a 30-second time-out over a scripted
// transport. Nothing waits in real time: a request moves on only while the host steps frames.
class HttpClientProviderTest : public ::testing::Test {
protected:
    // Starts the task and steps frames until it is done or the limit is reached. The limit turns a
    // task that never ends into a failed check instead of a hang.
    WebProviderResponse Run(Task<WebProviderResponse> task, std::uint64_t maxFrames = 1'000'000) {
        task.Start();
        host.StepUntil([&] { return task.IsDone(); }, maxFrames);
        EXPECT_TRUE(task.IsDone());
        // Result() is asked for only on a finished task; otherwise an empty response lets the test
        // go on to its other checks.
        return task.IsDone() ? task.Result() : WebProviderResponse{};
    }
    // Returns the messages in order and checks level and tag on the way, so every test that uses
    // it also proves that the client logs nothing but Verbose lines tagged Web.
    std::vector<std::string> WebLines() const {
        std::vector<std::string> lines;
        for (const auto& l : log.Lines()) {
            EXPECT_EQ(l.level, ELogLevel::Verbose);
            EXPECT_EQ(l.tag, ELogTag::Web);
            lines.push_back(l.message);
        }
        return lines;
    }

    FrameHost host;
    ModulesLogCapture log;
    // Shared with the client, so the test can queue answers and read the recorded requests while
    // the client uses the same object. It must be declared before client, whose initialiser takes
    // it.
    std::shared_ptr<FakeHttpTransport> fake = std::make_shared<FakeHttpTransport>();
    HttpClientProvider client{30, fake};
};

// Packs several failures into one exception pointer, the form in which a scripted answer can fail
// with a combined error.
std::exception_ptr Aggregate(std::vector<std::exception_ptr> inner) {
    return std::make_exception_ptr(platform::AggregateError(std::move(inner)));
}

TEST_F(HttpClientProviderTest, EveryOutcomeIsOneResultAndOneVerboseLine) {
    using Send = std::function<Task<WebProviderResponse>(const HttpClientProvider&)>;
    // These take the client as a parameter and capture nothing, so the table can be written
    // without tying a row to one client.
    const Send get = [](const HttpClientProvider& c) { return c.Get(URL); };
    const Send jsonGet = [](const HttpClientProvider& c) { return c.Get(URL, R"({"q":1})"); };
    const Send post = [](const HttpClientProvider& c) { return c.Post(URL, R"({"a":1})", "application/json"); };
    const Send emptyPost = [](const HttpClientProvider& c) { return c.Post(URL, "", "text/plain"); };
    const Send form = [](const HttpClientProvider& c) { return c.Post(URL, {{"k", "v w"}, {"n", "1"}}); };
    const auto refused = std::make_exception_ptr(platform::HttpRequestError("Couldn't connect to server"));
    const auto timedOut = std::make_exception_ptr(platform::RequestTimedOut(30));
    struct Case {
        const char* name;
        Send send;
        FakeHttpAnswer answer;
        WebProviderResponse result;
        std::string line;
    };
    // The data part appears only for failed POSTs with non-empty data: the 299 POST succeeds and
    // shows none, and a JSON GET shows none even when it fails. A status outside 200 to 299 still
    // returns its body, whereas a thrown failure returns an empty message and leaves its text to
    // the log. The forms are compared in their encoded shape, so "v w" is expected as "v+w".
    const Case cases[] = {
        {"success", get, FakeHttpAnswer::Respond(200, "12.5"), {true, "12.5"}, "[200] Msg: 12.5, url: time"},
        {"299 is a success", post, FakeHttpAnswer::Respond(299, "ok"), {true, "ok"}, "[299] Msg: ok, url: time"},
        {"404 of a GET: no data", get, FakeHttpAnswer::Respond(404, "not here"), {false, "not here"},
         "[404] Msg: not here, url: time"},
        {"300 of a JSON GET: its body is no data part", jsonGet, FakeHttpAnswer::Respond(300, "moved"),
         {false, "moved"}, "[300] Msg: moved, url: time"},
        {"404 of a text POST carries its data", post, FakeHttpAnswer::Respond(404, "nope"), {false, "nope"},
         R"([404] Msg: nope, data: {"a":1}, url: time)"},
        {"empty post data: no data part", emptyPost, FakeHttpAnswer::Respond(500, ""), {false, ""},
         "[500] Msg: , url: time"},
        {"a form shows its encoded pairs", form, FakeHttpAnswer::Respond(400, "bad"), {false, "bad"},
         "[400] Msg: bad, data: k=v+w&n=1, url: time"},
        {"other failure", form, FakeHttpAnswer::Fail(refused), {false, ""},
         "[HttpRequestError] url: time, Msg: Couldn't connect to server, data: k=v+w&n=1"},
        {"cancellation", get, FakeHttpAnswer::Fail(std::make_exception_ptr(platform::OperationCanceled())),
         {false, ""}, "[OperationCanceled], url: time, Msg: The operation was canceled."},
        {"combined failure", get, FakeHttpAnswer::Fail(Aggregate({refused, timedOut})), {false, ""},
         "[Aggr] url: time| [HttpRequestError] Msg: Couldn't connect to server| [RequestTimedOut] Msg: The request "
         "was canceled due to the configured time-out of 30 seconds elapsing."},
        {"combined failure of a text POST", post, FakeHttpAnswer::Fail(Aggregate({timedOut})), {false, ""},
         "[Aggr] url: time| [RequestTimedOut] Msg: The request was canceled due to the configured time-out of 30 "
         R"(seconds elapsing., data: {"a":1})"},
        {"a body in ISO-8859-1", get, FakeHttpAnswer::Respond(200, "caf\xE9", "text/plain; charset=ISO-8859-1"),
         {true, "caf\xC3\xA9"}, "[200] Msg: caf\xC3\xA9, url: time"},
        {"a charset nobody knows", get, FakeHttpAnswer::Respond(200, "x", "text/plain; charset=nope"), {false, ""},
         "[HttpContentError] url: time, Msg: The character set provided in the content type is not supported: "
         "'nope'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        fake->Enqueue(c.answer);
        // No failure may escape as an exception: Result() would rethrow it here, while the rows
        // expect an ordinary unsuccessful response.
        EXPECT_EQ(Run(c.send(client)), c.result);
        EXPECT_EQ(WebLines(), std::vector<std::string>{c.line});
    }
}

TEST_F(HttpClientProviderTest, AUrlEndingWithASlashShowsAnEmptyEndPoint) {
    fake->Enqueue(FakeHttpAnswer::Respond(200, "x"));
    // Nothing follows the last slash, so the name is empty and the line ends right after "url: ".
    Run(client.Get("http://127.0.0.1:9/"));
    EXPECT_EQ(WebLines(), std::vector<std::string>{"[200] Msg: x, url: "});
}

TEST_F(HttpClientProviderTest, EachOperationSendsItsOwnRequest) {
    struct Case {
        const char* name;
        std::function<Task<WebProviderResponse>()> send;
        HttpMethod method;
        // Empty for a request without a body, which is not the same as a body of no characters.
        std::optional<std::string> body;
        std::string contentType;
    };
    // A charset is added only where the caller gave none: "text/plain" gains "; charset=utf-8",
    // "text/csv; charset=utf-8" stays as it is, and the form type is sent without one. A GET with
    // content stays a GET and carries a body.
    const Case cases[] = {
        {"plain GET", [&] { return client.Get(URL); }, HttpMethod::Get, std::nullopt, ""},
        {"JSON GET", [&] { return client.Get(URL, "{}"); }, HttpMethod::Get, "{}", "application/json; charset=utf-8"},
        {"text POST", [&] { return client.Post(URL, "a b", "text/plain"); }, HttpMethod::Post, "a b",
         "text/plain; charset=utf-8"},
        {"text POST naming its charset", [&] { return client.Post(URL, "x", "text/csv; charset=utf-8"); },
         HttpMethod::Post, "x", "text/csv; charset=utf-8"},
        {"form POST", [&] { return client.Post(URL, {{"a", "1"}, {"b", "2 3"}}); }, HttpMethod::Post, "a=1&b=2+3",
         "application/x-www-form-urlencoded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The transport keeps the requests of earlier rows, so one row's share is measured against
        // the count before it.
        const std::size_t before = fake->Requests().size();
        fake->Enqueue(FakeHttpAnswer::Respond(200, ""));
        Run(c.send());
        ASSERT_EQ(fake->Requests().size(), before + 1);
        const platform::HttpRequest& r = fake->Requests().back();
        EXPECT_EQ(r.url, URL);
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.contentType, c.contentType);
        // The client's time-out of 30 seconds is passed on with every kind of request.
        EXPECT_EQ(r.timeoutSec, 30.0);
    }
}

TEST_F(HttpClientProviderTest, AMediaTypeThatWouldBreakTheHeaderIsRefusedBeforeSending) {
    // The line break would start a header of its own. No answer is queued, because the request
    // must fail before it reaches the transport; the failure still comes back as a normal result
    // and a log line, not as an exception.
    const WebProviderResponse r = Run(client.Post(URL, "x", "text/plain\r\nX-Injected: 1"));
    EXPECT_EQ(r, (WebProviderResponse{false, ""}));
    EXPECT_TRUE(fake->Requests().empty());
    EXPECT_EQ(WebLines(), std::vector<std::string>{"[invalid_argument] url: time, Msg: The media type "
                                                   "'text/plain\r\nX-Injected: 1' is not valid., data: x"});
}

TEST_F(HttpClientProviderTest, NoAnswerEndsAfterTheTimeOutAsACancellation) {
    struct Case {
        const char* name;
        std::function<Task<WebProviderResponse>()> send;
        std::vector<std::string> lines;
    };
    const std::string tokenLine = "[OperationCanceled], url: time, Msg: The operation was canceled.";
    const std::string ownLine =
        "[RequestTimedOut], url: time, Msg: The request was canceled due to the configured time-out of 30 seconds "
        "elapsing.";
    // Each row lists every line that is acceptable. With two bounds of the same length, which one
    // fires first is not part of the contract, but exactly one line must be logged.
    const Case cases[] = {
        // Both the cancellation and the transport's own time-out bound these; either may end them.
        {"plain GET", [&] { return client.Get(URL); }, {tokenLine, ownLine}},
        {"form POST", [&] { return client.Post(URL, {{"k", "v"}}); }, {tokenLine + ", data: k=v", ownLine + ", data: k=v"}},
        // Only the transport's own time-out bounds the text POST.
        {"text POST", [&] { return client.Post(URL, "x", "text/plain"); }, {ownLine + ", data: x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        fake->Enqueue(FakeHttpAnswer::NoAnswer());
        const double start = host.Time();
        EXPECT_EQ(Run(c.send()), (WebProviderResponse{false, ""}));
        // This is simulated time; 0.05 s is about three frames at 60 per second.
        EXPECT_NEAR(host.Time() - start, 30.0, 0.05);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(std::find(c.lines.begin(), c.lines.end(), log.Lines()[0].message), c.lines.end())
            << log.Lines()[0].message;
        // The request that never got an answer must not stay queued in the transport once the
        // client has given up on it.
        EXPECT_EQ(fake->PendingCount(), 0u);
    }
}

TEST_F(HttpClientProviderTest, AnAnswerJustInsideTheTimeOutArrives) {
    // Half a second before the bound, so a time-out that fires early would turn this into a
    // failure.
    fake->Enqueue(FakeHttpAnswer::Respond(200, "late").AfterSeconds(29.5));
    EXPECT_EQ(Run(client.Get(URL)), (WebProviderResponse{true, "late"}));
}

TEST_F(HttpClientProviderTest, RetriesEveryFiveSecondsForAMinuteThenEveryThirty) {
    struct Case {
        const char* name;
        std::string content;
        HttpMethod method;
    };
    // The content alone picks the method: empty content is sent as a GET, anything else as a JSON
    // POST.
    const Case cases[] = {{"GET for no content", "", HttpMethod::Get}, {"JSON POST of content", R"({"id":7})", HttpMethod::Post}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto transport = std::make_shared<FakeHttpTransport>();
        std::vector<double> sentAt;
        transport->SetResponder([&](const platform::HttpRequest&) {
            // The time is stored before the size is tested, so the count includes the current
            // request: 16 are refused and the 17th succeeds. Answers take zero frames, which
            // leaves the gaps between the times as pure waiting.
            sentAt.push_back(host.Time());
            return sentAt.size() < 17 ? FakeHttpAnswer::Refused().AfterFrames(0)
                                      : FakeHttpAnswer::Respond(200, "done").AfterFrames(0);
        });
        const HttpClientProvider retrying(30, transport);
        log.Clear();
        EXPECT_EQ(Run(retrying.SendRequestInIntervalsAsync(URL, c.content)), (WebProviderResponse{true, "done"}));
        ASSERT_EQ(sentAt.size(), 17u);
        for (std::size_t i = 1; i < sentAt.size(); ++i) {
            // Requests go out at 0, 5, ... 60, which is 13 of them, each followed by a short wait.
            // The next is at 65, past the minute, and from there the waits are long: 95, 125 and
            // 155 make up the 17.
            const double expected = i <= 13 ? 5.0 : 30.0;  // waits taken at 0, 5, ... 60, then long ones
            EXPECT_NEAR(sentAt[i] - sentAt[i - 1], expected, 0.05) << "wait " << i;
        }
        for (const auto& r : transport->Requests()) {
            EXPECT_EQ(r.method, c.method);
            // Only the POST has its body and type checked; for the GET the method is enough here.
            if (c.method == HttpMethod::Post) {
                EXPECT_EQ(r.body, c.content);
                EXPECT_EQ(r.contentType, "application/json; charset=utf-8");
            }
        }
        EXPECT_EQ(log.Lines().size(), 17u);  // every attempt logs its outcome
    }
}

TEST_F(HttpClientProviderTest, RequestsRunTogetherAndOutliveTheirClient) {
    auto owned = std::make_unique<HttpClientProvider>(30, fake);
    // Answers are handed out in the order they were queued, so the first request gets the slow
    // one. Finishing in the other order shows that the second request did not wait for the first.
    fake->Enqueue(FakeHttpAnswer::Respond(200, "slow").AfterFrames(5));
    fake->Enqueue(FakeHttpAnswer::Respond(200, "quick").AfterFrames(1));
    std::vector<std::string> order;
    // The coroutine reaches order through this closure, so the closure has to stay alive until
    // both have finished; as a named local it lives to the end of the test. The task is taken by
    // value so that the coroutine owns it across the wait.
    const auto collect = [&order](Task<WebProviderResponse> t) -> Task<> {
        order.push_back((co_await std::move(t)).Message);
    };
    collect(owned->Get(URL)).Forget();
    collect(owned->Get(URL)).Forget();
    // Both requests are still open when the client is destroyed, so they must hold on to whatever
    // they need themselves.
    owned.reset();
    // Ten frames are more than the slower answer's five, so both have ended when the order is
    // compared.
    host.StepFrames(10);
    EXPECT_EQ(order, (std::vector<std::string>{"quick", "slow"}));
}

TEST_F(HttpClientProviderTest, WithoutATransportTheDefaultOneIsUsed) {
    auto scripted = std::make_shared<FakeHttpTransport>();
    scripted->Enqueue(FakeHttpAnswer::Respond(200, "default"));
    // In place before the client is built and still there while it sends, so the test holds
    // whether the default is looked up at construction or per request.
    const platform::ScopedHttpTransport scoped(scripted);
    const HttpClientProvider byDefault(30);
    EXPECT_EQ(Run(byDefault.Get(URL)).Message, "default");
    EXPECT_EQ(scripted->Requests().size(), 1u);
}

TEST_F(HttpClientProviderTest, ATimeOutMustBePositive) {
    // NaN compares false with everything, so a test for t <= 0 alone would let it through, and
    // infinity is positive yet bounds nothing. Both have to be refused in the constructor, before
    // any request exists.
    for (const float t : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_THROW(HttpClientProvider(t, fake), std::invalid_argument) << t;
}

}  // namespace
}  // namespace tapcast::modules

// The modules' HTTP client over libcurl against servers on 127.0.0.1 in this process, with a
// real-time frame host: the transfer runs off the main thread while frames go on, and the
// result arrives on the main thread.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "modules/http/HttpClientProvider.h"
#include "platform/frame/FrameHost.h"
#include "platform/http/CurlHttpTransport.h"
#include "tests/modules/CulturesAndOfflineLog.h"
#include "tests/modules/support/LoopbackHttpServer.h"
#include "tests/modules/support/TestCertificates.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::modules {
namespace {

using platform::CurlHttpTransport;
using platform::CurlHttpTransportSettings;
using platform::FrameHost;
using platform::Task;
using testing::LoopbackHttpServer;
using testing::ModulesLogCapture;

// At 120 frames a second, the limit of 120 * 15 = 1800 that these tests pass to StepUntil comes to
// about 15 seconds of real time.
platform::FrameHostSettings RealTime() {
    platform::FrameHostSettings s;
    s.mode = platform::FrameMode::RealTime;
    s.targetFrameRate = 120;
    return s;
}

// One request as the /echo handler received it, kept as copies because the httplib request is gone
// once the handler returns.
struct Seen {
    std::string method, body, contentType, contentLength;
};

// Routes shared by the plain and the TLS server.
void AddRoutes(LoopbackHttpServer& server, std::mutex& mutex, std::vector<Seen>& seen) {
    // Both fixtures add the routes before they start the server, so no request can arrive ahead of
    // its handler.
    httplib::Server& s = server.Server();
    s.Get("/time", [](const httplib::Request&, httplib::Response& res) { res.set_content("12.5", "text/plain"); });
    const auto missing = [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such thing", "text/plain");
    };
    s.Get("/missing", missing);
    s.Post("/missing", missing);
    // Holds its answer until the test calls Release, or for at most ten seconds, and then sends
    // "late" either way. A test that wants the answer within its 15 seconds of frames should
    // release it first.
    s.Get("/slow", [&server](const httplib::Request&, httplib::Response& res) {
        server.WaitForRelease(std::chrono::seconds(10));
        res.set_content("late", "text/plain");
    });
    s.Get("/latin1", [](const httplib::Request&, httplib::Response& res) {
        // One byte per accented letter here: E9, E0 and E8. The client has to hand them on as the
        // UTF-8 pairs C3 A9, C3 A0 and C3 A8.
        res.set_content("caf\xE9 \xE0 la cr\xE8me", "text/plain; charset=ISO-8859-1");
    });
    s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/time"); });
    // The captures refer to the fixture's own mutex and list, not to anything local to AddRoutes,
    // so the handler stays valid after this function returns. Both must outlive the server.
    const auto echo = [&](const httplib::Request& req, httplib::Response& res) {
        {
            // Handlers run on the server's threads while the test body reads the list on the main
            // thread, so each side takes the lock.
            std::lock_guard lock(mutex);
            // A header that was not sent reads as an empty string, which is what the test expects
            // for a GET without a body.
            seen.push_back({req.method, req.body, req.get_header_value("Content-Type"),
                            req.get_header_value("Content-Length")});
        }
        // The server reads no body of a GET: the connection must not carry it into the next request.
        if (req.method == "GET") res.set_header("Connection", "close");
        res.set_content("ok", "text/plain");
    };
    s.Get("/echo", echo);
    s.Post("/echo", echo);
}

class HttpLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddRoutes(server, mutex, seen);
        server.Start();
    }

    // Runs the request to its end on the frame loop; notes the thread it resumed on.
    WebProviderResponse Run(Task<WebProviderResponse> request) {
        WebProviderResponse result;
        bool done = false;
        // The lambda captures nothing and takes all it needs as parameters: the closure object
        // dies at the end of this statement, while the coroutine's parameters live in its own
        // frame until it finishes.
        [](Task<WebProviderResponse> r, WebProviderResponse& out, bool& done, std::thread::id& thread) -> Task<> {
            out = co_await std::move(r);
            thread = std::this_thread::get_id();
            // Set last, so that the frame loop cannot stop before the response and the thread id
            // are written.
            done = true;
        }(std::move(request), result, done, resumedOn).Forget();
        host.StepUntil([&] { return done; }, 120 * 15);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return one. After a failure the caller gets the default response.
        EXPECT_TRUE(done);
        return result;
    }
    // Requires exactly one captured line, so a test that makes several requests has to clear the
    // log between them. The empty check keeps back() off an empty list.
    std::string OnlyLine() const {
        EXPECT_EQ(log.Lines().size(), 1u);
        return log.Lines().empty() ? "" : log.Lines().back().message;
    }

    FrameHost host{RealTime()};
    ModulesLogCapture log;
    // The mutex and the list are declared before the server, so they are destroyed after it and
    // its handlers never outlive them.
    std::mutex mutex;
    std::vector<Seen> seen;
    LoopbackHttpServer server;
    std::shared_ptr<CurlHttpTransport> transport = std::make_shared<CurlHttpTransport>();
    // The 30 is the time-out in seconds. It lies beyond the 15 seconds of frames a test waits, so
    // it does not decide the outcome of tests using this client.
    HttpClientProvider client{30, transport};
    std::thread::id resumedOn;
};

TEST_F(HttpLoopbackTest, ASuccessfulGetGivesTheBodyOnTheMainThread) {
    const std::uint64_t startFrame = host.FrameCount();
    EXPECT_EQ(Run(client.Get(server.Url("/time"))), (WebProviderResponse{true, "12.5"}));
    EXPECT_EQ(OnlyLine(), "[200] Msg: 12.5, url: time");
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    // At least one frame passed, so the answer did not arrive inside the call that started the
    // request.
    EXPECT_GT(host.FrameCount(), startFrame);
}

TEST_F(HttpLoopbackTest, RequestsUnderWayTogetherEachGetTheirOwnAnswer) {
    auto slow = client.Get(server.Url("/slow"));
    auto a = client.Get(server.Url("/time"));
    auto b = client.Get(server.Url("/latin1"));
    // The held request starts first. If transfers ran one after another, the other two would be
    // stuck behind it and the wait below would run out.
    slow.Start();
    a.Start();
    b.Start();
    // The held request does not keep the others waiting.
    host.StepUntil([&] { return a.IsDone() && b.IsDone(); }, 120 * 15);
    ASSERT_TRUE(a.IsDone() && b.IsDone());
    EXPECT_FALSE(slow.IsDone());
    EXPECT_EQ(a.Result().Message, "12.5");
    EXPECT_EQ(b.Result().Message, "caf\xC3\xA9 \xC3\xA0 la cr\xC3\xA8me");
    // Until this call the handler is still waiting, which is why slow could be checked as
    // unfinished above.
    server.Release();
    host.StepUntil([&] { return slow.IsDone(); }, 120 * 15);
    ASSERT_TRUE(slow.IsDone());
    EXPECT_EQ(slow.Result(), (WebProviderResponse{true, "late"}));
}

TEST_F(HttpLoopbackTest, AnErrorStatusKeepsItsBody) {
    struct Case {
        const char* name;
        // A function instead of a ready task, so each request is created only in its own turn of
        // the loop, after the log was cleared.
        std::function<Task<WebProviderResponse>()> send;
        std::string line;
    };
    const Case cases[] = {
        {"GET", [&] { return client.Get(server.Url("/missing")); }, "[404] Msg: no such thing, url: missing"},
        {"text POST", [&] { return client.Post(server.Url("/missing"), "id=3", "text/plain"); },
         "[404] Msg: no such thing, data: id=3, url: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // A 404 counts as a failure, yet its body is still passed on, unlike a time-out or a
        // refused connection, which give an empty message.
        EXPECT_EQ(Run(c.send()), (WebProviderResponse{false, "no such thing"}));
        EXPECT_EQ(OnlyLine(), c.line);
    }
}

TEST_F(HttpLoopbackTest, NoAnswerWithinTheTimeOutEndsAsACancellationWhileFramesGoOn) {
    // Uses the fixture's transport with a time-out of its own, so the limit belongs to the client
    // and not to the transport.
    const HttpClientProvider quick(1.0f, transport);
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t startFrame = host.FrameCount();
    EXPECT_EQ(Run(quick.Get(server.Url("/slow"))), (WebProviderResponse{false, ""}));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lower bound leaves a tenth of a second for timer slack. The upper one stays far below
    // the ten seconds the handler would hold, so the end can only come from the time-out.
    EXPECT_GE(seconds, 0.9);
    EXPECT_LT(seconds, 3.0);
    // The wait blocked no frame: they kept coming at about the frame rate.
    EXPECT_GT(host.FrameCount() - startFrame, 60u);
    const std::string line = OnlyLine();
    // Two timers may end the request, and which comes first is not fixed. Both give the same
    // response and differ only in the log line, so either line passes.
    const bool byToken = line == "[OperationCanceled], url: slow, Msg: The operation was canceled.";
    const bool byTransport =
        line == "[RequestTimedOut], url: slow, Msg: The request was canceled due to the configured time-out of 1 "
                "seconds elapsing.";
    EXPECT_TRUE(byToken || byTransport) << line;
}

TEST_F(HttpLoopbackTest, ARefusedConnectionIsAnOtherFailure) {
    const testing::RefusingPort refusing;
    const std::string url = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/time";
    EXPECT_EQ(Run(client.Get(url)), (WebProviderResponse{false, ""}));
    // Only the beginning is compared, which leaves open any detail that follows libcurl's own
    // message.
    EXPECT_TRUE(OnlyLine().starts_with("[HttpRequestError] url: time, Msg: Couldn't connect to server")) << OnlyLine();
}

TEST_F(HttpLoopbackTest, OnlyHttpAndHttpsAreFetched) {
    // libcurl itself commonly supports file URLs, so this failure shows that the transport narrows
    // the protocols down.
    EXPECT_EQ(Run(client.Get("file:///etc/hostname")), (WebProviderResponse{false, ""}));
    EXPECT_TRUE(OnlyLine().starts_with("[HttpRequestError] url: hostname, Msg: Unsupported protocol")) << OnlyLine();
}

TEST_F(HttpLoopbackTest, ABodyInISO88591IsReadAsText) {
    EXPECT_EQ(Run(client.Get(server.Url("/latin1"))), (WebProviderResponse{true, "caf\xC3\xA9 \xC3\xA0 la cr\xC3\xA8me"}));
}

TEST_F(HttpLoopbackTest, RedirectsAreFollowed) {
    EXPECT_EQ(Run(client.Get(server.Url("/moved"))), (WebProviderResponse{true, "12.5"}));
    // The line names the end point that was asked for, "moved", not the "time" it was redirected
    // to.
    EXPECT_EQ(OnlyLine(), "[200] Msg: 12.5, url: moved");
}

TEST_F(HttpLoopbackTest, TheServerSeesEachOperationsMethodBodyAndMediaType) {
    // Run waits for each request to end before the next begins, so the entries arrive in the order
    // of these calls.
    Run(client.Get(server.Url("/echo")));
    Run(client.Get(server.Url("/echo"), R"({"q":1})"));
    Run(client.Post(server.Url("/echo"), "caf\xC3\xA9", "text/plain"));
    Run(client.Post(server.Url("/echo"), {{"name", "Jo Do"}, {"n", "1&2"}}));
    std::lock_guard lock(mutex);
    // ASSERT, because the loop below indexes four entries.
    ASSERT_EQ(seen.size(), 4u);
    // The test server does not read the body of a GET; its length shows it was sent.
    const Seen expected[] = {
        {"GET", "", "", ""},
        {"GET", "", "application/json; charset=utf-8", "7"},
        {"POST", "caf\xC3\xA9", "text/plain; charset=utf-8", "5"},
        {"POST", "name=Jo+Do&n=1%262", "application/x-www-form-urlencoded", "18"},
    };
    // The lengths count bytes, not characters: {"q":1} is 7, "café" is 5 since é takes two, and
    // the encoded form is 18 because the & inside the value becomes %26.
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].method, expected[i].method);
        EXPECT_EQ(seen[i].body, expected[i].body);
        EXPECT_EQ(seen[i].contentType, expected[i].contentType);
        EXPECT_EQ(seen[i].contentLength, expected[i].contentLength);
    }
}

TEST_F(HttpLoopbackTest, ARequestLeftBehindDoesNotHoldUpTheTransport) {
    // A separate transport, because the fixture's would be kept alive by its client and the reset
    // below would not destroy it.
    auto own = std::make_shared<CurlHttpTransport>();
    {
        const HttpClientProvider c(30, own);
        // Declared after the client, so it is destroyed before it at the end of the block.
        auto pending = c.Get(server.Url("/slow"));
        pending.Start();
        // A few frames let the transfer get under way, so that a request in progress is what gets
        // dropped.
        host.StepFrames(5);
        // Destroyed where it waits: its transfer is dropped.
    }
    const auto start = std::chrono::steady_clock::now();
    // If destroying the transport waited for the transfer, this could take up to the handler's ten
    // seconds. Finishing within one second shows that it does not.
    own.reset();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
}

// The same routes over TLS, with certificates created for each test in a temporary directory.
class HttpsLoopbackTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: the directory, then the certificates
    // written into it, then the server that uses them. Changing the declaration order would break
    // this chain.
    HttpsLoopbackTest() : certificates(testing::TestCertificates::Create(dir.path())),
                          server(certificates.serverCertificate, certificates.serverKey) {
        AddRoutes(server, mutex, seen);
        server.Start();
    }

    WebProviderResponse Run(const HttpClientProvider& c, const std::string& path) {
        auto task = c.Get(server.Url(path));
        task.Start();
        host.StepUntil([&] { return task.IsDone(); }, 120 * 15);
        EXPECT_TRUE(task.IsDone());
        // The result is read only from a finished task; otherwise an empty response is returned
        // after the failed expectation.
        return task.IsDone() ? task.Result() : WebProviderResponse{};
    }

    FrameHost host{RealTime()};
    ModulesLogCapture log;
    tapcast::testing::TempDir dir;
    testing::TestCertificates certificates;
    std::mutex mutex;
    std::vector<Seen> seen;
    LoopbackHttpServer server;
};

TEST_F(HttpsLoopbackTest, TheServerIsAcceptedOnlyWhenItsAuthorityIsTrusted) {
    const HttpClientProvider trusting(
        30, std::make_shared<CurlHttpTransport>(CurlHttpTransportSettings{certificates.caCertificate.string()}));
    EXPECT_EQ(Run(trusting, "/time"), (WebProviderResponse{true, "12.5"}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message, "[200] Msg: 12.5, url: time");

    log.Clear();
    // Same server and same certificate, but without the test authority's file the request must
    // fail, as the system's store does not know that authority.
    const HttpClientProvider systemStore(30, std::make_shared<CurlHttpTransport>());
    EXPECT_EQ(Run(systemStore, "/time"), (WebProviderResponse{false, ""}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].message.starts_with("[HttpRequestError] url: time, Msg: ")) << log.Lines()[0].message;
    // The wording depends on the TLS library, so only one word of it is looked for.
    EXPECT_NE(log.Lines()[0].message.find("certificate"), std::string::npos) << log.Lines()[0].message;
}

}  // namespace
}  // namespace tapcast::modules

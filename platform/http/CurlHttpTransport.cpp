/*
 * Runs HTTP requests on one worker thread that drives a curl multi handle, while the sending task
 * polls for the result. ExchangeOn puts the request in a shared Transfer and submits it; the
 * worker takes it from the queue, starts it, and ends it by storing the outcome and then setting
 * done, after which the task reads it. The mutex guards the queue and the stop flag, while active_
 * and the easy handles belong to the worker thread. Transfer and Worker are held by shared
 * pointers, so a task may go away before its transfer has ended.
 */
#include "platform/http/CurlHttpTransport.h"

#include <curl/curl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/http/HttpErrors.h"
#include "platform/tasks/Waits.h"

namespace tapcast::platform {

namespace {

// Once per process however many transports are built, so that two of them cannot run curl's global
// set-up at the same time.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One request under way. The worker owns the curl side; the waiting task reads `done` and,
// after it, the outcome.
struct Transfer {
    // curl reads the body and writes the error text in place, so a Transfer must outlive its easy
    // handle.
    HttpRequest request;
    std::size_t maxBodyBytes = 0;
    std::string caBundlePath;

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    std::atomic<bool> abortRequested{false};
    std::atomic<bool> done{false};
    HttpResponse response;
    HeldFailure failure;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the held body never passes the limit: with a limit of 100 and
    // 90 bytes held, 10 more fit, while 20 more stop the transfer.
    if (t.response.body.size() + n > t.maxBodyBytes) {
        t.tooLarge = true;
        return 0;  // curl fails the transfer with a write error
    }
    t.response.body.append(data, n);
    return n;
}

HeldFailure FailureOf(const Transfer& t, CURLcode code) {
    if (code == CURLE_OPERATION_TIMEDOUT) return HeldFailure::Of(RequestTimedOut(t.request.timeoutSec));
    // A write error alone does not prove the limit was hit; the flag set by OnBody does.
    if (code == CURLE_WRITE_ERROR && t.tooLarge) {
        return HeldFailure::Of(HttpRequestError("The response body is larger than the limit of " +
                                                std::to_string(t.maxBodyBytes) + " bytes."));
    }
    std::string message = curl_easy_strerror(code);
    if (t.error[0] != '\0') {
        message += " (";
        message += t.error;
        message += ")";
    }
    return HeldFailure::Of(HttpRequestError(message));
}

HeldFailure ShutDown() { return HeldFailure::Of(HttpRequestError("The HTTP transport was shut down.")); }

bool IsHttps(const std::string& url) {
    constexpr std::string_view scheme = "https:";
    if (url.size() < scheme.size()) return false;
    // Only the URL's character is lowered, as the scheme is already in lower case, so "HTTPS:"
    // matches too.
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

}  // namespace

class CurlHttpTransport::Worker {
public:
    explicit Worker(CurlHttpTransportSettings settings) : settings_(std::move(settings)) {
        GlobalInit();
        multi_ = curl_multi_init();
        if (multi_ == nullptr) throw std::runtime_error("CurlHttpTransport: curl_multi_init failed");
        // The worker's wake-up: a counter is cheaper to signal than curl's own socket pair,
        // and a game retrying a server that is down signals it every second of play.
        wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        // Started last, because Run uses the multi handle and the wake descriptor from its first
        // turn.
        thread_ = std::thread([this] { Run(); });
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        // The thread must be joined before the handle and the descriptor it uses are released.
        Stop();
        curl_multi_cleanup(multi_);
        if (wakeFd_ >= 0) ::close(wakeFd_);
    }

    const CurlHttpTransportSettings& Settings() const { return settings_; }

    void Submit(const std::shared_ptr<Transfer>& t) {
        {
            std::lock_guard lock(mutex_);
            // Tested under the lock that Stop sets it under, so a transfer either enters the
            // queue, where the worker will end it, or is failed below. Without that a task could
            // wait for a done that never comes.
            if (!stopping_) {
                incoming_.push_back(t);
                Wake();
                return;
            }
        }
        Finish(*t, ShutDown());
    }

    // Nobody waits for it any more: the worker drops it at its next turn.
    void Abort(Transfer& t) {
        // A finished transfer needs no wake-up. If it finishes just after this test, the flag
        // lands on a transfer the worker no longer looks at, which changes nothing.
        if (t.done.load(std::memory_order_acquire)) return;
        t.abortRequested.store(true, std::memory_order_release);
        Wake();
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            // The worker's destructor calls Stop again after the transport's own call, and that
            // second call ends here.
            if (stopping_) return;
            stopping_ = true;
            Wake();
        }
        if (thread_.joinable()) thread_.join();
    }

private:
    void Wake() {
        // Without an eventfd, curl's own wake-up takes over; Sleep makes the same choice.
        if (wakeFd_ < 0) {
            curl_multi_wakeup(multi_);
            return;
        }
        const std::uint64_t one = 1;
        // A full counter still wakes the worker, so a failed write loses nothing.
        [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
    }

    // Until a transfer needs the worker, Wake is called, or a second has passed.
    void Sleep() {
        if (wakeFd_ < 0) {
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
            return;
        }
        curl_waitfd wake{wakeFd_, CURL_WAIT_POLLIN, 0};
        curl_multi_poll(multi_, &wake, 1, 1000, nullptr);
        if (wake.revents != 0) {
            std::uint64_t count = 0;
            // Reading resets the counter, otherwise every later poll would return at once. Three
            // signals between two turns give one wake-up, and as Run takes the queue after this
            // read, a signal that comes later makes the next poll return immediately.
            [[maybe_unused]] const ssize_t n = ::read(wakeFd_, &count, sizeof count);
        }
    }

    void Run() {
        while (true) {
            std::vector<std::shared_ptr<Transfer>> fresh;
            bool stop = false;
            {
                std::lock_guard lock(mutex_);
                // The queue and the flag are taken in one short locked step, so Submit does not
                // have to wait while curl works.
                fresh.swap(incoming_);
                stop = stopping_;
            }
            if (stop) {
                for (auto& t : fresh) Finish(*t, ShutDown());
                break;
            }
            for (auto& t : fresh) Begin(std::move(t));

            // Comes after Begin and before the perform, so a request aborted while still queued is
            // dropped before curl sends any of it.
            DropAborted();
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // The handle and result are passed by value, because End removes the handle from
                // the multi and msg is invalid from then on.
                Complete(msg->easy_handle, msg->data.result);
            }
            Sleep();
        }
        // Stopping does not wait for answers: what is still under way ends with a failure, so its
        // tasks stop waiting.
        for (auto& t : active_) End(*t, ShutDown());
        active_.clear();
    }

    void Begin(std::shared_ptr<Transfer> t) {
        CURL* easy = curl_easy_init();
        if (easy == nullptr) {
            Finish(*t, HeldFailure::Of(HttpRequestError("curl_easy_init failed")));
            return;
        }
        t->easy = easy;
        const HttpRequest& r = t->request;
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 50L);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(r.url) ? "https" : "http,https");
        if (!t->caBundlePath.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, t->caBundlePath.c_str());
        if (r.timeoutSec > 0) {
            // Rounded up so that a tiny limit does not become 0, which curl takes as no limit:
            // 0.0004 s gives 1 ms, 2.5 s gives 2500. Huge values are capped, and zero or a
            // negative value sets no limit.
            const double ms = std::ceil(r.timeoutSec * 1000.0);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms >= 2147483647.0 ? 2147483647L : static_cast<long>(ms));
        }
        // No "Expect: 100-continue" round trip before a larger body.
        t->headers = curl_slist_append(t->headers, "Expect:");
        if (r.body) {
            const std::string type = "Content-Type: " + r.contentType;
            t->headers = curl_slist_append(t->headers, type.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body->size()));
            // curl keeps this pointer and makes no copy; the bytes stay in the Transfer, which
            // active_ holds until End.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body->data());
            // Setting post fields turns the request into a POST, so a GET with a body needs its
            // verb put back.
            if (r.method == HttpMethod::Get) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
        } else if (r.method == HttpMethod::Post) {
            // Post fields of length 0 make this a POST without content; otherwise curl would send
            // its default GET.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);

        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            End(*t, HeldFailure::Of(HttpRequestError("curl_multi_add_handle failed")));
            return;
        }
        active_.push_back(std::move(t));
    }

    void DropAborted() {
        for (auto it = active_.begin(); it != active_.end();) {
            if ((*it)->abortRequested.load(std::memory_order_acquire)) {
                End(**it, HeldFailure::Of(OperationCanceled()));
                it = active_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Complete(CURL* easy, CURLcode code) {
        const auto it = std::find_if(active_.begin(), active_.end(), [easy](const auto& t) { return t->easy == easy; });
        if (it == active_.end()) return;
        // A reference of its own, since the erase may drop the last other one and End still writes
        // to the transfer.
        std::shared_ptr<Transfer> t = *it;
        active_.erase(it);
        if (code != CURLE_OK) {
            End(*t, FailureOf(*t, code));
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const char* type = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
        t->response.statusCode = static_cast<int>(status);
        // The type string belongs to the easy handle, so it is copied before End frees that
        // handle.
        t->response.contentType = type != nullptr ? type : "";
        End(*t, {});
    }

    // Frees the curl side and tells the waiting task.
    void End(Transfer& t, HeldFailure failure) {
        if (t.easy != nullptr) {
            curl_multi_remove_handle(multi_, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        // The handle refers to this list, so the list is freed only after the handle is gone.
        if (t.headers != nullptr) {
            curl_slist_free_all(t.headers);
            t.headers = nullptr;
        }
        Finish(t, std::move(failure));
    }

    static void Finish(Transfer& t, HeldFailure failure) {
        // A failed transfer may already hold part of a body, which must not pass for an answer.
        if (failure) t.response = {};
        t.failure = std::move(failure);
        // Must stay last: the release store publishes the response and failure to the task's
        // acquire load, and a write after it would race with the task.
        t.done.store(true, std::memory_order_release);
    }

    CurlHttpTransportSettings settings_;
    CURLM* multi_ = nullptr;
    int wakeFd_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> incoming_;
    bool stopping_ = false;
    std::vector<std::shared_ptr<Transfer>> active_;  // worker thread only
};

namespace {

// Tells the worker when the waiting task goes away before its transfer ended (cancelled, or
// the task destroyed where it waits).
struct AbortUnlessDone {
    CurlHttpTransport::Worker& worker;
    Transfer& transfer;
    ~AbortUnlessDone() { worker.Abort(transfer); }
};

// Ends without throwing: a failure, the token's too, comes back in the outcome.
Task<HttpOutcome> ExchangeOn(std::shared_ptr<CurlHttpTransport::Worker> worker, HttpRequest request,
                             CancellationToken token) {
    HttpOutcome outcome;
    if (token.IsCancellationRequested()) {
        outcome.failure = HeldFailure::Of(OperationCanceled());
        co_return outcome;
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    transfer->maxBodyBytes = worker->Settings().maxBodyBytes;
    transfer->caBundlePath = worker->Settings().caBundlePath;
    worker->Submit(transfer);
    try {
        // Lives only inside the try block, so when the wait is cancelled the abort has been
        // requested before the catch runs. After a normal end done is set and Abort returns at
        // once.
        AbortUnlessDone guard{*worker, *transfer};
        co_await WaitUntil([t = transfer.get()] { return t->done.load(std::memory_order_acquire); }, token);
    } catch (...) {
        outcome.failure.thrown = std::current_exception();  // cancelled while it waited
    }
    // After a cancelled wait the transfer's outcome is left unread, because the worker may still
    // be writing it.
    if (!outcome.failure) {
        if (transfer->failure) outcome.failure = transfer->failure;
        else outcome.response = std::move(transfer->response);
    }
    co_return outcome;
}

Task<HttpResponse> SendOn(std::shared_ptr<CurlHttpTransport::Worker> worker, HttpRequest request,
                          CancellationToken token) {
    HttpOutcome outcome = co_await ExchangeOn(std::move(worker), std::move(request), std::move(token));
    if (outcome.failure) std::rethrow_exception(outcome.failure.thrown);
    co_return std::move(outcome.response);
}

}  // namespace

CurlHttpTransport::CurlHttpTransport(CurlHttpTransportSettings settings)
    : worker_(std::make_shared<Worker>(std::move(settings))) {}

// Waiting tasks share the worker, so releasing worker_ alone might not end it; the explicit Stop
// does.
CurlHttpTransport::~CurlHttpTransport() { worker_->Stop(); }

Task<HttpResponse> CurlHttpTransport::Send(HttpRequest request, CancellationToken token) {
    // The task gets its own share of the worker and no pointer to the transport, so it may outlive
    // the transport.
    return SendOn(worker_, std::move(request), std::move(token));
}

Task<HttpOutcome> CurlHttpTransport::Exchange(HttpRequest request, CancellationToken token) {
    return ExchangeOn(worker_, std::move(request), std::move(token));
}

}  // namespace tapcast::platform

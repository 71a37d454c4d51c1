#pragma once
// The ad network's own thread, standing for the SDK's Android side: jobs run one at a time,
// in order of their due time and then of posting. Destroying the worker drops the jobs not
// yet run and joins the thread.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tapcast::platform {

class AdNetworkWorker {
public:
    using Clock = std::chrono::steady_clock;

    AdNetworkWorker();
    AdNetworkWorker(const AdNetworkWorker&) = delete;
    AdNetworkWorker& operator=(const AdNetworkWorker&) = delete;
    ~AdNetworkWorker();

    void Post(std::function<void()> job) { PostAt(Clock::now(), std::move(job)); }
    void PostAt(Clock::time_point due, std::function<void()> job);
    // Blocks until every job due by now has run. Not from the worker itself.
    void Flush();
    bool IsWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    struct Job {
        Clock::time_point due;
        std::uint64_t order;
        std::function<void()> call;
    };
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> jobs_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t running_ = 0;  // order + 1 of the job running, 0 when none
    bool stop_ = false;
    std::thread thread_;  // last: starts once the rest is built
};

}  // namespace tapcast::platform

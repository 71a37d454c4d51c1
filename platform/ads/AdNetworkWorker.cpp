/*
 * Runs posted jobs one after another on a thread of its own, keeping them in a vector sorted by
 * due time and posting number. PostAt inserts a job and wakes the loop, which sleeps until the
 * front job is due, takes it out and calls it with the mutex released. Flush watches the same
 * queue and the running job's number to learn when the earlier work is done.
 */
#include "platform/ads/AdNetworkWorker.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/console/Console.h"

namespace tapcast::platform {

namespace {
bool Earlier(const auto& a, const auto& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; }
}  // namespace

AdNetworkWorker::AdNetworkWorker() : thread_([this] { Loop(); }) {}

AdNetworkWorker::~AdNetworkWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    thread_.join();
}

void AdNetworkWorker::PostAt(Clock::time_point due, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        Job entry{due, nextOrder_++, std::move(job)};
        // Inserting at the upper bound keeps the vector sorted, so Loop need only look at the
        // front.
        jobs_.insert(std::upper_bound(jobs_.begin(), jobs_.end(), entry, [](const Job& a, const Job& b) { return Earlier(a, b); }),
                     std::move(entry));
    }
    wake_.notify_all();
}

void AdNetworkWorker::Flush() {
    if (IsWorkerThread()) throw std::logic_error("AdNetworkWorker: Flush called from the worker");
    const auto now = Clock::now();
    std::unique_lock lock(mutex_);
    // Jobs posted later with an earlier due time are not waited for: only what is due now.
    const std::uint64_t last = nextOrder_;
    idle_.wait(lock, [&] {
        if (stop_) return true;
        // running_ holds order + 1, so with last = 3 the job of order 2 gives 3 - 1 = 2 and is
        // still waited for, though it has left jobs_.
        if (running_ != 0 && running_ - 1 < last) return false;
        return std::none_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.due <= now && j.order < last; });
    });
}

void AdNetworkWorker::Loop() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        if (jobs_.front().due > Clock::now()) {
            wake_.wait_until(lock, jobs_.front().due);
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.erase(jobs_.begin());
        running_ = job.order + 1;
        // Unlocked so that the job itself can call PostAt, which takes the same mutex.
        lock.unlock();
        try {
            job.call();
        } catch (const std::exception& e) {
            Console::LogException(std::string("Ad network worker: ") + e.what());
        } catch (...) {
            Console::LogException("Ad network worker: unknown exception");
        }
        lock.lock();
        running_ = 0;
        idle_.notify_all();
    }
}

}  // namespace tapcast::platform

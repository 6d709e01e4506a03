#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pf {

/// One thread that runs the jobs handed to it, one at a time and in order, for as long as it lives. A
/// thread started afresh for each job would take new allocator caches each time and leave the blocks it
/// freed spread over the heap; this one keeps the same caches from job to job.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Runs the jobs still queued, then stops the thread.
    ~Worker();
    /// Queues `job`; the thread starts with the first one. A job tells its caller itself when it is done.
    void Run(std::function<void()> job);

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace pf

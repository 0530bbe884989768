#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace curtain {

/// A thread that runs jobs one after another. Destroying it waits for the job in hand and drops the rest.
class WorkerThread {
public:
    /// The job is also destroyed on the thread, so it must hold no engine object that another thread knows.
    void post(std::function<void()> job);

private:
    void run(const std::stop_token& stop);

    std::mutex m_lock;
    std::condition_variable_any m_wake;
    std::deque<std::function<void()>> m_jobs;

    /// Last, so that it starts after the other members and ends before them.
    std::jthread m_thread{[this](const std::stop_token& stop) { run(stop); }};
};

} // namespace curtain

/*
 * Passes jobs through a locked queue to one thread, which runs them in the order of posting.
 */
#include "base/worker_thread.h"

namespace curtain {

void WorkerThread::post(std::function<void()> job)
{
    const std::lock_guard lock(m_lock);
    m_jobs.push_back(std::move(job));
    m_wake.notify_one();
}

void WorkerThread::run(const std::stop_token& stop)
{
    std::unique_lock lock(m_lock);
    // The wait also answers true after a stop while jobs remain, so the second test is what drops
    // them.
    while (m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace curtain

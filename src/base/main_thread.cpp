/*
 * Carries tasks between threads through one locked queue, which runPostedTasks empties.
 */
#include "base/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace curtain {

namespace {

// Read while globals are initialised, so the thread doing that counts as the main one.
const std::thread::id mainThreadID = std::this_thread::get_id();

struct Mailbox {
    std::mutex lock;
    std::vector<std::function<void()>> tasks;
    std::function<void()> wake;
};

Mailbox& mailbox()
{
    static auto* instance = new Mailbox;
    return *instance;
}

} // namespace

bool isMainThread()
{
    return std::this_thread::get_id() == mainThreadID;
}

void postToMainThread(std::function<void()> task)
{
    const std::lock_guard lock(mailbox().lock);
    mailbox().tasks.push_back(std::move(task));
    if (mailbox().wake)
        mailbox().wake();
}

void runPostedTasks()
{
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(mailbox().lock);
        // Tasks run outside the lock, so they may post; what they post waits for the next call.
        tasks.swap(mailbox().tasks);
    }
    for (const auto& task : tasks)
        task();
}

void setMainThreadWaker(std::function<void()> wake)
{
    const std::lock_guard lock(mailbox().lock);
    mailbox().wake = std::move(wake);
    // Tasks posted before there was a waker have woken nobody yet.
    if (mailbox().wake && !mailbox().tasks.empty())
        mailbox().wake();
}

} // namespace curtain

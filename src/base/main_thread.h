#pragma once

// The one road from a worker thread back to the main thread.

#include <functional>

namespace curtain {

bool isMainThread();

/// Queues the task for a later turn of the run loop. Any thread may call this; tasks run in the order posted.
void postToMainThread(std::function<void()> task);

/// For the run loop: runs the tasks queued so far.
void runPostedTasks();

/// For the run loop: `wake` is called, on the posting thread, whenever a task has been queued.
void setMainThreadWaker(std::function<void()> wake);

} // namespace curtain

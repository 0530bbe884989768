#pragma once

// The main thread's run loop. It serves timers, sockets and the tasks of postToMainThread.
// Nothing that the loop calls may throw, or turn the loop itself.

#include <chrono>
#include <functional>
#include <memory>

namespace curtain::platform {

using Seconds = std::chrono::duration<double>;

/// Time on a clock that never jumps, from an arbitrary start.
Seconds monotonicTime();

/// One turn of the loop: sleeps until something is ready, for at most `limit`, and serves all that is ready.
void turnRunLoop(Seconds limit = Seconds::zero());

/// Calls a function from the run loop. It may be stopped, restarted or destroyed at any time, also by that function.
class Timer {
public:
    Timer();
    ~Timer();

    void start(Seconds delay, std::function<void()> callback);

    /// The first call comes after one interval.
    void startRepeating(Seconds interval, std::function<void()> callback);

    void stop();
    bool isActive() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace curtain::platform

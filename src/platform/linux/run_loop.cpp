#include "platform/run_loop.h"

#include "base/main_thread.h"
#include "base/saturate.h"
#include "platform/linux/uv_handle.h"

#include <cmath>
#include <csignal>

namespace curtain::platform {

namespace {

std::uint64_t toMilliseconds(Seconds time)
{
    return saturate<std::uint64_t>(std::ceil(time.count() * 1000));
}

struct Loop {
    Loop()
    {
        // A peer that hangs up is an error result of the write, not the end of the process.
        std::signal(SIGPIPE, SIG_IGN);
        uv_loop_init(&loop);
        uv_timer_init(&loop, &sleepLimit);
        uv_async_init(&loop, &waker, [](uv_async_t*) { runPostedTasks(); });
        setMainThreadWaker([this] { uv_async_send(&waker); });
    }

    uv_loop_t loop;
    uv_timer_t sleepLimit;
    uv_async_t waker;
};

Loop& sharedLoop()
{
    static auto* instance = new Loop;
    return *instance;
}

} // namespace

uv_loop_t* mainLoop()
{
    return &sharedLoop().loop;
}

Seconds monotonicTime()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void turnRunLoop(Seconds limit)
{
    Loop& shared = sharedLoop();
    if (limit <= Seconds::zero()) {
        uv_run(&shared.loop, UV_RUN_NOWAIT);
        return;
    }
    // libuv runs due timers before it sleeps; stopping the loop from them keeps it from sleeping afterwards.
    const auto wakeUp = [](uv_timer_t* timer) { uv_stop(timer->loop); };
    uv_update_time(&shared.loop);
    uv_timer_start(&shared.sleepLimit, wakeUp, toMilliseconds(limit), 0);
    uv_run(&shared.loop, UV_RUN_ONCE);
    uv_timer_stop(&shared.sleepLimit);
}

struct Timer::State {
    void start(std::uint64_t delay, std::uint64_t repeat, std::function<void()> function)
    {
        callback = std::make_shared<std::function<void()>>(std::move(function));
        uv_update_time(mainLoop());
        // At least a millisecond: a timer that restarts itself with none would keep libuv from ever polling.
        uv_timer_start(handle.get(), fire, std::max<std::uint64_t>(delay, 1), repeat);
    }

    static void fire(uv_timer_t* timer)
    {
        uv_stop(timer->loop);
        const auto held = static_cast<State*>(timer->data)->callback;
        (*held)();
    }

    UvHandle<uv_timer_t> handle = openUvHandle(this, uv_timer_init);
    std::shared_ptr<std::function<void()>> callback;
};

Timer::Timer()
    : m_state(std::make_unique<State>())
{
}

Timer::~Timer() = default;

void Timer::start(Seconds delay, std::function<void()> callback)
{
    m_state->start(toMilliseconds(delay), 0, std::move(callback));
}

void Timer::startRepeating(Seconds interval, std::function<void()> callback)
{
    const auto period = std::max<std::uint64_t>(toMilliseconds(interval), 1);
    m_state->start(period, period, std::move(callback));
}

void Timer::stop()
{
    uv_timer_stop(m_state->handle.get());
    m_state->callback.reset();
}

bool Timer::isActive() const
{
    return uv_is_active(reinterpret_cast<const uv_handle_t*>(m_state->handle.get())) != 0;
}

} // namespace curtain::platform

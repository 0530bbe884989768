/*
 * Gives scripts the wall clock as seconds and microseconds, and the difference of two such times.
 */
#include "stage/time.h"

#include <chrono>

namespace curtain {

int CCTime::gettimeofdayCurtain(cc_timeval* time, void* /*zone*/)
{
    using namespace std::chrono;
    const std::int64_t now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // 1,500,000 microseconds become 1 second and 500,000 microseconds.
    if (time)
        *time = {now / 1'000'000, static_cast<std::int32_t>(now % 1'000'000)};
    return 0;
}

double CCTime::timersubCurtain(const cc_timeval* start, const cc_timeval* end)
{
    // Needs no borrow: from 1 s 900,000 to 2 s 100,000 is 2100 - 1900 = 200.
    const auto milliseconds = [](const cc_timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return start && end ? milliseconds(*end) - milliseconds(*start) : 0;
}

} // namespace curtain

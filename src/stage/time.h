#pragma once

#include <cstdint>

namespace curtain {

struct cc_timeval {
    std::int64_t tv_sec = 0;
    std::int32_t tv_usec = 0;
};

/// The time of day, for scripts. The engine times its frames on the monotonic clock instead.
class CCTime {
public:
    /// Always 0. The time may be null, and the zone is ignored.
    static int gettimeofdayCurtain(cc_timeval* time, void* zone = nullptr);

    /// Milliseconds from start to end; 0 when either is null.
    static double timersubCurtain(const cc_timeval* start, const cc_timeval* end);
};

} // namespace curtain

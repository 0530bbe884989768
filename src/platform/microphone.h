#pragma once

#include "platform/pcm.h"

#include <memory>

namespace curtain::platform {

/// Sound input of one channel. It keeps what it hears until that is read. Main thread only.
class Microphone {
public:
    /// Null when there is no microphone.
    static std::unique_ptr<Microphone> open(int sampleRate);

    virtual ~Microphone() = default;

    virtual AudioStatus start() = 0;

    /// The samples heard since the start or the last read.
    virtual Samples read() = 0;
};

} // namespace curtain::platform

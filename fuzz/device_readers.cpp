// What the stand-ins for the phone's sensors take from the network.

#include "fuzz/readers.h"
#include "stage/accelerometer_simulation.h"

#include <cmath>

namespace curtain::fuzz {

/// Each piece is one datagram.
bool readAccelerometer(Rig&, ByteView input)
{
    bool hasRead = false;
    for (const std::string_view piece : piecesOf(input)) {
        const std::optional<CCAcceleration> reading = AccelerometerSimulation::readingOf(asBytes(piece));
        if (!reading)
            continue;
        require(std::isfinite(reading->x) && std::isfinite(reading->y) && std::isfinite(reading->z)
                    && std::isfinite(reading->timestamp),
                "a reading is made of numbers");
        hasRead = true;
    }
    return hasRead;
}

} // namespace curtain::fuzz

#pragma once

#include "platform/udp_socket.h"
#include "stage/accelerometer.h"

namespace curtain {

/// Stands in for the phone's sensor. Each UDP datagram "anything,timestamp,x,y,z" that reaches the address and port of
/// the settings "accelerometer.address" and "accelerometer.port" is one reading, and any other datagram is dropped.
class AccelerometerSimulation {
public:
    /// Readings come from the run loop, with their axes turned to match the view. A port in use is logged.
    explicit AccelerometerSimulation(std::function<void(const CCAcceleration&)> receiver);

    int port() const { return m_socket.port(); }

    /// The reading that a datagram carries, with its axes turned; nothing for a datagram that is none.
    static std::optional<CCAcceleration> readingOf(ByteView datagram);

private:
    platform::UdpSocket m_socket;
};

} // namespace curtain

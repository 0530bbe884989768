/*
 * Turns UDP datagrams into accelerometer readings for one receiver. The socket's callback cuts and
 * parses the text, turns the axes to the view's orientation and passes the reading on; a datagram
 * that doesn't parse ends there.
 */
#include "stage/accelerometer_simulation.h"

#include "base/log.h"
#include "base/settings.h"
#include "base/utf8.h"
#include "stage/eagl_view.h"

#include <charconv>
#include <cmath>

namespace curtain {

namespace {

constexpr std::size_t kMaxDatagram = 1023;

/// The decimal number that the text starts with, or 0.
double leadingNumber(std::string_view text)
{
    // As the C library reads it: blanks of any kind, then at most one sign.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // `from_chars` takes a minus but no plus. "+5" reads as 5, while "+-5" keeps its plus and so
    // reads as 0.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double number = 0;
    // Leaves 0 when there is no number or it is out of range. "inf" and "nan" do parse, so they
    // are sorted out below.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

std::optional<CCAcceleration> parseReading(std::string_view text)
{
    if (!isLegalUTF8String(text))
        return std::nullopt;
    CCAcceleration reading;
    // Each field follows a comma: "a,12.5,0,0,-1" gives the time 12.5 and z -1. Fewer than four
    // commas make no reading, but an empty field is 0.
    for (double* field : {&reading.timestamp, &reading.x, &reading.y, &reading.z}) {
        const auto comma = text.find(',');
        if (comma == text.npos)
            return std::nullopt;
        text.remove_prefix(comma + 1);
        *field = leadingNumber(text);
    }
    return reading;
}

// Turns x and y by quarter turns and leaves z alone: in LandscapeLeft (1, 0) becomes (0, -1).
// Without a view the reading stays as it is.
CCAcceleration turnedToView(const CCAcceleration& reading)
{
    const auto [x, y, z, timestamp] = reading;
    const EAGLView* view = EAGLView::sharedEGLView();
    switch (view ? view->orientation() : InterfaceOrientation::Portrait) {
    case InterfaceOrientation::PortraitUpsideDown:
        return {-y, -x, z, timestamp};
    case InterfaceOrientation::LandscapeRight:
        return {-y, x, z, timestamp};
    case InterfaceOrientation::LandscapeLeft:
        return {y, -x, z, timestamp};
    case InterfaceOrientation::Portrait:
        break;
    }
    return reading;
}

} // namespace

std::optional<CCAcceleration> AccelerometerSimulation::readingOf(ByteView datagram)
{
    const auto reading = parseReading(asText(datagram).substr(0, kMaxDatagram));
    return reading ? std::optional(turnedToView(*reading)) : std::nullopt;
}

AccelerometerSimulation::AccelerometerSimulation(std::function<void(const CCAcceleration&)> receiver)
    : m_socket({.received = [receiver = std::move(receiver)](ByteView datagram, const platform::SocketAddress&) {
        if (const auto reading = readingOf(datagram))
            receiver(*reading);
    }})
{
    // Anyone who can reach the port can move the game, so by default only this machine can.
    const platform::SocketAddress address{Settings::shared().text("accelerometer.address"),
                                          Settings::shared().integer("accelerometer.port")};
    if (const auto error = m_socket.bind(address))
        CCEngineLog("the accelerometer cannot listen on port {} at {}: {}", address.port, address.host, *error);
}

} // namespace curtain

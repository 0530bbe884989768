#pragma once

#include "base/bytes.h"

#include <string>

namespace curtain::net {

/// The byte that starts a packet, and the length of the body, which follows it in big-endian order.
struct PacketHeader {
    static constexpr std::uint8_t kBinaryBit = 0x80;

    /// The result is always `binary`; whether the byte says so is for the caller to check.
    static PacketHeader fromBinary(std::uint8_t byte);
    std::uint8_t encode() const;

    std::size_t lengthWidth() const { return bigSized ? 4 : 2; }
    std::string description() const;

    /// -1 until it is known.
    std::int64_t expectedLen = -1;
    bool binary = true;
    bool encrypted = false;
    bool compressed = false;
    bool tunnelkited = false;
    bool bigSized = false;
};

/// A packet's header and as much of its body as has arrived.
struct PendingPacket {
    /// The whole packet as it travels.
    Bytes toBinary() const;

    PacketHeader header;
    Bytes buffer;
};

} // namespace curtain::net

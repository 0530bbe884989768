#pragma once

#include "net/wire/packet_header.h"

#include <optional>

namespace curtain::net {

/// Puts packets together from a byte stream, wherever the stream is cut.
class PacketReader {
public:
    static constexpr std::int64_t kMaxPacketSize = 16 << 20;

    /// Takes bytes off the front of `unread` until a packet is complete, and gives that packet up.
    ///
    /// Throws `TLXException` for a byte that starts no packet, and then still waits for the start of one. Throws
    /// `IOError` for an impossible length, after which there is no telling where the next packet starts.
    std::optional<PendingPacket> next(ByteView& unread);

private:
    enum class State { NewPacket, DataSize, DataSizeFragment, PacketData };

    void handleNewPacket(ByteView& unread);
    void handleDataSize(ByteView& unread);
    void handleDataSizeFragment(ByteView& unread);
    bool handlePacketData(ByteView& unread);

    /// Whether the buffer has reached the size.
    bool fillTo(std::size_t size, ByteView& unread);
    void expect(ByteView lengthField);

    State m_state = State::NewPacket;
    PendingPacket m_pending;
};

} // namespace curtain::net

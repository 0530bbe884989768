#pragma once

#include "net/wire/message.h"
#include "net/wire/packet_format.h"
#include "net/wire/packet_reader.h"

namespace curtain::net {

/// Turns the bytes that a transport receives into messages, and messages into the packets that it sends.
class TLXIOHandler {
public:
    class Transport {
    public:
        virtual bool debug() const = 0;
        virtual bool connected() const = 0;
        virtual int mySelfId() const = 0;
        virtual std::int64_t nextUdpPacketId() const = 0;

        /// May throw, and may restart or destroy the handler.
        virtual void dispatchRequest(const Message& message) = 0;
        virtual void writePacket(ByteView packet, const Message& message) = 0;

    protected:
        ~Transport() = default;
    };

    explicit TLXIOHandler(Transport& transport);

    /// Dispatches the packets that a chunk of the stream completes. A packet that cannot be handled is logged and
    /// dropped alone; a byte that starts no packet costs the rest of the chunk. False when the stream is beyond repair.
    [[nodiscard]] bool onDataRead(ByteView chunk);

    /// A datagram holds whole packets, and has nothing to do with the stream.
    void onDatagramRead(ByteView datagram);

    /// Throws a `ClientException`, having written nothing, when the message cannot be encoded or is too big.
    void onDataWrite(const Message& message);

    /// Forgets half a packet, and the rest of a chunk that is being read.
    void restart();

    PacketFormat format;

private:
    bool read(PacketReader& reader, ByteView bytes);
    Message decode(PendingPacket packet) const;

    Transport& m_transport;
    /// Shared only to be watched: reading stops as soon as this reader is no longer here.
    std::shared_ptr<PacketReader> m_reader;
};

} // namespace curtain::net

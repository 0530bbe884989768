#include "net/wire/io_handler.h"

#include "net/wire/exceptions.h"
#include "net/wire/logger.h"
#include "net/wire/protocol_codec.h"

namespace curtain::net {

namespace {

constexpr std::string_view kReadWarning = "Exception onDataRead!!!";

} // namespace

TLXIOHandler::TLXIOHandler(Transport& transport)
    : m_transport(transport)
{
    restart();
}

void TLXIOHandler::restart()
{
    m_reader = std::make_shared<PacketReader>();
}

bool TLXIOHandler::onDataRead(ByteView chunk)
{
    return read(*m_reader, chunk);
}

void TLXIOHandler::onDatagramRead(ByteView datagram)
{
    PacketReader reader;
    read(reader, datagram);
}

bool TLXIOHandler::read(PacketReader& reader, ByteView bytes)
{
    const std::weak_ptr current = m_reader;
    try {
        if (bytes.empty())
            throw TLXException("Unexpected empty packet data: no readable bytes available!");
        while (!bytes.empty() && !current.expired()) {
            if (auto packet = reader.next(bytes))
                guarded(kReadWarning, [&] { m_transport.dispatchRequest(decode(std::move(*packet))); });
        }
    } catch (const IOError& error) {
        logException(kReadWarning, error);
        return false;
    } catch (const std::exception& exception) {
        logException(kReadWarning, exception);
    }
    return true;
}

Message TLXIOHandler::decode(PendingPacket packet) const
{
    // Whether the bytes may be shown is known only once they are decoded.
    const Bytes received = m_transport.debug() ? packet.toBinary() : Bytes();
    Message message = TLXProtocolCodec::decode(format.unpack(std::move(packet)));
    if (!received.empty())
        logger().info("Data Read: " + packetDump(received, message.carriesSecret()));
    return message;
}

void TLXIOHandler::onDataWrite(const Message& message)
{
    const Bytes packet =
        format.pack(TLXProtocolCodec::encode(message, m_transport.mySelfId(), m_transport.nextUdpPacketId()));
    if (!m_transport.connected())
        return;
    m_transport.writePacket(packet, message);
    if (m_transport.debug())
        logger().info("Data Write: " + packetDump(packet, message.carriesSecret()));
}

} // namespace curtain::net

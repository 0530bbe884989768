#include "net/wire/packet_reader.h"

#include "base/byte_reader.h"
#include "net/wire/exceptions.h"
#include "net/wire/logger.h"

#include <fmt/core.h>

#include <utility>

namespace curtain::net {

namespace {

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args)
{
    if (logger().accepts(LogLevel::Debug))
        logger().debug(fmt::format(format, std::forward<Args>(args)...));
}

ByteView takeFront(ByteView& bytes, std::size_t count)
{
    return std::exchange(bytes, bytes.subspan(count)).first(count);
}

} // namespace

std::optional<PendingPacket> PacketReader::next(ByteView& unread)
{
    if (unread.empty())
        return std::nullopt;
    if (m_state == State::NewPacket)
        handleNewPacket(unread);
    if (m_state == State::DataSize)
        handleDataSize(unread);
    if (m_state == State::DataSizeFragment)
        handleDataSizeFragment(unread);
    if (m_state != State::PacketData || !handlePacketData(unread))
        return std::nullopt;
    m_state = State::NewPacket;
    return std::move(m_pending);
}

void PacketReader::handleNewPacket(ByteView& unread)
{
    trace("Handling New Packet");
    const std::uint8_t byte = takeFront(unread, 1).front();
    if (!(byte & PacketHeader::kBinaryBit))
        throw TLXException(fmt::format("Unexpected header byte: {}", byte));
    m_pending = {PacketHeader::fromBinary(byte)};
    m_state = State::DataSize;
}

void PacketReader::handleDataSize(ByteView& unread)
{
    const PacketHeader& header = m_pending.header;
    trace("Handling Header Size. Size: {} ({})", unread.size(), header.bigSized ? "big" : "small");
    if (unread.size() >= header.lengthWidth())
        return expect(takeFront(unread, header.lengthWidth()));
    fillTo(header.lengthWidth(), unread);
    m_state = State::DataSizeFragment;
}

void PacketReader::handleDataSizeFragment(ByteView& unread)
{
    trace("Handling Size fragment. Data: {}", unread.size());
    if (!fillTo(m_pending.header.lengthWidth(), unread))
        return;
    expect(std::exchange(m_pending.buffer, {}));
    const std::string line = fmt::format("DataSize is ready:{} bytes.", m_pending.header.expectedLen);
    systemLog(line);
    logger().debug(line);
}

bool PacketReader::handlePacketData(ByteView& unread)
{
    const std::int64_t length = m_pending.header.expectedLen;
    trace("Handling Data: {}, previous state: {} / {}", unread.size(), m_pending.buffer.size(), length);
    if (!fillTo(length, unread))
        return false;
    trace("<<< Packet Complete >>>");
    return true;
}

bool PacketReader::fillTo(std::size_t size, ByteView& unread)
{
    Bytes& buffer = m_pending.buffer;
    const ByteView piece = takeFront(unread, std::min(size - buffer.size(), unread.size()));
    buffer.insert(buffer.end(), piece.begin(), piece.end());
    return buffer.size() == size;
}

void PacketReader::expect(ByteView lengthField)
{
    ByteReader field(lengthField, std::endian::big);
    const std::int64_t length = m_pending.header.bigSized ? field.read<std::int32_t>() : field.read<std::uint16_t>();
    if (length < 0 || length > kMaxPacketSize) {
        m_state = State::NewPacket;
        throw IOError(fmt::format("Invalid packet length: {}", length));
    }
    m_pending.header.expectedLen = length;
    m_state = State::PacketData;
}

} // namespace curtain::net

#include "net/wire/packet_header.h"

#include "base/byte_reader.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

constexpr std::pair<bool PacketHeader::*, std::uint8_t> kFlagBits[] = {
    {&PacketHeader::encrypted, 0x40},
    {&PacketHeader::compressed, 0x20},
    {&PacketHeader::tunnelkited, 0x10},
    {&PacketHeader::bigSized, 0x08},
};

} // namespace

PacketHeader PacketHeader::fromBinary(std::uint8_t byte)
{
    PacketHeader header;
    for (const auto& [flag, bit] : kFlagBits)
        header.*flag = (byte & bit) != 0;
    return header;
}

std::uint8_t PacketHeader::encode() const
{
    std::uint8_t byte = binary ? kBinaryBit : 0;
    for (const auto& [flag, bit] : kFlagBits)
        byte |= this->*flag ? bit : 0;
    return byte;
}

std::string PacketHeader::description() const
{
    return fmt::format(
        "{0}\nBinary: \t{1}\nCompressed: \t{2}\nEncrypted: \t{3}\nTunnelkited: \t{4}\nBigSized: \t{5}\n{0}\n",
        std::string(45, '-'), binary, compressed, encrypted, tunnelkited, bigSized);
}

Bytes PendingPacket::toBinary() const
{
    Bytes bytes;
    bytes.reserve(1 + header.lengthWidth() + buffer.size());
    bytes.push_back(header.encode());
    if (header.bigSized)
        appendNumber(bytes, static_cast<std::uint32_t>(buffer.size()), std::endian::big);
    else
        appendNumber(bytes, static_cast<std::uint16_t>(buffer.size()), std::endian::big);
    bytes.insert(bytes.end(), buffer.begin(), buffer.end());
    return bytes;
}

} // namespace curtain::net

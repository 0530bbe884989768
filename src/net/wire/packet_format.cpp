#include "net/wire/packet_format.h"

#include "base/aes.h"
#include "base/compression.h"
#include "net/wire/dump_formatter.h"
#include "net/wire/exceptions.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

constexpr std::size_t kMaxSmallBody = 0xFFFF;

Bytes encipher(ByteView body, const TLXCryptoKey& key)
{
    if (auto enciphered = aesCbc(CipherDirection::Encipher, body, key.key, key.iv))
        return std::move(*enciphered);
    throw ClientException("Failed to encrypt outgoing packet");
}

Bytes decipher(ByteView body, const std::optional<TLXCryptoKey>& key)
{
    if (auto plain = key ? aesCbc(CipherDirection::Decipher, body, key->key, key->iv) : std::nullopt)
        return std::move(*plain);
    throw ClientException("Failed to decode encrypted packet", "Details may be found by checking the API debug.");
}

Bytes inflate(ByteView body)
{
    // The server packs with zlib alone, and packs nothing into nothing.
    if (body.empty())
        return {};
    if (auto inflated = ZipUtils::inflateZlib(body, PacketFormat::kMaxInflatedBody))
        return std::move(*inflated);
    throw TLXCodecException("Can't inflate the packet. It is damaged or too big");
}

} // namespace

Bytes PacketFormat::pack(Bytes body) const
{
    PacketHeader header;
    header.compressed = std::ssize(body) > compressionThreshold;
    if (header.compressed)
        body = ZipUtils::deflateMemory(body);
    if (std::ssize(body) > maxMessageSize) {
        throw ClientException(
            fmt::format("Outgoing message too big: {}, Server limit is: {}", body.size(), maxMessageSize));
    }
    header.encrypted = cryptoKey.has_value();
    if (header.encrypted)
        body = encipher(body, *cryptoKey);
    header.bigSized = body.size() > kMaxSmallBody;
    return PendingPacket{header, std::move(body)}.toBinary();
}

Bytes PacketFormat::unpack(PendingPacket packet) const
{
    if (packet.header.encrypted)
        packet.buffer = decipher(packet.buffer, cryptoKey);
    if (packet.header.compressed)
        packet.buffer = inflate(packet.buffer);
    return std::move(packet.buffer);
}

std::string packetDump(ByteView packet, bool isSecret)
{
    return isSecret ? fmt::format("Binary Size: {} (not shown)", packet.size()) : hexDump(packet);
}

} // namespace curtain::net

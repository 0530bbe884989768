#pragma once

// What happens to a packet's body on its way: it is compressed and then enciphered.

#include "net/wire/packet_header.h"

#include <optional>

namespace curtain::net {

struct TLXCryptoKey {
    Bytes key;
    Bytes iv;
};

/// What the two ends have agreed on. The numbers given here hold until the handshake has been answered.
struct PacketFormat {
    static constexpr std::size_t kMaxInflatedBody = 64 << 20;

    /// Throws a `ClientException`, named after what went wrong, when the body is too big or cannot be enciphered.
    Bytes pack(Bytes body) const;

    /// The plain body. Throws a `ClientException` when it cannot be deciphered or inflated.
    Bytes unpack(PendingPacket packet) const;

    /// Longer bodies are compressed.
    std::int64_t compressionThreshold = 2'000'000;
    /// The most that may be sent, measured after compressing and before enciphering.
    std::int64_t maxMessageSize = 10'000;
    /// For AES in CBC mode. Every packet starts from the same vector, as the server expects.
    std::optional<TLXCryptoKey> cryptoKey;
};

/// For the log: a packet's hex dump, or only its size when it may hold a secret.
std::string packetDump(ByteView packet, bool isSecret);

} // namespace curtain::net

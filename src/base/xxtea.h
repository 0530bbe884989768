#pragma once

// XXTEA, the corrected block TEA. A key is cut, or filled with zeros, to 16 bytes. Any thread may call these.

#include "base/bytes.h"

#include <array>
#include <optional>

namespace curtain {

using XXTEAKey = std::array<std::uint32_t, 4>;

/// The bare cipher, in place. A block of fewer than two words is left as it is.
void encryptXXTEABlock(std::span<std::uint32_t> block, const XXTEAKey& key);

/// Enciphers the bytes as little-endian words, followed by a word that holds their length.
Bytes encryptXXTEA(ByteView plain, ByteView key);

/// Nothing when the length word does not fit the block: how a wrong key or damage almost always shows.
std::optional<Bytes> decryptXXTEA(ByteView ciphertext, ByteView key);

} // namespace curtain

#pragma once

// AES with PKCS#7 padding. The key has 16, 24 or 32 bytes. Every call stands alone, and gives nothing for a key or
// vector of the wrong length, or for cipher text that does not decipher.

#include "base/bytes.h"

#include <optional>

namespace curtain {

enum class CipherDirection { Encipher, Decipher };

std::optional<Bytes> aesCbc(CipherDirection direction, ByteView input, ByteView key, ByteView iv);
std::optional<Bytes> aesEcb(CipherDirection direction, ByteView input, ByteView key);

} // namespace curtain

#pragma once

// Scripts and data may ship enciphered: a sign, and after it XXTEA ciphertext. The key and the sign are kept here for
// every reader, on any thread.

#include "base/bytes.h"

#include <optional>

namespace curtain {

/// Replaces both. Deciphering is off until this is called, and while either is empty.
void setScriptKeyAndSign(std::string_view key, std::string_view sign);

/// Whether deciphering is on and the data begins with the whole sign.
bool isEnciphered(ByteView data);

/// The plain form of enciphered data, and any other data as it is. Nothing when enciphered data does not decipher.
std::optional<Bytes> decipher(Bytes data);

} // namespace curtain

#pragma once

// The binary form of objects and arrays. Each value is its type id and a payload, with all numbers big-endian. A text
// has an unsigned 16-bit length in bytes, a byte array a signed 32-bit length, and everything else that holds several
// values a signed 16-bit count.
//
// Every failure throws `TLXCodecException`, except that a byte array of negative length is a "TLXCodecError".

#include "net/wire/data_wrapper.h"

namespace curtain::net {

/// How many arrays and objects may lie inside one another, the outermost included.
constexpr int kMaxNesting = 128;

Bytes object2binary(const TLXObject& object);
Bytes array2binary(const TLXArray& array);

/// Bytes after the object or array are ignored.
TLXObject binary2object(ByteView bytes);
TLXArray binary2array(ByteView bytes);

} // namespace curtain::net

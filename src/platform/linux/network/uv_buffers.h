#pragma once

#include "base/bytes.h"

#include <uv.h>

namespace curtain::platform {

/// libuv's allocation callback. One buffer serves every socket, because each read is handled before the next is made,
/// and it is larger than any datagram.
inline void lendReadBuffer(uv_handle_t*, std::size_t, uv_buf_t* buffer)
{
    static char bytes[65536];
    *buffer = uv_buf_init(bytes, sizeof bytes);
}

inline ByteView filledPart(const uv_buf_t& buffer, std::size_t count)
{
    return asBytes({buffer.base, count});
}

/// For writing: libuv's buffer type knows no const.
inline uv_buf_t asUvBuffer(ByteView bytes)
{
    return {const_cast<char*>(asText(bytes).data()), bytes.size()};
}

} // namespace curtain::platform

#pragma once

// A packet's body is one object: "c" is the controller, "a" the action and "p" the parameters. A datagram of the client
// has the sender "u" and the packet number "i" in place of "a", and one of the server has "d" set.

#include "net/wire/message.h"

namespace curtain::net::TLXProtocolCodec {

/// The sender and the packet number matter only to a message that goes by UDP.
Bytes encode(const Message& message, int senderId = 0, std::int64_t packetId = 0);

/// Throws `TLXCodecException`.
Message decode(ByteView body);

} // namespace curtain::net::TLXProtocolCodec

#include "net/wire/protocol_codec.h"

#include "net/wire/exceptions.h"

namespace curtain::net::TLXProtocolCodec {

Bytes encode(const Message& message, int senderId, std::int64_t packetId)
{
    TLXObject packet;
    packet.putByte("c", message.targetController);
    if (message.isUDP) {
        packet.putInt("u", std::max(senderId, -1));
        packet.putLong("i", packetId);
    } else {
        packet.putShort("a", message.id);
    }
    packet.putTLXObject("p", message.content);
    return packet.toBinary();
}

Message decode(ByteView body)
{
    const TLXObject packet = TLXObject::newFromBinaryData(body);
    // Read as 0, an id that is no number would pass for the system controller's, or for the handshake's.
    const auto controller = packet.valueAt("c").asNumber<std::int32_t>();
    const auto action = packet.valueAt("a").asNumber<std::int32_t>();
    if (!controller)
        throw TLXCodecException("Request rejected: No Controller ID in request!");
    if (!action)
        throw TLXCodecException("Request rejected: No Action ID in request!");
    const TLXObject* content = packet.getTLXObject("p");
    return {.id = *action,
            .targetController = *controller,
            .content = content ? *content : TLXObject(),
            .isUDP = packet.getBool("d")};
}

} // namespace curtain::net::TLXProtocolCodec

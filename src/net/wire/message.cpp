#include "net/wire/message.h"

#include "net/wire/exceptions.h"
#include "net/wire/request_id.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

std::string readableDump(const TLXObject& content)
{
    try {
        return content.getDump(true);
    } catch (const TLXException&) {
        // A brace in a text has upset the indentation.
        return content.getDump(false);
    }
}

} // namespace

bool Message::carriesSecret() const
{
    if (targetController != kSystemControllerId)
        return false;
    using enum RequestId;
    switch (static_cast<RequestId>(id)) {
    case Handshake:
    case Login:
        return true;
    case JoinRoom:
    case CreateRoom:
    case ChangeRoomPasswordState:
    case CreateTLXGame:
        return !content.getUtfString("p").value_or("").empty();
    default:
        return false;
    }
}

std::string Message::description() const
{
    const std::string dump =
        carriesSecret() ? fmt::format("({} entries, not shown)", content.size()) : readableDump(content);
    return fmt::format("{{ Message id: {} }}\n{{Dump: }}\n{}", id, dump);
}

} // namespace curtain::net

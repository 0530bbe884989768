#include "net/wire/message.h"

#include "net/wire/exceptions.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

enum Action { Handshake = 0, Login = 1, JoinRoom = 4, CreateRoom = 6, ChangeRoomPassword = 9, CreateGame = 302 };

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
    switch (id) {
    case Handshake:
    case Login:
        return true;
    case JoinRoom:
    case CreateRoom:
    case ChangeRoomPassword:
    case CreateGame:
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

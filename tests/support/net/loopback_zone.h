#pragma once

#include "net/wire/message.h"
#include "net/wire/tlx_array.h"

#include <functional>
#include <set>

namespace curtain::test {

/// The action ids that the loopback server knows. They are its own, so that a wrong id in the client shows.
namespace action {
enum : int {
    Handshake = 0,
    Login = 1,
    Logout = 2,
    JoinRoom = 4,
    Command = 13,
    LeaveRoom = 14,
    ManualDisconnection = 26,
    PingPong = 29,
    UserEnterRoom = 1000,
    UserExitRoom = 1004,
    ClientDisconnection = 1005,
    ReconnectionFailure = 1006,
};
} // namespace action

/// The answer that refuses a request, with one of the protocol's error codes.
net::Message refusal(int actionId, int errorCode, std::vector<std::string> params = {});

/// An extension response, as a server's game logic sends them.
net::Message commandResponse(const std::string& command, net::TLXObject params);

/// The game of the loopback server.
/// - Any login to any zone succeeds. A user without a name becomes "Guest#" and its id.
/// - A user is in one room at most. Room 1, "Lobby", is always there, and joining another name makes that room.
/// - A join is followed by the command "joined" with "room", "user" and "users", their number, since commands are all
///   that the game's scripts hear.
/// - A command comes back as it was sent. If its "broadcast" is true or not 0, everybody in the room gets it.
class LoopbackZone {
public:
    /// A user's id is that of its session.
    using Sender = std::function<void(int userId, const net::Message&)>;

    explicit LoopbackZone(Sender send)
        : m_send(std::move(send))
    {
    }

    void handle(int userId, const net::Message& request, int reconnectionSeconds);
    void remove(int userId);

private:
    struct User {
        std::string name;
        std::string zone;
        /// 0 for none.
        int roomId = 0;
    };

    struct Room {
        std::string name;
        std::set<int> userIds;
    };

    void login(int userId, const net::TLXObject& request, int reconnectionSeconds);
    void logout(int userId);
    void join(int userId, const net::TLXObject& request);
    void leave(int userId);
    void command(int userId, const net::Message& request);

    int findOrMakeRoom(const net::TLXObject& request);
    void sendToRoom(int roomId, const net::Message& message);
    net::TLXArray describeRoom(int roomId) const;
    net::TLXArray describeUser(int userId) const;

    Sender m_send;
    std::map<int, User> m_users;
    std::map<int, Room> m_rooms{{1, {"Lobby"}}};
};

} // namespace curtain::test

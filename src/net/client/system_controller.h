#pragma once

#include "net/client/tallix2x_client.h"

namespace curtain::net {

/// Applies the server's answers and notices to the client's model, and then tells the application.
///
/// A handler reads all of a message before it changes anything, so one that throws on a malformed message leaves the
/// model as it was. Both a log line and an event reach the application, which may end the session: no handler keeps a
/// reference to a manager across either.
class SystemController final : public BaseController {
public:
    explicit SystemController(Tallix2XClient& client);

    void handleMessage(const Message& message) override;

    /// The text of the error with which an answer refuses its request, if it does.
    static std::optional<std::string> errorIn(const TLXObject& answer);

private:
    using Callback = EventSender::Callback<TLXEvent>;
    using Arrays = std::vector<const TLXArray*>;

    struct Action {
        int id;
        /// For the debug log.
        const char* name;
        void (SystemController::*handler)(const TLXObject&);
    };

    /// A user as a room lists it.
    struct Occupant {
        static Occupant fromTLXArray(const TLXArray& array);

        /// Stands for the user if the client knows none of that id.
        UserPtr newcomer;
        int playerId;
        std::vector<TLXUserVariable> variables;
    };

    static const Action* findAction(std::int64_t id);

    // The session.
    void fnHandshake(const TLXObject& content);
    void fnLogin(const TLXObject& content);
    void fnLogout(const TLXObject& content);
    void fnPingPong(const TLXObject& content);
    void fnClientDisconnection(const TLXObject& content);
    void fnReconnectionFailure(const TLXObject& content);

    // Rooms and their groups.
    void fnCreateRoom(const TLXObject& content);
    void fnJoinRoom(const TLXObject& content);
    void fnQuickJoinGame(const TLXObject& content);
    void fnRoomLost(const TLXObject& content);
    void fnUserCountChange(const TLXObject& content);
    void fnSetRoomVariables(const TLXObject& content);
    void fnChangeRoomName(const TLXObject& content);
    void fnChangeRoomPassword(const TLXObject& content);
    void fnChangeRoomCapacity(const TLXObject& content);
    void fnSubscribeRoomGroup(const TLXObject& content);
    void fnUnsubscribeRoomGroup(const TLXObject& content);
    void fnFindRooms(const TLXObject& content);
    void populateRoomList(const TLXArray* list);
    RoomPtr readOwnRoom(const TLXArray& array) const;
    RoomPtr roomToChange(const TLXObject& content, std::string_view setting) const;

    // Users, and the items around them.
    void fnUserEnterRoom(const TLXObject& content);
    void fnUserExitRoom(const TLXObject& content);
    void fnUserLost(const TLXObject& content);
    void fnSetUserVariables(const TLXObject& content);
    void fnSpectatorToPlayer(const TLXObject& content);
    void fnPlayerToSpectator(const TLXObject& content);
    void fnFindUsers(const TLXObject& content);
    void fnSetUserPosition(const TLXObject& content);
    void fnSetMMOItemVariables(const TLXObject& content);
    UserPtr getOrCreateUser(const Occupant& occupant, const TLXRoom& room);
    UserPtr admit(const Occupant& occupant, TLXRoom& room);
    void leave(TLXRoom& room);
    std::pair<RoomPtr, UserPtr> switchRole(const TLXObject& content, int playerId, std::string_view change);

    // Messages and invitations.
    void fnGenericMessage(const TLXObject& content);
    void fnInviteUsers(const TLXObject& content);
    void fnInvitationReply(const TLXObject& content);
    void handlePublicMessage(const TLXObject& content);
    void handlePrivateMessage(const TLXObject& content);
    void handleObjectMessage(const TLXObject& content);
    void handleBuddyMessage(const TLXObject& content);
    void deliverText(Callback callback, const char* type, const TLXObject& content, const UserPtr& sender,
                     const RoomPtr& room = nullptr);
    UserPtr partnerOfInvitation(const TLXObject& content) const;

    // Buddies.
    void fnInitBuddyList(const TLXObject& content);
    void fnAddBuddy(const TLXObject& content);
    void fnBlockBuddy(const TLXObject& content);
    void fnRemoveBuddy(const TLXObject& content);
    void fnGoOnline(const TLXObject& content);
    void fnSetBuddyVariables(const TLXObject& content);
    bool reportBuddyError(const TLXObject& answer) const;

    /// Delivers the error event if the answer is a refusal, and says whether it is.
    template <class Event>
    bool reportError(const TLXObject& answer, EventSender::Callback<Event> callback, const char* type) const
    {
        const auto errorMessage = errorIn(answer);
        if (errorMessage)
            m_events.deliver(callback, type, {{"errorMessage", errorMessage}});
        return errorMessage.has_value();
    }

    template <class Kind>
    static std::vector<std::string> namesOf(const std::vector<Kind>& variables)
    {
        std::vector<std::string> names;
        for (const Kind& variable : variables)
            names.push_back(variable.name());
        return names;
    }

    static std::string errorText(const TLXObject& refusal);
    /// Throws `TLXException` when there is none under the key.
    static const TLXArray& requiredArray(const TLXObject& content, std::string_view key);
    /// The list may be missing; an element that is no array is skipped.
    static Arrays arraysIn(const TLXArray* list);

    TLXRoomManager& rooms() const { return m_client.roomManager(); }
    TLXGlobalUserManager& users() const { return m_client.userManager(); }
    TLXBuddyManager& buddies() const { return m_client.buddyManager(); }
    /// Nearly every message has the id of its room under "r" and that of its user under "u".
    RoomPtr roomOf(const TLXObject& content) const { return rooms().getRoomById(content.getInt("r")); }
    UserPtr userOf(const TLXObject& content) const { return users().getUserById(content.getInt("u")); }
    bool isMyName(const std::string& name) const { return m_client.mySelf() && m_client.mySelf()->name() == name; }

    Tallix2XClient& m_client;
    /// A copy of the client's, which is still good when an event has destroyed the client.
    EventSender m_events;
};

} // namespace curtain::net

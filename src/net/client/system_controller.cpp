// The table of actions, and the handlers of the session itself.

#include "net/client/system_controller.h"

#include "net/wire/error_codes.h"

#include <fmt/core.h>

namespace curtain::net {

SystemController::SystemController(Tallix2XClient& client)
    : m_client(client)
    , m_events(client.m_events)
{
}

// Searches the table from the top and gives null for an id that is not in it. The table is static,
// so the pointer stays good after the call.
const SystemController::Action* SystemController::findAction(std::int64_t id)
{
    using Self = SystemController;
    // The two without a handler are answered elsewhere: as a generic message, and by the extension controller.
    static constexpr Action kActions[] = {
        {0, "Handshake:", &Self::fnHandshake},
        {1, "Login:", &Self::fnLogin},
        {2, "Logout:", &Self::fnLogout},
        {4, "JoinRoom:", &Self::fnJoinRoom},
        {6, "CreateRoom:", &Self::fnCreateRoom},
        {7, "GenericMessage:", &Self::fnGenericMessage},
        {8, "ChangeRoomName:", &Self::fnChangeRoomName},
        {9, "ChangeRoomPassword:", &Self::fnChangeRoomPassword},
        {10, "SendObject:", nullptr},
        {11, "SetRoomVariables:", &Self::fnSetRoomVariables},
        {12, "SetUserVariables:", &Self::fnSetUserVariables},
        {13, "CallExtension:", nullptr},
        {15, "SubscribeRoomGroup:", &Self::fnSubscribeRoomGroup},
        {16, "UnsubscribeRoomGroup:", &Self::fnUnsubscribeRoomGroup},
        {17, "SpectatorToPlayer:", &Self::fnSpectatorToPlayer},
        {18, "PlayerToSpectator:", &Self::fnPlayerToSpectator},
        {19, "ChangeRoomCapacity:", &Self::fnChangeRoomCapacity},
        {27, "FindRooms:", &Self::fnFindRooms},
        {28, "FindUsers:", &Self::fnFindUsers},
        {29, "PingPong:", &Self::fnPingPong},
        {30, "SetUserPosition:", &Self::fnSetUserPosition},
        {200, "InitBuddyList:", &Self::fnInitBuddyList},
        {201, "AddBuddy:", &Self::fnAddBuddy},
        {202, "BlockBuddy:", &Self::fnBlockBuddy},
        {203, "RemoveBuddy:", &Self::fnRemoveBuddy},
        {204, "SetBuddyVariables:", &Self::fnSetBuddyVariables},
        {205, "GoOnline:", &Self::fnGoOnline},
        {300, "InviteUsers:", &Self::fnInviteUsers},
        {301, "InvitationReply:", &Self::fnInvitationReply},
        {303, "QuickJoinGame:", &Self::fnQuickJoinGame},
        {1000, "UserEnterRoom:", &Self::fnUserEnterRoom},
        {1001, "UserCountChange:", &Self::fnUserCountChange},
        {1002, "UserLost:", &Self::fnUserLost},
        {1003, "RoomLost:", &Self::fnRoomLost},
        {1004, "UserExitRoom:", &Self::fnUserExitRoom},
        {1005, "ClientDisconnection:", &Self::fnClientDisconnection},
        {1006, "ReconnectionFailure:", &Self::fnReconnectionFailure},
        {1007, "SetMMOItemVariables:", &Self::fnSetMMOItemVariables},
    };
    for (const Action& action : kActions) {
        if (action.id == id)
            return &action;
    }
    return nullptr;
}

void SystemController::handleMessage(const Message& message)
{
    const Action* action = findAction(message.id);
    if (m_client.debug())
        logger().info(fmt::format("Handling Message: {} {}", action ? action->name : "(null)", message.description()));
    // Ids 10 and 13 are in the table, so the debug line can name them, but with no handler they
    // end here in the same warning as an id that is not listed.
    if (!action || !action->handler)
        return logger().warn(fmt::format("Unknown message id: {}", message.id));
    (this->*action->handler)(message.content);
}

// The presence of a value under "ec" is what marks an answer as a refusal; whatever else the
// answer holds is not looked at.
std::optional<std::string> SystemController::errorIn(const TLXObject& answer)
{
    return answer.isNull("ec") ? std::nullopt : std::optional(errorText(answer));
}

std::string SystemController::errorText(const TLXObject& refusal)
{
    return TLXErrorCodes::getErrorMessage(refusal.getShort("ec"), refusal.getUtfStringArray("ep"));
}

// For a list that a handler cannot do without. Call it before the first change to the model, since
// the exception leaves the handler at once; arraysIn is the lenient counterpart.
const TLXArray& SystemController::requiredArray(const TLXObject& content, std::string_view key)
{
    const TLXArray* array = content.getTLXArray(key);
    if (!array)
        throw TLXException(fmt::format("The message has no array under the key {}", key));
    return *array;
}

// The result holds pointers, not copies, so the arrays must outlive it. Skipped elements leave no
// gap: a list of an array, a number and an array gives two entries, the second from index 2, so
// positions in the result need not match those in the list.
SystemController::Arrays SystemController::arraysIn(const TLXArray* list)
{
    Arrays arrays;
    for (std::size_t index = 0; list && index < list->size(); ++index) {
        if (const TLXArray* array = list->getTLXArray(index))
            arrays.push_back(array);
    }
    return arrays;
}

// The answer goes to the client whole, without a check for a refusal here.
void SystemController::fnHandshake(const TLXObject& content)
{
    m_client.handleHandshake(content);
}

// A refusal returns before anything in the model is touched. Otherwise the rooms, the user and the
// client's own fields are all set before onLogin is delivered, so a listener that asks the client
// during the event finds the session complete.
void SystemController::fnLogin(const TLXObject& content)
{
    if (const auto errorMessage = errorIn(content)) {
        return m_events.deliver(
            &ITLXEvents::onLoginError, TLXEvent::kLoginError,
            {{"success", false}, {"errorMessage", errorMessage}, {"errorCode", content.getShort("ec")}});
    }
    populateRoomList(content.getTLXArray("rl"));

    constexpr bool kIsItMe = true;
    // One shared object serves as the entry in the user manager, as the client's own user and as
    // the event's parameter. A missing name becomes an empty one.
    const auto me = std::make_shared<TLXUser>(content.getInt("id"), content.getUtfString("un").value_or(""), kIsItMe);
    me->setUserManager(m_client.m_userManager);
    me->setPrivilegeId(content.getShort("pi"));
    users().addUser(me);

    // Kept as an optional because the two uses differ when the zone is missing: the client stores
    // an empty string, while the event has no "zone" parameter at all.
    const auto zone = content.getUtfString("zn");
    m_client.m_mySelf = me;
    m_client.m_currentZone = zone.value_or("");
    m_client.setReconnectionSeconds(content.getShort("rs"));
    m_events.deliver(&ITLXEvents::onLogin, TLXEvent::kLogin,
                     {{"zone", zone}, {"user", me}, {"data", content.getTLXObject("p")}});
}

// The client has to be dealt with first, since a listener of onLogout may destroy it. The zone
// name comes from the message and not from the client, so it does not depend on what handleLogout
// leaves behind.
void SystemController::fnLogout(const TLXObject& content)
{
    m_client.handleLogout();
    m_events.deliver(&ITLXEvents::onLogout, TLXEvent::kLogout, {{"zoneName", content.getUtfString("zn")}});
}

// The answer is recorded while the parameters are being built, so it counts even when no
// application is left to receive the event. The value delivered is the new average in
// milliseconds, not the time of this one answer, and 0 when the client has no monitor.
void SystemController::fnPingPong(const TLXObject&)
{
    LagMonitor* monitor = m_client.lagMonitor();
    m_events.deliver(&ITLXEvents::onPingPong, TLXEvent::kPingPong, {{"lagValue", monitor ? monitor->onPingPong() : 0}});
}

// Turns the byte under "dr" into a reason and leaves the rest to the client; no event is delivered
// from here.
void SystemController::fnClientDisconnection(const TLXObject& content)
{
    m_client.handleClientDisconnection(ClientDisconnectionReason::getReason(content.getByte("dr")));
}

void SystemController::fnReconnectionFailure(const TLXObject&)
{
    m_client.handleReconnectionFailure();
}

} // namespace curtain::net

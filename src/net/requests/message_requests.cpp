/*
 * Turns one message request into checks and wire keys, choosing the path by the message type.
 * `check` reports bad fields to a `Checks`, and `write` fills the content object, so a new type
 * needs a branch in both. The recipient is a variant: each type reads the alternative it expects,
 * and any other reads as a default value that the checks or the writers then handle. The
 * constructors at the end only fill the public fields of the shared class. Writing a public or an
 * object message can also fill in the request's room, which then stays set.
 */
#include "net/requests/message_requests.h"

#include "net/model/buddy_manager.h"
#include "net/requests/buddy_requests.h"
#include "net/requests/optional_keys.h"
#include "net/wire/logger.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace curtain::net {
namespace {

// Reads the variant without throwing. Any other alternative gives `otherwise`, by default a null
// pointer, an empty text or an empty list, so the result does not tell a wrong type from an empty
// value.
template <class Kind>
Kind recipientAs(const MessageRecipient& recipient, Kind otherwise = {})
{
    const Kind* found = std::get_if<Kind>(&recipient);
    return found ? *found : otherwise;
}

// Only the `int` alternative counts. A recipient stored as a `UserPtr` also gives -1, although the
// user has an id.
int recipientId(const MessageRecipient& recipient)
{
    return recipientAs<int>(recipient, -1);
}

// The set sorts the ids and drops duplicates: users 7, 3, 7 give 3, 7. Null entries are logged and
// skipped.
std::vector<int> distinctIdsOf(const UserList& users)
{
    std::set<int> ids;
    for (const UserPtr& user : users) {
        if (user)
            ids.insert(user->id());
        else
            logger().warn("Bad recipient in ObjectMessage recipient list: (null), expected type: User");
    }
    return {ids.begin(), ids.end()};
}

} // namespace

// Tests only the mode; whether the target fits it is left to `checkSuperUserMessage`.
MessageRecipientMode::MessageRecipientMode(int mode, MessageRecipient target)
    : target(std::move(target))
    , m_mode(mode)
{
    // One range test is enough because the modes are consecutive, from 0 to 3. A mode added after
    // `ToZone` needs a new upper bound here.
    if (mode < ToUser || mode > ToZone)
        throw ArgumentError(fmt::format("Illegal recipient mode: {}", mode));
}

void GenericMessageRequest::check(const ClientState& client, Checks& checks)
{
    // `None` is -1, so a request whose type was never set stops here. Without the return it would
    // reach the default branch and be treated like a moderator's message.
    if (!checks.require(type >= MessageType::Public,
                        fmt::format("Unsupported message type: {}", static_cast<int>(type)))) {
        checks.title = "PublicMessage request error";
        return;
    }
    switch (type) {
    case MessageType::Public:
        checkPublicMessage(client, checks);
        break;
    case MessageType::Private:
        checkPrivateMessage(checks);
        break;
    case MessageType::Object:
        // Only a missing object is refused; an empty one passes.
        checks.require(params.has_value(), "Object message is null!");
        break;
    case MessageType::Buddy:
        checkBuddyMessage(client, checks);
        break;
    default:
        checkSuperUserMessage(checks);
    }
}

// A missing room is no error at this point, because `writePublicMessage` looks for one later.
void GenericMessageRequest::checkPublicMessage(const ClientState& client, Checks& checks) const
{
    checks.require(!message.empty(), "Public message is empty!");
    // The guard is needed even for the text: the argument calls `room->description()` whether or
    // not the requirement holds.
    if (room) {
        // Kept in a local so that both iterators come from the same list. The search compares the
        // pointers, not the room ids.
        const RoomList joined = client.joinedRooms();
        checks.require(std::find(joined.begin(), joined.end(), room) != joined.end(),
                       "You are not joined in the target Room: " + room->description());
    }
}

void GenericMessageRequest::checkPrivateMessage(Checks& checks) const
{
    checks.require(!message.empty(), "Private message is empty!");
    // Id 0 is accepted. A recipient that is not an `int` reads as -1 and is refused.
    checks.require(recipientId(recipient) >= 0, fmt::format("Invalid recipient id: {}", recipientId(recipient)));
}

void GenericMessageRequest::checkBuddyMessage(const ClientState& client, Checks& checks) const
{
    // The outcome is not used here, so the checks below do not depend on it.
    requireBuddyList(client, checks);
    checks.require(client.buddyManager().myOnlineState(), "Can't send messages while off-line");
    checks.require(!message.empty(), "Buddy message is empty!");
    // A null buddy given to `BuddyMessageRequest` was stored as -1 and is reported here.
    checks.require(recipientId(recipient) >= 0, "Recipient is not online or not in your buddy list");
}

void GenericMessageRequest::checkSuperUserMessage(Checks& checks) const
{
    checks.require(!message.empty(), "Moderator message is empty!");
    // `ToZone` makes no demand on the recipient. For a group the alternative itself is tested,
    // since `recipientAs` would give an empty text for a wrong type too.
    if (sendMode == MessageRecipientMode::ToUser)
        checks.require(recipientAs<UserPtr>(recipient) != nullptr, "TO_USER expects a User object as recipient");
    else if (sendMode == MessageRecipientMode::ToRoom)
        checks.require(recipientAs<RoomPtr>(recipient) != nullptr, "TO_ROOM expects a Room object as recipient");
    else if (sendMode == MessageRecipientMode::ToGroup)
        checks.require(std::holds_alternative<std::string>(recipient),
                       "TO_GROUP expects a String object (the groupId) as recipient");
}

void GenericMessageRequest::write(const ClientState& client, TLXObject& content)
{
    content.putByte("t", static_cast<int>(type));
    switch (type) {
    case MessageType::Public:
        writePublicMessage(client, content);
        break;
    // These two share one layout, so only the "t" key tells them apart.
    case MessageType::Private:
    case MessageType::Buddy:
        content.putInt("rc", recipientId(recipient));
        writeText(content);
        break;
    case MessageType::Object:
        writeObjectMessage(client, content);
        break;
    default:
        writeSuperUserMessage(content);
    }
}

void GenericMessageRequest::writePublicMessage(const ClientState& client, TLXObject& content)
{
    // The room found is kept in the request. If a message first goes to room 5 and the user then
    // joins room 8, sending the same request again still addresses room 5, and `check` then wants
    // room 5 among the joined ones.
    settleRoom(client);
    if (!room)
        throw TLXException("User should be joined in a room in order to send a public message");
    const UserPtr me = client.mySelf();
    content.putInt("r", room->id());
    // The sender's id becomes 0 when there is no own user.
    content.putInt("u", me ? me->id() : 0);
    writeText(content);
}

void GenericMessageRequest::writeObjectMessage(const ClientState& client, TLXObject& content)
{
    settleRoom(client);
    // An empty list means that no recipients are named, and "rc" is then left out below.
    const auto users = recipientAs<UserList>(recipient);
    // `std::ssize` gives a signed count. It covers the list as passed in, before nulls and
    // duplicates are dropped: with a capacity of 10, ten entries pass and eleven throw.
    if (room && !users.empty() && std::ssize(users) > room->capacity()) {
        throw ClientException(
            "NSException",
            fmt::format("The number of recipients is bigger than the target Room capacity: {}", users.size()));
    }
    // Unlike a public message, one with no room at all still goes out, to room 0.
    content.putInt("r", room ? room->id() : 0);
    putIfSet(content, "p", params);
    if (auto ids = distinctIdsOf(users); !ids.empty())
        content.putIntArray("rc", std::move(ids));
}

// "rc" is a number for a user or a room but a text for a group, so it can be read only together
// with "rm". For `ToZone` it is absent.
void GenericMessageRequest::writeSuperUserMessage(TLXObject& content) const
{
    writeText(content);
    content.putInt("rm", sendMode);
    if (const auto user = recipientAs<UserPtr>(recipient); user && sendMode == MessageRecipientMode::ToUser)
        content.putInt("rc", user->id());
    else if (sendMode == MessageRecipientMode::ToRoom)
        putIfSet(content, "rc", recipientAs<RoomPtr>(recipient));
    else if (sendMode == MessageRecipientMode::ToGroup)
        content.putUtfString("rc", recipientAs<std::string>(recipient));
}

// "m" is written even when the text is empty, whereas "p" appears only when there are parameters.
void GenericMessageRequest::writeText(TLXObject& content) const
{
    content.putUtfString("m", message);
    putIfSet(content, "p", params);
}

// A room set by the caller wins. The result may still be null, and the two callers differ on that:
// a public message throws, an object message uses room 0.
void GenericMessageRequest::settleRoom(const ClientState& client)
{
    if (!room)
        room = client.lastJoinedRoom();
}

PublicMessageRequest::PublicMessageRequest(std::string message, std::optional<TLXObject> params, RoomPtr targetRoom)
    : GenericMessageRequest(MessageType::Public, std::move(message), std::move(params))
{
    // Set in the body because the shared constructor takes no room.
    room = std::move(targetRoom);
}

// Inside this constructor the parameter hides the function `recipientId`, and it is stored as the
// variant's `int` alternative.
PrivateMessageRequest::PrivateMessageRequest(std::string message, int recipientId, std::optional<TLXObject> params)
    : GenericMessageRequest(MessageType::Private, std::move(message), std::move(params), recipientId)
{
}

// The target is copied out of the mode object, which the caller can use again for another message.
ModeratorMessageRequest::ModeratorMessageRequest(std::string message, const MessageRecipientMode& recipientMode,
                                                 std::optional<TLXObject> params)
    : GenericMessageRequest(MessageType::Moderator, std::move(message), std::move(params), recipientMode.target)
{
    sendMode = recipientMode.mode();
}

AdminMessageRequest::AdminMessageRequest(std::string message, const MessageRecipientMode& recipientMode,
                                         std::optional<TLXObject> params)
    : GenericMessageRequest(MessageType::Admin, std::move(message), std::move(params), recipientMode.target)
{
    sendMode = recipientMode.mode();
}

// The object is stored as `params` and the text stays empty, because an object message never
// writes "m".
ObjectMessageRequest::ObjectMessageRequest(std::optional<TLXObject> object, RoomPtr targetRoom, UserList recipients)
    : GenericMessageRequest(MessageType::Object, {}, std::move(object), std::move(recipients))
{
    room = std::move(targetRoom);
}

// Reduces the buddy to an id at once, so the request keeps no link to the buddy object.
BuddyMessageRequest::BuddyMessageRequest(std::string message, const BuddyPtr& targetBuddy,
                                         std::optional<TLXObject> params)
    : GenericMessageRequest(MessageType::Buddy, std::move(message), std::move(params),
                            targetBuddy ? targetBuddy->id() : -1)
{
}

} // namespace curtain::net

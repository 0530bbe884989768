// The system controller's handlers for messages and invitations. None of them changes the model.

#include "net/client/system_controller.h"

#include "net/model/invitation.h"
#include "net/requests/message_requests.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

/// A user whom the message describes in full, and whom no manager files. Null when there is no description.
UserPtr describedUser(const TLXObject& content, std::string_view key)
{
    const TLXArray* array = content.getTLXArray(key);
    return array ? TLXUser::fromTLXArray(*array) : nullptr;
}

} // namespace

void SystemController::fnGenericMessage(const TLXObject& content)
{
    switch (static_cast<MessageType>(content.getByte("t"))) {
    case MessageType::Public:
        return handlePublicMessage(content);
    case MessageType::Private:
        return handlePrivateMessage(content);
    case MessageType::Moderator:
        return deliverText(&ITLXEvents::onModeratorMessage, TLXEvent::kModeratorMessage, content,
                           describedUser(content, "sd"));
    case MessageType::Admin:
        return deliverText(&ITLXEvents::onAdminMessage, TLXEvent::kAdminMessage, content, describedUser(content, "sd"));
    case MessageType::Object:
        return handleObjectMessage(content);
    case MessageType::Buddy:
        return handleBuddyMessage(content);
    case MessageType::None:
        break;
    }
}

void SystemController::deliverText(Callback callback, const char* type, const TLXObject& content, const UserPtr& sender,
                                   const RoomPtr& room)
{
    m_events.deliver(callback, type,
                     {{"room", room},
                      {"sender", sender},
                      {"message", content.getUtfString("m")},
                      {"data", content.getTLXObject("p")}});
}

void SystemController::handlePublicMessage(const TLXObject& content)
{
    const RoomPtr room = roomOf(content);
    if (!room) {
        return logger().warn(
            fmt::format("Unexpected, PublicMessage target room doesn't exist. RoomId: {}", content.getInt("r")));
    }
    deliverText(&ITLXEvents::onPublicMessage, TLXEvent::kPublicMessage, content, userOf(content), room);
}

void SystemController::handlePrivateMessage(const TLXObject& content)
{
    UserPtr sender = userOf(content);
    if (!sender)
        sender = describedUser(content, "sd");
    if (!sender)
        return logger().warn("Unexpected. Private message has no Sender details!");
    deliverText(&ITLXEvents::onPrivateMessage, TLXEvent::kPrivateMessage, content, sender);
}

void SystemController::handleObjectMessage(const TLXObject& content)
{
    m_events.deliver(&ITLXEvents::onObjectMessage, TLXEvent::kObjectMessage,
                     {{"sender", userOf(content)}, {"message", content.getTLXObject("p")}});
}

void SystemController::handleBuddyMessage(const TLXObject& content)
{
    const BuddyPtr buddy = buddies().getBuddyById(content.getInt("u"));
    m_events.deliver(&ITLXEvents::onBuddyMessage, TLXBuddyEvent::kBuddyMessage,
                     {{"isItMe", buddy && isMyName(buddy->name())},
                      {"buddy", buddy},
                      {"message", content.getUtfString("m")},
                      {"data", content.getTLXObject("p")}});
}

// The server gives only the id of a user whom it takes the client to know.
UserPtr SystemController::partnerOfInvitation(const TLXObject& content) const
{
    return content.containsKey("ui") ? users().getUserById(content.getInt("ui")) : describedUser(content, "u");
}

void SystemController::fnInviteUsers(const TLXObject& content)
{
    TLXInvitation invitation{.inviter = partnerOfInvitation(content),
                             .invitee = m_client.mySelf(),
                             .secondsForAnswer = content.getShort("t"),
                             .id = content.getInt("ii")};
    if (const TLXObject* params = content.getTLXObject("p"))
        invitation.params = *params;
    m_events.deliver(&ITLXEvents::onInvitation, TLXEvent::kInvitation, {{"invitation", invitation}});
}

void SystemController::fnInvitationReply(const TLXObject& content)
{
    if (reportError(content, &ITLXEvents::onInvitationReplyError, TLXEvent::kInvitationReplyError))
        return;
    m_events.deliver(&ITLXEvents::onInvitationReply, TLXEvent::kInvitationReply,
                     {{"invitee", partnerOfInvitation(content)},
                      {"reply", content.getByte("ri")},
                      {"data", content.getTLXObject("p")}});
}

} // namespace curtain::net

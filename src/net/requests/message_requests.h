#pragma once

// Messages to other users. They share one request, whose type chooses the checks and the keys.

#include "net/requests/base_request.h"

namespace curtain::net {

/// The values are those of the wire, in both directions. A higher one is sent like a moderator's message.
enum class MessageType { None = -1, Public, Private, Moderator, Admin, Object, Buddy };

/// Nobody, a user's id, a user, a room, a group id, or several users.
using MessageRecipient = std::variant<std::monostate, int, UserPtr, RoomPtr, std::string, UserList>;

/// Whom a moderator or an administrator addresses.
class MessageRecipientMode {
public:
    enum Mode { ToUser, ToRoom, ToGroup, ToZone };

    /// Throws `ArgumentError` for a mode that is none of the four.
    explicit MessageRecipientMode(int mode, MessageRecipient target = {});

    int mode() const { return m_mode; }

    MessageRecipient target;

private:
    int m_mode;
};

class GenericMessageRequest : public Request<RequestId::GenericMessage> {
public:
    explicit GenericMessageRequest(MessageType type = MessageType::None, std::string message = {},
                                   std::optional<TLXObject> params = {}, MessageRecipient recipient = {})
        : type(type)
        , message(std::move(message))
        , params(std::move(params))
        , recipient(std::move(recipient))
    {
    }

    MessageType type;
    std::string message;
    /// Of an object message, the object.
    std::optional<TLXObject> params;
    MessageRecipient recipient;
    /// Of a public or an object message. Null means the last joined room. Without one, `execute` throws `TLXException`
    /// for a public message, and an object message goes to room 0.
    RoomPtr room;
    /// Of a moderator's or an administrator's message: a `MessageRecipientMode::Mode`.
    int sendMode = -1;

private:
    void check(const ClientState& client, Checks& checks) override;
    void checkPublicMessage(const ClientState& client, Checks& checks) const;
    void checkPrivateMessage(Checks& checks) const;
    void checkBuddyMessage(const ClientState& client, Checks& checks) const;
    void checkSuperUserMessage(Checks& checks) const;

    void write(const ClientState& client, TLXObject& content) override;
    void writePublicMessage(const ClientState& client, TLXObject& content);
    void writeObjectMessage(const ClientState& client, TLXObject& content);
    void writeSuperUserMessage(TLXObject& content) const;
    void writeText(TLXObject& content) const;
    void settleRoom(const ClientState& client);
};

struct PublicMessageRequest : GenericMessageRequest {
    explicit PublicMessageRequest(std::string message, std::optional<TLXObject> params = {},
                                  RoomPtr targetRoom = nullptr);
};

struct PrivateMessageRequest : GenericMessageRequest {
    PrivateMessageRequest(std::string message, int recipientId, std::optional<TLXObject> params = {});
};

struct ModeratorMessageRequest : GenericMessageRequest {
    ModeratorMessageRequest(std::string message, const MessageRecipientMode& recipientMode,
                            std::optional<TLXObject> params = {});
};

struct AdminMessageRequest : GenericMessageRequest {
    AdminMessageRequest(std::string message, const MessageRecipientMode& recipientMode,
                        std::optional<TLXObject> params = {});
};

/// Without recipients it goes to the whole room. With more than the room can hold, `execute` throws.
struct ObjectMessageRequest : GenericMessageRequest {
    explicit ObjectMessageRequest(std::optional<TLXObject> object, RoomPtr targetRoom = nullptr,
                                  UserList recipients = {});
};

struct BuddyMessageRequest : GenericMessageRequest {
    BuddyMessageRequest(std::string message, const BuddyPtr& targetBuddy, std::optional<TLXObject> params = {});
};

} // namespace curtain::net

#pragma once

// The requests that are about other users: moderation and invitations.

#include "net/model/invitation.h"
#include "net/requests/base_request.h"
#include "net/requests/invitees.h"

namespace curtain::net {

/// For moderators and administrators only, like a ban.
class KickUserRequest : public Request<RequestId::KickUser> {
public:
    explicit KickUserRequest(int userId, std::string message = {}, int delaySeconds = 5)
        : userId(userId)
        , message(std::move(message))
        , delaySeconds(delaySeconds)
    {
    }

    int userId;
    std::string message;
    int delaySeconds;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

class BanUserRequest : public Request<RequestId::BanUser> {
public:
    explicit BanUserRequest(int userId, std::string message = {}, int banMode = 1, int delaySeconds = 5)
        : userId(userId)
        , message(std::move(message))
        , banMode(banMode)
        , delaySeconds(delaySeconds)
    {
    }

    int userId;
    std::string message;
    /// The server gives the number its meaning.
    int banMode;
    int delaySeconds;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

class InviteUsersRequest : public Request<RequestId::InviteUsers> {
public:
    InviteUsersRequest(InviteeList invitedUsers, int secondsForAnswer, std::optional<TLXObject> params = {})
        : invitedUsers(std::move(invitedUsers))
        , secondsForAnswer(secondsForAnswer)
        , params(std::move(params))
    {
    }

    /// The own user may be among them, and is left out.
    InviteeList invitedUsers;
    int secondsForAnswer;
    std::optional<TLXObject> params;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState& client, TLXObject& content) override;
};

class InvitationReplyRequest : public Request<RequestId::InvitationReply> {
public:
    InvitationReplyRequest(std::optional<TLXInvitation> invitation, int reply, std::optional<TLXObject> params = {})
        : invitation(std::move(invitation))
        , reply(reply)
        , params(std::move(params))
    {
    }

    std::optional<TLXInvitation> invitation;
    /// The server gives the number its meaning.
    int reply;
    std::optional<TLXObject> params;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

} // namespace curtain::net

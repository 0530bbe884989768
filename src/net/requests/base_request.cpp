/*
 * Runs the steps that the requests share and leaves the checks and keys to the virtual `check` and
 * `write`. `validate` gathers the failures in one `Checks` and throws them together, `execute`
 * stores what `write` produced, and `getMessage` joins that stored content with the id and the
 * routing fields. A message taken before `execute` therefore carries no new content.
 */
#include "net/requests/base_request.h"

#include <fmt/core.h>

namespace curtain::net {
namespace {

/// The reason of a request's validation exception.
const char* titleOf(RequestId id)
{
    using enum RequestId;
    // Titles need not be unique: the requests that add, block and remove a buddy share one.
    static constexpr std::pair<RequestId, const char*> kTitles[] = {
        {Login, "LoginRequest Error"},
        {Logout, "LogoutRequest Error"},
        {JoinRoom, "JoinRoom request error"},
        {CreateRoom, "CreateRoom request error"},
        {ChangeRoomName, "ChangeRoomName request error"},
        {ChangeRoomPasswordState, "ChangePassState request error"},
        {SetRoomVariables, "SetRoomVariables request error"},
        {SetUserVariables, "SetUserVariables request error"},
        {Extension, "ExtensionCall request error"},
        {LeaveRoom, "LeaveRoom request error"},
        {SubscribeRoomGroup, "SubscribeGroup request error"},
        {UnsubscribeRoomGroup, "UnsubscribeGroup request error"},
        {SpectatorToPlayer, "SpectatorToPlayer request error"},
        {PlayerToSpectator, "PlayerToSpectator request error"},
        {ChangeRoomCapacity, "ChangeRoomCapacity request error"},
        {KickUser, "KickUser request error"},
        {BanUser, "BanUser request error"},
        {FindRooms, "FindRooms request error"},
        {FindUsers, "FindUsers request error"},
        {SetUserPosition, "SetUserPosition request error"},
        {InitBuddyList, "InitBuddyRequest error"},
        {AddBuddy, "BuddyList request error"},
        {BlockBuddy, "BuddyList request error"},
        {RemoveBuddy, "BuddyList request error"},
        {SetBuddyVariables, "SetBuddyVariables request error"},
        {GoOnline, "GoOnline request error"},
        {InviteUsers, "InviteUsers request error"},
        {InvitationReply, "InvitationReply request error"},
        {CreateTLXGame, "CreateTLXGameRoom request error"},
        {QuickJoinGame, "QuickJoinGame request error"},
    };
    for (const auto& [owner, title] : kTitles) {
        if (owner == id)
            return title;
    }
    // An id without a row ends up here, so a new request works before it has a title of its own.
    return "Request error - ";
}

} // namespace

TLXValidationException::TLXValidationException(const std::string& reason, std::vector<std::string> errors)
    : ClientException("TLXValidationException", reason)
    , m_errors(std::move(errors))
{
}

// The text is an argument, so the caller builds it even when the check holds. It must not
// dereference something that this same check tests for null.
bool Checks::require(bool holds, std::string error)
{
    if (!holds)
        errors.push_back(std::move(error));
    // The answer lets a caller nest a check that makes sense only after this one has passed.
    return holds;
}

void BaseRequest::validate(const ClientState& client)
{
    // A new collector for each call keeps the errors of an earlier attempt out of this one.
    Checks checks{titleOf(m_id)};
    check(client, checks);
    if (!checks.errors.empty())
        throw TLXValidationException(checks.title, std::move(checks.errors));
}

void BaseRequest::execute(const ClientState& client)
{
    // Writing to a local object first means that keys from an earlier run don't linger, and that
    // `m_content` stays as it was if `write` throws.
    TLXObject content;
    write(client, content);
    m_content = std::move(content);
}

Message BaseRequest::getMessage() const
{
    return {.id = static_cast<int>(m_id),
            .targetController = targetController,
            .content = m_content,
            .isEncrypted = isEncrypted,
            .isUDP = isUDP};
}

std::string BaseRequest::description() const
{
    return fmt::format("[Request: {}]", static_cast<int>(m_id));
}

} // namespace curtain::net

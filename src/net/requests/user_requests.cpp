/*
 * Checks and encodes kicks, bans, invitations and the replies to them. Kicking and banning depend
 * on the own user's rights, while inviting depends on limits on the number of users and the time
 * to answer.
 */
#include "net/requests/user_requests.h"

#include "net/requests/optional_keys.h"

#include <fmt/core.h>

namespace curtain::net {
namespace {

// Either role is enough. Without an own user the test fails before the pointer is used.
void requireSuperUser(const ClientState& client, Checks& checks)
{
    const UserPtr me = client.mySelf();
    checks.require(me && (me->isModerator() || me->isAdmin()),
                   "You don't have enough permissions to execute this request.");
}

} // namespace

void KickUserRequest::check(const ClientState& client, Checks& checks)
{
    requireSuperUser(client, checks);
}

void KickUserRequest::write(const ClientState&, TLXObject& content)
{
    content.putInt("u", userId);
    content.putInt("d", delaySeconds);
    // An empty message leaves the key out altogether.
    putIfNotEmpty(content, "m", message);
}

void BanUserRequest::check(const ClientState& client, Checks& checks)
{
    requireSuperUser(client, checks);
}

// The layout of a kick plus "b" for the mode, so a change to the shared keys concerns both.
void BanUserRequest::write(const ClientState&, TLXObject& content)
{
    content.putInt("u", userId);
    content.putInt("d", delaySeconds);
    content.putInt("b", banMode);
    putIfNotEmpty(content, "m", message);
}

void InviteUsersRequest::check(const ClientState&, Checks& checks)
{
    // The three checks are independent, so one failing does not skip the others. The limit itself
    // is allowed, and an own user in the list is counted.
    checks.require(!invitedUsers.empty(), "No invitation(s) to send");
    checks.require(invitedUsers.size() <= kMaxInvitees,
                   fmt::format("Too many invitations. Max allowed from client side is: {}", kMaxInvitees));
    checks.require(
        isTimeToAnswer(secondsForAnswer),
        fmt::format("SecondsForAnswer value is out of range ({}-{})", kMinSecondsForAnswer, kMaxSecondsForAnswer));
}

void InviteUsersRequest::write(const ClientState& client, TLXObject& content)
{
    // Works on a copy so that the caller's list stays whole. The own user is then removed from it,
    // as nobody needs an invitation from themselves.
    InviteeList others = invitedUsers;
    std::erase(others, Invitee(client.mySelf()));
    content.putIntArray("iu", inviteeIds(others));
    content.putShort("t", secondsForAnswer);
    putIfSet(content, "p", params);
}

void InvitationReplyRequest::check(const ClientState&, Checks& checks)
{
    // `write` relies on this, because `value()` throws `std::bad_optional_access` when there is no
    // invitation.
    checks.require(invitation.has_value(), "Missing invitation object");
}

void InvitationReplyRequest::write(const ClientState&, TLXObject& content)
{
    content.putInt("i", invitation.value().id);
    // In this request "r" is the answer, not a room id as in the room requests.
    content.putByte("r", reply);
    putIfSet(content, "p", params);
}

} // namespace curtain::net

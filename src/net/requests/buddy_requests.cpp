/*
 * Checks the buddy requests against the state of the client's buddy manager and writes their
 * arguments under short keys. Initialising the list requires that it is not there yet, while the
 * other checks begin with `requireBuddyList`. A failed check doesn't end the method, so the later
 * ones also run on a state that an earlier one has refused, and one exception can list several
 * errors.
 */
#include "net/requests/buddy_requests.h"

#include "net/model/buddy_manager.h"

#include <fmt/core.h>

namespace curtain::net {

void requireBuddyList(const ClientState& client, Checks& checks)
{
    checks.require(client.buddyManager().isInited(), "BuddyList is not inited. Please send an InitBuddyRequest first.");
}

void InitBuddyListRequest::check(const ClientState& client, Checks& checks)
{
    checks.require(!client.buddyManager().isInited(), "Buddy List is already initialized.");
}

void AddBuddyRequest::check(const ClientState& client, Checks& checks)
{
    requireBuddyList(client, checks);
    checks.require(!name.empty(), "Invalid buddy name: " + name);
    checks.require(client.buddyManager().myOnlineState(), "Can't add buddy while offline");
    const BuddyPtr buddy = client.buddyManager().getBuddyByName(name);
    // An entry that is temporary doesn't count as a duplicate, so such a buddy can still be added.
    checks.require(!buddy || buddy->isTemp(), "Can't add buddy, it is already in your list: " + name);
}

void AddBuddyRequest::write(const ClientState&, TLXObject& content)
{
    content.putUtfString("bn", name);
}

void BlockBuddyRequest::check(const ClientState& client, Checks& checks)
{
    requireBuddyList(client, checks);
    checks.require(!buddyName.empty(), "Invalid buddy name.");
    checks.require(client.buddyManager().myOnlineState(), "Can't block buddy while offline");
    const BuddyPtr buddy = client.buddyManager().getBuddyByName(buddyName);
    // The nesting matters: the inner check dereferences the buddy, both for its flag and for the
    // error text, which is built even when the check passes.
    if (checks.require(buddy != nullptr, "Can't block buddy, it's not in your list: " + buddyName)) {
        // Asking for the present state is an error: with `blocked` true and a buddy already
        // blocked, true != true fails and the text says 'YES'.
        checks.require(buddy->isBlocked() != blocked,
                       fmt::format("BuddyBlock flag is already in the requested state: '{}', for buddy: {}",
                                   blocked ? "YES" : "NO", buddy->description()));
    }
}

void BlockBuddyRequest::write(const ClientState&, TLXObject& content)
{
    content.putUtfString("bn", buddyName);
    content.putBool("bs", blocked);
}

void RemoveBuddyRequest::check(const ClientState& client, Checks& checks)
{
    requireBuddyList(client, checks);
    checks.require(client.buddyManager().myOnlineState(), "Can't remove buddy while offline");
    // An empty name has no check of its own here, unlike in the two requests above; it is looked
    // up like any other.
    checks.require(client.buddyManager().containsBuddy(name), "Can't remove buddy, it's not in your list: " + name);
}

void RemoveBuddyRequest::write(const ClientState&, TLXObject& content)
{
    content.putUtfString("bn", name);
}

void SetBuddyVariablesRequest::check(const ClientState& client, Checks& checks)
{
    requireBuddyList(client, checks);
    checks.require(client.buddyManager().myOnlineState(), "Can't set buddy variables while offline");
    checks.require(!buddyVariables.empty(), "No variables were specified");
}

void SetBuddyVariablesRequest::write(const ClientState&, TLXObject& content)
{
    content.putTLXArray("bv", TLXBuddyVariable::listToTLXArray(buddyVariables));
}

// Being online is not required, since this request is what changes that state. With such a check,
// a user who is offline could not come back.
void GoOnlineRequest::check(const ClientState& client, Checks& checks)
{
    requireBuddyList(client, checks);
}

void GoOnlineRequest::write(const ClientState& client, TLXObject& content)
{
    // The model changes while the content is being written, so the checks above see the new state
    // at once: after going offline here, `AddBuddyRequest` fails its online check.
    client.buddyManager().setMyOnlineState(online);
    content.putBool("o", online);
}

} // namespace curtain::net

/*
 * Writes the searches for rooms and for users, both of which need a match expression and may carry
 * a limit.
 */
#include "net/requests/find_requests.h"

#include "net/requests/optional_keys.h"

namespace curtain::net {
namespace {

constexpr char kMissingExpression[] = "Missing Match Expression";

void putLimit(TLXObject& content, int limit)
{
    // Zero and negative limits leave out the key instead of failing a check.
    if (limit > 0)
        content.putShort("l", limit);
}

} // namespace

void FindRoomsRequest::check(const ClientState&, Checks& checks)
{
    checks.require(matchExpr.has_value(), kMissingExpression);
}

void FindRoomsRequest::write(const ClientState&, TLXObject& content)
{
    putIfSet(content, "e", matchExpr);
    putIfSet(content, "g", groupId);
    putLimit(content, limit);
}

void FindUsersRequest::check(const ClientState&, Checks& checks)
{
    checks.require(matchExpr.has_value(), kMissingExpression);
}

void FindUsersRequest::write(const ClientState&, TLXObject& content)
{
    putIfSet(content, "e", matchExpr);
    // The variant holds either a group or a room, so the two keys never appear together. A default
    // target is a null room.
    if (const auto* groupId = std::get_if<std::string>(&target))
        content.putUtfString("g", *groupId);
    else
        putIfSet(content, "r", std::get<RoomPtr>(target));
    putLimit(content, limit);
}

} // namespace curtain::net

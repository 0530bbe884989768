#pragma once

// The requests that let the server search its rooms or users.

#include "net/requests/base_request.h"
#include "net/requests/match_expression.h"

namespace curtain::net {

class FindRoomsRequest : public Request<RequestId::FindRooms> {
public:
    explicit FindRoomsRequest(std::optional<MatchExpression> matchExpr, std::optional<std::string> groupId = {},
                              int limit = 0)
        : matchExpr(std::move(matchExpr))
        , groupId(std::move(groupId))
        , limit(limit)
    {
    }

    std::optional<MatchExpression> matchExpr;
    std::optional<std::string> groupId;
    /// 0 for none.
    int limit;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

class FindUsersRequest : public Request<RequestId::FindUsers> {
public:
    /// A room or a group id. A null room means the whole zone.
    using Target = std::variant<RoomPtr, std::string>;

    explicit FindUsersRequest(std::optional<MatchExpression> matchExpr, Target target = {}, int limit = 0)
        : matchExpr(std::move(matchExpr))
        , target(std::move(target))
        , limit(limit)
    {
    }

    std::optional<MatchExpression> matchExpr;
    Target target;
    /// 0 for none.
    int limit;

private:
    void check(const ClientState&, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

} // namespace curtain::net

#pragma once

// What invitations have in common, whether they go out alone or with a new game.

#include "net/model/buddy.h"
#include "net/model/user.h"

namespace curtain::net {

using Invitee = std::variant<UserPtr, BuddyPtr>;
using InviteeList = std::vector<Invitee>;

constexpr std::size_t kMaxInvitees = 8;
constexpr int kMinSecondsForAnswer = 5;
constexpr int kMaxSecondsForAnswer = 300;

constexpr bool isTimeToAnswer(int seconds)
{
    return seconds >= kMinSecondsForAnswer && seconds <= kMaxSecondsForAnswer;
}

/// Null entries are skipped.
inline std::vector<int> inviteeIds(const InviteeList& invitees)
{
    std::vector<int> ids;
    const auto addId = [&](const auto& person) {
        if (person)
            ids.push_back(person->id());
    };
    for (const Invitee& invitee : invitees)
        std::visit(addId, invitee);
    return ids;
}

} // namespace curtain::net

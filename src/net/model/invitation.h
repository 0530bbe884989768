#pragma once

#include "net/model/entities.h"
#include "net/wire/tlx_object.h"

namespace curtain::net {

/// An invitation as its invitee sees it, to be answered with an `InvitationReplyRequest`.
struct TLXInvitation {
    /// Null when the client does not know that user.
    UserPtr inviter;
    UserPtr invitee;
    /// As the server gave it: nothing counts it down.
    int secondsForAnswer = 15;
    std::optional<TLXObject> params = {};
    int id = 0;
};

} // namespace curtain::net

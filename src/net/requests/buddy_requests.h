#pragma once

// The requests that drive the buddy list. All but the first need the list to have arrived.

#include "net/model/variable.h"
#include "net/requests/base_request.h"

namespace curtain::net {

/// The first check of whatever involves a buddy, a message to one included.
void requireBuddyList(const ClientState& client, Checks& checks);

class InitBuddyListRequest : public Request<RequestId::InitBuddyList> {
private:
    void check(const ClientState& client, Checks& checks) override;
};

class AddBuddyRequest : public Request<RequestId::AddBuddy> {
public:
    explicit AddBuddyRequest(std::string buddyName)
        : name(std::move(buddyName))
    {
    }

    std::string name;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

class BlockBuddyRequest : public Request<RequestId::BlockBuddy> {
public:
    BlockBuddyRequest(std::string buddyName, bool blocked)
        : buddyName(std::move(buddyName))
        , blocked(blocked)
    {
    }

    std::string buddyName;
    bool blocked;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

class RemoveBuddyRequest : public Request<RequestId::RemoveBuddy> {
public:
    explicit RemoveBuddyRequest(std::string buddyName)
        : name(std::move(buddyName))
    {
    }

    std::string name;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

class SetBuddyVariablesRequest : public Request<RequestId::SetBuddyVariables> {
public:
    explicit SetBuddyVariablesRequest(std::vector<TLXBuddyVariable> buddyVariables)
        : buddyVariables(std::move(buddyVariables))
    {
    }

    std::vector<TLXBuddyVariable> buddyVariables;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState&, TLXObject& content) override;
};

/// The one request that changes the model before the server has answered: `execute` sets the own online state.
class GoOnlineRequest : public Request<RequestId::GoOnline> {
public:
    explicit GoOnlineRequest(bool online)
        : online(online)
    {
    }

    bool online;

private:
    void check(const ClientState& client, Checks& checks) override;
    void write(const ClientState& client, TLXObject& content) override;
};

} // namespace curtain::net

#pragma once

#include "net/model/client_state.h"
#include "net/wire/exceptions.h"
#include "net/wire/message.h"
#include "net/wire/request_id.h"

namespace curtain::net {

/// A request that failed its checks. The reason is the request's title.
class TLXValidationException : public ClientException {
public:
    TLXValidationException(const std::string& reason, std::vector<std::string> errors);

    const std::vector<std::string>& errors() const { return m_errors; }

private:
    std::vector<std::string> m_errors;
};

/// Collects the texts of a request's failed checks, in order.
struct Checks {
    /// Answers whether the check passed.
    bool require(bool holds, std::string error);

    /// The reason of the exception, if there are errors.
    std::string title;
    std::vector<std::string> errors = {};
};

/// Something that the client asks of the server. The client calls `validate`, `execute` and `getMessage`, in that
/// order. A request class is its arguments, as public fields, with the checks on them and the keys that carry them.
class BaseRequest {
public:
    virtual ~BaseRequest() = default;

    RequestId getId() const { return m_id; }

    /// Throws `TLXValidationException`.
    void validate(const ClientState& client);

    /// Writes the content anew, for a request that has passed `validate`. An argument that was left to the client, such
    /// as the room, is filled in by now and stays.
    void execute(const ClientState& client);

    Message getMessage() const;

    /// For the log; it shows none of the arguments.
    std::string description() const;

    int targetController = kSystemControllerId;
    bool isEncrypted = false;
    bool isUDP = false;

protected:
    explicit BaseRequest(RequestId id)
        : m_id(id)
    {
    }

    virtual void check(const ClientState&, Checks&) {}
    virtual void write(const ClientState&, TLXObject&) {}

private:
    RequestId m_id;
    TLXObject m_content;
};

/// Fixes a request class's id.
template <RequestId Id>
class Request : public BaseRequest {
public:
    Request()
        : BaseRequest(Id)
    {
    }
};

} // namespace curtain::net

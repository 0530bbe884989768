#pragma once

// What the game-server client throws. None of these may unwind through Lua or the run loop.

#include <stdexcept>
#include <string>

namespace curtain::net {

/// The base of the client's exceptions: a name, and the reason as `what()`.
class ClientException : public std::runtime_error {
public:
    ClientException(std::string name, const std::string& reason)
        : std::runtime_error(reason)
        , m_name(std::move(name))
    {
    }

    /// For a failure whose name says it all.
    explicit ClientException(const std::string& name)
        : ClientException(name, name)
    {
    }

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

/// A breach of the protocol.
struct TLXException : ClientException {
    explicit TLXException(const std::string& reason)
        : ClientException("TLXException", reason)
    {
    }
};

/// Data that cannot be turned into bytes, or back.
struct TLXCodecException : ClientException {
    explicit TLXCodecException(const std::string& reason)
        : ClientException("TLXCodecException", reason)
    {
    }
};

struct ArgumentError : ClientException {
    explicit ArgumentError(const std::string& reason)
        : ClientException("ArgumentError", reason)
    {
    }
};

struct IllegalOperationError : ClientException {
    explicit IllegalOperationError(const std::string& reason)
        : ClientException("IllegalOperationError", reason)
    {
    }
};

/// A byte stream that cannot be read any further.
struct IOError : ClientException {
    explicit IOError(const std::string& reason)
        : ClientException("IOError", reason)
    {
    }
};

} // namespace curtain::net

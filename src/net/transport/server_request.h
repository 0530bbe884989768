#pragma once

// How the client addresses the web side of the game server.

#include "net/wire/text_encodings.h"
#include "platform/http.h"

namespace curtain::net {

inline std::string serverUrl(const std::string& scheme, const std::string& host, int port, const std::string& path)
{
    const bool isBareIPv6 = host.find(':') != std::string::npos && !host.starts_with('[');
    return scheme + "://" + (isBareIPv6 ? '[' + host + ']' : host) + ':' + std::to_string(port) + '/' + path;
}

/// A POST of a form with one field, which fails on an error status.
inline platform::HttpRequest formPost(std::string url, const std::string& field, std::string_view value,
                                      platform::Seconds timeout)
{
    return {.url = std::move(url),
            .method = platform::HttpMethod::Post,
            .body = field + '=' + encodeString(value),
            .totalTimeout = timeout,
            .failOnErrorStatus = true};
}

} // namespace curtain::net

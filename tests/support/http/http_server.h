#pragma once

#include "support/scoped_setting.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace curtain::test {

/// A scriptable web server on a free port of 127.0.0.1. It has threads of its own, so it also answers a client that
/// blocks, or another process. A path that nothing serves gets 404.
class HttpServer {
public:
    enum class Scheme { Http, Https };

    struct Request {
        std::string method;
        /// With its query.
        std::string target;
        /// By their names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;

        /// Empty when there is none.
        std::string header(const std::string& lowerCaseName) const;
    };

    struct Reply {
        /// 101 makes a web socket, which sends the body as raw frames and then echoes.
        int status = 200;
        /// Whole lines, without their ends. The length is added.
        std::vector<std::string> headers;
        std::string body;
        /// Whether a reply of status 200 heeds "Range: bytes=N-".
        bool acceptsRanges = true;
        /// Hangs up after this much of the body, having announced all of it.
        std::optional<std::size_t> cutAfter;
        /// Waits after this much of the body, until `release()`.
        std::optional<std::size_t> stallAfter;
    };

    /// Runs on a thread of the server, one at a time, and must not call the server.
    using Handler = std::function<Reply(const Request&)>;

    explicit HttpServer(Scheme scheme = Scheme::Http);
    ~HttpServer();

    int port() const;
    std::string url(const std::string& path = "/") const;

    /// For HTTPS: the certificate, which is good for 127.0.0.1 only, and making it the setting "network.caBundle" for
    /// as long as the server lives.
    std::string certificateFile() const;
    void trust();

    /// Sets or replaces what a path answers, whatever the method and the query.
    void serve(const std::string& path, Reply reply);
    void handle(const std::string& path, Handler handler);

    /// Lets stalled replies go on, now and in future.
    void release();

    /// All that has been asked so far.
    std::vector<Request> requests() const;

private:
    class State;
    std::optional<ScopedSetting> m_trust;
    std::unique_ptr<State> m_state;
};

} // namespace curtain::test

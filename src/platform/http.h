#pragma once

// The project's one HTTP transfer routine. It speaks only HTTP and HTTPS, also after a redirect. Certificates and host
// names are always verified: against the file in the setting "network.caBundle", or the system's when that is empty.

#include "base/bytes.h"
#include "platform/run_loop.h"

#include <string>

namespace curtain::platform {

enum class HttpMethod { Get, Head, Post };

/// One part of a multipart form: the contents, or the file if there is a path.
struct HttpFormPart {
    std::string name;
    std::string contents;
    std::string filePath;
    /// The name that the server is told; by default the file's own.
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Whole lines, such as "Accept: text/plain".
    std::vector<std::string> headers;
    /// Of a POST. Its type is a URL-encoded form unless a header says otherwise.
    std::string body;
    /// When there are any, the request is a POST of these in place of the body.
    std::vector<HttpFormPart> form;

    /// The value of the Cookie header.
    std::string cookies;
    /// Takes the server's cookies along redirects and reports them. They last for this one transfer.
    bool collectCookies = false;
    /// Such as "gzip". The body arrives decoded.
    std::string acceptEncoding;

    /// Zero leaves connecting to libcurl's limit, and sets none for the whole transfer.
    Seconds connectTimeout{0};
    Seconds totalTimeout{0};
    /// Fails the transfer as timed out once nothing has come or gone for so long, from its start or its last byte;
    /// zero sets no such limit. A trickle of less than a byte a second fails too, as libcurl averages it over the
    /// last few seconds, after the time rounded up to whole seconds.
    Seconds stallTimeout{0};
    bool followRedirects = false;
    /// Makes a status of 400 or more an error, without a body.
    bool failOnErrorStatus = false;
    bool freshConnection = false;
    /// Asks for the body from this offset on. A server that sends all of it makes the transfer fail.
    std::int64_t resumeFrom = 0;
    /// The transfer fails when more than this would have to be held in memory.
    std::size_t maxBufferedSize = std::size_t{256} << 20;

    /// Separated by commas. Only a libcurl that resolves with c-ares heeds them.
    std::string dnsServers;
    /// 0 for any version of IP, 1 for version 4, 2 for version 6.
    int ipResolve = 0;
};

struct HttpResponse {
    /// Whether the transfer was completed, whatever its status.
    bool ok() const { return errorCode == 0; }

    /// libcurl's result code and its text; 0 and empty on success.
    int errorCode = 0;
    std::string errorMessage;

    /// 0 when no response came.
    int status = 0;
    /// As received, with their line ends, status lines and those of redirects.
    std::vector<std::string> headers;
    /// As announced; -1 when it was not.
    std::int64_t contentLength = -1;
    /// One for each cookie, in the form of a cookie file's lines.
    std::vector<std::string> cookies;
    /// What arrived, also before a failure. Empty when a sink took it.
    Bytes body;
};

/// In bytes, without what a resumed transfer skips. A total is 0 while it is unknown.
struct HttpProgress {
    std::int64_t downloaded = 0;
    std::int64_t downloadTotal = 0;
    std::int64_t uploaded = 0;
    std::int64_t uploadTotal = 0;

    bool operator==(const HttpProgress&) const = default;
};

/// A transfer that the run loop drives. Destroying it cancels it and calls nothing. Main thread only.
class HttpTransfer {
public:
    /// Any of them may be empty. They are called only from the run loop, and may start or destroy any transfer.
    struct Handlers {
        /// Takes the body piece by piece. Answering false fails the transfer.
        std::function<bool(ByteView)> sink;
        /// Called when the figures have changed.
        std::function<void(const HttpProgress&)> progress;
        /// The last call.
        std::function<void(HttpResponse)> finished;
    };

    HttpTransfer(const HttpRequest& request, Handlers handlers);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    HttpProgress progress() const;

private:
    class State;
    std::shared_ptr<State> m_state;
};

/// With every byte but letters, digits and "-._~" written as "%XX".
std::string urlEncoded(std::string_view text);

/// The same transfer for a caller that has to answer at once. It blocks its thread, so give it a time-out.
HttpResponse performHttpRequest(const HttpRequest& request);

} // namespace curtain::platform

#pragma once

#include "base/ref.h"
#include "platform/http.h"

#include <map>
#include <optional>

namespace curtain {

enum { kCCHTTPRequestMethodGET, kCCHTTPRequestMethodPOST };
enum { kCCHTTPRequestAcceptEncodingIdentity, kCCHTTPRequestAcceptEncodingGzip, kCCHTTPRequestAcceptEncodingDeflate };
enum {
    kCCHTTPRequestStateIdle,
    kCCHTTPRequestStateCleared,
    kCCHTTPRequestStateInProgress,
    kCCHTTPRequestStateCompleted,
    kCCHTTPRequestStateCancelled,
    kCCHTTPRequestStateFailed,
};

/// One HTTP request that reports with the frames. Once started it lives until its listener's last call.
/// It follows redirects, and has ten seconds unless told otherwise. Any status of the server's counts as completed.
class CCHTTPRequest : public CCObject {
public:
    /// Called in every frame while the state is in progress, and once afterwards.
    using Listener = std::function<void(CCHTTPRequest&)>;

    static CCHTTPRequest* createWithUrl(Listener listener, const std::string& url, int method);

    CCHTTPRequest(Listener listener, const std::string& url, int method);

    // Before the start

    void setRequestUrl(const std::string& url) { m_request.url = url; }
    const std::string& getRequestUrl() const { return m_request.url; }
    void addRequestHeader(const std::string& line) { m_request.headers.push_back(line); }
    void setCookieString(const std::string& cookies) { m_request.cookies = cookies; }
    void setAcceptEncoding(int encoding);
    void setTimeout(int seconds);
    void setDnsServer(const std::string& servers) { m_request.dnsServers = servers; }
    void setIpResolve(int mode) { m_request.ipResolve = mode; }

    /// A field of a URL-encoded form. The next two drop all of those.
    void addPOSTValue(const std::string& key, const std::string& value) { m_fields[key] = value; }
    void setPOSTData(std::string_view data);
    /// The form in which the game's server takes a voice message.
    void setPOSTFile(const std::string& fileName, const std::string& filePath);

    // Parts of a multipart form, which takes the place of any other body.
    void addFormFile(const std::string& name, const std::string& filePath, const std::string& contentType);
    void addFormContents(const std::string& name, const std::string& contents);

    /// A second start is ignored. Always true.
    bool start();
    void cancel();

    int getState() const { return m_state; }
    platform::HttpProgress progress() const { return m_transfer ? m_transfer->progress() : platform::HttpProgress{}; }
    void update(float delta) override;

    // After the end

    int getResponseStatusCode() const { return m_response.status; }
    std::string getResponseHeadersString() const;
    /// One on each line.
    std::string getCookieString() const;
    std::string_view getResponseData() const { return asText(m_response.body); }
    std::size_t getResponseDataLength() const { return m_response.body.size(); }
    /// Up to the first zero byte.
    std::string_view getResponseString() const { return getResponseData().substr(0, getResponseData().find('\0')); }
    /// The length, or -1 when the file cannot be written.
    int saveResponseData(const std::string& path) const;
    int getErrorCode() const { return m_response.errorCode; }
    const std::string& getErrorMessage() const { return m_response.errorMessage; }

private:
    Listener m_listener;
    platform::HttpRequest m_request;
    std::map<std::string, std::string> m_fields;
    int m_state = kCCHTTPRequestStateIdle;
    bool m_started = false;
    std::optional<platform::HttpTransfer> m_transfer;
    platform::HttpResponse m_response;
};

} // namespace curtain

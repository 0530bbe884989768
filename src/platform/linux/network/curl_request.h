#pragma once

#include "platform/http.h"

#include <curl/curl.h>

#include <optional>
#include <utility>

namespace curtain::platform {

/// Makes sure that libcurl has been set up. Any thread may call this.
void initCurl();

/// A libcurl handle that is set up for one request, and what has arrived for it. It runs nobody else's code, so that
/// libcurl is never re-entered from its own callbacks.
class CurlRequest {
public:
    explicit CurlRequest(const HttpRequest& request);
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    CURL* handle() const { return m_handle.get(); }
    /// Anything but CURLE_OK means that the transfer must not be started.
    CURLcode setUpResult() const { return m_setUpResult; }

    const HttpProgress& progress() const { return m_progress; }
    /// How long the transfer may still hear nothing before it has stalled, which is up to the caller to act on; none
    /// without a stall time-out.
    std::optional<Seconds> timeToStall() const;
    bool hasStalled() const;
    /// What has arrived of the body since the last call.
    Bytes takeBody() { return std::exchange(m_response.body, {}); }
    HttpResponse takeResponse(CURLcode result);

private:
    template <class Type>
    using Owned = std::unique_ptr<Type, void (*)(Type*)>;

    template <class Value>
    void require(CURLoption option, Value value);
    void setSecurity();
    void setConnection(const HttpRequest& request);
    void setHeaders(const HttpRequest& request);
    void setContent(const HttpRequest& request);
    void setForm(const std::vector<HttpFormPart>& parts);
    void setCallbacks();
    std::vector<std::string> cookies() const;
    void heard() { m_lastHeard = monotonicTime(); }

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* request);
    static std::size_t onHeader(char* line, std::size_t, std::size_t count, void* request);
    static int onProgress(void* request, curl_off_t downTotal, curl_off_t down, curl_off_t upTotal, curl_off_t up);

    std::size_t m_maxBufferedSize;
    Seconds m_stallTimeout;
    Seconds m_lastHeard = monotonicTime();
    std::size_t m_headerSize = 0;
    CURLcode m_setUpResult = CURLE_OK;
    HttpProgress m_progress;
    HttpResponse m_response;
    // The handle refers to the other two, so it has to go first.
    Owned<curl_slist> m_headers{nullptr, curl_slist_free_all};
    Owned<curl_mime> m_form{nullptr, curl_mime_free};
    Owned<CURL> m_handle{nullptr, curl_easy_cleanup};
};

} // namespace curtain::platform

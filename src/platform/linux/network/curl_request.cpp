/*
 * Turns a request into a configured libcurl handle and gathers what arrives for it. The
 * constructor applies the options in groups, and an option that fails leaves its code in
 * `m_setUpResult`, to be read before the transfer is started. While the transfer runs, libcurl
 * calls the static callbacks with this object as their user data, and they fill the response, the
 * progress and the time at which something was last heard. Whoever drives the handle checks that
 * time through `hasStalled`, and `takeResponse` finally moves the result out.
 */
#include "platform/linux/network/curl_request.h"

#include "base/log.h"
#include "base/saturate.h"
#include "base/settings.h"

#include <cmath>

namespace curtain::platform {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 30;
// Counts all header lines together, those of every redirect included, because `m_headerSize` is
// not reset between responses.
constexpr std::size_t kMaxHeaderSize = 1 << 20;

// Rounds up, so that a tiny limit does not become 0, which libcurl reads as no limit of one's own:
// 0.0004 s gives 1. A negative time gives 0.
long toMilliseconds(Seconds time)
{
    return std::max(saturate<int>(std::ceil(time.count() * 1000)), 0);
}

/// libcurl takes null for an option that is not set.
const char* textOrNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

void initCurl()
{
    // A local static is initialised once, and threads that arrive meanwhile wait for it, so none
    // goes on with libcurl half set up.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlRequest::CurlRequest(const HttpRequest& request)
    : m_maxBufferedSize(request.maxBufferedSize)
    , m_stallTimeout(request.stallTimeout)
{
    // Has to come first: `curl_easy_init` would otherwise do the global set-up itself, without the
    // guard in `initCurl`.
    initCurl();
    // If this yields null, the first `require` fails too, so the failure shows in `m_setUpResult`.
    m_handle.reset(curl_easy_init());
    require(CURLOPT_URL, request.url.c_str());
    setSecurity();
    setConnection(request);
    setHeaders(request);
    setContent(request);
    setCallbacks();
}

// A failure does not stop the set-up, and a later success does not clear it; of several failures
// the last is kept.
template <class Value>
void CurlRequest::require(CURLoption option, Value value)
{
    if (const CURLcode result = curl_easy_setopt(handle(), option, value); result != CURLE_OK)
        m_setUpResult = result;
}

void CurlRequest::setSecurity()
{
    require(CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects have a list of their own, so the limit on the first URL would not hold for where a
    // server sends the transfer next.
    require(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    require(CURLOPT_SSL_VERIFYPEER, 1L);
    // The check above covers the certificate's chain, this one the host name in it; 2 is the value
    // that demands a match.
    require(CURLOPT_SSL_VERIFYHOST, 2L);
    if (const std::string bundle = Settings::shared().text("network.caBundle"); !bundle.empty()) {
        require(CURLOPT_CAINFO, bundle.c_str());
        // A default certificate directory, where libcurl has one, would otherwise still count
        // beside the bundle.
        require(CURLOPT_CAPATH, nullptr);
    }
}

void CurlRequest::setConnection(const HttpRequest& request)
{
    // Keeps libcurl from using signals for its time-outs, since those would affect the whole
    // process and its other threads.
    require(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a cancellation or time-out would wait for a name look-up that hangs.
    require(CURLOPT_QUICK_EXIT, 1L);
    // With 0, libcurl uses its own default for connecting, while 0 for the total below means no
    // limit.
    require(CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(request.connectTimeout));
    require(CURLOPT_TIMEOUT_MS, toMilliseconds(request.totalTimeout));
    // libcurl's own check averages over several seconds, so it fails a trickle, and the caller fails a silence on time.
    const long stallSeconds = (toMilliseconds(request.stallTimeout) + 999) / 1000;
    // The seconds are rounded up: 2.5 s gives (2500 + 999) / 1000 = 3. Without a stall time-out,
    // 999 / 1000 gives 0, and the check is off.
    require(CURLOPT_LOW_SPEED_LIMIT, stallSeconds > 0 ? 1L : 0L);
    require(CURLOPT_LOW_SPEED_TIME, stallSeconds);
    require(CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
    require(CURLOPT_MAXREDIRS, kMaxRedirects);
    // When set, a status of 400 or more ends the transfer with an error; `takeResponse` still
    // fills in the status.
    require(CURLOPT_FAILONERROR, long{request.failOnErrorStatus});
    require(CURLOPT_FRESH_CONNECT, long{request.freshConnection});

    // Preferences: the transfer goes ahead when libcurl cannot follow them.
    if (!request.dnsServers.empty()
        && curl_easy_setopt(handle(), CURLOPT_DNS_SERVERS, request.dnsServers.c_str()) != CURLE_OK) {
        static std::once_flag said;
        std::call_once(said, [] { CCEngineLog("HTTP: the DNS servers cannot be chosen; the system's are used"); });
    }
    curl_easy_setopt(handle(), CURLOPT_IPRESOLVE, long{request.ipResolve});
}

void CurlRequest::setHeaders(const HttpRequest& request)
{
    // Appending returns the head to use from then on, so ownership leaves `m_headers` and comes
    // back with each line. Without headers the list stays null.
    for (const std::string& line : request.headers)
        m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
    require(CURLOPT_HTTPHEADER, m_headers.get());
    // Null leaves out the header and also libcurl's decoding, so the body then arrives as the
    // server sent it.
    require(CURLOPT_ACCEPT_ENCODING, textOrNull(request.acceptEncoding));
    require(CURLOPT_RESUME_FROM_LARGE, curl_off_t{std::max<std::int64_t>(request.resumeFrom, 0)});
    require(CURLOPT_COOKIE, textOrNull(request.cookies));
    // Naming a cookie file switches on libcurl's cookie engine, without which `cookies` would have
    // nothing to list.
    if (request.collectCookies)
        require(CURLOPT_COOKIEFILE, "");
}

void CurlRequest::setContent(const HttpRequest& request)
{
    // A form wins over the method and is sent as a POST whatever the method says. A body is sent
    // for Post alone, and what is neither Post nor Head stays libcurl's default, GET.
    if (!request.form.empty()) {
        setForm(request.form);
    } else if (request.method == HttpMethod::Post) {
        // The size has to be set before the copy is made: libcurl would otherwise measure the body
        // as a C string and cut it at its first zero byte.
        require(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        require(CURLOPT_COPYPOSTFIELDS, request.body.data());
    } else if (request.method == HttpMethod::Head) {
        require(CURLOPT_NOBODY, 1L);
    }
}

void CurlRequest::setForm(const std::vector<HttpFormPart>& parts)
{
    m_form.reset(curl_mime_init(handle()));
    for (const HttpFormPart& part : parts) {
        curl_mimepart* added = curl_mime_addpart(m_form.get());
        curl_mime_name(added, part.name.c_str());
        // Contents are copied now, whereas a file is read during the transfer and so has to stay
        // in place until then.
        const CURLcode result = part.filePath.empty()
            ? curl_mime_data(added, part.contents.data(), part.contents.size())
            : curl_mime_filedata(added, part.filePath.c_str());
        if (result != CURLE_OK)
            m_setUpResult = result;
        // Comes after the content, because `curl_mime_filedata` sets a file name of its own from
        // the path, which this replaces.
        if (!part.fileName.empty())
            curl_mime_filename(added, part.fileName.c_str());
        curl_mime_type(added, textOrNull(part.contentType));
    }
    require(CURLOPT_MIMEPOST, m_form.get());
}

void CurlRequest::setCallbacks()
{
    require(CURLOPT_WRITEFUNCTION, onBody);
    require(CURLOPT_WRITEDATA, this);
    require(CURLOPT_HEADERFUNCTION, onHeader);
    require(CURLOPT_HEADERDATA, this);
    require(CURLOPT_XFERINFOFUNCTION, onProgress);
    require(CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default, and without them `onProgress` would never run.
    require(CURLOPT_NOPROGRESS, 0L);
}

// The limit applies to what is waiting, not to the whole download, since `takeBody` empties the
// buffer. With a limit of 100 and 60 bytes waiting, a piece of 50 ends the transfer with a write
// error.
std::size_t CurlRequest::onBody(char* bytes, std::size_t, std::size_t count, void* request)
{
    auto& self = *static_cast<CurlRequest*>(request);
    Bytes& body = self.m_response.body;
    if (body.size() + count > self.m_maxBufferedSize)
        return CURL_WRITEFUNC_ERROR;
    self.heard();
    const ByteView piece = asBytes({bytes, count});
    body.insert(body.end(), piece.begin(), piece.end());
    return count;
}

// Called for each line, status lines and the blank line at the end included, so after a redirect
// the list holds the headers of both responses, line ends and all.
std::size_t CurlRequest::onHeader(char* line, std::size_t, std::size_t count, void* request)
{
    auto& self = *static_cast<CurlRequest*>(request);
    self.m_headerSize += count;
    if (self.m_headerSize > kMaxHeaderSize)
        return CURL_WRITEFUNC_ERROR;
    self.heard();
    self.m_response.headers.emplace_back(line, count);
    return count;
}

// libcurl also calls this when nothing has moved, so only a changed count restarts the stall
// clock. Uploaded bytes count as well, so a long upload to a quiet server does not stall.
int CurlRequest::onProgress(void* request, curl_off_t downTotal, curl_off_t down, curl_off_t upTotal, curl_off_t up)
{
    auto& self = *static_cast<CurlRequest*>(request);
    if (down != self.m_progress.downloaded || up != self.m_progress.uploaded)
        self.heard();
    self.m_progress = {down, downTotal, up, upTotal};
    return 0;
}

// Last heard at 10 s with a time-out of 5 s, this gives 3 s at time 12 and -1 s at time 16, when
// `hasStalled` becomes true. The clock starts at construction.
std::optional<Seconds> CurlRequest::timeToStall() const
{
    if (!(m_stallTimeout > Seconds::zero()))
        return std::nullopt;
    return m_lastHeard + m_stallTimeout - monotonicTime();
}

bool CurlRequest::hasStalled() const
{
    const std::optional<Seconds> left = timeToStall();
    return left && *left <= Seconds::zero();
}

std::vector<std::string> CurlRequest::cookies() const
{
    curl_slist* first = nullptr;
    curl_easy_getinfo(handle(), CURLINFO_COOKIELIST, &first);
    // libcurl hands the list over to the caller, so it is freed here, even if copying a line
    // throws.
    const Owned<curl_slist> list(first, curl_slist_free_all);
    std::vector<std::string> lines;
    for (const curl_slist* cookie = first; cookie; cookie = cookie->next)
        lines.emplace_back(cookie->data);
    return lines;
}

// Leaves `m_response` moved from, so it is for the end of the transfer. The body holds just what
// `takeBody` has not taken before.
HttpResponse CurlRequest::takeResponse(CURLcode result)
{
    long status = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);

    m_response.errorCode = result;
    m_response.errorMessage = result == CURLE_OK ? "" : curl_easy_strerror(result);
    m_response.status = static_cast<int>(status);
    // A status of 0 means that no response came, so the length is reported as unknown, which is
    // -1.
    m_response.contentLength = status == 0 ? -1 : length;
    m_response.cookies = cookies();
    return std::move(m_response);
}

} // namespace curtain::platform

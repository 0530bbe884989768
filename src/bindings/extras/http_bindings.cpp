#include "extras/http/http_request.h"
#include "extras/http/network.h"
#include "script/binder/module.h"
#include "script/host/call_script.h"

namespace curtain {

namespace {

using T = CCHTTPRequest;

CCLuaValueDict eventOf(T& request)
{
    const int state = request.getState();
    if (state != kCCHTTPRequestStateInProgress) {
        const char* name = state == kCCHTTPRequestStateCompleted ? "completed"
            : state == kCCHTTPRequestStateFailed                 ? "failed"
                                                                 : "cancelled";
        return {{"name", name}, {"request", &request}};
    }
    const platform::HttpProgress progress = request.progress();
    return {{"name", "inprogress"},
            {"request", &request},
            {"dltotal", static_cast<double>(progress.downloadTotal)},
            {"dlnow", static_cast<double>(progress.downloaded)},
            {"ultotal", static_cast<double>(progress.uploadTotal)},
            {"ulnow", static_cast<double>(progress.uploaded)}};
}

T* createWithUrl(ScriptHandler handler, const std::string& url, int method)
{
    return T::createWithUrl([handler](T& request) { callScript(handler, eventOf(request)); }, url, method);
}

T* createStarted(ScriptHandler handler, const std::string& url, int method)
{
    T* request = createWithUrl(std::move(handler), url, method);
    request->start();
    return request;
}

void bindConstants(Module& lua)
{
    lua.constant("kCCNetworkStatusNotReachable", kCCNetworkStatusNotReachable)
        .constant("kCCNetworkStatusReachableViaWiFi", kCCNetworkStatusReachableViaWiFi)
        .constant("kCCNetworkStatusReachableViaWWAN", kCCNetworkStatusReachableViaWWAN)
        .constant("kCCHTTPRequestMethodGET", kCCHTTPRequestMethodGET)
        .constant("kCCHTTPRequestMethodPOST", kCCHTTPRequestMethodPOST)
        .constant("kCCHTTPRequestAcceptEncodingIdentity", kCCHTTPRequestAcceptEncodingIdentity)
        .constant("kCCHTTPRequestAcceptEncodingGzip", kCCHTTPRequestAcceptEncodingGzip)
        .constant("kCCHTTPRequestAcceptEncodingDeflate", kCCHTTPRequestAcceptEncodingDeflate)
        .constant("kCCHTTPRequestStateIdle", kCCHTTPRequestStateIdle)
        .constant("kCCHTTPRequestStateCleared", kCCHTTPRequestStateCleared)
        .constant("kCCHTTPRequestStateInProgress", kCCHTTPRequestStateInProgress)
        .constant("kCCHTTPRequestStateCompleted", kCCHTTPRequestStateCompleted)
        .constant("kCCHTTPRequestStateCancelled", kCCHTTPRequestStateCancelled)
        .constant("kCCHTTPRequestStateFailed", kCCHTTPRequestStateFailed);
}

} // namespace

void bindHttp(Module& lua)
{
    bindConstants(lua);

    lua.type<CCNetwork>("CCNetwork")
        .function<&CCNetwork::isLocalWiFiAvailable>("isLocalWiFiAvailable")
        .function<&CCNetwork::isInternetConnectionAvailable>("isInternetConnectionAvailable")
        .function<&CCNetwork::isHostNameReachable>("isHostNameReachable", nullable<1>)
        .function<&CCNetwork::getInternetConnectionStatus>("getInternetConnectionStatus")
        .function<&createStarted>("createHTTPRequest", defaults(kCCHTTPRequestMethodGET));

    lua.type<T, CCObject>("CCHTTPRequest")
        .function<&createWithUrl>("createWithUrl", defaults(kCCHTTPRequestMethodGET))
        .method<&T::setRequestUrl>("setRequestUrl")
        .method<&T::getRequestUrl>("getRequestUrl")
        .method<&T::addRequestHeader>("addRequestHeader")
        .method<&T::addPOSTValue>("addPOSTValue", nullable<2>)
        .method<&T::setPOSTData>("setPOSTData")
        .method<&T::setPOSTFile>("setPOSTFile")
        .method<&T::addFormFile>("addFormFile", defaults("application/octet-stream"))
        .method<&T::addFormContents>("addFormContents")
        .method<&T::setCookieString>("setCookieString", nullable<1>)
        .method<&T::getCookieString>("getCookieString")
        .method<&T::setAcceptEncoding>("setAcceptEncoding")
        .method<&T::setTimeout>("setTimeout")
        .method<&T::setDnsServer>("setDnsServer")
        .method<&T::setIpResolve>("setIpResolve")
        .method<&T::start>("start")
        .method<&T::cancel>("cancel")
        .method<&T::getState>("getState")
        .method<&T::getResponseStatusCode>("getResponseStatusCode")
        .method<&T::getResponseHeadersString>("getResponseHeadersString")
        .method<&T::getResponseString>("getResponseString")
        .method<&T::getResponseData>("getResponseData", native("getResponseDataLua"))
        .method<&T::getResponseDataLength>("getResponseDataLength")
        .method<&T::saveResponseData>("saveResponseData")
        .method<&T::getErrorCode>("getErrorCode")
        .method<&T::getErrorMessage>("getErrorMessage");
}

} // namespace curtain

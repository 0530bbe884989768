/*
 * Runs the Lua binding of HTTP requests against a plain and a TLS server on this machine. The Lua
 * function fetch() creates a request, lets the caller prepare it, starts it and steps the stage
 * until an event other than progress arrives. It returns that event's name with the request, so
 * that a test can examine the answer. The servers record what they received, which the tests
 * compare afterwards.
 */
#include "base/compression.h"
#include "web_test.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using testing::HasSubstr;

class HttpRequestTest : public WebTest {
protected:
    // The request is retained in its last event so that it can be examined later. The second
    // start() must have no effect, and the two extra steps give a stray event time to trip the
    // assertion.
    HttpRequestTest()
    {
        // Answers the name of the last event and the request, which it keeps.
        run(R"(
            function fetch(url, prepare, progress)
                local ending
                local request = CCHTTPRequest:createWithUrl(function(event)
                    assert(not ending)
                    if event.name ~= "inprogress" then
                        ending = event.name
                        event.request:retain()
                    elseif progress then
                        progress(event)
                    end
                end, url)
                if prepare then prepare(request) end
                request:start()
                request:start()
                stage.waitUntil(function() return ending ~= nil end)
                stage.step(2)
                return ending, request
            end)");
    }
};

TEST_F(HttpRequestTest, ABodyArrivesWholeThroughARedirectAndCompression)
{
    // The length is given because the text has a zero byte in it, which a plain literal would end
    // at.
    const Bytes packed = ZipUtils::deflateMemory(asBytes(std::string("ab\0cd", 5)), ZipUtils::Wrapper::Gzip);
    server.serve("/old", {.status = 302, .headers = {"Location: /new", "Set-Cookie: seat=7"}});
    server.serve("/new", {.headers = {"Content-Encoding: gzip"}, .body = std::string(asText(packed))});
    // The data keeps all five bytes, while the string stops at the zero byte. The cookie and the
    // Location header come from the redirect, so the first answer's headers are kept as well. A
    // save answers the number of bytes written, or -1. A 404 still counts as completed, since the
    // server did answer.
    run(R"(
        local ending, request = fetch(web .. "/old", function(request)
            request:setAcceptEncoding(kCCHTTPRequestAcceptEncodingGzip)
            request:addRequestHeader("X-Game: 1")
            request:setDnsServer("127.0.0.1")
        end)
        expect.equal({ending, request:getResponseStatusCode(), request:getResponseData(), request:getResponseString()},
                     {"completed", 200, "ab\0cd", "ab"})
        assert(request:getCookieString():find("seat\t7\n") and request:getResponseHeadersString():find("Location: /new\r\n"))
        expect.equal({request:saveResponseData(stage.write("saved", "")), request:saveResponseData("/missing/saved")}, {5, -1})
        request:release()
        assert(tolua.isnull(request))

        ending, request = fetch(web .. "/nothing")
        expect.equal({ending, request:getResponseStatusCode()}, {"completed", 404}))");
    EXPECT_EQ(bundle.read("saved").size(), 5u);
    // The redirect makes two requests and the unknown path a third, so the repeated start() calls
    // have sent nothing.
    ASSERT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(server.requests()[0].header("x-game"), "1");
}

TEST_F(HttpRequestTest, EachKindOfBodyIsPosted)
{
    // Raw data replaces the fields added before it. A file is sent under the name passed in, not
    // under the name it has on disk.
    run(R"(
        fetch(web, function(request)
            request:addPOSTValue("name", "a b&c")
            request:addPOSTValue("age", nil)
        end)
        fetch(web, function(request)
            request:addPOSTValue("dropped", "yes")
            request:setPOSTData("x\0y")
        end)
        fetch(web, function(request) request:setPOSTFile("hello.amr", stage.write("voice", "#!AMR")) end))");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    // A nil value is sent as an empty one, and the fields are in order of name, not of adding.
    EXPECT_EQ(requests[0].body, "age=&name=a%20b%26c");
    EXPECT_EQ(requests[1].body, std::string("x\0y", 3));
    EXPECT_THAT(requests[2].body,
                HasSubstr("name=\"upload\"; filename=\"hello.amr\"\r\nContent-Type: audio/amr\r\n\r\n#!AMR"));
}

TEST_F(HttpRequestTest, AStalledTransferShowsItsProgressAndEndsByCancelOrTimeout)
{
    // Each server announces 1000 bytes, sends 400 and then falls silent, so a transfer cannot end
    // by itself.
    for (HttpServer* each : {&server, &secureServer})
        each->serve("/slow", {.body = std::string(1000, 'x'), .stallAfter = 400});
    // Otherwise the secure transfers would fail before any progress.
    secureServer.trust();
    run(R"(
        local function cancelMidway(event)
            if event.dlnow == 400 and event.dltotal == 1000 then event.request:cancel() end
        end
        for _, base in ipairs({web, secure}) do
            expect.equal(fetch(base .. "/slow", nil, cancelMidway), "cancelled", base)

            local ending, request = fetch(base .. "/slow", function(request) request:setTimeout(1) end)
            expect.equal({ending, request:getState(), request:getErrorCode()}, {"failed", kCCHTTPRequestStateFailed, 28},
                         base)
        end)");
}

TEST_F(HttpRequestTest, OnlyATrustedCertificateForTheHostPasses)
{
    run("expect.equal(fetch(secure), 'failed')");
    secureServer.trust();
    // The same server is reached under two names, and its certificate is good for the address
    // only. The parentheses around gsub drop its second result, a count that fetch() would take
    // for its prepare function.
    run(R"(expect.equal({fetch(secure), (fetch((secure:gsub("127.0.0.1", "localhost"))))}, {"completed", "failed"}))");
}

TEST_F(HttpRequestTest, TheNetworksFactoryStartsAtOnceAndTakesTheMethodAsAnInteger)
{
    // There is no start() call, yet the request is already in progress. The method 1.9 is cut to
    // 1, which sends a POST.
    run(R"(
        local ending
        local request = CCNetwork:createHTTPRequest(function(event)
            if event.name ~= "inprogress" then ending = event.name end
        end, web .. "/form", 1.9)
        expect.equal(request:getState(), kCCHTTPRequestStateInProgress)
        stage.waitUntil(function() return ending ~= nil end)
        expect.equal(ending, "completed"))");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "POST");
}

} // namespace
} // namespace curtain::test

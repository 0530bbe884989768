/*
 * Runs HTTP transfers against a local test server and checks both what the server saw and what the
 * client reports. A request goes either through HttpTransfer, which reports from the run loop, or
 * through performHttpRequest, which blocks, and several tests demand the same outcome of both. The
 * server's replies can be cut, stalled until released or redirected, which brings about the
 * failures and timeouts on purpose. Expected errors are libcurl's own codes.
 */
#include "base/compression.h"
#include "platform/http.h"
#include "support/http/http_server.h"
#include "support/scratch_folder.h"
#include "support/wait.h"

#include <curl/curl.h>
#include <gmock/gmock.h>

#include <thread>

namespace curtain::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;

// Sets the finished handler itself, replacing one that a caller passed, and keeps the transfer
// alive until the loop has reported. If the wait runs out, the result carries error -1, which no
// CURLcode has.
HttpResponse run(const HttpRequest& request, HttpTransfer::Handlers handlers = {})
{
    std::optional<HttpResponse> response;
    handlers.finished = [&](HttpResponse result) { response = std::move(result); };
    const HttpTransfer transfer(request, std::move(handlers));
    EXPECT_FALSE(response) << "only the run loop reports";
    EXPECT_TRUE(waitUntil([&] { return response.has_value(); }));
    return response.value_or(HttpResponse{.errorCode = -1});
}

struct Http : testing::Test {
    HttpServer server;
};

TEST_F(Http, APostCarriesItsHeadersCookiesAndBody)
{
    // Served packed, so reading the plain text back proves that the body was unpacked on the way.
    const Bytes packed = ZipUtils::deflateMemory(asBytes("pong"), ZipUtils::Wrapper::Gzip);
    server.serve(
        "/",
        {.status = 201, .headers = {"Content-Encoding: gzip", "Set-Cookie: s=1"}, .body = std::string(asText(packed))});
    const HttpResponse response = run({.url = server.url("/?q"),
                                       .method = HttpMethod::Post,
                                       .headers = {"X-Game: on"},
                                       .body = "pi\0ng"s,
                                       .cookies = "a=b",
                                       .collectCookies = true,
                                       .acceptEncoding = "gzip"});
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(asText(response.body), "pong");
    EXPECT_THAT(response.headers, Contains("Set-Cookie: s=1\r\n"));
    // libcurl lists cookies as tab-separated lines that end in the name and the value.
    EXPECT_THAT(response.cookies, Contains(EndsWith("\ts\t1")));

    const HttpServer::Request seen = server.requests().at(0);
    EXPECT_EQ(seen.method + ' ' + seen.target, "POST /?q");
    EXPECT_EQ(seen.header("x-game"), "on");
    EXPECT_EQ(seen.header("cookie"), "a=b");
    EXPECT_EQ(seen.body, "pi\0ng"s);

    run({.url = server.url(), .collectCookies = true});
    EXPECT_EQ(server.requests().at(1).header("cookie"), "") << "cookies do not outlive their transfer";
}

TEST_F(Http, AFormSendsTextsAndFiles)
{
    const ScratchFolder folder;
    HttpRequest request{.url = server.url()};
    // The second part leaves its text empty and gives a file path, the file name to send in its
    // place and the content type.
    request.form = {{"submit", "Upload"}, {"upload", "", folder.write("a.bin", "voice"), "b.amr", "audio/amr"}};
    EXPECT_TRUE(run(request).ok());
    EXPECT_THAT(server.requests().at(0).body,
                AllOf(HasSubstr("name=\"submit\"\r\n\r\nUpload\r\n"),
                      HasSubstr("name=\"upload\"; filename=\"b.amr\"\r\nContent-Type: audio/amr\r\n\r\nvoice\r\n")));

    request.form[1].filePath = folder.path("missing");
    EXPECT_EQ(run(request).errorCode, CURLE_READ_ERROR);
}

TEST_F(Http, TheOptionsDecideTheOutcomeOnTheLoopAndBlockingAlike)
{
    server.serve("/file", {.body = "0123456789"});
    // Answers a range request with status 200 and the whole body. A resumed transfer must refuse
    // that, or the bytes it already has would come twice.
    server.serve("/whole", {.body = "0123456789", .acceptsRanges = false});
    server.serve("/cut", {.body = "0123456789", .cutAfter = 4});
    // This path sends none of its body and the next one a single byte before they wait for a
    // release that this test never gives.
    server.serve("/slow", {.body = "0123456789", .stallAfter = 0});
    server.serve("/stalled", {.body = "0123456789", .stallAfter = 1});
    server.serve("/moved", {.status = 302, .headers = {"Location: /file"}});
    // Following redirects must not lead to another protocol such as FTP, so this one ends with an
    // error and keeps the status 302.
    server.serve("/local", {.status = 302, .headers = {"Location: ftp://127.0.0.1/"}});
    server.serve("/loop", {.status = 302, .headers = {"Location: /loop"}});

    // Each row holds the request and the error code, status and body expected of it. A row without
    // a status accepts any, as its timeout may strike before or after the headers. The server in
    // the last row is a temporary, gone once the array is built, so nothing listens at its address
    // when the request runs.
    const std::tuple<HttpRequest, CURLcode, std::optional<int>, std::string> cases[] = {
        {{.url = server.url("/none")}, CURLE_OK, 404, "Not found"},
        {{.url = server.url("/none"), .failOnErrorStatus = true}, CURLE_HTTP_RETURNED_ERROR, 404, ""},
        {{.url = server.url("/moved")}, CURLE_OK, 302, ""},
        {{.url = server.url("/moved"), .followRedirects = true}, CURLE_OK, 200, "0123456789"},
        {{.url = server.url("/local"), .followRedirects = true}, CURLE_UNSUPPORTED_PROTOCOL, 302, ""},
        {{.url = server.url("/loop"), .followRedirects = true}, CURLE_TOO_MANY_REDIRECTS, 302, ""},
        {{.url = "file:///etc/passwd"}, CURLE_UNSUPPORTED_PROTOCOL, 0, ""},
        {{.url = server.url("/file"), .resumeFrom = 6}, CURLE_OK, 206, "6789"},
        {{.url = server.url("/whole"), .resumeFrom = 6}, CURLE_RANGE_ERROR, 200, ""},
        {{.url = server.url("/cut")}, CURLE_PARTIAL_FILE, 200, "0123"},
        {{.url = server.url("/slow"), .totalTimeout = 100ms}, CURLE_OPERATION_TIMEDOUT, std::nullopt, ""},
        {{.url = server.url("/stalled"), .stallTimeout = 100ms}, CURLE_OPERATION_TIMEDOUT, 200, "0"},
        {{.url = server.url("/file"), .maxBufferedSize = 0}, CURLE_WRITE_ERROR, 200, ""},
        {{.url = HttpServer().url()}, CURLE_COULDNT_CONNECT, 0, ""},
    };
    for (const auto& [request, code, status, body] : cases) {
        SCOPED_TRACE(request.url);
        for (const HttpResponse& response : {run(request), performHttpRequest(request)}) {
            EXPECT_EQ(response.errorCode, code);
            EXPECT_EQ(response.errorMessage.empty(), code == CURLE_OK);
            EXPECT_EQ(response.status, status.value_or(response.status));
            EXPECT_EQ(asText(response.body), body);
        }
    }
    // A HEAD reply announces the length of a body that it does not send.
    const HttpResponse head = run({.url = server.url("/file"), .method = HttpMethod::Head});
    EXPECT_EQ(head.contentLength, 10);
    EXPECT_TRUE(head.ok() && head.body.empty());
}

TEST_F(Http, ASinkGetsTheBodyAsItArrives)
{
    const std::string body(3'000'000, 'x');
    // The server holds back after 1000 bytes until the sink releases it, so a client that gathered
    // the whole body before calling the sink would never finish.
    server.serve("/", {.body = body, .stallAfter = 1000});
    std::string received;
    HttpProgress last;
    const auto sink = [&](ByteView piece) {
        received += asText(piece);
        server.release();
        return true;
    };
    const HttpResponse response = run({.url = server.url()}, {sink, [&](const HttpProgress& now) { last = now; }});
    EXPECT_TRUE(response.ok() && response.body.empty());
    EXPECT_TRUE(received == body);
    EXPECT_EQ(last, (HttpProgress{3'000'000, 3'000'000}));

    // A sink that returns false ends the transfer with a write error.
    EXPECT_EQ(run({.url = server.url()}, {[](ByteView) { return false; }}).errorCode, CURLE_WRITE_ERROR);
}

HttpResponse runOnTheLoopOrBlocking(const HttpRequest& request, bool blocking)
{
    return blocking ? performHttpRequest(request) : run(request);
}

TEST_F(Http, ATransferFailsAsSoonAsItHasHeardNothingForTheStallTime)
{
    server.serve("/quiet", {.body = "0123456789", .stallAfter = 0});
    // libcurl's own check averages the speed over the last few seconds, which a burst keeps high after it.
    server.serve("/stalled", {.body = std::string(1 << 20, 'x'), .stallAfter = 1 << 19});
    for (const auto& [path, stall] : {std::pair{"/quiet", Seconds(1)}, {"/stalled", Seconds(2)}}) {
        for (const bool blocking : {false, true}) {
            SCOPED_TRACE(testing::Message() << path << (blocking ? ", blocking" : ", on the loop"));
            const Seconds start = monotonicTime();
            EXPECT_EQ(runOnTheLoopOrBlocking({.url = server.url(path), .stallTimeout = stall}, blocking).errorCode,
                      CURLE_OPERATION_TIMEDOUT);
            // The whole call is timed, including the arrival of the first half of the larger body,
            // so that case must end between 2 and 3 seconds.
            const Seconds taken = monotonicTime() - start;
            EXPECT_GE(taken, stall);
            EXPECT_LT(taken, stall + 1s);
        }
    }
}

TEST(HttpStall, EachByteThatArrivesStartsTheSilenceAfresh)
{
    for (const bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking" : "on the loop");
        HttpServer server;
        // Two silences of a second, before the headers and within the body, each shorter than the stall time.
        server.handle("/", [](const HttpServer::Request&) {
            // The reply begins at about 1 s and the rest of the body follows at about 2 s. With a
            // limit of 1.5 s, the transfer succeeds only if the count starts again when the first
            // bytes arrive.
            std::this_thread::sleep_for(1s);
            return HttpServer::Reply{.body = "0123456789", .stallAfter = 5};
        });
        // Declared after the server, so it is destroyed first and joins its thread before the
        // server that it calls goes away.
        const std::jthread releaser([&] {
            std::this_thread::sleep_for(2s);
            server.release();
        });
        const HttpResponse response = runOnTheLoopOrBlocking({.url = server.url(), .stallTimeout = 1.5s}, blocking);
        EXPECT_TRUE(response.ok()) << response.errorMessage;
        EXPECT_EQ(asText(response.body), "0123456789");
    }
}

TEST_F(Http, AHandlerMayCancelItsTransferAndStartAnother)
{
    server.serve("/", {.body = "body"});
    std::vector<std::string> calls;
    std::optional<HttpTransfer> transfer;
    const auto startOver = [&](ByteView) {
        // Emplacing destroys the first transfer from within its own sink and then starts the
        // second in its place. The sink still returns to the code that called it, so a transfer
        // has to bear being destroyed during its callback.
        transfer.emplace(HttpRequest{.url = server.url()}, HttpTransfer::Handlers{.finished = [&](auto) {
                             // The push after the reset still reads the lambda's captures, so a
                             // running handler has to outlive the transfer it belongs to.
                             transfer.reset(), calls.push_back("second");
                         }});
        return true;
    };
    transfer.emplace(HttpRequest{.url = server.url()},
                     HttpTransfer::Handlers{.sink = startOver, .finished = [&](auto) { calls.push_back("first"); }});
    ASSERT_TRUE(waitUntil([&] { return !transfer; }));
    // A cancelled transfer must stay silent, so its own finished handler adds nothing here.
    EXPECT_THAT(calls, testing::ElementsAre("second"));
}

TEST(Https, TheCertificateAndTheHostNameAreVerified)
{
    HttpServer server(HttpServer::Scheme::Https);
    server.serve("/", {.body = "secret"});
    EXPECT_EQ(run({.url = server.url()}).errorCode, CURLE_PEER_FAILED_VERIFICATION);

    server.trust();
    EXPECT_EQ(asText(run({.url = server.url()}).body), "secret");
    // The certificate is trusted by now, so this failure comes from the host name alone: the same
    // server and port, reached under a name that must not match.
    EXPECT_EQ(run({.url = "https://localhost:" + std::to_string(server.port())}).errorCode,
              CURLE_PEER_FAILED_VERIFICATION);
}

} // namespace
} // namespace curtain::test

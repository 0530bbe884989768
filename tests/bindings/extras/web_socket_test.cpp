/*
 * Runs the Lua WebSocket binding, and once the connection class beneath it, against local plain
 * and TLS servers. The Lua function listen() registers a handler for each kind of event and
 * collects the events in order in heard, and await() steps the stage until enough have come. The
 * tests then compare the whole list, so an extra or repeated event shows up as well. Most of them
 * use an echo address that sends every message back.
 */
#include "platform/web_socket_connection.h"
#include "support/wait.h"
#include "web_test.h"

#include <future>

namespace curtain::test {
namespace {

class WebSocketTest : public WebTest {
protected:
    WebSocketTest()
    {
        server.serve("/echo", {.status = 101});
        secureServer.serve("/echo", {.status = 101});
        // Replacing http with ws also turns https into wss. The table gives the four names the
        // kinds 0 to 3, as its unnumbered entries count from 1.
        run(R"(
            web, secure = web:gsub("http", "ws"), secure:gsub("http", "ws")
            function listen(socket)
                heard = {}
                for kind, name in pairs({[0] = "open", "message", "close", "error"}) do
                    socket:registerScriptHandler(function(...) heard[#heard + 1] = {name, ...} end, kind)
                end
                return socket
            end
            function await(count)
                stage.waitUntil(function() return #heard >= count end)
                return heard
            end)");
    }
};

TEST_F(WebSocketTest, TextAndBinaryMessagesComeBack)
{
    // What is sent before the socket opens is dropped, and a text ends at its first zero byte.
    // Binary numbers are cut to one byte, so 300 becomes 44, a comma, and -1 becomes 255; the
    // fourth byte, which the table lacks, is 0. The 300000-byte text must come back as one
    // message. Closing twice gives one close event, which is there as soon as close() returns.
    run(R"(
        local protocols, long = CCArray:create(), ("0123456789"):rep(30000)
        protocols:addObject(CCString:create("old"))
        protocols:addObject(CCString:create("new"))
        local socket = listen(WebSocket:createByProtocolArray(web .. "/echo?room=1", protocols))
        expect.equal(socket:getReadyState(), kStateConnecting)
        socket:sendTextMsg("too early")
        await(1)
        socket:sendTextMsg("你好\0dropped")
        socket:sendBinaryStringMsg("a\0b")
        socket:sendBinaryMsg({72, 300, -1}, 4)
        socket:sendTextMsg(long)
        await(5)
        socket:close()
        socket:close()
        expect.equal(heard, {{"open", ""}, {"message", "你好"}, {"message", "a\0b", 3}, {"message", "H,\255\0", 4},
                             {"message", long}, {"close", ""}})
        expect.equal({socket:getReadyState(), WebSocket.getReadyState(nil)}, {kStateClosed, -1})
        expect.error("not function", socket.registerScriptHandler, socket, nil, 0)
        expect.error("argument #2 is 'nil'; 'table' expected", socket.sendBinaryMsg, socket, nil, 1)
        expect.error("error in function 'sendStrMsg'", socket.sendTextMsg, socket, {}))");
    EXPECT_EQ(server.requests().at(0).target, "/echo?room=1");
    EXPECT_EQ(server.requests().at(0).header("sec-websocket-protocol"), "old,new");
}

TEST_F(WebSocketTest, FragmentsAreJoinedAndThePeerMayClose)
{
    // Three frames: an unfinished text with "he", its final continuation with "y", and an empty
    // close. The length is given because the data ends in a zero byte.
    server.serve("/brief", {.status = 101, .body = std::string("\x01\x02he\x80\x01y\x88\x00", 9)});
    run(R"(
        local socket = listen(WebSocket:create(web .. "/brief"))
        expect.equal(await(3), {{"open", ""}, {"message", "hey"}, {"close", ""}}))");
}

TEST_F(WebSocketTest, WhatCannotConnectSafelyFails)
{
    // Each failure gives an error and then a close. The addresses stand for a path without an
    // upgrade, a certificate not yet trusted, a line break in the address, a port where no server
    // is expected, and a text that is no address.
    run(R"(
        function expectFailure(url)
            local socket = listen(WebSocket:create(url))
            expect.equal(await(2), {{"error", "connection"}, {"close", ""}}, url)
        end
        for _, url in ipairs({web .. "/missing", secure .. "/echo", web .. "/echo\r\nX: y", "ws://127.0.0.1:1", "junk"}) do
            expectFailure(url)
        end)");
    secureServer.trust();
    // Redirects from the secure server to the plain one, which must fail although the echo there
    // would accept the connection.
    secureServer.serve("/clear", {.status = 302, .headers = {"Location: " + server.url("/echo")}});
    run(R"(
        expectFailure(secure .. "/clear")
        expectFailure(secure:gsub("127.0.0.1", "localhost") .. "/echo")
        local socket = listen(WebSocket:create(secure .. "/echo"))
        expect.equal(await(1), {{"open", ""}}))");
}

TEST_F(WebSocketTest, AServerThatNeverAnswersIsGivenUp)
{
    using Connection = platform::WebSocketConnection;
    // The server waits until this goes, at the end of the test.
    std::promise<void> over;
    // A shared future can be copied along with the handler, which a plain future cannot.
    server.handle("/silent", [wait = over.get_future().share()](const auto&) {
        wait.wait();
        return HttpServer::Reply{};
    });
    // Declared before the connection, whose callback writes to it, so it is destroyed after the
    // connection.
    std::optional<Connection::Ending> ending;
    // Uses the connection class directly in order to pass a limit of 0.2 seconds.
    const Connection connection(eval("web") + "/silent", {}, {.ended = [&](auto how) { ending = how; }},
                                platform::Seconds(0.2));
    ASSERT_TRUE(waitUntil([&] { return ending.has_value(); }));
    EXPECT_EQ(ending, Connection::Ending::TimedOut);
}

TEST_F(WebSocketTest, ACollectedSocketClosesWithoutAWord)
{
    const int handlers = countScriptHandlers(stack().luaState());
    run("socket = listen(WebSocket:create(web .. '/echo')) await(1)");
    // The list still holds the open event alone, so collecting the socket reports no close.
    run("socket = nil collectgarbage() stage.step() expect.equal(#heard, 1)");
    // All four handlers from listen() have been released along with the socket.
    EXPECT_EQ(countScriptHandlers(stack().luaState()), handlers);
}

} // namespace
} // namespace curtain::test

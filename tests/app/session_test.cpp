#include "app/bridge/tlx_client.h"
#include "net/wire/tlx_object.h"
#include "support/changed_environment.h"
#include "support/net/loopback_server.h"
#include "support/program/client_process.h"
#include "support/script/script_test.h"
#include "support/source_path.h"
#include "support/wait.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace curtain::test {
namespace {

using net::TLXArray;
using net::TLXObject;
using testing::HasSubstr;

class Session : public ScriptTest {
protected:
    Session()
    {
        run(fmt::format("port = {}", server.port()) + R"(
            events = {}
            function session(method, given) return CCLuaObjcBridge.callStaticMethod("TLXClient", method, given) end
            function connect(given)
                given.listener, given.host, given.port = function(event) table.insert(events, event) end, "127.0.0.1", port
                assert(session("s_connect", given))
            end
            function nextEvent()
                stage.waitUntil(function() return #events > 0 end)
                return table.remove(events, 1)
            end
        )");
    }

    /// The session is the process's, and would take this test's connection and listener into the next test.
    ~Session() override
    {
        run("session('s_disconnect')");
        EXPECT_TRUE(waitUntil([&] { return step(), !TLXClient::isOpen(); }));
    }

    /// The content of the last request with that action id.
    TLXObject last(int actionId) const
    {
        TLXObject content;
        for (const LoopbackServer::Request& request : server.requests())
            content = request.message.id == actionId ? request.message.content : content;
        return content;
    }

    LoopbackServer server;
};

TEST_F(Session, LogsInAndJoinsTheLineOrTheNamedRoom)
{
    run(R"(
        connect {zoneName = "qd", L = 3, UV = "value", clientIP = "10.0.0.7", device = "phone"}
        expect.equal(nextEvent(), {cmd = "joined", obj = {room = "line3", user = "Guest#1", users = 1}})
        session("s_disconnect")
        expect.equal(nextEvent(), {cmd = "onConnectLost", obj = {}})
    )");
    EXPECT_EQ(last(action::Login).getUtfString("zn"), "qd");
    EXPECT_EQ(*last(action::Login).getTLXObject("p"),
              (TLXObject{{"UV", "value"}, {"L", 3}, {"IP", "10.0.0.7"}, {"device", "phone"}}));

    run("connect {zoneName = 'qd', L = 3, roomName = 'arena'}; expect.equal(nextEvent().obj.room, 'arena')");
    EXPECT_EQ(*last(action::Login).getTLXObject("p"), (TLXObject{{"UV", ""}, {"device", ""}}));
}

TEST_F(Session, NumbersTravelAsIntegersAndWhatHasNoScriptFormIsLeftOut)
{
    run(R"(
        connect {zoneName = "qd", roomName = "Lobby"}
        nextEvent()
        session("s_send", {cmd = {n = 2.9, text = "你好", yes = true, nested = {1}, none = "__nil__"}})
        expect.equal(nextEvent().cmd, "ClientCmd")
    )");
    EXPECT_EQ(last(action::Command),
              (TLXObject{{"c", "ClientCmd"}, {"r", 1}, {"p", TLXObject{{"n", 2}, {"text", "你好"}, {"yes", 1}}}}));

    server.send(commandResponse("state",
                                {{"real", 3.7},
                                 {"flag", true},
                                 {"long", std::int64_t{0x1'0000'0005}},
                                 {"ints", std::vector<std::int32_t>{1}},
                                 {"null", {}},
                                 {"键", TLXObject{{"a", "b"}}},
                                 {"list", TLXArray::of({1.5f, "two", TLXObject{{"id", 3}}, TLXArray::of({4}), {}})}}));
    run(R"(expect.equal(nextEvent(), {cmd = "state",
        obj = {real = 3, flag = 1, long = 5, ["键"] = {a = "b"}, list = {1, "two", {id = 3}, {}, {}}}}))");
}

TEST_F(Session, ACallThatCannotWorkIsRefusedAndHarmsNothing)
{
    run(R"(
        assert(session("s_connect", {host = "127.0.0.1", port = port}))
        assert(session("s_send", {cmd = {early = 1}}))
        expect.equal({session("s_connect", {listener = print, port = port})}, {false, -4})
        expect.equal({session("s_connect", {listener = print, host = "127.0.0.1", port = 65536})}, {false, -4})

        connect {zoneName = "qd"}
        nextEvent()
        expect.equal({session("s_send", {cmd = {text = ("x"):rep(100000)}})}, {false, -4})
        session("s_send", {other = 1})
        expect.equal(nextEvent(), {cmd = "ClientCmd", obj = {}})
    )");
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST_F(Session, TheShowcasesLobbyJoinsSendsAndHangsUpWhenItIsLeft)
{
    const auto playUntil = [&](const std::function<bool()>& condition) {
        return waitUntil([&] { return step(), condition(); });
    };
    ChangedEnvironment environment;
    environment.set("SHOWCASE_PORT", std::to_string(server.port()));
    run("package.path = 'scripts/?.lua'; require('showcase').open('lobby')");
    // The button that waves takes taps only once the room has been joined.
    ASSERT_TRUE(playUntil([&] { return tap({240, 30}), last(action::Command).size() > 0; }));
    EXPECT_EQ(*last(action::Command).getTLXObject("p"), (TLXObject{{"wave", "Guest#1"}, {"broadcast", 1}}));

    pressKey();
    EXPECT_TRUE(playUntil([&] { return server.connectionCount() == 0; }));
}

TEST(SessionInTheProgram, HearsOfEveryFailureAndConnectsAgain)
{
    LoopbackServer server;
    LoopbackServer refusing;
    LoopbackServer closed;
    refusing.refuse(action::Login, 1, {"qd"});
    closed.setListening(false);

    const ScratchFolder bundle;
    bundle.write("scripts/main.lua",
                 fmt::format("local closed, refusing, open = {}, {}, {}", closed.port(), refusing.port(), server.port())
                     + R"(
        local function session(method, given) assert(CCLuaObjcBridge.callStaticMethod("TLXClient", method, given)) end
        local play
        local function connect(port)
            session("s_connect", {listener = play, debug = true, host = "127.0.0.1", port = port, zoneName = "qd",
                UV = "SECRET", L = 1})
        end
        local function await()
            local event = coroutine.yield()
            print("heard " .. event.cmd .. (event.obj.say or ""))
        end
        local steps = coroutine.wrap(function()
            connect(closed) await()
            connect(refusing) await()
            session("s_disconnect") await()
            connect(open) await()
            session("s_send", {cmd = {say = " hello"}}) await()
            await()
            connect(open) await()
            os.exit(0)
        end)
        function play(event) steps(event) end
        steps()
    )");
    ClientProcess client({"--headless", "--size", "8x8", bundle.path()});
    ASSERT_TRUE(client.waitForOutput("hello")) << client.output();
    server.dropConnections();
    const ProgramResult result = client.finish();

    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output,
                testing::ContainsRegex("heard onConnectError.*heard onLoginError.*heard onConnectLost.*heard joined.*"
                                       "heard ClientCmd hello.*heard onConnectLost.*heard joined"));
    EXPECT_THAT(result.errors, HasSubstr("Data Write"));
    for (const char* secret : {"SECRET", "53 45 43", "KP704RT51ZMD", "3a8e04b7", "740!qd526"})
        EXPECT_THAT(result.output + result.errors, testing::Not(HasSubstr(secret)));
}

/// The text between the line that `opening` starts and the next line of three backticks, of what follows `from`.
std::string blockAfter(const std::string& page, const std::string& opening, std::size_t from = 0)
{
    const std::size_t start = page.find("\n" + opening, from);
    if (start == std::string::npos)
        return "";
    const std::size_t body = page.find('\n', start + 1) + 1;
    return page.substr(body, page.find("\n```", body) + 1 - body);
}

TEST(SessionInTheProgram, RunsTheExampleOfItsPageAsThePageShows)
{
    std::ostringstream read;
    read << std::ifstream(sourcePath("docs/game-server.md")).rdbuf();
    const std::string page = read.str();
    std::string example = blockAfter(page, "```lua");
    const std::string shown = blockAfter(page, "```text", page.find(example));
    ASSERT_FALSE(example.empty() || shown.empty());

    // The page's own command and port, with the bundle and the port of this test.
    LoopbackServer server;
    const std::string address = R"(local HOST, PORT = "127.0.0.1", 1993)";
    ASSERT_NE(example.find(address), std::string::npos);
    example.replace(example.find(address), address.size(),
                    fmt::format(R"(local HOST, PORT = "127.0.0.1", {})", server.port()));
    const std::string program = "\n    build/curtaincall ";
    ASSERT_NE(page.find(program), std::string::npos);
    std::istringstream words(page.substr(page.find(program) + program.size()));
    std::vector<std::string> arguments;
    for (std::string word; words >> word && word != "lobby";)
        arguments.push_back(word);
    ASSERT_EQ(arguments, (std::vector<std::string>{"--headless", "--fixed-step", "--frames", "10000"}));

    const ScratchFolder bundle;
    bundle.write("scripts/main.lua", example);
    arguments.push_back(bundle.path());
    const ProgramResult result = ClientProcess(arguments).finish();

    const std::regex seconds(R"(\[[0-9.]+\])");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(std::regex_replace(result.output, seconds, "[]"), std::regex_replace(shown, seconds, "[]"));
}

} // namespace
} // namespace curtain::test

/*
 * Runs the Lua binding of the assets manager against a local web server and a temporary bundle.
 * The server offers a version text and a zip package. The Lua function update() starts a manager
 * and waits for its final event, after which the tests look at the stored version and the unpacked
 * files. The stored version is not tied to one manager: a fresh one reads what an earlier one has
 * installed.
 */
#include "support/files/packed_data.h"
#include "support/scoped_setting.h"
#include "web_test.h"

namespace curtain::test {
namespace {

class AssetsManagerTest : public WebTest {
protected:
    AssetsManagerTest()
    {
        // The white space is not part of the version, which is read back as 1.2.
        server.serve("/version", {.body = " 1.2\r\n"});
        // An event that reads as a number is a percentage, and any other ends the wait. The second
        // update() call must not disturb the first, and the transfer must go on after Lua has
        // dropped its manager.
        run("folder = '" + bundle.documents.path("assets") + R"('
            -- Answers the last event and the last percentage. The manager is dropped at once.
            function update(package, storage)
                local ending, percent
                local manager = AssetsManager:new(web .. package, web .. "/version", storage or folder)
                manager:registerScriptHandler(function(event)
                    if tonumber(event) then percent = event else ending = event end
                end)
                manager:update()
                manager:update()
                manager = nil
                collectgarbage()
                stage.waitUntil(function() return ending ~= nil end)
                return ending, percent
            end)");
    }
};

TEST_F(AssetsManagerTest, ANewVersionIsInstalledOnce)
{
    // With no entries for the folders, as most packers write them.
    server.serve("/package", {.body = zipOf({{"level.lua", "return 2"}, {"res/ui/level.png", "picture"}})});
    // Once installed, the same version counts as no update until deleteVersion() forgets it. After
    // delete() the Lua value remains, but its methods refuse it.
    run(R"(
        local manager = AssetsManager(web .. "/package", web .. "/version", folder)
        assert(manager:checkUpdate())
        expect.equal({update("/package")}, {"success", "100"})
        expect.equal({manager:getVersion(), manager:checkUpdate(), update("/package")}, {"1.2", false, "errorNoNewVersion"})
        manager:deleteVersion()
        assert(manager:checkUpdate())
        manager:delete()
        expect.error("invalid 'self' in function 'update'", manager.update, manager))");
    EXPECT_EQ(bundle.documents.read("assets/level.lua"), "return 2");
    EXPECT_EQ(bundle.documents.read("assets/res/ui/level.png"), "picture");
    // The downloaded archive is removed after unpacking.
    EXPECT_FALSE(bundle.documents.has("assets/update-package.zip"));
}

TEST_F(AssetsManagerTest, AVersionOfMoreThanAKibibyteIsRefusedAndNothingIsStored)
{
    server.serve("/package", {.body = zipOf({{"level.lua", "return 2"}})});
    const std::string longest(1024, 'v');
    // One byte over the limit, and far over it.
    for (const std::string& version : {longest + "v", std::string(1'000'000, 'v')}) {
        server.serve("/version", {.body = version});
        run(R"(
            local manager = AssetsManager(web .. "/package", web .. "/version", folder)
            expect.equal({manager:checkUpdate(), update("/package"), manager:getVersion()}, {false, "errorNetwork", ""}))");
    }
    // Each of the two rounds asks for the version twice, once in checkUpdate() and once in
    // update().
    EXPECT_EQ(server.requests().size(), 4u) << "the package is never asked for";

    // The limit applies to the trimmed text: 1027 bytes are sent, and 1024 remain.
    server.serve("/version", {.body = " " + longest + "\r\n"});
    run(R"(
        expect.equal(update("/package"), "success")
        expect.equal(AssetsManager():getVersion(), string.rep("v", 1024)))");
}

TEST_F(AssetsManagerTest, AFailureLeavesTheVersionAsItWas)
{
    server.serve("/junk", {.body = "no archive"});
    // Sends three bytes of the archive and then nothing more, so only the stall timeout can end
    // the transfer.
    server.serve("/stalled", {.body = zipOf({{"level.lua", "return 2"}}), .stallAfter = 3});
    const ScopedSetting stall("network.stallTimeout", 1.0);
    // The third folder would lie below a plain file, so it cannot be created. The parentheses
    // around that call cut its two results to one, because the last call in a Lua table adds all
    // of its results.
    run(R"(
        expect.equal({update("/missing"), update("/junk"), (update("/junk", stage.write("file", "") .. "/below"))},
                     {"errorNetwork", "errorUncompress", "errorCreateFile"})
        expect.equal(update("/stalled"), "errorNetwork")
        expect.equal(AssetsManager():getVersion(), ""))");
}

TEST_F(AssetsManagerTest, OnlyTheLastHandlerHearsAndACollectedManagerLetsItGo)
{
    server.serve("/package", {.body = zipOf({{"level.lua", "return 3"}})});
    const int handlers = countScriptHandlers(stack().luaState());
    // A timeout is cut to a whole number and kept from going below 0. The first handler is error,
    // which would raise if it were still called after being replaced.
    run(R"(
        local manager = AssetsManager:new_local(web .. "/package", web .. "/version", folder)
        for _, case in ipairs({{2.9, 2}, {-5, 0}}) do
            manager:setConnectionTimeout(case[1])
            expect.equal(manager:getConnectionTimeout(), case[2])
        end
        local heard = {}
        manager:registerScriptHandler(error)
        manager:registerScriptHandler(function(event) heard[#heard + 1] = event end)
        manager:update()
        stage.waitUntil(function() return heard[#heard] == "success" end)
        expect.error("error in function 'registerScriptHandler'", manager.registerScriptHandler, manager, nil))");
    // One more than before: the replaced handler has been released, and the refused nil has added
    // none.
    EXPECT_EQ(countScriptHandlers(stack().luaState()), handlers + 1);
    // The manager was a local of the finished chunk, so nothing in Lua holds it now.
    run("collectgarbage() collectgarbage()");
    EXPECT_EQ(countScriptHandlers(stack().luaState()), handlers);
}

} // namespace
} // namespace curtain::test

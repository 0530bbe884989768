#include "app/app_delegate.h"
#include "app/drawn_alerts.h"
#include "support/files/packed_data.h"
#include "support/http/http_server.h"
#include "support/program/client_process.h"
#include "support/scoped_setting.h"
#include "support/script/script_test.h"
#include "support/wait.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

namespace curtain::test {
namespace {

class Updates : public ScriptTest {
protected:
    Updates()
    {
        run(fmt::format("site, folder = '{}', '{}'", server.url(""), documents.path()) + R"(
            -- Answers the result, and the percentages before it.
            function download(path, into, unzip)
                local percents, result = {}
                local node = DownLoad:create(site .. path, into, unzip, function(text)
                    assert(not result)
                    if tonumber(text) then table.insert(percents, text) else result = text end
                end)
                stage.waitUntil(function() return result ~= nil end)
                stage.step(2)
                assert(tolua.isnull(node))
                return result, percents
            end

            function newUpdater()
                local updater = KVUpdater:create()
                stage.scene():addChild(updater)
                events = {}
                updater:registerScriptHandler(function(name, value)
                    if name == "progress" then
                        percent = value:getValue()
                    else
                        table.insert(events, name .. " " .. value:getCString())
                    end
                end)
                return updater
            end

            function expectEvents(...)
                local expected = {...}
                stage.waitUntil(function() return #events >= #expected end)
                stage.step(2)
                expect.equal(events, expected)
                events = {}
            end

            function facts(updater)
                return {updater:getErrorCode(), updater:getResponseStatusCode(), updater:getDownloadFileLenth()}
            end

            -- After a failed transfer it starts nothing more, and keeps the facts of that transfer.
            function expectRefusals(updater)
                local before = facts(updater)
                updater:update(site .. "/ignored", folder .. "ignored")
                updater:requestHeader(site .. "/ignored")
                updater:uncompressZip(folder .. "part", folder .. "ignored/")
                stage.step(3)
                expect.equal({events, facts(updater)}, {{}, before})
            end
        )");
    }

    HttpServer server;
    const ScratchFolder& documents = bundle.documents;
};

TEST_F(Updates, DownLoadFetchesIntoItsFolderAndUnpacks)
{
    server.serve("/pkg.zip", {.body = zipOf({{"a/"}, {"a/b.txt", "new"}})});
    // As most packers write them, with no entries for the folders.
    server.serve("/files.zip", {.body = zipOf({{"scripts/ui/main.lua", "return 1"}, {"res/a/b/c.png", "picture"}})});
    documents.write("vb208/other", "");
    run(R"(
        local result, percents = download("/pkg.zip?v=2", folder:sub(1, -2), false)
        expect.equal({result, percents[#percents]}, {"ok:" .. folder .. "pkg.zip?v=2", "100"})
        result, percents = download("/pkg.zip", "", true)
        expect.equal({result, percents[#percents]}, {"ok:" .. folder .. "vb208/pkg.zip", "100"})
        expect.equal(download("/files.zip", "", true), "ok:" .. folder .. "vb208/files.zip")
    )");
    EXPECT_TRUE(documents.has("pkg.zip?v=2"));
    EXPECT_FALSE(documents.has("a"));
    EXPECT_EQ(documents.read("vb208/a/b.txt"), "new");
    EXPECT_FALSE(documents.has("vb208/pkg.zip"));
    EXPECT_EQ(documents.read("vb208/scripts/ui/main.lua"), "return 1");
    EXPECT_EQ(documents.read("vb208/res/a/b/c.png"), "picture");
}

TEST_F(Updates, DownLoadNamesEachFailure)
{
    server.serve("/page.zip", {.body = "<html>"});
    server.serve("/moved.zip", {.status = 301, .headers = {"Location: /page.zip"}, .body = "moved"});
    server.serve("/evil.zip", {.body = zipOf({{"../evil", "x"}})});
    server.serve("/stalled.zip", {.body = "0123456789", .stallAfter = 3});
    const ScopedSetting stall("network.stallTimeout", 1.0);
    run(R"(
        expect.equal(download("/page.zip", "", false), "error:CreateFile")
        expect.equal(download("/absent.zip", folder, false), "error:Network")
        expect.equal(download("/moved.zip", folder, false), "error:Network")
        expect.equal({download("/stalled.zip", folder, false)}, {"error:Network", {"30"}})
        expect.equal(download("/page.zip", folder, true), "error:Uncompress:can not open downloaded zip file ")
        expect.equal(download("/evil.zip", folder, true), "error:Uncompress:can not unpack outside the folder ../evil")
        site = "file://"
        expect.equal(download("/etc/passwd", folder, false), "error:Network")
        expect.error("error in function 'create'", DownLoad.create, DownLoad, site, folder, true)
    )");
    for (const char* name : {"absent.zip", "moved.zip", "stalled.zip", "passwd"})
        EXPECT_FALSE(documents.has(name)) << name;
    EXPECT_TRUE(documents.has("page.zip"));
}

TEST_F(Updates, ScriptsLoadArchivesAndExtendTheirSearchPath)
{
    documents.write("game.zip", zipOf({{"packed", enciphered("return 'from the archive'")}}));
    documents.write("loose/module.lua", "return 'from the folder'");
    run(R"(
        DownLoad:loadLuaZip(folder .. "absent.zip")
        expect.equal(stage.logged("loadLuaZip not exist:" .. folder .. "absent.zip"), 1)
        expect.equal(select("#", DownLoad:loadLuaZip(folder .. "game.zip")), 0)
        DownLoad:addLuaSearchPath(folder .. "loose")
        expect.equal({require("packed"), (require("module"))}, {"from the archive", "from the folder"})
    )");
}

TEST_F(Updates, ARestartWaitsForTheRunningScript)
{
    bundle.write(kMainScript, "print('restarted')");
    AppDelegate::restartScripts();
    AppDelegate::restartScripts();
    run("local turns = 0; stage.waitUntil(function() turns = turns + 1; return turns > 3 end)");
    EXPECT_FALSE(log.contains("restarted"));
    platform::turnRunLoop();
    platform::turnRunLoop();
    EXPECT_EQ(log.count("restarted"), 1);
}

TEST_F(Updates, ARestartLeavesNothingOfTheOldScriptsButTheirTransfers)
{
    server.serve("/late", {.body = "whole"});
    bundle.write(kMainScript, "CCDirector:sharedDirector():runWithScene(CCScene:create())");
    CCDirector& director = *CCDirector::sharedDirector();
    run(R"(
        local director = CCDirector:sharedDirector()
        local function busy(node)
            node:runAction(CCRepeatForever:create(CCRotateBy:create(1, 90)))
            return node
        end
        stage.scene():setTouchEnabled(true)
        stage.scene():scheduleUpdate()
        stage.step()
        director:setNotificationNode(busy(CCNode:create()))
        director:getScheduler():scheduleScriptFunc(function() end, 0, false)
        CCNative:showActivityIndicator()
        CCNative:createAlert("Updating", "", nil)
        CCNative:showAlert(function() end))");
    const Weak<CCNode> covered = director.getRunningScene();
    const Weak<CCNode> floating = director.getNotificationNode();
    run(R"(
        CCDirector:sharedDirector():pushScene(CCScene:create())
        stage.step()
        DownLoad:create(site .. "/late", folder, false, function() end))");
    const Weak<CCNode> top = director.getRunningScene();

    AppDelegate::restartScripts();
    EXPECT_TRUE(waitUntil([&] {
        platform::turnRunLoop();
        director.frameTick(0.01f);
        return documents.has("late");
    }));
    EXPECT_FALSE(covered);
    EXPECT_FALSE(top);
    EXPECT_FALSE(floating);
    EXPECT_EQ(director.overlay().getChildrenCount(), 0u);
    run("CCNative:createAlert('New', '', 'Close') assert(CCNative:addAlertButton('Second') == 1) "
        "CCNative:cancelAlert()");
}

TEST_F(Updates, ARestartEndsWhatTheOldScriptsMakeWhileTheyClose)
{
    bundle.write(kMainScript, R"(
        CCNative:createAlert("New", "alert", nil)
        print("new button " .. CCNative:addAlertButton("Go"))
        CCNative:showAlert(function(event) print("new listener " .. event.buttonIndex) end))");
    run(R"(
        -- Collected only as the state closes, after the restart has cleared away the rest.
        leftBehind = newproxy(true)
        getmetatable(leftBehind).__gc = function()
            CCNative:createAlert("z", "z", nil)
            CCNative:addAlertButton("z")
            CCNative:showAlert(function() print("old listener") end)
            CCNative:showActivityIndicator()
            CCMessageBox("message", "box")
        end
        stage.scene():addNodeEventListener(NODE_EVENT, function(event)
            if event.name == "exit" then CCMessageBox("left", "scene") end
        end))");
    // The shell's own, which is no business of the scripts.
    DrawnAlerts shell;
    static_cast<platform::AlertService&>(shell).show({"Shell", "stays", {"OK"}}, {});
    AppDelegate::restartScripts();
    platform::turnRunLoop();

    CCDirector& director = *CCDirector::sharedDirector();
    EXPECT_EQ(log.count("[ALERT] z: z"), 1);
    EXPECT_EQ(log.count("[ALERT] box: message"), 1);
    EXPECT_EQ(log.count("[ALERT] scene: left"), 1);
    EXPECT_EQ(log.count("[ALERT] New: alert"), 1);
    EXPECT_EQ(log.count("new button 0"), 1);
    EXPECT_EQ(director.overlay().getChildrenCount(), 2u);
    run("CCNative:showActivityIndicator()");
    EXPECT_EQ(director.overlay().getChildrenCount(), 3u);
    // The one button of an alert of one line each of title and message.
    step();
    tap({240, 125});
    EXPECT_EQ(log.count("new listener 1"), 1);
    EXPECT_EQ(log.count("old listener"), 0);
    run("CCNative:hideActivityIndicator()");
    EXPECT_EQ(director.overlay().getChildrenCount(), 1u);
}

TEST_F(Updates, ARestartAskedForInAnAlertsListenerComesOnceTheListenerHasReturned)
{
    server.serve("/reload", {.body = "whole"});
    bundle.write(kMainScript, R"(
        CCNative:createAlert("New", "alert", nil)
        print("new button " .. CCNative:addAlertButton("Go"))
        CCNative:showAlert(function(event) print("new listener " .. event.buttonIndex) end))");
    run(R"(
        CCNative:createAlert("Old", "alert", nil)
        CCNative:addAlertButton("Go")
        CCNative:showAlert(function()
            local result
            DownLoad:create(site .. "/reload", folder, false, true, function(text) result = text end)
            stage.waitUntil(function() return result and not tonumber(result) end)
            stage.step(2)
            CCNative:createAlert("Follow-up", "", nil)
            print("old listener, button " .. CCNative:addAlertButton("More"))
        end))");
    step();
    tap({240, 125});
    EXPECT_EQ(log.count("old listener, button 1"), 1);
    EXPECT_EQ(log.count("new button"), 0);
    platform::turnRunLoop();
    EXPECT_EQ(log.count("new button 0"), 1);
    step();
    tap({240, 125});
    EXPECT_EQ(log.count("new listener 1"), 1);
    EXPECT_EQ(CCDirector::sharedDirector()->overlay().getChildrenCount(), 0u);
}

TEST_F(Updates, TheUpdaterResumesACutTransfer)
{
    server.serve("/moved", {.status = 302, .headers = {"Location: /big"}});
    server.serve("/big", {.body = "0123456789", .cutAfter = 4});
    run(R"(
        updater = newUpdater()
        expect.equal(facts(updater), {-1, -1, 0})
        updater:update(site .. "/moved", folder .. "absent/part")
        expectEvents("error errorCreateFile")
        expectRefusals(updater)

        updater = newUpdater()
        updater:update(site .. "/moved", folder .. "part")
        updater:update(site .. "/ignored", folder .. "ignored")
        expectEvents("state downloadStart", "error errorNetwork")
        expect.equal(facts(updater), {18, 200, 0})
        expect.equal({percent, KVUpdater:getLocalFileLenth(folder .. "part")}, {40, 4})
        expectRefusals(updater)
    )");
    server.serve("/big", {.body = "0123456789"});
    run(R"(
        updater = newUpdater()
        updater:update(site .. "/moved", folder .. "part")
        expectEvents("state downloadStart", "state downloadDone", "success success")
        expect.equal({percent, facts(updater)}, {100, {0, 206, 6}})
        expect.equal(KVUpdater:renameFile(folder .. "part", folder .. "whole"), 0)
        expect.equal({KVUpdater:renameFile(folder .. "part", folder .. "whole"), KVUpdater:getLocalFileLenth(folder .. "part")}, {-1, 0})
    )");
    EXPECT_EQ(documents.read("whole"), "0123456789");
    EXPECT_FALSE(documents.has("ignored"));
    for (const HttpServer::Request& request : server.requests())
        EXPECT_NE(request.target, "/ignored");
}

TEST_F(Updates, TheUpdaterAsksForHeadersAndGivesUpInTime)
{
    server.serve("/moved", {.status = 302, .headers = {"Location: /slow"}, .body = "moved"});
    server.serve("/slow", {.body = "0123456789", .stallAfter = 5});
    run(R"(
        local updater = newUpdater()
        updater:requestHeader(site .. "/moved")
        expectEvents("state downloadStart", "state downloadDone", "success success")
        expect.equal(facts(updater), {0, 302, 5})
        assert(updater:getResponseHeadersString():find("^HTTP/1.1 302.*\r\nLocation: /slow\r\n"))

        updater:requestHeader(site .. "/absent")
        expectEvents("state downloadStart", "error errorNetwork")
        expect.equal(facts(updater), {22, 404, 0})
        expectRefusals(updater)

        updater = newUpdater()
        updater:setConnectionTimeout(1.9)
        updater:update(site .. "/slow", folder .. "part")
        expectEvents("state downloadStart", "error errorNetwork")
        expect.equal(updater:getErrorCode(), 28)
    )");
    EXPECT_EQ(server.requests().front().method, "HEAD");
}

TEST_F(Updates, TheUpdaterGivesUpOnASilentServerWithoutATimeout)
{
    server.serve("/stalled", {.body = "0123456789", .stallAfter = 3});
    server.handle("/late", [](const auto&) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        return HttpServer::Reply{};
    });
    const ScopedSetting stall("network.stallTimeout", 1.0);
    run(R"(
        local updater = newUpdater()
        updater:update(site .. "/stalled", folder .. "part")
        expectEvents("state downloadStart", "error errorNetwork")
        expect.equal({updater:getErrorCode(), percent, KVUpdater:getLocalFileLenth(folder .. "part")}, {28, 30, 3})

        updater = newUpdater()
        updater:requestHeader(site .. "/late")
        expectEvents("state downloadStart", "error errorNetwork")
        expect.equal(updater:getErrorCode(), 28)
    )");
}

TEST_F(Updates, AnUpdaterThatNobodyHoldsUnpacksFromItsOwnEvent)
{
    server.serve("/pkg.zip", {.body = zipOf({{"a.txt", "new"}, {"b/c/d.txt", "deep"}})});
    run(R"(
        local updater = KVUpdater:create()
        events = {}
        updater:registerScriptHandler(function(name, value)
            if name == "progress" then return end
            table.insert(events, value:getCString())
            if value:getCString() == "downloadDone" then
                updater:uncompressZip(folder .. "pkg.zip", folder .. "out")
            elseif value:getCString() == "uncompressDone" and #events == 5 then
                updater:uncompressZip(folder .. "absent.zip", folder .. "out")
            elseif value:getCString() == "errorUncompress" then
                -- Unlike a transfer, an unpacking that fails leaves the updater free.
                updater:uncompressZip(folder .. "pkg.zip", folder .. "again")
            end
        end)
        updater:update(site .. "/pkg.zip", folder .. "pkg.zip")
        expectEvents("downloadStart", "downloadDone", "success", "uncompressStart", "uncompressDone", "errorUncompress",
                     "uncompressStart", "uncompressDone")
        assert(tolua.isnull(updater))
    )");
    EXPECT_EQ(documents.read("out/a.txt"), "new");
    EXPECT_EQ(documents.read("out/b/c/d.txt"), "deep");
    EXPECT_EQ(documents.read("again/a.txt"), "new");
    EXPECT_TRUE(documents.has("pkg.zip"));
}

TEST(UpdatesInTheProgram, TheClientRestartsOnTheNewScriptsButNotAfterAFailure)
{
    const std::string newMain = R"(
        local director, center = CCDirector:sharedDirector(), CCNotificationCenter:sharedNotificationCenter()
        print("new main", leftOver, director:getRunningScene(), KVUpdater ~= nil)
        center:registerScriptObserver(director, function() print("new observer") end, "ping")
        center:postNotification("ping")
        local scene = CCScene:create()
        -- With no old scene below, this ends the program.
        scene:addNodeEventListener(0, function(event) if event.name == "enter" then director:popScene() end end)
        director:runWithScene(scene)
    )";
    HttpServer server(HttpServer::Scheme::Https);
    server.serve("/pkg.zip", {.body = zipOf({{"scripts/"}, {"scripts/main.lua", enciphered(newMain)}})});

    const ScratchFolder folder;
    folder.write("bundle/scripts/main.lua", "local site = '" + server.url() + R"('
        leftOver = true
        local director, files = CCDirector:sharedDirector(), CCFileUtils:sharedFileUtils()
        local folder = files:getWritablePath()
        CCNotificationCenter:sharedNotificationCenter():registerScriptObserver(director, print, "ping")
        director:runWithScene(CCScene:create())
        files:setSearchRootPath(folder)
        files:addSearchPath(__LUA_STARTUP_FILE__:match("(.*/)scripts"))
        files:fullPathForFilename("scripts/main.lua")

        DownLoad:create(site .. "absent.zip", folder, true, true, function(result)
            print("first " .. result)
            DownLoad:create(site .. "pkg.zip", folder, true, true, function(text) print("second " .. text) end)
        end)
    )");
    folder.write("settings.json", R"({"network": {"caBundle": ")" + server.certificateFile() + R"("}})");

    const ProgramResult result = runClient({"--headless", "--size", "8x8", "--settings", folder.path("settings.json"),
                                            "--documents", folder.path("documents"), folder.path("bundle")});
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output,
                testing::ContainsRegex("first error:Network.*second 100.*second ok:.*reload lua engine!!!.*"
                                       "new main  nil  nil  true.*new observer"));
}

} // namespace
} // namespace curtain::test

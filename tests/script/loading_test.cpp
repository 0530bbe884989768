/*
 * Loads Lua chunks and data files that the tests first write into `bundle`, some plain and some
 * through `enciphered`, and checks what comes back. They are reached through require and the
 * search paths, through executeScriptFile, from a zip archive or by the readers that scripts call.
 * A result is judged by the value that eval gives, by expectations inside a script, or by the
 * errors that takeErrors counts and the log shows.
 */
#include "support/files/packed_data.h"
#include "support/script/script_test.h"

namespace curtain::test {
namespace {

class LoadingTest : public ScriptTest {
protected:
    /// Carries the sign, but was not made with the key.
    static std::string undecipherable() { return enciphered("return 'some text to spoil'").replace(8, 8, "spoilage"); }

    const ScriptCipherInUse cipher;
};

TEST_F(LoadingTest, ModulesLoadPlainOrEncipheredAlsoFromACoroutine)
{
    bundle.write("game/plain.lua", "return 'plain'");
    bundle.write("lib/game/secret.lua", enciphered("return 'secret'"));
    stack().addSearchPath("lib");
    EXPECT_EQ(eval("require('game.plain')"), "plain");
    // A coroutine has a lua_State of its own, so the module search is entered here with another
    // state than the main one.
    EXPECT_EQ(eval("coroutine.wrap(function() return require('game.secret') end)()"), "secret");
}

TEST_F(LoadingTest, AChunkThatDoesNotDecipherOrCompileIsReported)
{
    bundle.write("spoilt.lua", undecipherable());
    bundle.write("typo.lua", "retrun 1");
    run("expect.error('spoilt.lua', require, 'spoilt')");

    EXPECT_EQ(stack().executeScriptFile("spoilt.lua") + stack().executeScriptFile("typo.lua"), 0);
    EXPECT_EQ(takeErrors(), 2);
    EXPECT_EQ(log.count("[LUA ERROR]"), 2);
    EXPECT_EQ(log.count(bundle.path("spoilt.lua: the chunk does not decipher")), 1);
    // The typo gives "'=' expected", so this text would mean that the ciphertext had gone to the
    // compiler.
    EXPECT_EQ(log.count("unexpected symbol"), 0);
}

TEST_F(LoadingTest, RequireStopsAtAModuleThatDoesNotDecipher)
{
    // Found by a full path, Lua's own searcher would go on to compile the ciphertext.
    const std::string path = bundle.write("lib/spoilt.lua", undecipherable());
    stack().addSearchPath(bundle.path("lib"));
    // The message must match whole. Had the searcher returned its text instead of raising it,
    // require would have gone on to the next searcher and wrapped everything in its own "not
    // found" message.
    run(R"(
        local ok, message = pcall(require, "spoilt")
        expect.equal({ok, message}, {false, ")"
        + path + R"(: the chunk does not decipher"})
    )");
}

TEST_F(LoadingTest, RequireReadsTheDebuggerSwitchPastAGuardOnGlobals)
{
    bundle.write("game/plain.lua", "return 'plain'");
    // From here on a plain read of a missing global raises an error, so a switch that is not set
    // has to be looked up without the metamethod.
    run(R"(
        setmetatable(_G, {__index = function(_, name) error("undeclared global " .. name, 2) end})
        expect.equal(require("game.plain"), "plain")
    )");
}

TEST_F(LoadingTest, AnArchivePreloadsItsSoundEntries)
{
    // The spoilt entry stands between two sound ones, which must load all the same. The secret
    // entry is enciphered twice, once by itself and once with the archive.
    const std::string archive = zipOf({
        {"game.plain", "return 1"},
        {"game.spoilt", undecipherable()},
        {"game.secret", enciphered("return 2")},
    });
    bundle.write("game.zip", enciphered(archive));
    EXPECT_EQ(eval("CCLuaLoadChunksFromZIP('game.zip')"), "true");
    EXPECT_EQ(eval("require('game.plain') + require('game.secret')"), "3");
    EXPECT_EQ(eval("package.preload['game.spoilt']"), "nil");
    EXPECT_EQ(takeErrors(), 1);
    EXPECT_TRUE(log.contains("game.spoilt: the chunk does not decipher"));
    EXPECT_EQ(eval("CCLuaLoadChunksFromZIP('missing.zip')"), "false");
}

TEST_F(LoadingTest, OnlyTheDecipheringReaderGivesScriptsThePlainData)
{
    bundle.write("levels.dat", enciphered("plain"));
    bundle.write("levels.zip", zipOf({{"one", "packed"}}));
    run(R"lua(
        local files = CCFileUtils:sharedFileUtils()
        expect.equal(ZAVerizuRuza:getFileData("levels.dat"), "plain")
        expect.equal(files:getFileData("levels.dat"):find("plain"), nil)
        expect.equal(files:getFileDataFromZip(files:fullPathForFilename("levels.zip"), "one"), "packed")
    )lua");
}

TEST_F(LoadingTest, TheShippedModulesWorkWithoutALuaInstallation)
{
    // The doubled parentheses around deflate cut its results to the first, the packed text, so
    // that inflate gets just one argument.
    run(R"(
        expect.equal({package.path:sub(1, 7), package.cpath}, {"./?.lua", ""})
        expect.equal(require("cjson").decode('{"a": [1, 2]}'), {a = {1, 2}})
        local zlib = require("zlib")
        expect.equal(zlib.inflate()((zlib.deflate()("text", "finish"))), "text")
        expect.equal(require("mime").b64("abc"), "YWJj")
        expect.equal(require("socket.url").parse("http://host:81/").port, "81")
        assert(require("socket.http").request and require("socket").gettime() > 0)
        expect.equal(require("lfs").attributes(stage.write("a", "four"), "size"), 4)
    )");
}

} // namespace
} // namespace curtain::test

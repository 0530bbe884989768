#include "support/script/script_test.h"

namespace curtain::test {
namespace {

using EventHandlerTest = ScriptTest;

TEST_F(EventHandlerTest, LeavesTheStackAsItWasAndOnlyLogsAfterAReload)
{
    run("LuaProxy:create():handleKeypad(function() return 'unread' end)"
        "    :handleKeypad(function() error('spoilt') end)");
    pressKey();
    EXPECT_EQ(takeErrors(), 1);
    EXPECT_EQ(lua_gettop(stack().luaState()), 0);

    startEngine();
    pressKey();
    EXPECT_EQ(log.count("does not reference a Lua function"), 2);
    EXPECT_EQ(lua_gettop(stack().luaState()), 0);
}

} // namespace
} // namespace curtain::test

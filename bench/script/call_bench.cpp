#include "app/binding_openers.h"
#include "scene/sprites/sprite.h"
#include "script/host/lua_engine.h"
#include "support/stage/stage_harness.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

constexpr int kCallsPerRun = 10'000;

/// Times a statement of Lua. A sprite inherits `setPosition`; `peered` is a sprite with a field of its own.
void luaCall(benchmark::State& state, const std::string& statement)
{
    const test::StageHarness stage;
    useAllBindings();
    CCScriptEngineHolder::sharedHolder()->setScriptEngine(CCLuaEngine::sharedEngine());
    CCLuaStack& stack = *CCLuaEngine::currentStack();
    lua_register(stack.luaState(), "empty", [](lua_State*) { return 0; });
    static CCSprite* handSprite = CCSprite::create();
    handSprite->retain();
    *static_cast<CCSprite**>(lua_newuserdata(stack.luaState(), 64)) = handSprite;
    lua_newtable(stack.luaState());
    lua_newtable(stack.luaState());
    lua_getglobal(stack.luaState(), "empty");
    lua_setfield(stack.luaState(), -2, "m");
    lua_pushcfunction(stack.luaState(), [](lua_State* L) {
        (*static_cast<CCSprite**>(lua_touserdata(L, 1)))->setPosition(lua_tonumber(L, 2), lua_tonumber(L, 3));
        return 0;
    });
    lua_setfield(stack.luaState(), -2, "setPosition");
    lua_setfield(stack.luaState(), -2, "__index");
    lua_setmetatable(stack.luaState(), -2);
    lua_setglobal(stack.luaState(), "plain");
    stack.executeString("local empty, sprite, node, peered = empty, CCSprite:create(), CCNode:create(), "
                        "CCSprite:create()\n local plain = plain\n"
                        "sprite:retain() node:retain() peered:retain()\n"
                        "peered.speed = 2\n"
                        "function run() for i = 1, "
                        + std::to_string(kCallsPerRun) + " do " + statement + " end end");
    while (state.KeepRunningBatch(kCallsPerRun))
        stack.executeGlobalFunction("run");
    CCScriptEngineHolder::purgeSharedHolder();
}
BENCHMARK_CAPTURE(luaCall, emptyFunction, "empty(sprite, i, i)");
BENCHMARK_CAPTURE(luaCall, floor, "plain:m(i, i)");
BENCHMARK_CAPTURE(luaCall, hand, "plain:setPosition(i, i)");
BENCHMARK_CAPTURE(luaCall, setPosition, "sprite:setPosition(i, i)");
BENCHMARK_CAPTURE(luaCall, getPositionX, "sprite:getPositionX()");
BENCHMARK_CAPTURE(luaCall, addChild, "node:addChild(sprite) node:removeChild(sprite, false)");
BENCHMARK_CAPTURE(luaCall, pointCall, "CCPoint(i, i)");
BENCHMARK_CAPTURE(luaCall, ccp, "ccp(i, i)");
BENCHMARK_CAPTURE(luaCall, peeredSetPosition, "peered:setPosition(i, i)");

} // namespace
} // namespace curtain

#include "app/binding_openers.h"
#include "base/ref.h"
#include "scene/sprites/sprite.h"
#include "script/host/lua_engine.h"
#include "support/stage/stage_harness.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

constexpr int kCallsPerRun = 10'000;

/// A user datum that holds the sprite, with two methods made by hand against the Lua API and none of the binder's
/// tests: `nothing`, the empty function, and `setPosition`. They show what any method call costs the interpreter, and
/// what the plainest binding adds to that.
void pushHandMade(lua_State* L, CCSprite* sprite)
{
    *static_cast<CCSprite**>(lua_newuserdata(L, sizeof(CCSprite*))) = sprite;
    lua_createtable(L, 0, 1);
    lua_createtable(L, 0, 2);
    lua_pushcfunction(L, [](lua_State*) { return 0; });
    lua_setfield(L, -2, "nothing");
    lua_pushcfunction(L, [](lua_State* L) {
        auto* sprite = *static_cast<CCSprite**>(lua_touserdata(L, 1));
        sprite->setPosition(static_cast<float>(lua_tonumber(L, 2)), static_cast<float>(lua_tonumber(L, 3)));
        return 0;
    });
    lua_setfield(L, -2, "setPosition");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
}

/// Times a statement of Lua. A sprite inherits `setPosition`; `peered` is a sprite with a field of its own; `handMade`
/// is a sprite of pushHandMade's; `parent` holds a node under tag 1. A node, a sprite and a button find `retainCount`
/// two, three and four classes up.
void luaCall(benchmark::State& state, const std::string& statement)
{
    const test::StageHarness stage;
    useAllBindings();
    CCScriptEngineHolder::sharedHolder()->setScriptEngine(CCLuaEngine::sharedEngine());
    CCLuaStack& stack = *CCLuaEngine::currentStack();
    lua_State* L = stack.luaState();
    lua_register(L, "empty", [](lua_State*) { return 0; });
    const Ref<CCSprite> handMade(CCSprite::create());
    pushHandMade(L, handMade.get());
    lua_setglobal(L, "handMade");
    stack.executeString("local empty, sprite, node, peered, handMade = empty, CCSprite:create(), CCNode:create(), "
                        "CCSprite:create(), handMade\n"
                        "local parent, button = CCNode:create(), Button:create()\n"
                        "sprite:retain() node:retain() peered:retain() parent:retain() button:retain()\n"
                        "parent:addChild(CCNode:create(), 0, 1)\n"
                        "peered.speed = 2\n"
                        "function run() for i = 1, "
                        + std::to_string(kCallsPerRun) + " do " + statement + " end end");
    while (state.KeepRunningBatch(kCallsPerRun))
        stack.executeGlobalFunction("run");
    CCScriptEngineHolder::purgeSharedHolder();
}
BENCHMARK_CAPTURE(luaCall, emptyFunction, "empty(sprite, i, i)");
BENCHMARK_CAPTURE(luaCall, methodOfNothing, "handMade:nothing(i, i)");
BENCHMARK_CAPTURE(luaCall, handMadeSetPosition, "handMade:setPosition(i, i)");
BENCHMARK_CAPTURE(luaCall, setPosition, "sprite:setPosition(i, i)");
BENCHMARK_CAPTURE(luaCall, getPositionX, "sprite:getPositionX()");
BENCHMARK_CAPTURE(luaCall, addChild, "node:addChild(sprite) node:removeChild(sprite, false)");
BENCHMARK_CAPTURE(luaCall, pointCall, "CCPoint(i, i)");
BENCHMARK_CAPTURE(luaCall, ccp, "ccp(i, i)");
BENCHMARK_CAPTURE(luaCall, peeredSetPosition, "peered:setPosition(i, i)");
BENCHMARK_CAPTURE(luaCall, pushObject, "parent:getChildByTag(1)");
BENCHMARK_CAPTURE(luaCall, nodeRetainCount, "node:retainCount()");
BENCHMARK_CAPTURE(luaCall, spriteRetainCount, "sprite:retainCount()");
BENCHMARK_CAPTURE(luaCall, buttonRetainCount, "button:retainCount()");
BENCHMARK_CAPTURE(luaCall, peeredRetainCount, "peered:retainCount()");
BENCHMARK_CAPTURE(luaCall, localLabel, "CCLabelTTF()");
BENCHMARK_CAPTURE(luaCall, getMetatable, "getmetatable(sprite)");
BENCHMARK_CAPTURE(luaCall, peeredGetMetatable, "getmetatable(peered)");

} // namespace
} // namespace curtain

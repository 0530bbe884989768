#include "script/host/bridge.h"
#include "script/host/lua_engine.h"
#include "support/stage/stage_harness.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

/// A callback from the shell, as each server message makes one, while the bridge holds so many functions. Among 40,000
/// it costs about twice what it does among one, for the memory that they take; a walk over the held functions for each
/// call made it hundreds of times dearer.
void bridgeCallback(benchmark::State& state)
{
    const test::StageHarness stage;
    CCScriptEngineHolder::sharedHolder()->setScriptEngine(CCLuaEngine::sharedEngine());
    CCLuaStack& stack = *CCLuaEngine::currentStack();
    lua_State* L = stack.luaState();
    stack.executeString("heard = 0");
    const int held = static_cast<int>(state.range(0));
    std::vector<int> ids;
    for (int function = 0; function < held; ++function) {
        stack.executeString("function last() heard = heard + 1 end");
        lua_getglobal(L, "last");
        ids.push_back(CCLuaObjcBridge::retainHandlerFunction(L, -1));
        lua_pop(L, 1);
    }
    const CCLuaValue message = CCLuaValueDict{{"cmd", "message"}};
    std::size_t next = 0;
    for (auto _ : state) {
        CCLuaObjcBridge::callHandlerFunction(ids[next], message);
        next = (next + 7919) % ids.size();
    }
    CCScriptEngineHolder::purgeSharedHolder();
}
BENCHMARK(bridgeCallback)->Arg(1)->Arg(40'000);

} // namespace
} // namespace curtain

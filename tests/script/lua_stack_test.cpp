/*
 * Drives the Lua engine from C++ and checks what crosses the border: arguments, results, errors,
 * handlers and the ownership of objects. `handler` turns a Lua expression into a ScriptHandler,
 * which tests call by id, through callScript or as an event listener. Several tests compare counts
 * of objects or handlers, and some call startEngine to close the state and begin a new one. Where
 * the moment of a collection matters, the test sets the collector's pace itself.
 */
#include "base/array.h"
#include "base/boxed.h"
#include "base/object_count.h"
#include "script/host/call_script.h"
#include "stage/accelerometer.h"
#include "stage/node.h"
#include "support/script/script_test.h"

namespace curtain::test {
namespace {

class LuaStackTest : public ScriptTest {
protected:
    // The "return " in front leaves the value of the expression on top of the stack. The guard is
    // destroyed after the result has been made, so the value is still at -1 when it is stored.
    ScriptHandler handler(const std::string& function)
    {
        lua_State* L = stack().luaState();
        const LuaStackGuard guard(L);
        EXPECT_EQ(luaL_dostring(L, ("return " + function).c_str()), 0);
        return ScriptHandler(toluafix_store_function_refid(L, -1));
    }
};

TEST_F(LuaStackTest, CallsAnswerAnIntegerAndLeaveTheStackAsItWas)
{
    // 1 + 2.9 is 3.9 and comes back as 3, and 1e20 is held at INT_MAX. A table, an error, a value
    // that is no function and even the numeric string '7' give 0.
    const std::pair<const char*, int> cases[] = {
        {"function(a, b) return a + b end", 3},  {"function() return true end", 1}, {"function() return {} end", 0},
        {"function() return 1e20 end", INT_MAX}, {"function() error('no') end", 0}, {"'no function'", 0},
        {"function() return '7' end", 0},
    };
    stack().pushString("the caller's");
    for (const auto& [function, result] : cases) {
        EXPECT_EQ(stack().call(handler(function).id(), 1, 2.9), result) << function;
        EXPECT_EQ(lua_gettop(stack().luaState()), 1) << function;
    }
    EXPECT_EQ(takeErrors(), 1);
}

TEST_F(LuaStackTest, AnErrorInAFinalizerIsReportedAndTheEventStillArrives)
{
    CCNode* node = CCNode::create();
    node->addNodeEventListener(ACCELERATE_EVENT, handler("function(event) sum = sum + event.x end"));
    const ScriptHandler measure = handler("function(text) sum = sum + #text end");
    const std::function<void()> events[] = {
        [&] {
            scriptEngine()->executeAccelerometerEvent(node, {3, 0, 0, 0});
        },
        [&] { callScript(measure, std::string("abc")); },
        [&] { scriptEngine()->executeEventWithArgs(measure.id(), CCArray::createWithObject(CCString::create("abc"))); },
    };
    // The proxy is garbage at once, so its finalizer raises its error while the event is being
    // sent. A step multiplier of 0 puts no limit on the work of one step.
    for (const auto& send : events) {
        // The next allocation runs the collector through a whole cycle.
        stack().executeString("sum = 0; collectgarbage(); collectgarbage('stop'); collectgarbage('setstepmul', 0);"
                              "getmetatable(newproxy(true)).__gc = function() error('late') end");
        // Restarted from C++, because a script doing so could allocate and set the finalizer off
        // before `send`.
        lua_gc(stack().luaState(), LUA_GCRESTART, 0);
        send();
        EXPECT_EQ(takeErrors(), 1);
        EXPECT_EQ(stack().executeString("return sum"), 3);
    }
}

TEST_F(LuaStackTest, AnAccelerationKeepsItsWholeTimestamp)
{
    CCNode* node = CCNode::create();
    node->addNodeEventListener(ACCELERATE_EVENT, handler("function(event) heard = event end"));
    // At this size neighbouring floats are 128 apart, so a timestamp that passed through a float
    // would lose its quarter of a second.
    scriptEngine()->executeAccelerometerEvent(node, {1, 2, 3, 1700000000.25});
    EXPECT_EQ(stack().executeString("return heard.name == 'changed' and heard.x == 1 and heard.y == 2 and heard.z == 3"
                                    " and heard.timestamp == 1700000000.25"),
              1);
}

TEST_F(LuaStackTest, TheConfigurationHookIsOptional)
{
    EXPECT_FALSE(scriptEngine()->parseConfig(1, "{}"));
    stack().executeString("function __onParseConfig(kind, text) return kind == 1 and text == '{}' end");
    EXPECT_TRUE(scriptEngine()->parseConfig(1, "{}"));
    EXPECT_EQ(lua_gettop(stack().luaState()), 0);
}

TEST_F(LuaStackTest, ErrorsGoToTheScriptsOwnReporter)
{
    run("function __G__TRACKBACK__(message) reported = message end");
    stack().executeString("error('fell', 0)");
    EXPECT_EQ(eval("reported"), "fell");
    EXPECT_FALSE(log.contains("[LUA ERROR]"));
    EXPECT_EQ(takeErrors(), 1);
}

TEST_F(LuaStackTest, ValuesArriveWhole)
{
    // The length is given because a string made from the literal alone would end at the zero byte.
    const CCLuaValueDict value{{"text", std::string("a\0b", 3)},
                               {"time", 1234567890.125},
                               {"list", CCLuaValueArray{1, true, CCLuaValue(CCNode::create())}}};
    callScript(handler("function(value) got = value end"), value);
    run(R"(expect.equal({got.text, got.time, got.list[2], tolua.type(got.list[3])},
                        {"a\0b", 1234567890.125, true, "CCNode"}))");
}

TEST_F(LuaStackTest, SeveralResultsComeLastFirst)
{
    CCArray* results = CCArray::create();
    // The function returns 4 and then 'x', but the array holds "x" at 0 and 4 at 1.
    EXPECT_EQ(stack().executeFunctionReturnArray(handler("function() return 4, 'x' end").id(), 0, 2, results), 1);
    ASSERT_EQ(results->count(), 2u);
    EXPECT_EQ(dynamic_cast<CCString&>(*results->objectAtIndex(0)).text(), "x");
    EXPECT_EQ(dynamic_cast<CCDouble&>(*results->objectAtIndex(1)).getValue(), 4);
}

TEST_F(LuaStackTest, HandlersEndWithWhatHoldsThem)
{
    const int before = countScriptHandlers(stack().luaState());
    // The step lets the unowned node go, and its listener with it. The second call meets a node
    // that has ended, and the handler made for that call must not stay behind either.
    run(R"(
        local node = CCNode:create()
        node:addNodeEventListener(0, print)
        stage.step()
        pcall(node.addNodeEventListener, node, 0, print)
    )");
    EXPECT_EQ(countScriptHandlers(stack().luaState()), before);
}

TEST_F(LuaStackTest, AReloadForgetsHandlersAndMeetsObjectsAnew)
{
    auto node = makeRef<CCNode>();
    const ScriptHandler stale = handler("function(node) node:retain() return 1 end");
    EXPECT_EQ(callScript(stale, node), 1);

    startEngine();
    EXPECT_EQ(node->retainCount(), 1u);
    EXPECT_EQ(callScript(stale, node), 0);
    callScript(handler("function(node) kept = node end"), node);
    // The object ends here while the new state still has a value for it; using that value must
    // raise an error, not reach freed memory.
    node = nullptr;
    run(R"(expect.error("invalid 'self'", kept.getTag, kept))");
}

TEST_F(LuaStackTest, ObjectsLeftToTheCollectorEndWithTheirValuesOrWithTheState)
{
    const int before = countObjects();
    run(R"(
        for _ = 1, 1000 do
            local image = CCImage()
        end
        collectgarbage()
    )");
    EXPECT_EQ(countObjects(), before);

    // One value is kept, and the other is dropped but not yet collected when the state closes.
    run(R"(
        kept = CCImage()
        local dropped = CCLabelTTF()
        collectgarbage("stop")
    )");
    EXPECT_EQ(countObjects(), before + 2);
    startEngine();
    EXPECT_EQ(countObjects(), before);
}

TEST_F(LuaStackTest, AReloadEmptiesTheValuesThatWaitForTheirCollector)
{
    // `leave` is a function of its own so that no local keeps the label's value. Steps of size 0
    // with a multiplier of 1 make the collector creep, so the loop can stop between the proxy's
    // finalizer and the label's.
    const int before = countObjects();
    // Lua calls the newest finalizer first, so the label's value is left waiting for its own when the state closes.
    // Closing ends the parent, and with it the label, before it runs the finalizers that wait.
    run(R"(
        local parent = CCNode:create()
        parent:retain()
        local function leave()
            local label = CCLabelTTF()
            parent:addChild(label)
            label:release()
        end
        leave()
        stage.step()
        local reached = false
        getmetatable(newproxy(true)).__gc = function() reached = true end
        collectgarbage("setstepmul", 1)
        repeat collectgarbage("step", 0) until reached
        collectgarbage("stop")
    )");
    startEngine();
    EXPECT_EQ(countObjects(), before);
}

TEST_F(LuaStackTest, AFinalizerThatGivesAnObjectFieldsWhileItsClassGetsItsFormForThemSharesTheForm)
{
    // Each collection frees one link of a chain of finalizers, so that the last one runs at the Nth allocation of the
    // first assignment of a field, for every N until it runs after it.
    for (int allocations = 1;; ++allocations) {
        // Each round needs a new state, in which the assignment of a field is the first again.
        startEngine();
        run("links = " + std::to_string(allocations));
        // With 3 links the first finalizer clears chain[2], the second clears chain[3], and the
        // third sets victim.field. Lua calls __eq on two userdata when both lead to the same
        // function, so the last line shows that both objects, and a fresh one, see what the class
        // was given later.
        run(R"(
            victim, first, ranWithin = CCLayerGradient:create(), CCLayerGradient:create(), false
            chain = {}
            local function arm(length)
                for link = 1, length do
                    local proxy = newproxy(true)
                    getmetatable(proxy).__gc = link < length and function() chain[link + 1] = nil end
                        or function() victim.field = 1 end
                    chain[link] = proxy
                end
            end
            arm(links)
            collectgarbage("setpause", 0)
            collectgarbage("setstepmul", 0)
            collectgarbage()
            chain[1] = nil
            first.field = 1
            ranWithin = victim.field == 1
            collectgarbage("setpause", 200)
            collectgarbage("setstepmul", 200)
            collectgarbage()
            CCLayerGradient.__eq = function() return true end
            assert(debug.getmetatable(first) == debug.getmetatable(victim))
            assert(first == victim and victim == CCLayerGradient:create())
        )");
        // `ranWithin` stays false once the chain is longer than the assignment has allocations. A
        // failure has to end the loop too, as it has no other bound.
        if (HasFailure() || eval("ranWithin") == "false")
            break;
    }
}

TEST_F(LuaStackTest, EveryClassThatAScriptCanMakeGoesWithItsCollectedValue)
{
    // Keeps the classes that can be called without arguments. Calling each once also makes
    // whatever is set up on first use, so that the count below starts after it.
    run(R"(
        made = {}
        local catalog, classes = stage.catalog(), {}
        for _, class in ipairs(catalog.classes) do
            classes[class.type] = (class.scope == "" and _G or _G[class.scope])[class.name]
        end
        for _, entry in ipairs(catalog.functions) do
            local class = entry.name == ".call" and classes[entry.scope]
            if class and pcall(class) then made[#made + 1] = class end
        end
        stage.step()
        collectgarbage()
    )");
    const int before = countObjects();
    run(R"(
        for _, class in ipairs(made) do
            for _ = 1, 3 do
                class()
            end
        end
        stage.step()
        collectgarbage()
    )");
    EXPECT_EQ(countObjects(), before);
    // An empty list would pass the comparison above without testing anything.
    EXPECT_EQ(eval("#made > 60"), "true");
}

TEST_F(LuaStackTest, TheDebuggerGetsItsArgumentsAsValues)
{
    run("package.preload.ldt_debugger = function() return function(...) given = {...} end end");
    // The empty host and the 0 after it are replaced by defaults. Pasted into Lua source, the
    // quote in the next value would end its literal, and os.exit would run.
    stack().connectDebugger(1, "", 0, "');os.exit(9)--", "work");
    run(R"(expect.equal(given, {"127.0.0.1", 10000, "');os.exit(9)--", nil, nil, "work"}))");
}

TEST_F(LuaStackTest, PrintWritesOneLineWithItsTime)
{
    run("print('a', 1, nil, true, {})");
    EXPECT_TRUE(log.contains("Curtain: ["));
    EXPECT_TRUE(log.contains("] a  1  nil  true  table"));
}

} // namespace
} // namespace curtain::test

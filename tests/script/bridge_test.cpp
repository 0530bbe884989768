/*
 * Registers a class of native methods with the Lua bridge, calls them from scripts and checks how
 * values, failures and functions cross. Scripts go through the global "call", which the fixture
 * defines. What a script hands to "keep:" lands in the fixture, where the native side of a test
 * reads it. Functions arrive there as ids, by which the tests then call them back.
 */
#include "script/host/bridge.h"
#include "support/script/script_test.h"

#include <cstdint>

namespace curtain::test {
namespace {

class BridgeTest : public ScriptTest {
protected:
    BridgeTest()
    {
        CCLuaObjcBridge::registerClass(
            "Sample",
            {
                {"version", [] { return 9.5f; }},
                {"fail", [] { throw std::runtime_error("out of luck"); }},
                {"echo:", [](CCLuaValue value) { return value; }},
                {"negate:", [](bool flag) { return !flag; }},
                {"repeat:times:", [](const std::string& text, int times) { return std::string(times, text.at(0)); }},
                {"greet:", [](std::optional<std::string> name) { return name.value_or("stranger"); }},
                {"keep:", [this](BridgeDictionary given) { kept = std::move(given); }},
            });
        // The braces gather every result into one table, so a missing or an extra result fails the
        // comparison as well.
        run("function call(...) return {CCLuaObjcBridge.callStaticMethod('Sample', ...)} end");
    }

    BridgeDictionary kept;
};

TEST_F(BridgeTest, AListIsPositionalAndAKeyedTableIsOneArgument)
{
    // Positions count, not the order of writing, and 3.9 is cut to 3, hence "xxx". "__nil__"
    // stands for no value: as an argument it leaves the name out, and under a key it drops the
    // entry. One named key makes the whole table a single argument, whose 1 and 2 become text
    // keys.
    run(R"(
        expect.equal(call("version", nil), {true, 9.5})
        expect.equal(call("negate", {false}), {true, true})
        expect.equal(call("repeat:times", {[2] = 3.9, [1] = "x"}), {true, "xxx"})
        expect.equal(call("greet", {"__nil__"}), {true, "stranger"})
        expect.equal(call("keep", {{}}), {true})
        expect.equal(coroutine.wrap(call)("greet", {"Ann"}), {true, "Ann"})

        local nested = {list = {0.1, 2 ^ 40, "a\0b", {}}, flag = false}
        expect.equal(call("echo", nested), {true, nested})
        expect.equal(call("echo", {10, 20, none = "__nil__"}), {true, {["1"] = 10, ["2"] = 20}})
    )");
}

TEST_F(BridgeTest, FailuresAreCodesAndNeverErrors)
{
    // A table nested 60 deep that holds each level twice would unfold to about 2^60 tables, so
    // copying has to give up early, as it must for the cycle. The loop always passes a third
    // argument, even if nil; leaving it out is a different failure, so call("version") is tested
    // apart.
    run(R"(
        local cycle, doubling = {}, {}
        cycle.self = cycle
        for _ = 1, 60 do doubling = {doubling, doubling} end
        local cases = {
            {-1, "greet", {"a", "b"}}, {-1, "greet", {}}, {-1, "greet:"}, {-1, "repeat:times", {text = "x"}},
            {-1, "greet", {1}}, {-1, "negate", {1}}, {-1, "repeat:times", {"__nil__", 1}}, {-1, "keep", {{1}}},
            {-1, {}}, {-3, "\255"}, {-5, "greet"}, {-5, "version", {}},
            {-4, "fail"}, {-4, "echo", {[2] = 1}}, {-4, "echo", {a = io.stdout}}, {-4, "echo", {[true] = 1}},
            {-4, "echo", cycle}, {-4, "echo", doubling},
        }
        for i, case in ipairs(cases) do expect.equal(call(case[2], case[3]), {false, case[1]}, "case " .. i) end
        expect.equal(call("version"), {false, -1})
        expect.equal({CCLuaObjcBridge.callStaticMethod("Nobody", "version", nil)}, {false, -2})
        for _, line in ipairs({"too much in greet~", "too less in greet~", "EXCEPTION THROW: out of luck"}) do
            expect.equal(stage.logged(line), 1, line)
        end
    )");
}

TEST_F(BridgeTest, ADictionaryReadsLoosely)
{
    run("call('keep', {port = '9933', uid = 12345678901, debug = true, room = '__nil__', cmd = {x = 2.7}})");
    EXPECT_EQ(kept.integer("port"), 9933);
    EXPECT_EQ(kept.text("uid"), "12345678901");
    EXPECT_EQ(kept.integer("debug"), 1);
    EXPECT_EQ(kept.dictionary("cmd").integer("x"), 2);
    // A table and a missing key both read as empty text, so only has() can tell them apart.
    EXPECT_EQ(kept.text("cmd") + kept.text("missing"), "");
    EXPECT_TRUE(kept.has("cmd"));
    EXPECT_FALSE(kept.has("room"));
}

TEST_F(BridgeTest, AFunctionKeepsOneIdAndIsCalledBackByIt)
{
    run(R"(
        local function listener(event) heard = event.cmd end
        call("keep", {first = listener, again = listener, other = print})
    )");
    const int id = kept.integer("first");
    EXPECT_EQ(kept.integer("again"), id);
    EXPECT_NE(kept.integer("other"), id);
    // One function given twice has one id that is retained twice, while the count of held
    // functions goes up by one for it and one for print.
    EXPECT_EQ(eval("debug.getregistry().lua_bridge_function_id_retain[" + std::to_string(id) + "]"), "2");
    EXPECT_EQ(countBridgeFunctions(stack().luaState()), 2);

    // The listener was local to a chunk that has ended. Only the bridge's hold keeps it alive
    // through the collection.
    run("collectgarbage()");
    const int top = lua_gettop(stack().luaState());
    CCLuaObjcBridge::callHandlerFunction(id, CCLuaValueDict{{"cmd", "hello"}});
    CCLuaObjcBridge::callHandlerFunction(0, CCLuaValueDict{{"cmd", "for nobody"}});
    // Neither the call that is heard nor the one to id 0, which nobody has, may leave anything on
    // the Lua stack.
    EXPECT_EQ(lua_gettop(stack().luaState()), top);
    EXPECT_EQ(eval("heard"), "hello");
}

TEST_F(BridgeTest, ACallbackFindsItsOwnFunctionAmongMany)
{
    // Its cost among so many is the benchmarks' to watch: a walk over the held functions for each call made it hundreds
    // of times dearer.
    constexpr int kHeld = 40000;
    // The keys are made text on purpose. Under plain numbers the table would be a list, and each
    // function would become an argument of its own.
    run(R"(
        heard, held = 0, {}
        for i = 1, )"
        + std::to_string(kHeld) + R"( do held[i .. ""] = function() heard = heard + i end end
        call("keep", held)
    )");
    ASSERT_EQ(countBridgeFunctions(stack().luaState()), kHeld);
    for (int function = 1; function <= kHeld; ++function)
        CCLuaObjcBridge::callHandlerFunction(kept.integer(std::to_string(function)),
                                             CCLuaValueDict{{"cmd", "message"}});
    // Each function once: the sum of 1 to kHeld.
    EXPECT_EQ(eval("heard"), std::to_string(std::int64_t(kHeld) * (kHeld + 1) / 2));
}

} // namespace
} // namespace curtain::test

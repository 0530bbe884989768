/*
 * Examines the catalogue of functions bound to Lua and the direct code that some of them have
 * beside the general way of calling. One test walks the types of all overloads, one looks up the
 * direct code of a common call, and the last runs the same script with direct code and without.
 * That last test strips the direct code from the catalogue, so its first run has to come before.
 */
#include "script/binder/catalog.h"
#include "script/binder/stack_slots.h"
#include "support/script/script_test.h"

namespace curtain::test {
namespace {

using CatalogTest = ScriptTest;

// A type that nobody has bound compiles, and would only show when a script calls the function.
TEST_F(CatalogTest, EveryTypeThatAFunctionTakesOrGivesIsBound)
{
    for (const auto& [key, function] : stack().catalog().functions) {
        SCOPED_TRACE(std::string(key.first.first) + "." + function.name);
        for (const binder::Overload& overload : function.overloads) {
            // A null result means that the function gives nothing, which is fine. A type that is
            // there but has no name is one that nobody has bound.
            EXPECT_TRUE(!overload.result || overload.result->name) << "the result";
            for (const binder::Parameter& parameter : overload.parameters)
                EXPECT_TRUE(!parameter.type || parameter.type->name) << "a parameter";
        }
    }
}

// Direct code reads the values of a call from the interpreter's stack. Were this Lua laid out otherwise, it would be
// off, and every call would still work, only slower.
TEST_F(CatalogTest, ACallOfNumbersOnSelfHasDirectCode)
{
    // Checked first, so that a Lua with another layout shows up as such and not just as missing
    // direct code.
    EXPECT_TRUE(binder::stack::slotsAreReadable());
    const binder::Function* setPosition = nullptr;
    for (const auto& [key, function] : stack().catalog().functions) {
        // The owner can be null, so it is checked before its name is read.
        if (function.owner && std::string_view(function.owner->name) == "CCNode"
            && std::string_view(function.name) == "setPosition")
            setPosition = &function;
    }
    ASSERT_NE(setPosition, nullptr);
    // Overloads are indexed by the number of values on the stack, self included: one node and two
    // numbers make 3.
    EXPECT_NE(setPosition->directOverloads[3], nullptr) << "self and two numbers";
}

// Direct code answers every call as the general way does: the same results, and the same errors word for word.
TEST_F(CatalogTest, DirectCodeAnswersAsTheGeneralWayDoes)
{
    // Each line joins the outcome of pcall with the result or the error's text, so a single string
    // holds all there is to compare. The calls share one node and one sprite, and their order
    // matters: the sprite has to be added before it can be removed. Several calls that make an
    // object return its type, because the object's own text would differ between runs. unmarked
    // puts the mark back even after an error, since pcall catches it, so later calls and the
    // second run find the class whole.
    run(R"(
        -- A class's global that has lost its mark, by an ordinary assignment, stands for nothing.
        function unmarked(class, call)
            class[".isclass"] = nil
            local ok, result = pcall(call)
            class[".isclass"] = true
            return tostring(ok) .. " " .. tostring(result)
        end

        function describeCalls()
            local node, sprite, class = CCNode:create(), CCSprite:create(), getmetatable(CCNode)
            local calls = {
                function() node:setPosition(1, 2) return node:getPositionX() end,
                function() node:setPosition("3", "4") return node:getPositionY() end,
                function() node:setPosition(1) end,
                function() node:setPosition(nil, 2) end,
                function() node:setPosition(true, 2) end,
                function() node:setPosition(1, 2, 3) end,
                function() node.setPosition(nil, 1, 2) end,
                function() node.setPosition(5, 1, 2) end,
                function() node.setPosition({}, 1, 2) end,
                function() node.setPosition(CCPoint(1, 2), 1, 2) end,
                function() node:setPosition(CCPoint(5, 6)) return node:getPositionX() end,
                function() node:setVisible(nil) return node:isVisible() end,
                function() node:setVisible(0) end,
                function() node:setVisible() end,
                function() node:addChild(sprite) return sprite:getParent() == node end,
                function() node:removeChild(sprite, "yes") end,
                function() node:removeChild(sprite, true) return sprite:getParent() end,
                function() node:addChild(nil) end,
                function() node:addChild(CCPoint(1, 2)) end,
                function() node:addChild({}) end,
                function() return sprite.getPositionX(node) end,
                function() return node.getPositionX(CCLayer:create()) end,
                function() return CCPoint(1, 2).x end,
                function() return CCPoint("7", 2).x end,
                function() return CCPoint(nil, 2) end,
                function() return tolua.type(CCNode.create(CCNode)) end,
                function() return tolua.type(class.create(class)) end,
                function() return CCNode.create({}) end,
                function() return CCNode.create() end,
                function() return ccp(1, 2).y end,
                function() return ccp("x", 2) end,
                function() return ccp(1) end,
                function() return unmarked(CCLayer, function() return tolua.type(CCLayer:create()) end) end,
                function() return unmarked(CCPoint, function() return CCPoint(1, 2).x end) end,
            }
            local lines = {}
            for i, call in ipairs(calls) do
                local ok, result = pcall(call)
                lines[i] = tostring(ok) .. " " .. tostring(result)
            end
            return table.concat(lines, "\n")
        end
    )");
    const std::string direct = eval("describeCalls()");
    // Clears the direct code of every function, not just those under test, so that the second run
    // can only take the general way. The catalogue is handed out as const, hence the cast.
    for (const auto& [key, function] : stack().catalog().functions)
        const_cast<binder::Function&>(function).directOverloads.fill(nullptr);
    // The script makes new objects on each run, so nothing left over from the first can account
    // for a difference.
    EXPECT_EQ(eval("describeCalls()"), direct);
}

} // namespace
} // namespace curtain::test

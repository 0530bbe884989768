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
    EXPECT_TRUE(binder::stack::slotsAreReadable());
    const binder::Function* setPosition = nullptr;
    for (const auto& [key, function] : stack().catalog().functions) {
        if (function.owner && std::string_view(function.owner->name) == "CCNode"
            && std::string_view(function.name) == "setPosition")
            setPosition = &function;
    }
    ASSERT_NE(setPosition, nullptr);
    EXPECT_NE(setPosition->directOverloads[3], nullptr) << "self and two numbers";
}

} // namespace
} // namespace curtain::test

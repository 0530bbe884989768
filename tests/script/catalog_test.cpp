#include "script/binder/catalog.h"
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

} // namespace
} // namespace curtain::test

// Calls every bound function with hostile arguments, one process for each class. The work is done by sweep.lua.

#include "app/binding_openers.h"
#include "script/binder/catalog.h"
#include "support/changed_environment.h"
#include "support/script/script_test.h"
#include "support/source_path.h"

#include <filesystem>
#include <set>

namespace curtain::test {
namespace {

/// Every class and table that has been bound, and "globals".
std::vector<std::string> scopes()
{
    useAllBindings();
    const auto stack = makeRef<CCLuaStack>();
    stack->init();
    std::set<std::string> names;
    for (const auto& [key, function] : stack->catalog().functions)
        names.emplace(key.first.first.empty() ? "globals" : key.first.first);
    for (const auto& [place, type] : stack->catalog().classes)
        names.emplace(type->name);
    return {names.begin(), names.end()};
}

std::string testName(const testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

class Sweep : public ScriptTest, public testing::WithParamInterface<std::string> {};

TEST_P(Sweep, Survives)
{
    ChangedEnvironment environment;
    ASSERT_TRUE(environment.enter(bundle.documents.path()));
    stack().addSearchPath(sourcePath("tests/sweep"));
    run("require('sweep')('" + GetParam() + "')");
    // Handlers that raise errors may still be waiting for their events.
    startEngine();
    takeErrors();
}

INSTANTIATE_TEST_SUITE_P(Class, Sweep, testing::ValuesIn(scopes()), testName);

} // namespace
} // namespace curtain::test

// Some of the calls make an object hold itself, which counted references never free.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}

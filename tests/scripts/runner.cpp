// Runs one file of Lua test cases: scripts_tests FILE

#include "files/file_utils.h"
#include "support/script/script_test.h"

#include <filesystem>

namespace curtain::test {
namespace {

// A test body takes no arguments, so main leaves the path here before the tests run.
std::filesystem::path file;

TEST_F(ScriptTest, Cases)
{
    CCFileUtils::sharedFileUtils()->addSearchPath(file.parent_path() / "");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    stack().executeScriptFile(file);
}

} // namespace
} // namespace curtain::test

int main(int argc, char** argv)
{
    // Comes first because it removes its own flags from argv, and the count below should see only
    // FILE.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2)
        return std::fputs("usage: scripts_tests FILE\n", stderr), 2;
    curtain::test::file = std::filesystem::absolute(argv[1]);
    return RUN_ALL_TESTS();
}

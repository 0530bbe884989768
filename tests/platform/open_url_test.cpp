/*
 * Checks what openUrl passes to xdg-open, with PATH reduced to a scratch folder whose script logs
 * its argument count and first argument.
 */
#include "platform/open_url.h"
#include "support/changed_environment.h"
#include "support/scratch_folder.h"
#include "support/wait.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace curtain::test {
namespace {

TEST(OpenUrl, TheOpenerGetsTheUrlAsItStandsAndNothingThatIsNoUrl)
{
    const ScratchFolder programs;
    ChangedEnvironment environment;
    environment.set("PATH", programs.path());
    // The folder is still empty, so there is no opener to run.
    EXPECT_FALSE(platform::openUrl("https://example.org/"));

    chmod(programs.write("xdg-open", "#!/bin/sh\necho \"$# $1\" >> \"$0.log\"\n").c_str(), 0700);
    for (const char* text : {"", "--manual", "-x:y", "/etc/passwd", "./a:b", "example.org"})
        EXPECT_FALSE(platform::openUrl(text)) << text;

    // A shell would expand or split this; the logged count of 1 shows it arrived whole.
    const std::string url = "HTTPS://example.org/?a=$(id)&b='c d';e";
    EXPECT_TRUE(platform::openUrl(url));
    // The script may outlast the call, and its newline marks a complete entry.
    EXPECT_TRUE(waitUntil([&] { return programs.read("xdg-open.log").ends_with('\n'); }));
    EXPECT_EQ(programs.read("xdg-open.log"), "1 " + url + "\n");
}

} // namespace
} // namespace curtain::test

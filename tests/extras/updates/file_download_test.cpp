#include "extras/updates/file_download.h"
#include "extras/updates/small_disk.h"
#include "support/http/http_server.h"
#include "support/scratch_folder.h"
#include "support/wait.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

using enum FileDownload::Mode;
using enum FileDownload::Result;

class Download : public testing::Test {
protected:
    FileDownload::Result fetch(const std::string& urlPath, FileDownload::Mode mode, const std::string& name = "file")
    {
        std::optional<FileDownload::Result> outcome;
        percents.clear();
        const FileDownload download(
            {server.url(urlPath)}, disk.path(name), mode,
            {[&](int percent) { percents.push_back(percent); }, [&](auto result, auto) { outcome = result; }});
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value();
    }

    HttpServer server;
    const ScratchFolder disk;
    std::vector<int> percents;
};

TEST_F(Download, ReplacesAFileOnlyByAWholeOne)
{
    disk.write("file", "installed");
    server.serve("/cut", {.body = "0123456789", .cutAfter = 4});
    server.serve("/moved", {.status = 302, .headers = {"Location: /whole"}, .body = "see there"});
    server.serve("/whole", {.body = std::string(2'000'000, 'x')});
    for (const char* path : {"/cut", "/moved", "/absent"})
        EXPECT_EQ(fetch(path, Replace), NetworkFailure) << path;
    {
        const SmallDisk full(1'000'000);
        EXPECT_EQ(fetch("/whole", Replace), NetworkFailure);
    }
    for (const char* name : {"absent/file", "", ".."})
        EXPECT_EQ(fetch("/whole", Replace, name), CannotCreateFile) << name;
    EXPECT_EQ(filesIn(disk.path()), Names{"file"});
    EXPECT_EQ(disk.read("file"), "installed");

    EXPECT_EQ(fetch("/whole", Replace), Done);
    EXPECT_EQ(disk.read("file").size(), 2'000'000u);
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(Download, ResumesWhereATransferWasCutAndKeepsNothingElse)
{
    server.serve("/cut", {.body = "0123456789", .cutAfter = 4});
    server.serve("/choices", {.status = 300, .headers = {"Content-Range: bytes 4-9/10"}, .body = "choose"});
    server.serve("/no-ranges", {.body = "0123456789", .acceptsRanges = false});
    server.serve("/whole", {.body = "0123456789"});
    for (const char* path : {"/cut", "/choices", "/no-ranges", "/absent"}) {
        EXPECT_EQ(fetch(path, Append), NetworkFailure) << path;
        EXPECT_EQ(disk.read("file"), "0123") << path;
    }

    EXPECT_EQ(fetch("/whole", Append), Done);
    EXPECT_EQ(server.requests().back().header("range"), "bytes=4-");
    EXPECT_EQ(disk.read("file"), "0123456789");
    EXPECT_GE(percents.front(), 40);
}

TEST_F(Download, ShutdownLeavesNoDraft)
{
    server.serve("/slow", {.body = "0123456789", .stallAfter = 5});
    int percent = 0;
    const FileDownload download({server.url("/slow")}, disk.path("file"), Replace, {[&](int now) { percent = now; }});
    ASSERT_TRUE(waitUntil([&] { return percent == 50; }));
    runShutdownHooks();
    EXPECT_EQ(filesIn(disk.path()), Names{});
}

} // namespace
} // namespace curtain::test

#include "extras/updates/small_disk.h"
#include "extras/updates/unpacking.h"
#include "support/files/packed_data.h"
#include "support/log_capture.h"
#include "support/scratch_folder.h"
#include "support/wait.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace curtain::test {
namespace {

class Unpack : public testing::Test {
protected:
    /// Into "out", and answers "ok" or the failure.
    std::string unpack(const std::string& archive)
    {
        return unpackFile(inbox.write("a.zip", archive), disk.path("out"));
    }

    std::string unpackFile(const std::string& path, const std::string& folder)
    {
        std::optional<std::string> outcome;
        const Unpacking work(
            path, folder, {.finished = [&](const Unpacking::Failure& failure) { outcome = failure.value_or("ok"); }});
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or("");
    }

    const LogCapture log;
    const ScratchFolder inbox;
    const ScratchFolder disk;
};

TEST_F(Unpack, FillsTheFolderAndHonoursTheUmask)
{
    umask(027);
    disk.write("out/old.lua", "before");
    const std::string large(100'000, 'x');
    // A folder comes from its own entry, or from the first file in it.
    EXPECT_EQ(unpack(zipOf({{"a/b/"},
                            {"a/b/c.txt", large},
                            {"a..b", "dots"},
                            {"old.lua", "after"},
                            {"empty"},
                            {"d/e/f.txt", "deep"},
                            {"d/g/"},
                            {"d/g.txt", "beside"}})),
              "ok");
    EXPECT_EQ(filesIn(disk.path()),
              (Names{"out/a/b/c.txt", "out/a..b", "out/old.lua", "out/empty", "out/d/e/f.txt", "out/d/g.txt"}));
    EXPECT_EQ(disk.read("out/a/b/c.txt"), large);
    EXPECT_EQ(disk.read("out/old.lua"), "after");
    EXPECT_EQ(disk.read("out/d/e/f.txt"), "deep");
    EXPECT_TRUE(std::filesystem::is_directory(disk.path("out/d/g")));
    for (const char* folder : {"out/a/b", "out/d", "out/d/e"})
        EXPECT_EQ(std::filesystem::status(disk.path(folder)).permissions(), std::filesystem::perms(0750)) << folder;
    EXPECT_TRUE(inbox.has("a.zip"));
}

TEST_F(Unpack, NoEntryLeavesTheFolder)
{
    for (const std::string& name : Names{"../evil", "a/../../evil", "../up/", "..", disk.path("evil")})
        EXPECT_EQ(unpack(zipOf({{"a/"}, {name, "x"}})), "can not unpack outside the folder " + name);
    EXPECT_EQ(filesIn(disk.path()), Names{});
    EXPECT_FALSE(disk.has("up"));

    // Joined to a slash, no folder at all would be the root.
    EXPECT_NE(unpackFile(inbox.write("a.zip", zipOf({{disk.path("evil").substr(1), "x"}})), ""), "ok");
    EXPECT_FALSE(disk.has("evil"));
}

TEST_F(Unpack, AFileThatFailsLeavesItsPredecessorInPlace)
{
    disk.write("out/game.lua", "installed");
    std::string damaged = zipOf({{"first", "1"}, {"game.lua", "fresh script", true}, {"last", "3"}});
    damaged[damaged.find("fresh")] = 'F';
    EXPECT_EQ(unpack(damaged), "can not read zip file game.lua, error code is -105");

    const std::string tooLarge = inbox.write("large.zip", zipOf({{"game.lua", std::string(2'000'000, 'x')}}));
    {
        const SmallDisk full(1'000'000);
        EXPECT_EQ(unpackFile(tooLarge, disk.path("out")), "can not write destination file game.lua");
    }
    EXPECT_EQ(unpack(zipOf({{"first/game.lua", "x"}})), "can not open destination file ");
    EXPECT_EQ(unpack("<html>"), "can not open downloaded zip file ");

    EXPECT_EQ(filesIn(disk.path()), (Names{"out/first", "out/game.lua"}));
    EXPECT_EQ(disk.read("out/game.lua"), "installed");
}

TEST_F(Unpack, ShutdownStopsTheWorkerAndLeavesNoDraft)
{
    const std::string large(20'000'000, 'x');
    bool started = false;
    const Unpacking work(inbox.write("a.zip", zipOf({{"large", large}})), disk.path(),
                         {.started = [&] { started = true; }});
    ASSERT_TRUE(waitUntil([&] { return started && !std::filesystem::is_empty(disk.path()); }));
    runShutdownHooks();
    for (const std::string& name : filesIn(disk.path()))
        EXPECT_TRUE(disk.read(name) == large) << name;
}

} // namespace
} // namespace curtain::test

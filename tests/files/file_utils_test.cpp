#include "base/boxed.h"
#include "base/dictionary.h"
#include "files/file_utils.h"
#include "support/changed_environment.h"
#include "support/files/packed_data.h"
#include "support/files/test_bundle.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace curtain::test {
namespace {

using testing::ElementsAre;

struct Files : testing::Test {
    const TestBundle bundle;
    CCFileUtils& files = *CCFileUtils::sharedFileUtils();
};

TEST_F(Files, CandidatesAreTriedByPathThenResolutionWithTheRootLast)
{
    const ScratchFolder elsewhere;
    files.setSearchRootPath(bundle.documents.path("root"));
    files.setSearchPaths({"res/", elsewhere.path()});
    files.setSearchResolutionsOrder({"hd"});
    EXPECT_THAT(files.getSearchPaths(), ElementsAre("res/", elsewhere.path()));
    EXPECT_THAT(files.getSearchResolutionsOrder(), ElementsAre("hd/", ""));

    bundle.write("img/a.png", "not on the search paths any more");
    for (const std::string& path : {
             bundle.documents.write("root/res/img/hd/a.png", ""),
             bundle.documents.write("root/res/img/a.png", ""),
             elsewhere.write("img/hd/a.png", ""),
             elsewhere.write("img/a.png", ""),
             bundle.documents.write("root/img/a.png", ""),
         }) {
        EXPECT_EQ(files.fullPathForFilename("img/a.png"), path);
        ASSERT_TRUE(files.deleteDir(path));
        files.purgeCachedEntries();
    }
    EXPECT_EQ(files.fullPathForFilename("img/a.png"), "img/a.png");

    CCFileUtils::purgeFileUtils();
    EXPECT_EQ(files.fullPathForFilename("img/a.png"), bundle.path("img/a.png"));
}

TEST_F(Files, AddingAppendsAndKeepsWhatIsResolvedButAMissIsNotRemembered)
{
    const std::string shipped = bundle.write("a.png", "");
    const std::string updated = bundle.documents.write("a.png", "");
    EXPECT_EQ(files.fullPathForFilename("a.png"), shipped);
    EXPECT_EQ(files.fullPathForFilename("img/b.png"), "img/b.png");

    files.deleteDir(shipped);
    files.addSearchPath("");
    files.addSearchPath(bundle.documents.path());
    files.addSearchResolutionsOrder("ipad");
    EXPECT_THAT(files.getSearchPaths(), ElementsAre("", bundle.documents.path()));
    EXPECT_EQ(files.fullPathForFilename("a.png"), shipped);
    const std::string late = bundle.write("img/ipad/b.png", "");
    EXPECT_EQ(files.fullPathForFilename("img/b.png"), late);

    files.setSearchPaths(files.getSearchPaths());
    EXPECT_EQ(files.fullPathForFilename("a.png"), updated);
}

TEST_F(Files, TheLookupDictionaryRenamesOnEveryThread)
{
    const std::string a = bundle.write("a.png", "");
    const std::string b = bundle.write("b.png", "");
    EXPECT_EQ(files.fullPathForFilename("a.png"), a);

    CCDictionary* lookup = CCDictionary::create();
    lookup->setObject(CCString::create("b.png"), "a.png");
    lookup->setObject(CCString::create(""), "b.png");
    files.setFilenameLookupDictionary(lookup);
    std::thread([&] { EXPECT_EQ(files.fullPathForFilename("a.png"), b); }).join();
    EXPECT_EQ(files.fullPathForFilename("b.png"), b);

    lookup->setObject(CCString::create("y.png"), "x.png");
    EXPECT_EQ(files.fullPathFromRelativeFile("x.png", "ui/panel.plist"), "ui/y.png");
    EXPECT_EQ(files.fullPathFromRelativeFile("z.png", "panel.plist"), "z.png");

    files.setFilenameLookupDictionary(nullptr);
    EXPECT_EQ(files.fullPathForFilename("a.png"), a);
}

TEST_F(Files, OnlyVersionOneOfALookupFileCounts)
{
    const auto renamedAfterLoading = [&](const std::string& metadata, const std::string& other) {
        bundle.write("lookup.plist",
                     "<plist><dict><key>metadata</key>" + metadata + "<key>filenames</key><dict><key>a</key><string>"
                         + other + "</string></dict></dict></plist>");
        files.loadFilenameLookupDictionaryFromFile("lookup.plist");
        return files.fullPathFromRelativeFile("a", "");
    };
    EXPECT_EQ(renamedAfterLoading("<dict><key>version</key><integer>1</integer></dict>", "b"), "b");
    for (const char* metadata : {"<dict><key>version</key><integer>2</integer></dict>", "<dict/>", "<true/>", "<"})
        EXPECT_EQ(renamedAfterLoading(metadata, "c"), "b") << metadata;
}

TEST_F(Files, OnlyAnOrdinaryFileIsRead)
{
    bundle.write("folder/empty", "");
    ASSERT_EQ(mkfifo(bundle.path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(files.getFileData("folder/empty"), Bytes());
    for (const char* name : {"missing", "folder", "pipe", "/dev/zero", ""})
        EXPECT_EQ(files.getFileData(name), std::nullopt) << name;
}

TEST_F(Files, ARelativePathNeverMeansTheWorkingDirectory)
{
    const ScratchFolder working;
    working.write("folder/stray.zip", zipOf({{"a", "b"}}));
    ChangedEnvironment environment;
    ASSERT_TRUE(environment.enter(working.path()));

    EXPECT_EQ(files.getFileData("folder/stray.zip"), std::nullopt);
    EXPECT_EQ(files.getFileDataFromZip("folder/stray.zip", "a"), std::nullopt);
    EXPECT_FALSE(files.isFileExist("folder/stray.zip"));
    EXPECT_FALSE(files.isDirectoryExist("folder"));
    EXPECT_FALSE(files.createDir("other"));
    EXPECT_FALSE(files.deleteDir("folder"));
    EXPECT_TRUE(working.has("folder/stray.zip"));

    bundle.write("folder/stray.zip", "");
    EXPECT_TRUE(files.isFileExist("folder/stray.zip"));
}

TEST_F(Files, FoldersAreMadeAndRemovedWhole)
{
    files.setWritablePath("/elsewhere/");
    ASSERT_EQ(files.getWritablePath(), bundle.documents.path());
    EXPECT_EQ(files.getCachePath(), bundle.caches.path());

    const std::string top = files.getWritablePath() + "update";
    EXPECT_TRUE(files.createDir(top + "/a/b/"));
    EXPECT_TRUE(files.createDir(top));
    EXPECT_TRUE(files.isDirectoryExist(top + "/a/b"));
    EXPECT_TRUE(files.isFileExist(top));

    const std::string file = bundle.documents.write("update/a/file", "");
    EXPECT_FALSE(files.createDir(file));
    EXPECT_FALSE(files.isDirectoryExist(file));
    EXPECT_TRUE(files.deleteDir(top));
    EXPECT_FALSE(files.isFileExist(top));
    EXPECT_FALSE(files.deleteDir(top));
}

TEST_F(Files, AWorkerReadsWhileTheMainThreadChangesPathsAndKey)
{
    bundle.write("data", enciphered("plain"));
    const ScriptCipherInUse cipher;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        for (int i = 0; i < 500; ++i)
            EXPECT_EQ(ZAVerizuRuza::getFileData("data"), toBytes("plain"));
        done = true;
    });
    while (!done) {
        files.setSearchPaths({"/a/path/long/enough/to/be/allocated/", ""});
        cipher.renew();
        CCFileUtils::purgeFileUtils();
        std::this_thread::yield();
    }
    worker.join();
}

TEST(Folders, BecomeFullPathsAndFollowTheXdgVariables)
{
    const ScratchFolder home;
    const TestBundle folders; // Puts the platform's folders back afterwards.
    ChangedEnvironment environment;
    ASSERT_TRUE(environment.enter(home.path()));
    environment.set("HOME", home.path());
    environment.set("XDG_DATA_HOME", home.path("data"));
    environment.unset("XDG_CACHE_HOME");

    ASSERT_TRUE(platform::setFolders(platform::standardFolders("./game")));
    EXPECT_EQ(platform::folders().bundle, home.path("game/"));
    EXPECT_EQ(platform::folders().documents, home.path("data/curtaincall/Documents/"));
    EXPECT_TRUE(home.has(".cache/curtaincall"));
    EXPECT_FALSE(platform::setFolders({"game", home.write("file", ""), "caches"}));
}

} // namespace
} // namespace curtain::test

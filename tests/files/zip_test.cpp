/*
 * Tests archives built by zipOf: walking and looking up entries through CCZipFile, streaming and
 * reading the current entry through ZipArchive, and fetching one entry of an archive on disk
 * through CCFileUtils. Damage is made by editing the bytes of a sound archive; a read may then
 * fail, but may not give wrong content.
 */
#include "base/zip_file.h"
#include "files/file_utils.h"
#include "support/files/packed_data.h"
#include "support/files/test_bundle.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using testing::ElementsAre;
using ReadResult = ZipArchive::ReadResult;

int failureOf(const std::string& zip)
{
    const auto archive = ZipArchive::openMemory(toBytes(zip));
    EXPECT_EQ(archive->streamEntry([](ByteView) { return true; }), ReadResult::Damaged);
    return archive->errorCode();
}

TEST(ZipFile, AWalkReadsEveryEntryOnceEvenWhenNamesRepeat)
{
    const std::string longName(600, 'n');
    CCZipFile* zip = CCZipFile::createWithBuffer(
        toBytes(zipOf({{"a.lua", "one"}, {"b/", ""}, {longName, "two", true}, {"a.lua", "three"}})));
    ASSERT_TRUE(zip);

    std::vector<std::string> seen;
    // The bound of 9 stops a walk that never ends. Inside it, a failed lookup must not move the
    // position, and a.lua must give the entry the walk stands on: three at the fourth step, not
    // one again.
    for (std::string name = zip->getFirstFilename(); !name.empty() && seen.size() < 9; name = zip->getNextFilename()) {
        EXPECT_EQ(zip->getFileData("absent"), std::nullopt);
        seen.push_back(name + '=' + std::string(asText(zip->getFileData(name).value())));
    }
    EXPECT_THAT(seen, ElementsAre("a.lua=one", "b/=", longName + "=two", "a.lua=three"));
    EXPECT_EQ(zip->getFileData(longName), toBytes("two"));
    EXPECT_EQ(zip->getNextFilename(), "a.lua");
}

TEST(ZipFile, RefusesWhatIsNoArchive)
{
    const std::string zip = zipOf({{"a", "one"}});
    for (const std::string& bytes : {std::string(), std::string("plain text"), zip.substr(0, zip.size() - 30)})
        EXPECT_EQ(CCZipFile::createWithBuffer(toBytes(bytes)), nullptr);
}

TEST(ZipArchive, StreamsALargeEntryInPiecesUntilTheSinkRefuses)
{
    std::string content;
    for (int i = 0; i < 50'000; ++i)
        content += std::to_string(i);
    const ScratchFolder folder;
    const auto archive = ZipArchive::openFile(folder.write("a.zip", zipOf({{"big", content}, {"small", "x"}})));
    EXPECT_EQ(archive->entryCount(), 2u);

    int pieces = 0;
    // The sink takes one piece of the 238,890 bytes and refuses the second; the later readEntry
    // must start again from the first byte.
    EXPECT_EQ(archive->streamEntry([&](ByteView) { return ++pieces < 2; }), ReadResult::Stopped);
    EXPECT_EQ(pieces, 2);
    EXPECT_EQ(archive->readEntry(), toBytes(content));
}

TEST(ZipArchive, AWrongChecksumOrLengthIsNoticed)
{
    std::string flipped = zipOf({{"a", "content", true}});
    flipped[flipped.find("content")] = 'C';
    EXPECT_EQ(failureOf(flipped), -105);

    for (const char declared : {3, 100}) {
        std::string zip = zipOf({{"a", "content"}});
        // The ZIP format keeps the unpacked length at offset 22 of the local header and 24 of the
        // central one. Both get the same false value, 3 or 100 for 7 bytes, so that they agree
        // with each other.
        zip[22] = zip[zip.find("PK\1\2") + 24] = declared;
        EXPECT_LT(failureOf(zip), 0) << int{declared};
        EXPECT_EQ(ZipArchive::openMemory(toBytes(zip))->readEntry(), std::nullopt);
    }
}

TEST(ZipArchive, NoDamagedByteYieldsWrongContent)
{
    const std::string content = "some content, some content";
    const Bytes sound = toBytes(zipOf({{"a", content}, {"b", content, true}}));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        Bytes damaged = sound;
        damaged[i] ^= 0xFF;
        const auto archive = ZipArchive::openMemory(damaged);
        // Damage to the directory may leave no archive or fewer entries. Both entries hold the
        // same content, so whichever one is reached, a readable result has one right value, and a
        // refusal passes too.
        for (bool more = archive && archive->goToFirst(); more; more = archive->goToNext())
            EXPECT_EQ(archive->readEntry().value_or(toBytes(content)), toBytes(content)) << i;
    }
}

TEST(FileUtils, ReadsAnEntryByItsExactNameFromAnArchiveAtAFullPath)
{
    const TestBundle bundle;
    const std::string path = bundle.write("pack.zip", zipOf({{"first", "1"}, {"data/Level.txt", "7"}}));
    const CCFileUtils& files = *CCFileUtils::sharedFileUtils();
    EXPECT_EQ(files.getFileDataFromZip(path, "data/Level.txt"), toBytes("7"));
    EXPECT_EQ(files.getFileDataFromZip(path, "data/level.txt"), std::nullopt);
    EXPECT_EQ(files.getFileDataFromZip("pack.zip", "first"), std::nullopt);
    EXPECT_EQ(files.getFileDataFromZip(bundle.path(), "first"), std::nullopt);
}

} // namespace
} // namespace curtain::test

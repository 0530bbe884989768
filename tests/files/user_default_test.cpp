/*
 * Checks that CCUserDefault keeps its values through restarts, a kill and damage, and that it
 * takes over keys from an older XML file. Where a child process does the writing, its memory goes
 * with it, so what the test then reads has come from the disk. Other tests stay in one process and
 * use flush or purgeSharedUserDefault to bring the store and its folder together.
 */
#include "base/shutdown.h"
#include "files/user_default.h"
#include "support/files/test_bundle.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <climits>
#include <cmath>
#include <csignal>

namespace curtain::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The EXPECT_EXIT statements are earlier runs of the application: processes of their own, on the same folders.
struct UserDefault : testing::Test {
    void writeLegacy(const std::string& elements)
    {
        bundle.documents.write("UserDefault.xml", "<?xml version='1.0'?><root>" + elements + "</root>");
    }
    std::string legacy() const { return bundle.documents.read("UserDefault.xml"); }

    const TestBundle bundle;
    // Tests go on using this reference after purgeSharedUserDefault, so the purge must leave the
    // object usable.
    CCUserDefault& defaults = *CCUserDefault::sharedUserDefault();
};

TEST_F(UserDefault, EveryKindSurvivesARestartWithoutAFlush)
{
    // Outer blanks, non-ASCII letters, markup, CR LF and a byte that is never valid UTF-8 would
    // each expose a store that trims, normalises or unescapes.
    const std::string text = " 名字 <a>&amp;\r\n\xFF ";
    EXPECT_EXIT(
        {
            defaults.setBoolForKey("flag", true);
            defaults.setIntegerForKey("integer", INT_MIN);
            defaults.setFloatForKey("float", 0.1f);
            defaults.setDoubleForKey("double", 1.0 / 3);
            defaults.setDoubleForKey("huge", -INFINITY);
            defaults.setStringForKey("a <key>", text);
            defaults.setStringForKey("", "");
            exitProcess(0);
        },
        testing::ExitedWithCode(0), "");

    EXPECT_TRUE(defaults.getBoolForKey("flag"));
    EXPECT_EQ(defaults.getIntegerForKey("integer"), INT_MIN);
    EXPECT_EQ(defaults.getFloatForKey("float"), 0.1f);
    EXPECT_EQ(defaults.getDoubleForKey("double"), 1.0 / 3);
    EXPECT_EQ(defaults.getDoubleForKey("huge"), -INFINITY);
    EXPECT_EQ(defaults.getStringForKey("a <key>"), text);
    // A stored empty text counts as present, so the default is not returned.
    EXPECT_EQ(defaults.getStringForKey("", "default"), "");
    EXPECT_EQ(defaults.getIntegerForKey("unknown", 7), 7);
}

TEST_F(UserDefault, AKillInTheMiddleOfAWriteLeavesTheEarlierValues)
{
    // The first flush completes under the normal limit; the second has 10,000 bytes to write and
    // is killed at 4096, with no chance to tidy up. The limit and the handler die with the child.
    EXPECT_EXIT(
        {
            defaults.setStringForKey("save", "first");
            defaults.flush();
            // The write that passes this size raises a signal, and the signal kills.
            const rlimit size({4096, 4096});
            setrlimit(RLIMIT_FSIZE, &size);
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            defaults.setStringForKey("save", std::string(10'000, 'x'));
            defaults.flush();
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(defaults.getStringForKey("save"), "first");
}

TEST_F(UserDefault, TheStoreOutlivesDamageAndTheClearingOfItsFolder)
{
    bundle.documents.write(".preferences.plist", "<plist><dict><key>");
    defaults.setIntegerForKey("level", 3);
    ASSERT_TRUE(defaults.flush());
    platform::removePath(bundle.documents.path());
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(defaults.getIntegerForKey("level"), 3);
}

TEST_F(UserDefault, NumbersAndTextsReadAsEachOther)
{
    // Numbers come from the leading part of a text, so 12.5x gives 12 and 12.5; true counts as a
    // flag but as the number 0. The defaults passed below differ from each expected value, so
    // falling back to one would fail.
    const std::tuple<const char*, bool, int, double> texts[] = {
        {"12.5x", true, 12, 12.5}, {"0", false, 0, 0}, {"true", true, 0, 0}, {"no", false, 0, 0}};
    for (const auto& [text, flag, integer, real] : texts) {
        defaults.setStringForKey("k", text);
        EXPECT_EQ(defaults.getBoolForKey("k", !flag), flag) << text;
        EXPECT_EQ(defaults.getIntegerForKey("k", 9), integer) << text;
        EXPECT_EQ(defaults.getDoubleForKey("k", 9), real) << text;
    }
    // Reals are cut towards zero, 1e30 stops at INT_MAX, and NAN gives 0; a plain cast of the last
    // two would be undefined.
    const std::tuple<double, int, const char*> reals[] = {
        {-2.5, -2, "-2.5"}, {1e30, INT_MAX, "1e+30"}, {NAN, 0, "nan"}};
    for (const auto& [real, integer, text] : reals) {
        defaults.setDoubleForKey("k", real);
        EXPECT_EQ(defaults.getIntegerForKey("k"), integer);
        EXPECT_EQ(defaults.getStringForKey("k"), text);
    }
    defaults.setBoolForKey("k", true);
    EXPECT_EQ(defaults.getStringForKey("k"), "1");
}

TEST_F(UserDefault, LegacyKeysMoveOverOneByOneAndThenTheFileGoes)
{
    writeLegacy("<on>true</on><off>yes</off><n>42</n><x>1.5</x><name>a &amp; b</name><blank/><old>1</old><old>2</old>");
    // _Exit runs no exit handlers or destructors, so the key can only be gone from the old file if
    // the read itself moved it.
    EXPECT_EXIT(std::_Exit(defaults.getBoolForKey("on")), testing::ExitedWithCode(1), "");
    EXPECT_THAT(legacy(), Not(HasSubstr("<on>")));
    EXPECT_THAT(legacy(), HasSubstr("<n>42</n>"));

    EXPECT_TRUE(defaults.getBoolForKey("on"));
    EXPECT_FALSE(defaults.getBoolForKey("off", true));
    EXPECT_EQ(defaults.getIntegerForKey("n"), 42);
    EXPECT_EQ(defaults.getFloatForKey("x"), 1.5f);
    EXPECT_EQ(defaults.getStringForKey("name"), "a & b");
    EXPECT_EQ(defaults.getStringForKey("blank", "default"), "default");
    // Two old elements share this key: both must go, and neither may win over the 3. The file
    // survives the set and goes with the read that follows.
    defaults.setIntegerForKey("old", 3);
    EXPECT_TRUE(CCUserDefault::isXMLFileExist());
    EXPECT_EQ(defaults.getIntegerForKey("old"), 3);
    EXPECT_FALSE(CCUserDefault::isXMLFileExist());
}

TEST_F(UserDefault, ALegacyKeyStaysUntilItsNewValueIsOnDisk)
{
    writeLegacy("<coins>10</coins>");
    // Writing a file below this path turns the store's own file name into a folder, so saving
    // fails until that is removed.
    bundle.documents.write(".preferences.plist/in the way", "");
    EXPECT_EQ(defaults.getIntegerForKey("coins"), 10);
    defaults.setIntegerForKey("coins", 20);
    EXPECT_FALSE(defaults.flush());
    EXPECT_EQ(defaults.getIntegerForKey("coins"), 20);
    EXPECT_THAT(legacy(), HasSubstr("<coins>10</coins>"));

    platform::removePath(bundle.documents.path(".preferences.plist"));
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_THAT(legacy(), Not(HasSubstr("coins")));
    EXPECT_EQ(defaults.getIntegerForKey("coins"), 20);
}

TEST_F(UserDefault, AnUnusableLegacyFileIsLoggedAndPassedOver)
{
    const LogCapture log;
    writeLegacy("<k>1");
    EXPECT_EQ(defaults.getIntegerForKey("k", 7), 7);
    EXPECT_TRUE(log.contains("read root node error"));

    platform::removePath(CCUserDefault::getXMLFilePath());
    platform::createFolder(CCUserDefault::getXMLFilePath());
    EXPECT_EQ(defaults.getIntegerForKey("k", 7), 7);
    EXPECT_TRUE(log.contains("can not read xml file"));
}

} // namespace
} // namespace curtain::test

#include "net/wire/dump_formatter.h"
#include "support/net/client_checks.h"

#include <gmock/gmock.h>

#include <cmath>

namespace curtain::test {
namespace {

using namespace net;
using testing::ElementsAre;
using testing::Optional;

TEST(TLXObject, NumbersConvertAmongThemselves)
{
    TLXObject object{{"long", (std::int64_t{1} << 32) + 5}, {"real", -2.9}, {"nan", NAN}, {"yes", true}, {"half", 0.5}};
    object.putShort("short", 300);
    object.putShortArray("shorts", {1, -2});
    object.putByteArray("bytes", {0x00, 0xFF, 0x80});

    EXPECT_EQ(object.getInt("long"), 5);
    EXPECT_EQ(object.getInt("real"), -2);
    EXPECT_EQ(object.getInt("nan"), 0);
    EXPECT_EQ(object.getInt("yes"), 1);
    EXPECT_TRUE(object.getBool("half"));
    EXPECT_EQ(object.getDouble("short"), 300.0);
    EXPECT_EQ(object.getByte("short"), 300);
    EXPECT_EQ(object.getUnsignedByte("short"), 44);
    EXPECT_THAT(object.getIntArray("shorts"), Optional(ElementsAre(1, -2)));
    EXPECT_THAT(object.getUnsignedByteArray("bytes"), Optional(ElementsAre(0, 255, 128)));
}

TEST(TLXObject, AValueOfAnotherKindReadsAsMissing)
{
    const TLXObject object{{"text", "7"}, {"zero", 0}, {"null", {}}, {"bytes", Bytes{1}}, {"array", TLXArray{}}};
    for (const char* key : {"text", "null", "array", "absent"}) {
        EXPECT_EQ(object.getInt(key), 0);
        EXPECT_FALSE(object.getBool(key));
        EXPECT_FALSE(object.getLong(key));
    }
    EXPECT_FALSE(object.getUtfString("zero"));
    EXPECT_FALSE(object.getIntArray("bytes"));
    EXPECT_FALSE(object.getTLXObject("array"));
    EXPECT_TRUE(object.isNull("null") && object.containsKey("null"));
    EXPECT_TRUE(object.isNull("absent"));
    EXPECT_FALSE(object.isNull("zero"));
}

TEST(TLXObject, KeysKeepTheirOrderInSmallAndLargeObjects)
{
    for (const int count : {4, 33, 100}) {
        TLXObject object;
        for (int i = count; i > 0; --i)
            object.putInt(std::to_string(i), i);
        object.putUtfString("2", "replaced");
        object.removeElement("3");
        object.removeElement("absent");

        const TLXObject copy = object;
        const auto keys = copy.getKeys();
        ASSERT_EQ(std::ssize(keys), count - 1);
        EXPECT_THAT(std::vector(keys.end() - 3, keys.end()), ElementsAre("4", "2", "1"));
        EXPECT_EQ(copy.getUtfString("2"), "replaced");
        EXPECT_EQ(object.getInt("1"), 1);
        EXPECT_FALSE(object.containsKey("3"));
    }
}

TEST(TLXArray, ItsIntegerGettersDifferFromTheObjects)
{
    TLXArray array;
    array.addShort(300);
    array.addUtfString("text");
    array.addNull();
    array.add(static_cast<const char*>(nullptr));

    EXPECT_EQ(array.getUnsignedByte(0), 300);
    EXPECT_EQ(array.getByte(0), 44);
    EXPECT_EQ(array.getInt(2), 0);
    for (const int missing : {-1, 1, 4}) {
        EXPECT_EQ(array.getInt(missing), -1);
        EXPECT_EQ(array.getByte(missing), 255);
    }
    EXPECT_TRUE(array.isNull(2) && array.isNull(-1) && array.isNull(4));
    EXPECT_FALSE(array.isNull(3));
    EXPECT_FALSE(array.getElementAt(2));
}

TEST(TLXArray, SearchesByValueAndRemovesByIndex)
{
    TLXArray array = TLXArray::of({5, "a", std::int64_t{1} << 60});
    EXPECT_TRUE(array.contains(5.0));
    EXPECT_TRUE(array.contains("a"));
    EXPECT_FALSE(array.contains(5.5));
    EXPECT_FALSE(array.contains((std::int64_t{1} << 60) + 1));
    EXPECT_THROW(array.contains(TLXObject{}), TLXException);

    EXPECT_FALSE(array.removeElementAt(-1).hasValue());
    EXPECT_EQ(array.removeElementAt(0), 5);
    EXPECT_EQ(array.getUtfString(0), "a");
}

TEST(Dump, TheCompactFormNamesEveryType)
{
    const TLXObject object{{"a", 5}, {"l", TLXArray::of({true, "h}", {}, std::vector{1.5, 2.0}})}, {"o", TLXObject{}}};
    EXPECT_EQ(object.getDump(false),
              "{(int) a: 5;(tlx_array) l: {(bool)1;(utf_string)h};(null)(null);(double_array)[1.5, 2]};"
              "(tlx_object) o: {}}");
}

TEST(Dump, ThePrettyFormIndentsAndNeedsBalancedBraces)
{
    EXPECT_EQ(prettyPrintDump("{a;{b}}"), "\n\ta\n\t\n\t\tb\n\t\n");
    EXPECT_EQ(thrownBy([] { prettyPrintDump("}{"); }),
              "TLXException: DumpFormatter: the indentPos is negative. TOKENS ARE NOT BALANCED!");
    EXPECT_EQ(thrownBy([] { TLXArray::of({"{"}).getDump(true); }),
              "TLXException: DumpFormatter: the indentPos is not == 0. TOKENS ARE NOT BALANCED!");
}

TEST(Dump, HexLinesArePaddedToTheirWidth)
{
    EXPECT_EQ(hexDump({}), "Binary Size: 0 \n");
    EXPECT_EQ(hexDump(Bytes{0x41, 0x20, 0x7F}, 2), "Binary Size: 3 \n41 20 \tA.\n7f    \t. \n");
    EXPECT_EQ(TLXObject{}.getHexDump(),
              "Binary Size: 3 \n12 00 00 " + std::string(39, ' ') + "\t..." + std::string(13, ' ') + "\n");
}

} // namespace
} // namespace curtain::test

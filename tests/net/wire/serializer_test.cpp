#include "net/wire/serializable.h"
#include "net/wire/serializer.h"
#include "support/hex.h"
#include "support/net/client_checks.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using namespace net;
using testing::HasSubstr;
using testing::StartsWith;

/// An array around one encoded value.
Bytes inArray(const std::string& value)
{
    return fromHex("11 0001" + value);
}

TLXDataWrapper decodeValue(const std::string& value)
{
    return binary2array(inArray(value)).valueAt(0);
}

TEST(Serializer, EveryTypeHasItsBytesInBothDirections)
{
    const std::pair<TLXDataWrapper, const char*> cases[] = {
        {{}, "00"},
        {true, "01 01"},
        {false, "01 00"},
        {TLXDataWrapper::ofByte(200), "02 C8"},
        {TLXDataWrapper::ofShort(-2), "03 FFFE"},
        {-0x01020305, "04 FEFDFCFB"},
        {std::int64_t{0x0102030405060708}, "05 0102030405060708"},
        {1.5f, "06 3FC00000"},
        {-1.0, "07 BFF0000000000000"},
        {"a中", "08 0004 61 E4B8AD"},
        {std::vector{true, false}, "09 0002 01 00"},
        {Bytes{0, 255}, "0A 00000002 00 FF"},
        {std::vector<std::int16_t>{258, -1}, "0B 0002 0102 FFFF"},
        {std::vector{1, -2}, "0C 0002 00000001 FFFFFFFE"},
        {std::vector<std::int64_t>{-2}, "0D 0001 FFFFFFFFFFFFFFFE"},
        {std::vector{2.0f, -0.5f}, "0E 0002 40000000 BF000000"},
        {std::vector{2.5}, "0F 0001 4004000000000000"},
        {std::vector<std::string>{"ab", ""}, "10 0002 0002 6162 0000"},
        {TLXArray::of({true, {}}), "11 0002 0101 00"},
        {TLXObject{}, "12 0000"},
        {TLXObject{{"s", "abc"}, {"a", 1}}, "12 0002  0001 73 08 0003 616263  0001 61 04 00000001"},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(array2binary(TLXArray::of({value})), inArray(bytes)) << bytes;
        EXPECT_EQ(decodeValue(bytes), value) << bytes;
    }
}

TEST(Serializer, NarrowIntegersKeepTheirLowBits)
{
    TLXObject object;
    object.putByte("b", 0x1234);
    object.putShort("s", 0x123456);
    object.putInt("i", 0x123456789A);
    EXPECT_EQ(object.toBinary(), fromHex("12 0003  0001 62 02 34  0001 73 03 3456  0001 69 04 3456789A"));
}

TEST(Serializer, TheReaderToleratesWhatPeersMaySend)
{
    EXPECT_EQ(decodeValue("01 02"), true);
    EXPECT_EQ(decodeValue("09 0001 80"), TLXDataWrapper(std::vector{true}));
    EXPECT_EQ(decodeValue("04 00000001 FFFF"), 1) << "trailing bytes";
    EXPECT_EQ(decodeValue("11 0002 08 0003 6100FF 0101"), TLXArray::of({"a", true})) << "a zero byte ends a text";
    EXPECT_EQ(decodeValue("12 0002 0001 61 0100 0001 61 0101"), (TLXObject{{"a", true}})) << "a repeated key";

    const TLXDataWrapper notUtf8 = decodeValue("08 0001 FF");
    EXPECT_EQ(notUtf8.type(), TLXDataType::UtfString);
    EXPECT_FALSE(notUtf8.hasValue());
    EXPECT_EQ(TLXArray::of({notUtf8}).toBinary(), inArray("08 0000"));
}

TEST(Serializer, MalformedBytesAreRefused)
{
    const std::pair<const char*, std::string> cases[] = {
        {"12 00", "Can't decode an TLXObject. Byte data is insufficient. Size: 2 byte(s)"},
        {"11 0000", "Invalid TLXDataType. Expected: 18, found: 17"},
        {"12 8000", "Can't decode TLXObject. Size is negative: -32768"},
        {"12 0001 0000 11 FFFF", "Can't decode TLXArray. Size is negative: -1"},
        {"12 0001 0000 13", "Unknown TLXDataType ID: 19"},
        {"12 0001 0000 FF", "Unknown TLXDataType ID: -1"},
        {"12 0001 0000 0C FFFF", "Array negative size: -1"},
        {"12 0001 0000 0A 7FFFFFFF 00", "Byte data ends"},
        {"12 0001 0001 FF 00", "Can't decode UTF string"},
        {"12 0001 0000 10 0001 0001 FF", "Can't decode UTF string"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT(thrownBy([&] { binary2object(fromHex(bytes)); }), StartsWith("TLXCodecException: " + reason));
    EXPECT_EQ(thrownBy([] { decodeValue("0A FFFFFFFF"); }), "TLXCodecError: Array negative size: -1");

    const Bytes whole = TLXObject{{"a", TLXArray::of({1.0, "text", std::vector{1, 2}, Bytes{1, 2}})}}.toBinary();
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(binary2object(ByteView(whole).first(size)), TLXCodecException) << size;
}

TEST(Serializer, SizesThatDoNotFitTheirFieldsAreRefused)
{
    const auto fits = [](TLXDataWrapper value) {
        const TLXObject object{{"v", std::move(value)}};
        Bytes bytes;
        if (thrownBy([&] { bytes = object.toBinary(); }).starts_with("TLXCodecException"))
            return false;
        EXPECT_TRUE(binary2object(bytes) == object);
        return true;
    };
    EXPECT_TRUE(fits(std::string(65535, 'x')));
    EXPECT_FALSE(fits(std::string(65536, 'x')));
    EXPECT_TRUE(fits(std::vector<bool>(32767)));
    EXPECT_FALSE(fits(std::vector<bool>(32768)));
    EXPECT_FALSE(fits(TLXArray::of(std::vector<TLXDataWrapper>(32768))));
    EXPECT_TRUE(fits(Bytes(70000)));
}

TEST(Serializer, NestingAndTheNumberOfValuesAreBounded)
{
    std::string levels;
    for (int i = 1; i < 128; ++i)
        levels += "11 0001";
    const TLXArray deepest = binary2array(fromHex(levels + "11 0000"));
    EXPECT_EQ(deepest.toBinary(), fromHex(levels + "11 0000"));
    EXPECT_THROW(decodeValue(levels + "11 0000"), TLXCodecException);
    EXPECT_THROW(TLXArray::of({deepest}).toBinary(), TLXCodecException);

    // Each level announces 32,767 values, and the bytes that are left would do for any one of them.
    Bytes greedy;
    for (int i = 0; i < 127; ++i)
        greedy.insert(greedy.end(), {0x11, 0x7F, 0xFF});
    greedy.resize(40000);
    EXPECT_THAT(thrownBy([&] { binary2array(greedy); }), HasSubstr("Can't decode more than"));
}

struct Pet : SerializableTLXType {
    explicit Pet(std::string kind = "Pet")
        : kind(std::move(kind))
    {
    }
    std::string className() const override { return kind; }
    TLXObject& dictionary() override { return fields; }
    std::string kind;
    TLXObject fields;
};

TLXDataWrapper makePet(TLXObject fields, std::string kind = "Pet")
{
    const auto pet = std::make_shared<Pet>(std::move(kind));
    pet->fields = std::move(fields);
    return std::shared_ptr<SerializableTLXType>(pet);
}

TEST(ClassForm, AnInstanceTravelsAsAnObjectAndNeedsItsClassRegistered)
{
    // Classes stay registered for the life of the process, and no other test registers a Cat.
    const std::string bytes = "12 0002  0002 2443 08 0003 436174  0002 2446 11 0001"
                              "12 0002  0001 4E 08 0001 78  0001 56 07 4000000000000000";
    EXPECT_EQ(TLXArray::of({makePet({{"x", std::int64_t{2}}}, "Cat")}).toBinary(), inArray(bytes));
    EXPECT_EQ(thrownBy([&] { decodeValue(bytes); }),
              "TLXCodecException: Cannot deserialize object type: Cat. It doesn't implement the SerializableTLXType "
              "interface");

    registerSerializableClass("Cat", [] { return std::make_shared<Pet>("Cat"); });
    EXPECT_EQ(decodeValue(bytes).asInstance()->dictionary(), (TLXObject{{"x", 2.0}}));
    EXPECT_EQ(decodeValue("12 0001 0002 2443 08 0003 436174"), (TLXObject{{"$C", "Cat"}}));
    EXPECT_EQ(encodeClassName("zoo::cage::Pet"), "zoo.cage.Pet");
}

TEST(ClassForm, FieldsAreWrappedByKindAndNullFieldsAreLeftOut)
{
    registerSerializableClass("Pet", [] { return std::make_shared<Pet>(); });
    const auto travel = [](const TLXDataWrapper& value) { return binary2array(TLXArray::of({value}).toBinary()); };

    TLXObject fields = travel(makePet({{"none", {}},
                                       {"list", std::vector<std::int16_t>{1, 2}},
                                       {"map", TLXObject{{"f", 0.5f}}},
                                       {"pup", makePet({{"tame", true}})}}))
                           .getClass(0)
                           ->dictionary();
    EXPECT_TRUE(fields.getClass("pup")->dictionary().getBool("tame"));
    fields.removeElement("pup");
    EXPECT_EQ(fields, (TLXObject{{"list", TLXArray::of({1, 2})}, {"map", TLXObject{{"f", 0.5}}}}));

    EXPECT_THROW(travel(makePet({{"raw", Bytes{1}}})), TLXCodecException);
    for (const TLXDataWrapper& record : {TLXDataWrapper(7), {TLXObject{{"N", "x"}, {"V", std::vector{1, 2}}}}})
        EXPECT_THROW(travel(TLXObject{{"$C", "Pet"}, {"$F", TLXArray::of({record})}}), TLXCodecException);
}

} // namespace
} // namespace curtain::test

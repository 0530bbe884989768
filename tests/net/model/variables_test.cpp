#include "net/model/mmo_item.h"
#include "support/net/client_checks.h"
#include "support/net/wire_values.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

using namespace net;

TEST(Variable, TakesItsTypeFromItsValueAndTravelsInThatWidth)
{
    const struct {
        TLXDataWrapper value;
        const char* typeName;
        int typeId;
        TLXDataWrapper sent;
    } cases[] = {
        {kWireNull, "Null", 0, kWireNull},
        {true, "Bool", 1, true},
        {7, "Int", 2, 7},
        {std::int64_t{7}, "Double", 3, 7.0},
        {0.5f, "Double", 3, 0.5},
        {"text", "String", 4, "text"},
        {TLXObject{{"a", 1}}, "Object", 5, TLXObject{{"a", 1}}},
        {wireArray(1, 2), "Array", 6, wireArray(1, 2)},
    };
    for (const auto& [value, typeName, typeId, sent] : cases) {
        const TLXUserVariable variable("v", value);
        const TLXArray array = wireArray("v", wireByte(typeId), sent);
        EXPECT_EQ(getTypeName(variable.type()), typeName);
        EXPECT_EQ(getTypeFromName(typeName), variable.type());
        EXPECT_EQ(variable.toTLXArray(), array);
        EXPECT_EQ(TLXUserVariable::fromTLXArray(array).toTLXArray(), array);
    }
    EXPECT_FALSE(getTypeFromName("int"));
}

TEST(Variable, AnUnsupportedValueOrTypeChangesNothing)
{
    TLXUserVariable variable("hp", 3);
    EXPECT_EQ(thrownBy([&] { variable.setValue(std::vector<int>{1}); }),
              "TLXException: Unsupport TLX Variable type: INT_ARRAY");
    EXPECT_EQ(variable.description(), "[UVar: hp, type: Int, value: 3]");
    EXPECT_THROW(TLXUserVariable::fromTLXArray(wireArray("v", wireByte(7), 1)), std::out_of_range);
}

TEST(Variable, AValueThatDoesNotFitItsTypeIsNeverReadOrSentAsThatType)
{
    const auto variable = TLXUserVariable::fromTLXArray(wireArray("v", wireByte(5), "text"));
    EXPECT_EQ(variable.getStringValue(), "text");
    EXPECT_FALSE(variable.getTLXObjectValue() || variable.getTLXArrayValue());
    EXPECT_FALSE(variable.getBoolValue() || variable.getIntValue() || variable.getDoubleValue());
    EXPECT_THROW(variable.toTLXArray(), TLXCodecException);

    // Numbers do convert.
    TLXBuddyVariable number("n", 0);
    number.setValue(std::int64_t{4294967297});
    EXPECT_EQ(number.toTLXArray(), wireArray("n", wireByte(2), 1));
    number.setValueFromValue("text");
    EXPECT_EQ(number.description(), "[BuddyVar: n, type: String, value: text]");
}

TEST(RoomVariable, SendsBothFlagsAndReadsOnlyThePrivateOne)
{
    for (const bool isPrivate : {false, true}) {
        // A received variable with element 4 true still is not persistent.
        auto variable = TLXRoomVariable::fromTLXArray(wireArray("map", wireByte(4), "ice", isPrivate, true));
        EXPECT_EQ(variable.isPrivate(), isPrivate);
        EXPECT_FALSE(variable.isPersistent());
        variable.setIsPersistent(true);
        EXPECT_EQ(variable.toTLXArray(), wireArray("map", wireByte(4), "ice", isPrivate, true));
    }
    const auto variable = TLXRoomVariable::fromTLXArray(wireArray("map", wireByte(4), "ice", true));
    EXPECT_FALSE(variable.isPersistent());
    EXPECT_EQ(variable.description(), "[RVar: map, type: String, value: ice, isPriv: YES]");
}

TEST(MMOItem, LaterVariablesReplaceEarlierOnesAndANullDeletes)
{
    const TLXArray variables = wireArray(wireArray("hp", wireByte(2), 1), "no array", wireArray(5, wireByte(2), 1),
                                         wireArray("gone", wireByte(1), true), wireArray("hp", wireByte(2), 2),
                                         wireArray("gone", wireByte(0), kWireNull));
    const MMOItemPtr item = MMOItem::fromTLXArray(wireArray(9, variables, std::vector<int>{1, 2, 3}));
    EXPECT_EQ(item->id(), 9);
    ASSERT_EQ(item->getVariables().size(), 1u);
    EXPECT_EQ(item->getVariable("hp")->getIntValue(), 2);
    EXPECT_FALSE(item->aoiEntryPoint());
}

TEST(Vec3D, IsWholeOnlyWhenEveryCoordinateIs)
{
    EXPECT_EQ(Vec3D(1, 2).toArray(), TLXDataWrapper(std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Vec3D(1, 2, 0.5).toArray(), TLXDataWrapper(std::vector<float>{1, 2, 0.5}));
    EXPECT_TRUE(Vec3D(std::int64_t{1}, 2).isFloat());
    EXPECT_EQ(Vec3D(-2.7, 0).intX(), -2);

    EXPECT_EQ(Vec3D::fromArray(std::vector<int>{1, 2, 3, 4}), Vec3D(1, 2, 3));
    EXPECT_EQ(Vec3D::fromArray(std::vector<float>{1, 2, 3}), Vec3D(1.0, 2.0, 3.0));
    EXPECT_THROW(Vec3D::fromArray(std::vector<int>{1, 2}), TLXCodecException);
    EXPECT_THROW(Vec3D::fromArray("1, 2, 3"), TLXCodecException);
}

} // namespace
} // namespace curtain::test

/*
 * Checks the geometry helpers: parsing of brace notation, angles, segment crossings and affine
 * transforms.
 */
#include "base/affine_transform.h"
#include "support/geometry_checks.h"

namespace curtain::test {
namespace {

TEST(Geometry, BraceNotationGivesItsValueOrZero)
{
    EXPECT_EQ(CCPointFromString("p{1.5, -2}q"), ccp(1.5f, -2));
    for (const char* bad : {"", "{1,2,3}", "{,2}", "{2,}", "1,2", "}{1,2}", "{{1,2}}", "{a,b}"})
        EXPECT_EQ(CCPointFromString(bad), CCPointZero) << bad;

    EXPECT_EQ(CCRectFromString("{{1,2},{3,4}} tail}"), CCRect(1, 2, 3, 4));
    for (const char* bad : {"{1,2},{3,4}", "}}}{", "{{1,2}{3}}", "{{1,2},{3}}"})
        EXPECT_EQ(CCRectFromString(bad), CCRectZero) << bad;
}

TEST(Geometry, Angles)
{
    EXPECT_FLOAT_EQ(ccpAngleSigned({0, 1}, {1, 0}), -kPi / 2);
    // A vector without length has no direction; the result is a quarter turn, not NaN.
    EXPECT_FLOAT_EQ(ccpAngle({0, 1}, {0, 0}), kPi / 2);
    // Rounding can lift the cosine of equal vectors above 1, where the arc cosine has no value, so
    // the exact 0 matters.
    EXPECT_EQ(ccpAngle({2, 3}, {2, 3}), 0);
    EXPECT_TRUE(isNear(ccpRotateByAngle({2, 1}, {1, 1}, kPi / 2), {1, 2}));
}

TEST(Geometry, SegmentsMeetOnlyWhereTheyCrossOrOverlap)
{
    // Touching at one end counts, as with (2, 0) to (4, 0). Parallel segments and separate ones on
    // the same line do not meet, nor does one shrunk to a point, even where it lies on the other.
    const struct {
        CCPoint c, d;
        bool meets;
    } cases[] = {
        {{1, -1}, {1, 1}, true}, {{3, -1}, {3, 1}, false}, {{0, 1}, {2, 1}, false},   {{5, 0}, {6, 0}, false},
        {{3, 0}, {1, 0}, true},  {{2, 0}, {4, 0}, true},   {{-3, 0}, {-1, 0}, false}, {{1, 0}, {1, 0}, false},
    };
    for (const auto& [c, d, meets] : cases)
        EXPECT_EQ(ccpSegmentIntersect({0, 0}, {2, 0}, c, d), meets) << c << d;
    EXPECT_EQ(ccpIntersectPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}), ccp(1, 1));
}

TEST(Geometry, TransformsComposeInOrderAndInvert)
{
    const auto turn = CCAffineTransformRotate(CCAffineTransformIdentity, kPi / 2);
    const auto shift = CCAffineTransformTranslate(CCAffineTransformIdentity, 10, 0);
    // The first argument acts first: (1, 0) turns to (0, 1) and shifts to (10, 1); the other order
    // would give (0, 11).
    const auto both = CCAffineTransformConcat(turn, shift);

    EXPECT_TRUE(isNear(CCPointApplyAffineTransform({1, 0}, both), {10, 1}));
    EXPECT_TRUE(isNear(CCPointApplyAffineTransform({10, 1}, CCAffineTransformInvert(both)), {1, 0}));
    // The turned corners span -2 to 0 in x and 0 to 4 in y, and the shift moves the left edge to
    // 8.
    EXPECT_TRUE(isNear(CCRectApplyAffineTransform({0, 0, 4, 2}, both), {8, 0, 2, 4}));
}

} // namespace
} // namespace curtain::test

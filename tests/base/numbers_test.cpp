/*
 * Pins down the edge cases of number conversion and of reading binary data.
 */
#include "base/byte_reader.h"
#include "base/saturate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curtain::test {
namespace {

TEST(Saturate, TruncatesAndStopsAtTheLimits)
{
    EXPECT_EQ(saturate(-2.9), -2);
    // One above the largest int, so it stops there.
    EXPECT_EQ(saturate(2147483648.f), 2147483647);
    EXPECT_EQ(saturate(-INFINITY), -2147483647 - 1);
    EXPECT_EQ(saturate(NAN), 0);
    EXPECT_EQ(saturate<unsigned>(-1.0), 0u);
    EXPECT_EQ(saturate<std::int64_t>(1e19), INT64_MAX);
}

TEST(ByteReader, ReadsEitherOrderAndStaysFailedPastTheEnd)
{
    const Bytes bytes{0x01, 0x02, 0x3f, 0xc0, 0x00, 0x00, 0x07};
    EXPECT_EQ(ByteReader(bytes).read<std::uint16_t>(), 0x0201);

    ByteReader reader(bytes, std::endian::big);
    EXPECT_EQ(reader.read<std::uint16_t>(), 0x0102);
    // The bytes 3f c0 00 00 are 1.5 in big-endian order.
    EXPECT_EQ(reader.read<float>(), 1.5f);
    EXPECT_TRUE(reader.ok());
    // One byte is left, too few for this read. The next read would fit but also answers 0, because
    // a failure lasts.
    EXPECT_EQ(reader.read<std::uint16_t>(), 0);
    EXPECT_EQ(reader.read<std::uint8_t>(), 0);
    EXPECT_FALSE(reader.ok());
}

} // namespace
} // namespace curtain::test

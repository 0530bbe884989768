/*
 * Lets tests compare points, sizes, rectangles and colours within a tolerance and print both
 * values. The isNear overloads do the comparison and pass the verdict to nearness, which words the
 * message using the stream operators above it.
 */
#pragma once

// Printing and approximate comparison of geometry and colours: `EXPECT_TRUE(isNear(node->getPosition(), {3, 4}))`.

#include "base/color.h"
#include "base/geometry.h"

#include <gtest/gtest.h>

namespace curtain {

// These operators stand in the namespace of the types they print, where GoogleTest finds them by
// argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& out, const CCPoint& point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const CCSize& size)
{
    return out << size.width << " x " << size.height;
}

inline std::ostream& operator<<(std::ostream& out, const CCRect& rect)
{
    return out << rect.size << " at " << rect.origin;
}

inline std::ostream& operator<<(std::ostream& out, const ccColor3B& color)
{
    // The plus turns a channel into an int; a byte of 65 would otherwise print as the letter A.
    return out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

inline std::ostream& operator<<(std::ostream& out, const ccColor4B& color)
{
    return out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

namespace test {

// The message is built on success too, so that a failing EXPECT_FALSE also shows both values.
template <class T>
testing::AssertionResult nearness(bool near, const T& actual, const T& expected)
{
    return testing::AssertionResult(near) << actual << (near ? " is near " : " is not near ") << expected;
}

inline testing::AssertionResult isNear(const CCPoint& actual, const CCPoint& expected, float tolerance = 1e-3f)
{
    return nearness(actual.fuzzyEquals(expected, tolerance), actual, expected);
}

inline testing::AssertionResult isNear(const CCSize& actual, const CCSize& expected, float tolerance = 1e-3f)
{
    // Width and height are compared as the x and y of points, so sizes follow the same rule as
    // points.
    return nearness(CCPoint(actual).fuzzyEquals(CCPoint(expected), tolerance), actual, expected);
}

inline testing::AssertionResult isNear(const CCRect& actual, const CCRect& expected, float tolerance = 1e-3f)
{
    // The inner results serve just as booleans and their messages are dropped; the message shows
    // both whole rectangles.
    return nearness(isNear(actual.origin, expected.origin, tolerance) && isNear(actual.size, expected.size, tolerance),
                    actual, expected);
}

inline testing::AssertionResult isNear(const ccColor3B& actual, const ccColor3B& expected, int tolerance = 2)
{
    // The tolerance is inclusive and applies to each channel separately: at 2, 253 is near 255 and
    // 252 is not.
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return nearness(near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b), actual,
                    expected);
}

inline testing::AssertionResult isNear(const ccColor4B& actual, const ccColor4B& expected, int tolerance = 2)
{
    const auto rgb = [](const ccColor4B& color) { return ccc3(color.r, color.g, color.b); };
    // Alpha gets the same tolerance as the other channels, and the message prints all four.
    return nearness(isNear(rgb(actual), rgb(expected), tolerance) && std::abs(actual.a - expected.a) <= tolerance,
                    actual, expected);
}

} // namespace test

} // namespace curtain

/*
 * Checks keyframe tracks, which are sampled by time or asked for the keys passed in a span, and
 * the conversion of seconds to frames.
 */
#include "authoring/keyframes/keyframes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curtain::keyframes {
namespace {

TEST(KeyframesTest, ATrackIsSampledBetweenItsKeysAndHeldOutsideThem)
{
    // Keys are sorted by time, and of two at the same time the later one wins. The ease belongs to
    // the key that a stretch starts from: at 25, halfway from 200 to 0, QuadOut gives 0.75 and so
    // 50.
    const Track<float> track({{30, 0, Ease::Hold}, {10, 100}, {20, 200, Ease::QuadOut}, {40, 50}, {40, 60}});
    const std::pair<double, float> cases[] = {{0, 100}, {10, 100}, {12.5, 125}, {25, 50}, {39, 0}, {40, 60}, {1e9, 60}};
    for (const auto& [time, value] : cases)
        EXPECT_FLOAT_EQ(track.sample(time), value) << time;

    EXPECT_FLOAT_EQ(track.sample(15, Ease::CubicIn), 112.5f);
    EXPECT_FLOAT_EQ(track.sample(15, static_cast<Ease>(-7)), 150);
    EXPECT_EQ(Track<float>().sample(3), 0);
}

TEST(KeyframesTest, EachKeyIsPassedOnce)
{
    // The start of a span is left out and its end taken in, so spans that follow on each other
    // report a key once; a backward span reports none.
    const Track<char> track({{0, 'a'}, {5, 'b'}, {5, 'c'}, {9, 'd'}});
    std::string passed;
    for (const auto& [after, upTo] : {std::pair{-1, 0}, {0, 4}, {4, 5}, {5, 5}, {5, 20}, {20, 0}}) {
        for (const auto& key : track.passed(after, upTo))
            passed += key.value;
        passed += '|';
    }
    EXPECT_EQ(passed, "a||bc||d||");
}

TEST(KeyframesTest, AnOvershootStopsAtTheEndsOfAChannel)
{
    // backOut runs past its goal, and a channel not held to 0 to 255 could wrap around in its
    // byte.
    const Track<ccColor4B> track({{0, {0, 255, 100, 0}, *easeNamed("backOut")}, {10, {255, 0, 100, 0}}});
    EXPECT_EQ(track.sample(7), ccc4(255, 0, 100, 0));
}

TEST(KeyframesTest, SecondsBecomeFramesThatCanBeCountedWith)
{
    // 0.7f lies slightly below 0.7, yet must give exactly 42 frames; 7.5 shows that fractions are
    // kept.
    EXPECT_EQ(framesIn(0.7f), 42);
    EXPECT_EQ(framesIn(0.125f), 7.5);
    EXPECT_EQ(framesIn(-1), 0);
    EXPECT_EQ(framesIn(NAN), 0);
    EXPECT_TRUE(std::isfinite(framesIn(INFINITY)));
}

} // namespace
} // namespace curtain::keyframes

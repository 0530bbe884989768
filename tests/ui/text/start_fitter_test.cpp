// How a rich text finds the longest start of a text that a line holds.

#include "base/utf8.h"
#include "support/stage/stage_test.h"
#include "ui/text/rich_text_limits.h"
#include "ui/text/start_fitter.h"
#include "ui/text/text_parts.h"

#include <random>

namespace curtain::test {
namespace {

using StartFitterTest = StageTest;

/// The longest start, in whole characters, that `fits` answers yes to, found by steps that double while it fits and
/// then halve, as the fitter looks for it.
std::size_t searched(std::string_view text, const std::function<bool(std::size_t)>& fits)
{
    std::size_t length = 0;
    bool growing = true;
    for (std::size_t step = 1; step > 0 && length < text.size(); step = growing ? step * 2 : step / 2) {
        const std::size_t longer = length + utf8Prefix(text.substr(length), step).size();
        if (fits(longer))
            length = longer;
        else
            growing = false;
    }
    return length;
}

/// Characters of a dozen scripts, emoji, digits, brackets, marks and a mark of direction at random, which change
/// script at almost every character.
std::string busyText(unsigned seed, std::size_t length)
{
    const std::string pieces[] = {"a",          "\u05d0", "\u0628", "\u0e01", "\u0905", "\u4e2d", "\u0416", "\u10d0",
                                  "\U0001f600", "(",      "]",      "7",      "\u0661", " ",      "\u0301", "\u200f"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < length)
        text += pieces[random() % std::size(pieces)];
    return text;
}

/// Letters of four scripts, each with a dozen to two dozen marks of five scripts at random: most of the marks stand in
/// a font other than their letter's, and take room.
std::string stackedMarks(unsigned seed, std::size_t length)
{
    const std::string letters[] = {"a", "\u05d0", "\u0628", "\u0915"};
    const std::string marks[] = {"\u05b4", "\u064b", "\u0651", "\u0901", "\u0301"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < length) {
        text += letters[random() % std::size(letters)];
        for (auto count = 12 + random() % 13; count > 0; --count)
            text += marks[random() % std::size(marks)];
    }
    return text;
}

TEST_F(StartFitterTest, FindsTheLongestStartThatFitsWhereLongRunsOfMarksTakeRoom)
{
    // A guess lays out only the first few marks of a run where the rest take no more room than those: shaddas over
    // their letter. Marks that take room, or that differ from those kept, are guessed at with all of them.
    const auto repeated = [](const std::string& piece, std::size_t length) {
        std::string text;
        while (text.size() < length)
            text += piece;
        return text;
    };
    std::string candrabindus;
    for (int i = 0; i < 30; ++i)
        candrabindus += "\u0901";
    const struct {
        std::string text;
        float size;
        float room;
    } cases[] = {
        {stackedMarks(7, 20000), 20, 4000},
        {stackedMarks(8, 6000), 20, 700},
        {stackedMarks(9, 20000), 12, 4000},
        {repeated("\u0915" + candrabindus, 20000), 12, 4000},
        // Ten shaddas, which take no room over their letter, and then candrabindus, which do.
        {repeated("\u0628" + repeated("\u0651", 20) + candrabindus.substr(0, 30), 20000), 20, 4000},
    };
    const std::string font = "Helvetica";
    for (const auto& [text, size, room] : cases) {
        const auto width = [&](std::size_t length, const platform::ExactStartWidths* exact = nullptr) {
            return measureLabel(text.substr(0, length), font, size, exact).width;
        };
        const std::size_t expected = searched(text, [&](std::size_t length) { return width(length) <= room; });
        StartFitter fitter(text, font, size, room, width, [&](float measured) { return measured <= room; });
        const std::size_t found = fitter.longestFittingStart(StartFitter::Search::FromTheLastFit);
        EXPECT_EQ(found, expected) << size << " in " << room;
        EXPECT_LE(width(found), room) << size << " in " << room;
    }
}

TEST_F(StartFitterTest, AnswersStartsThatItsGuessesShowTooBusyToDrawWithoutMeasuringThem)
{
    // At a point, a line of letters whose marks stand in fonts of their own ends where its runs, the fonts' changes
    // among them, pass what a label draws; each longer start would be laid out that far to be refused. Each search
    // measures a start or two of thousands of runs, and ends the line at most a sixteenth short of where the measures
    // would end it: where the guesses reach past the line, and where they stop thousands of bytes short of it.
    const std::string font = "Helvetica";
    constexpr float kRoom = 4000;
    for (const unsigned seed : {9u, 7u}) {
        const std::string text = stackedMarks(seed, 40000);
        const auto width = [&](std::size_t length) { return measureLabel(text.substr(0, length), font, 1).width; };
        const std::size_t expected = searched(text, [&](std::size_t length) { return width(length) <= kRoom; });
        for (const auto search : {StartFitter::Search::FromTheLastFit, StartFitter::Search::OverEveryStart}) {
            int refused = 0;
            int longMeasures = 0;
            StartFitter fitter(
                text, font, 1, kRoom,
                [&](std::size_t length, const platform::ExactStartWidths* exact) {
                    const float measured = measureLabel(text.substr(0, length), font, 1, exact).width;
                    refused += measured > 4 * kRoom;
                    longMeasures += length > rich_text_limits::kLongestMeasured;
                    return measured;
                },
                [&](float measured) { return measured <= kRoom; });
            const std::size_t found = fitter.longestFittingStart(search);
            const auto named = search == StartFitter::Search::FromTheLastFit ? "from the last fit" : "over every start";
            EXPECT_LE(width(found), kRoom) << seed << ", " << named;
            EXPECT_GE(found + found / rich_text_limits::kCloseEnoughOfABusyLine, expected) << seed << ", " << named;
            EXPECT_LE(refused, 1) << seed << ", " << named;
            EXPECT_LE(longMeasures, 2) << seed << ", " << named;
        }
    }
}

TEST_F(StartFitterTest, FindsTheLongestStartThatItsMeasureFitsInALineBusierThanWordsAsASearchOfMeasuresDoes)
{
    // Each start of such a line past a few hundred bytes takes a layout of hundreds of runs to measure; the fitter
    // measures a few near the room's edge, and stops where one fits and the next does not. Where labels' widths are
    // padded to even pixels, a few more at a point, whose characters are narrower than that. A start of a short line
    // takes as long as its runs too, of scripts or of the fonts of its marks: a few of them are measured, where a
    // search measures a dozen. Lines within a paragraph too, past the runs of the end of the line before them, as a
    // rich text's label holds them.
    std::string alternating;
    for (int pair = 0; pair < 2000; ++pair)
        alternating += "x\u05d0";
    const std::string separator = "\u2028";
    const struct {
        std::string text;
        float size;
        float room;
        /// Measures of starts longer than this count, and no more than so many are taken.
        std::size_t countedPast = rich_text_limits::kLongestMeasured;
        int most = 6;
    } cases[] = {
        {busyText(1, 6000), 1, 200},
        {busyText(2, 6000), 1, 255},
        {busyText(3, 6000), 1, 333},
        {busyText(4, 20000), 12, 4000},
        {busyText(5, 3000), 20, 4000},
        {busyText(6, 700), 1, 4000},
        {busyText(7, 2000), 12, 300, 0, 4},
        {busyText(8, 2000), 20, 200, 0, 4},
        {busyText(9, 300), 12, 4000, 0, 4},
        {stackedMarks(10, 4000), 20, 200, 0, 4},
        {stackedMarks(11, 4000), 12, 300, 0, 4},
        {stackedMarks(12, 150), 20, 4000, 0, 4},
        {alternating.substr(5317) + separator + alternating + separator + alternating, 2, 4000},
        {busyText(13, 1000) + separator + busyText(14, 3000) + separator + busyText(15, 9000), 1, 1000},
    };
    const std::string font = "Helvetica";
    for (const auto& [text, size, room, countedPast, most] : cases) {
        const auto width = [&](std::size_t length) { return measureLabel(text.substr(0, length), font, size).width; };
        const std::size_t expected = searched(text, [&](std::size_t length) { return width(length) <= room; });
        int measures = 0;
        StartFitter fitter(
            text, font, size, room,
            [&](std::size_t length, const platform::ExactStartWidths* exact) {
                measures += length > countedPast;
                return measureLabel(text.substr(0, length), font, size, exact).width;
            },
            [&](float measured) { return measured <= room; });
        const std::size_t found = fitter.longestFittingStart(StartFitter::Search::FromTheLastFit);
        EXPECT_EQ(found, expected) << size << " in " << room;
        EXPECT_LE(width(found), room);
        if (found < text.size()) {
            EXPECT_GT(width(nextCharacter(text, found)), room) << size << " in " << room;
        }
        if (found < text.size() || countedPast == 0) {
            EXPECT_LE(measures, most) << size << " in " << room;
        }
    }
}

} // namespace
} // namespace curtain::test

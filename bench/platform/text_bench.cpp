#include "platform/linux/text/kept_layouts.h"
#include "platform/linux/text/text_layer.h"
#include "platform/text_rasterizer.h"

#include <fmt/format.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace curtain {
namespace {

std::string repeated(std::string_view text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

/// As long as the sample `times` over, of its words, or of its characters where it has no spaces, in an order of their
/// own: real words whose lines no other line repeats, as a game's messages are. A text that repeats one sentence lays
/// out a piece of each kind of line once, and finds the rest among the layouts kept meanwhile.
std::string inAnyOrder(std::string_view sample, std::size_t times)
{
    std::vector<std::string_view> words;
    const bool isSpaced = sample.find(' ') != std::string_view::npos;
    for (std::size_t at = 0; at < sample.size();) {
        std::size_t end = at + 1;
        if (isSpaced)
            end = std::min(sample.find(' ', at), sample.size() - 1) + 1;
        else
            while (end < sample.size() && (static_cast<unsigned char>(sample[end]) & 0xc0) == 0x80)
                ++end;
        words.push_back(sample.substr(at, end - at));
        at = end;
    }
    std::mt19937 random(1);
    std::string text;
    while (text.size() < sample.size() * times)
        text += words[random() % words.size()];
    return text;
}

/// Lays the text out as one that the layer has not seen, as a game's new messages are. The layer keeps the layouts of
/// its last pieces and the sizes of its last texts without a box, so a turn that measured the same text again would
/// time a look-up: each turn drops the kept layouts, and a text without a box is measured by its own block, as a size
/// that is not kept is.
CCSize measureAnew(std::string_view text, const platform::Font& font, const CCSize& limit)
{
    platform::TextLayer::current().layouts().clear();
    if (!(limit.width > 0) && !(limit.height > 0))
        return platform::TextBlock(text, font).size();
    return platform::measureText(text, font, limit);
}

/// Measures the text anew in every turn, and counts the layouts that a turn hands to Pango and their bytes, which show
/// that the turn lays the text out.
void measureEachTurn(benchmark::State& state, const std::string& text, const platform::Font& font, const CCSize& limit)
{
    const platform::LayoutWork before = platform::layoutWork();
    for (auto _ : state)
        benchmark::DoNotOptimize(measureAnew(text, font, limit));
    const platform::LayoutWork& after = platform::layoutWork();
    state.counters["layouts"] =
        benchmark::Counter(double(after.layouts - before.layouts), benchmark::Counter::kAvgIterations);
    state.counters["bytes"] =
        benchmark::Counter(double(after.bytes - before.bytes), benchmark::Counter::kAvgIterations);
}

/// Breaks a long text into lines in a box, as a label does before it draws them.
void layOutText(benchmark::State& state, const std::string& text, CCSize limit)
{
    measureEachTurn(state, text, {"Helvetica", 20}, limit);
}

const std::string kRightToLeft = "\u05d0" + std::string(65533, 'x');
const std::string kSkinTones = "a" + repeated("\U0001f3fd", 16000);

BENCHMARK_CAPTURE(layOutText, rightToLeftIn200x0, kRightToLeft, CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, rightToLeftIn200x5000, kRightToLeft, CCSize(200, 5000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, rightToLeft100kBytesIn200x0, "\u05d0" + std::string(99998, 'x'), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, skinTonesIn200x0, kSkinTones, CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, skinTonesIn0x0, kSkinTones, CCSize())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, skinTonesThenLinesIn2000x20, repeated("\U0001f3fd", 1430) + repeated("\nx", 3000),
                  CCSize(2000, 20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, marksAfterSpacesIn0x0, repeated(" \u0301", 25000), CCSize())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, marksAfterSpacesIn200x0, repeated(" \u0301", 25000), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, joinersIn2000x0, repeated("\u200d", 30000), CCSize(2000, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, latinIn200x0, repeated("lorem ipsum ", 8000), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
// A sentence of ordinary words of each script that the game's players write, a few kilobytes of it as a long label
// has, and a long text of Arabic, whose letters join across the cuts of the pieces.
const std::string kSentencesOf[] = {
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore. ",
    "\u6b22\u8fce\u6765\u5230\u6e38\u620f\uff0c\u4eca\u5929\u5929\u6c14\u5f88\u597d\uff0c\u6211\u4eec\u4e00\u8d77\u53bb"
    "\u73a9"
    "\u5427\u3002",
    "\u0645\u0631\u062d\u0628\u0627 \u0628\u0643\u0645 \u0641\u064a \u0627\u0644\u0644\u0639\u0628\u0629\u060c "
    "\u0646\u062a\u0645\u0646\u0649 "
    "\u0644\u0643\u0645 \u0648\u0642\u062a\u0627 \u0645\u0645\u062a\u0639\u0627 \u0645\u0639 "
    "\u0627\u0644\u0623\u0635\u062f\u0642\u0627\u0621. ",
    "\u05e9\u05dc\u05d5\u05dd \u05d5\u05d1\u05e8\u05d5\u05db\u05d9\u05dd \u05d4\u05d1\u05d0\u05d9\u05dd "
    "\u05dc\u05de\u05e9\u05d7\u05e7, "
    "\u05d0\u05e0\u05d5 \u05de\u05d0\u05d7\u05dc\u05d9\u05dd \u05dc\u05db\u05dd \u05d6\u05de\u05df "
    "\u05d8\u05d5\u05d1. ",
    "\u0e22\u0e34\u0e19\u0e14\u0e35\u0e15\u0e49\u0e2d\u0e19\u0e23\u0e31\u0e1a\u0e2a\u0e39\u0e48\u0e40\u0e01\u0e21 "
    "\u0e02\u0e2d\u0e43\u0e2b\u0e49\u0e2a\u0e19\u0e38\u0e01\u0e01\u0e31\u0e1a\u0e40\u0e1e\u0e37\u0e48\u0e2d\u0e19\u0e46"
    " ",
    "\u0916\u0947\u0932 \u092e\u0947\u0902 \u0906\u092a\u0915\u093e \u0938\u094d\u0935\u093e\u0917\u0924 \u0939\u0948, "
    "\u0926\u094b\u0938\u094d\u0924\u094b\u0902 \u0915\u0947 \u0938\u093e\u0925 \u092e\u091c\u093c\u0947 "
    "\u0915\u0930\u0947\u0902\u0964 ",
};
BENCHMARK_CAPTURE(layOutText, wordsOfLatinIn200x0, inAnyOrder(kSentencesOf[0], 40), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, wordsOfChineseIn200x0, inAnyOrder(kSentencesOf[1], 60), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, wordsOfArabicIn200x0, inAnyOrder(kSentencesOf[2], 40), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, wordsOfHebrewIn200x0, inAnyOrder(kSentencesOf[3], 40), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, wordsOfThaiIn200x0, inAnyOrder(kSentencesOf[4], 40), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, wordsOfDevanagariIn200x0, inAnyOrder(kSentencesOf[5], 40), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, sentenceOfArabicIn200x0, kSentencesOf[2], CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, wordsOfArabicOf64kBytesIn200x0, inAnyOrder(kSentencesOf[2], 640), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
// Embeddings in paragraphs of letters of one direction, but for a digit, which Pango lays out at one level in the
// pieces that lack the digit: each piece has an empty isolate, and the whole paragraph is looked through once.
BENCHMARK_CAPTURE(layOutText, embeddingsOfOneDirectionIn200x0, "1 " + repeated("\u202b\u05d0", 21000), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, embeddingsOfOneDirectionIn3x0, "1 " + repeated("\u202b\u05d0", 21000), CCSize(3, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, shortParagraphsOfOneDirectionIn200x0, repeated("\u202b\u05d0\u05d1 1\n", 6500),
                  CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
// Letters that join across runs of characters without glyph of any length, a run cut by every piece of a narrow box.
BENCHMARK_CAPTURE(layOutText, softHyphensBetweenLettersIn2000x0, "\u0647" + repeated("\u00ad", 32766) + "\u0647",
                  CCSize(2000, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, wordJoinersBetweenLettersIn3x0, "\u0647" + repeated("\u2060", 21844) + "\u0647",
                  CCSize(3, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, lettersAndSoftHyphensIn200x0, repeated("\u0647" + repeated("\u00ad", 1500), 21),
                  CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
// Lines that end after marks, and runs of marks that take another font than the letters.
BENCHMARK_CAPTURE(layOutText, lettersAndMarksIn175x0, repeated("\u0647" + repeated("\u064b", 5), 5461), CCSize(175, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, lettersAndGraphemeJoinersIn234x0,
                  repeated(repeated("\u0647", 20) + repeated("\u034f", 700), 45), CCSize(234, 0))
    ->Unit(benchmark::kMillisecond);

// Words of each script, as a label of real text has them, and the runs of marks and the crowded letters that a bound
// or the stroke's estimate now ends.
const std::string kWordsOf[] = {
    inAnyOrder("lorem ipsum dolor sit amet, ", 2340),
    inAnyOrder("\u4f60\u597d\u4e16\u754c\uff0c\u6b22\u8fce\u6765\u5230\u6e38\u620f\u3002", 1820),
    inAnyOrder("\u0628\u0650\u0633\u0652\u0645\u0650 \u0627\u0644\u0644\u0651\u064e\u0647\u0650 "
               "\u0627\u0644\u0631\u0651\u064e\u062d\u0652\u0645\u064e\u0646\u0650 ",
               1280),
    inAnyOrder("\u05d1\u05bc\u05b0\u05e8\u05b5\u05d0\u05e9\u05c1\u05b4\u05d9\u05ea \u05d1\u05bc\u05b8\u05e8\u05b8"
               "\u05d0 ",
               1820),
    inAnyOrder("\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a \u0e22\u0e34\u0e19\u0e14\u0e35"
               "\u0e15\u0e49\u0e2d\u0e19\u0e23\u0e31\u0e1a ",
               960),
    inAnyOrder("\u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u0941\u0928\u093f\u092f\u093e \u0938\u094d\u0935"
               "\u093e\u0917\u0924 \u0939\u0948 ",
               1020),
};
BENCHMARK_CAPTURE(layOutText, latinWordsIn200x0, kWordsOf[0], CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, chineseIn200x0, kWordsOf[1], CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, arabicWithMarksIn200x0, kWordsOf[2], CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, hebrewWithPointsIn200x0, kWordsOf[3], CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, thaiIn200x0, kWordsOf[4], CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, devanagariIn200x0, kWordsOf[5], CCSize(200, 0))->Unit(benchmark::kMillisecond);
// Emoji among words, as chat has them, and long runs of them, whose font Pango measures lines of again and again.
const std::string kEmojiInSentences =
    inAnyOrder("See you at the \U0001F3DF\uFE0F at 8 \U0001F557, bring \U0001F355 and \U0001F389\U0001F389! "
               "\U0001F44D\U0001F3FD \U0001F1EB\U0001F1F7 ",
               600);
BENCHMARK_CAPTURE(layOutText, emojiInSentencesIn200x0, kEmojiInSentences, CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, marksOnALetterIn0x0, "\u0628" + repeated("\u0651", 32000), CCSize())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, pointsUnderALetterIn200x0, "\u05d0" + repeated("\u05b4", 32000), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);

/// Texts that Pango itself takes long over: characters without width after one that the box cannot hold, long runs
/// of tabs, and both directions with marks in a box of no width at a small font.
void layOutAtSize(benchmark::State& state, const std::string& text, CCSize limit, float size)
{
    measureEachTurn(state, text, {"Helvetica", size}, limit);
}
BENCHMARK_CAPTURE(layOutText, marksAndDirectionMarksIn3x20, "x" + repeated("\u0301\u200e", 4000), CCSize(3, 20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, marksAndDirectionMarksIn3x0, "x" + repeated("\u0301\u200e", 15000), CCSize(3, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, smilesIn4000x0At1, repeated("\U0001F600", 16000), CCSize(4000, 0), 1.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, flagLettersIn200x0At1, repeated("\U0001F1E6", 16000), CCSize(200, 0), 1.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, joinedEmojiIn200x0At1, repeated("\U0001F468\u200d\U0001F469", 5400), CCSize(200, 0),
                  1.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, joinedEmojiIn4000x0At1, repeated("\U0001F468\u200d\U0001F469", 5400), CCSize(4000, 0),
                  1.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, flagsPairedAcrossTheirPairsIn4000x0At1,
                  repeated("\U0001F1FD\U0001F1FA\U0001F1F8\U0001F1E6", 4000), CCSize(4000, 0), 1.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, flagsPairedAcrossTheirPairsIn200x0At1,
                  repeated("\U0001F1FD\U0001F1FA\U0001F1F8\U0001F1E6", 4000), CCSize(200, 0), 1.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, tabsIn200x0, repeated("\t", 95000), CCSize(200, 0))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, tabsIn200x0At1, repeated("\t", 95000), CCSize(200, 0), 1.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, tabsIn60000x0At1, repeated("\t", 95000), CCSize(60000, 0), 1.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, tabsIn1x200At1, repeated("\t", 77000), CCSize(1, 200), 1.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, halfTheTabsIn0x0At8, repeated("\t", 47500), CCSize(), 8.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, tabsIn0x0At8, repeated("\t", 95000), CCSize(), 8.f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, tabsAndWordsIn0x0, repeated("\thello", 16000), CCSize())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutAtSize, bothDirectionsWithMarksIn0x0At1,
                  repeated("\u05e9\u05dc\u05d5\u05dd\u0301hello\u064e ", 5000), CCSize(), 1.f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, overrideIn200x0, "\u202e" + repeated("abcdefg ", 300) + "\u202c", CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, overrideOf64kBytesIn200x0, "\u202e" + repeated("abcdefg ", 8190) + "\u202c",
                  CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, embeddingsOf64kBytesIn200x0, repeated("\u202b\u202a", 30) + repeated("abcdefg ", 8160),
                  CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, isolatesIn0x0, repeated("\u2067\u05d0\u2069", 7000), CCSize())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, isolatesIn200x0, repeated("\u2067\u05d0 \u2069", 7000), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, emptyIsolatesIn200x0, repeated("\u2068\u2069", 10900), CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, nestedIsolatesOfNeutralsIn200x0, repeated("\u2068", 62) + repeated("1 ", 32000),
                  CCSize(200, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, longIsolateIn3x0, "\u2067" + std::string(32000, 'a') + "\u2069", CCSize(3, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, isolateOfDashesIn3x0, "\u2067" + repeated("\u2014", 21000), CCSize(3, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, isolatesOfFirstStrongOfCommasIn3x0, repeated("\u2068", 60) + repeated("\u3001", 21000),
                  CCSize(3, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, embeddingsOfHebrewIn3x0, repeated("\u202b\u202a", 60) + repeated("\u05d0", 32000),
                  CCSize(3, 0))
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(layOutAtSize, paragraphsOfJoinedRunsIn200x200At1024,
                  repeated("\u0647" + repeated("\u200d\ufe00\u00ad", 300) + "\u0647\n", 27), CCSize(200, 200), 1024.f)
    ->Unit(benchmark::kMillisecond);

/// Letters that join on both sides, with runs of characters without width after some of them, a long run of one kind
/// now and then: a line's piece that holds such runs soon may not grow, and ends where one layout ends the line.
std::string lettersAndRunsWithoutWidth(std::string_view letter)
{
    static const char* const kRuns[] = {"\u200b", "\u00ad", "\u034f", "\u200d", "\u200c", "\ufe00", "\u2060"};
    std::mt19937 random(7);
    std::string text;
    while (text.size() < 64000) {
        text += random() % 8 == 0 ? " " : "";
        text += letter;
        const bool isLong = random() % 40 == 0;
        const std::string_view only = kRuns[random() % std::size(kRuns)];
        for (unsigned length = isLong ? 20 + random() % 100
                 : random() % 3 == 0  ? random() % 11
                                      : 0;
             length > 0; --length)
            text += isLong ? only : kRuns[random() % std::size(kRuns)];
    }
    return text;
}
BENCHMARK_CAPTURE(layOutText, lettersAndRunsWithoutWidthIn69x0, lettersAndRunsWithoutWidth("\u0841"), CCSize(69, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, lettersAndRunsWithoutWidthIn400x0, lettersAndRunsWithoutWidth("\u0841"), CCSize(400, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, arabicAndRunsWithoutWidthIn165x0, lettersAndRunsWithoutWidth("\u0647"), CCSize(165, 0))
    ->Unit(benchmark::kMillisecond);

// A letter a line after one that the box cannot hold, each line with a run of characters without width that makes its
// piece too costly to grow.
BENCHMARK_CAPTURE(layOutText, spacesWithoutWidthAfterAWideLetterIn20x0,
                  "\U0001f600 " + repeated("\u0841" + repeated("\u200b", 100) + " ", 211), CCSize(20, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, wordJoinersAfterAWideLetterIn20x0,
                  "\U0001f600 " + repeated("\u0841" + repeated("\u2060", 100) + " ", 211), CCSize(20, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutText, softHyphensAfterAWideLetterIn20x0,
                  "\U0001f600 " + repeated("\u0841" + repeated("\u00ad", 300) + " ", 106), CCSize(20, 0))
    ->Unit(benchmark::kMillisecond);

/// Texts of up to 100,000 bytes made of runs and mixes of a few pieces each, from the pieces below, in boxes and at
/// sizes of every kind. The label gives the slowest: its pieces in hexadecimal, its box and its font's size.
void layOutRandomMixes(benchmark::State& state)
{
    static const char* const pieces[] = {"hello",
                                         "xxxxxxxxxxxxxxxxxxxx",
                                         " ",
                                         "  ",
                                         "\t",
                                         "\n",
                                         "\r\n",
                                         "\n\n",
                                         "\u2029",
                                         "\u0085",
                                         "123",
                                         "4.5",
                                         "(",
                                         ")",
                                         ",",
                                         "\u3001",
                                         "\u6b22\u8fce\u6765\u5230",
                                         "\u05e9\u05dc\u05d5\u05dd",
                                         "\u0645\u0631\u062d\u0628\u0627",
                                         "\u0627\u064e",
                                         "\u0e01\u0e47",
                                         "\u0915\u094d\u0937",
                                         "\u0416",
                                         "\u0301",
                                         " \u0301",
                                         "\u064e",
                                         "\U0001f3fd",
                                         "a\U0001f3fd",
                                         "\U0001f44d\U0001f3fd",
                                         "\U0001f600",
                                         "\u200d",
                                         "\u200b",
                                         "\u2060",
                                         "\u00ad",
                                         "\ufe0f",
                                         "\u200e",
                                         "\u200f",
                                         "\u061c",
                                         "\u0e01\U0001f3fb\u0903",
                                         "\u202a",
                                         "\u202b",
                                         "\u202c",
                                         "\u202d",
                                         "\u202e",
                                         "\u2066",
                                         "\u2067",
                                         "\u2068",
                                         "\u2069"};
    const float widths[] = {0, 1, 3, 50, 200, 2000, 60000};
    const float heights[] = {0, 1, 20, 200, 5000};
    const float sizes[] = {1, 8, 20, 64};
    // Each repetition takes other mixes.
    static std::mt19937 random(1);
    const auto any = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    double slowest = 0;
    for (auto _ : state) {
        std::vector<std::string_view> chosen(1 + random() % 6);
        for (std::string_view& piece : chosen)
            piece = any(pieces);
        std::string text;
        for (const std::size_t size = 1 + random() % 100'000; text.size() < size;)
            text += chosen[random() % chosen.size()];
        const CCSize limit(any(widths), any(heights));
        const float size = any(sizes);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(measureAnew(text, {"Helvetica", size}, limit));
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (took < slowest)
            continue;
        slowest = took;
        std::string label;
        for (std::string_view piece : chosen) {
            label += '[';
            for (const unsigned char byte : piece)
                label += fmt::format("{:02x}", byte);
            label += "] ";
        }
        state.SetLabel(fmt::format("{}{} bytes in {}x{} at {}: {:.3f} s", label, text.size(), limit.width, limit.height,
                                   size, took));
    }
}
BENCHMARK(layOutRandomMixes)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curtain

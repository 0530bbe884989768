#include "platform/drawn_text.h"
#include "platform/folders.h"
#include "platform/linux/text/guarded_layout.h"
#include "platform/linux/text/mark_runs.h"
#include "platform/linux/text/run_starts.h"
#include "platform/linux/text/text_outline.h"
#include "platform/linux/text/text_shadow.h"
#include "platform/start_measures.h"
#include "platform/text_limits.h"
#include "platform/text_rasterizer.h"
#include "support/geometry_checks.h"
#include "support/layout_work.h"
#include "support/scratch_folder.h"
#include "support/text_layer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>

namespace curtain::test {
namespace {

using TextRasterizer = TextLayerTest;

using platform::measureText;
using platform::TextStyle;

/// The layout through which every text passes, of the whole text, wrapped at `width` where there is one.
platform::Owned<PangoLayout> guardedLayoutOf(std::string_view text, const platform::Font& font,
                                             std::optional<float> width)
{
    platform::FontCatalog& catalog = platform::TextLayer::current().catalog();
    const std::shared_ptr<const platform::SizedFont> sized = catalog.sized(font);
    return platform::layOut(
        {.context = catalog.context(), .font = sized->description.get(), .text = text, .width = width});
}

// The widths follow from the published advances, in thousandths of the font size: an "i" is 222 in Helvetica and 278
// in its bold and in Times, every letter of Courier is 600, and every Chinese character is 1000.

TEST_F(TextRasterizer, KnowsThePhonesFontsAndFallsBackToTheDefault)
{
    const std::pair<const char*, float> widths[] = {
        {"Helvetica", 222},         {"Arial-BoldMT", 278},        {"Times New Roman", 278},
        {"Courier", 600},           {"NoSuch-Bold", 222},         {"", 222},
        {"Liberation Mono", 600},   {"LiberationSans-Bold", 278}, {"a,b:\xff", 222},
        {"fonts/Courier.ttf", 600},
    };
    for (const auto& [name, width] : widths)
        EXPECT_NEAR(measureText("iiiiiiiiii", {name, 100}).width, width, 1) << name;
}

TEST_F(TextRasterizer, TellsLongFontNamesApartByAllTheirLetters)
{
    // Names too long to be kept as they are, more of them than are kept together, told apart only by their ends.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 40; ++i) {
            const std::string name = "Helvetica" + std::string(60'000, 'x') + std::to_string(i) + (i % 2 ? "Bold" : "");
            EXPECT_NEAR(measureText("iiiiiiiiii", {name, 100}).width, i % 2 ? 278 : 222, 1) << i;
            EXPECT_NEAR(measureText("iiiiiiiiii", {name, 50}).width, i % 2 ? 139 : 111, 1) << i;
        }
    }
}

TEST_F(TextRasterizer, FindsABundleFontByFileStemPostScriptNameAndFamily)
{
    // A fixed-width font, renamed inside so that it is none of the system's.
    std::ifstream file("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", std::ios::binary);
    std::string font(std::istreambuf_iterator<char>(file), {});
    using namespace std::string_literals;
    for (const auto& [from, to] : {std::pair("Liber"s, "Decor"s), {"L\0i\0b\0e\0r"s, "D\0e\0c\0o\0r"s}}) {
        for (std::size_t at = font.find(from); at != std::string::npos; at = font.find(from, at))
            font.replace(at, from.size(), to);
    }
    EXPECT_NEAR(measureText("iiiiiiiiii", {"Title", 100}).width, 222, 1);

    const ScratchFolder bundle;
    bundle.write("res/fonts/Title.TTF", font);
    bundle.write("res/fonts/Broken.otf", "not a font");
    platform::setFolders({.bundle = bundle.path()});
    // Measured before in the system's font of the same name.
    for (const char* name : {"Title", "fonts/Title.ttf", "DecorationMono", "Decoration Mono"})
        EXPECT_NEAR(measureText("iiiiiiiiii", {name, 100}).width, 600, 1) << name;
    EXPECT_NEAR(measureText("iiiiiiiiii", {"Broken", 100}).width, 222, 1);
}

TEST(TextLayer, KeepsWhatItLaysOutForItselfAloneUntilItIsReset)
{
    // Sizes, blocks and layouts, as a label that a rich text measured shows them, are kept by the current layer.
    const platform::Font font{"Helvetica", 14};
    const std::string text = "a line measured and then shown";
    const auto measured = [&] { return layoutWorkOf([&] { (void)measureText(text, font); }).layouts; };
    const auto shown = [&] {
        return layoutWorkOf([&] { (void)platform::TextBlock::laidOut(text, font, {}, {1000, 1000}); }).layouts;
    };
    platform::TextLayer outer(true);
    EXPECT_GT(measured(), 0u);
    EXPECT_EQ(measured(), 0u);
    EXPECT_EQ(shown(), 0u);
    {
        const platform::TextLayer inner(true);
        EXPECT_EQ(&platform::TextLayer::current(), &inner);
        EXPECT_GT(measured(), 0u);
        EXPECT_EQ(shown(), 0u);
    }
    EXPECT_EQ(&platform::TextLayer::current(), &outer);
    EXPECT_EQ(measured(), 0u);
    EXPECT_EQ(shown(), 0u);
    outer.reset();
    EXPECT_EQ(outer.work().layouts, 0u);
    EXPECT_GT(measured(), 0u);
}

TEST_F(TextRasterizer, MeasuresATextAgainAsALayoutOfItMeasuresIt)
{
    const std::string texts[] = {
        "Wrap at words, not within them.",
        "\u6211\u4eec\u7684\u6e38\u620f\uff0c\u5feb\u6765\u53c2\u52a0\u5427\uff01",
        "\u0645\u0631\u062d\u0628\u0627 \u0628\u0643\u0645 \u0641\u064a \u0627\u0644\u0644\u0639\u0628\u0629",
        "x\u05d0x\u05d0 \u2068\u05e9\u05dc\u2069 12 \u202eabc\u202c!",
        "e\u0301 n\u0303 \U0001f44b\U0001f3fd \U0001f468\u200d\U0001f469 \u2764\ufe0f",
        "one\ntwo\n\n\u0647\u0647\u00ad\u0647",
    };
    const platform::Font fonts[] = {
        {"Helvetica", 20},
        {"Courier", 13},
        {"Times New Roman", 7.5f},
        {"x", 0},
        {"Courier" + std::string(300, 'x'), 13},
    };
    for (const platform::Font& font : fonts) {
        for (const std::string& text : texts) {
            for (std::size_t end = 0; end <= text.size(); ++end) {
                if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
                    continue;
                const std::string_view prefix = std::string_view(text).substr(0, end);
                const platform::TextBlock block(prefix, font);
                const std::optional<CCSize> afresh = block.isValid() ? std::optional(block.size()) : std::nullopt;
                for (int round = 0; round < 2; ++round)
                    EXPECT_EQ(platform::unboundedSize(prefix, font), afresh) << prefix << " in " << font.name;
            }
        }
    }
}

TEST_F(TextRasterizer, GuessesTheWidthOfEveryStartOfATextWithinTwoCharactersOfItsMeasure)
{
    const std::string family = "\U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466";
    const std::string texts[] = {
        "Wrap at words, not within them. Office affairs, fine waffles: AV Wa To.",
        "\u6211\u4eec\u7684\u6e38\u620f\uff0c\u5feb\u6765\u53c2\u52a0\u5427\uff01",
        "\u0645\u0631\u062d\u0628\u0627 \u0628\u0643\u0645 \u0641\u064a \u0627\u0644\u0644\u0639\u0628\u0629 "
        "\u0644\u0627",
        "\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd \u05dc\u05b0\u05db\u05bb\u05dc\u05bc\u05b8\u05dd",
        "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a \u0928\u092e\u0938\u094d\u0924\u0947 "
        "\u0915\u094d\u0937",
        "x\u05d0 12 (ab) " + family + " \U0001f44b\U0001f3fd \U0001f1e9\U0001f1ea \u2764\ufe0f",
        "one\ntwo and three\n\nfour",
        "\u0628" + repeated("\u0651", 300) + "\u0628\u0628",
    };
    for (const platform::Font& font : {platform::Font{"Helvetica", 12}, platform::Font{"Courier", 30}}) {
        for (const std::string& text : texts) {
            const std::vector<float> guesses = platform::startMeasures().guessWidths(text, font).widths;
            ASSERT_EQ(guesses.size(), text.size() + 1) << text;
            for (std::size_t end = 1; end <= text.size(); ++end) {
                if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
                    continue;
                const float measured = measureText(std::string_view(text).substr(0, end), font).width;
                EXPECT_NEAR(guesses[end], measured, 2 * font.size + 2) << text.substr(0, end) << " in " << font.name;
            }
        }
    }
    // Where a layout of one line would take Pango long, or a text cannot be laid out, there is no guess.
    EXPECT_LT(platform::startMeasures().guessWidths(repeated("a\u05d0", 5000), {"Helvetica", 12}).widths.size(), 5000u);
    EXPECT_TRUE(platform::startMeasures().guessWidths("a\xff", {"Helvetica", 12}).widths.empty());
    EXPECT_TRUE(platform::startMeasures().guessWidths("a", {"Helvetica", 0}).widths.empty());
}

TEST_F(TextRasterizer, MeasuresLongStartsOfTheTextGuessedLastAsTheirOwnLayoutsDo)
{
    const auto filled = [](const std::string& phrase) {
        return repeated(phrase, static_cast<int>(2600 / phrase.size() + 1));
    };
    const std::string texts[] = {
        filled("Office affairs, fine waffles: AV Wa To. fjord "),
        filled("lorem ipsum dolor sit amet, \u0645\u0631\u062d\u0628\u0627 \u4f60\u597d 12 "),
        filled("\u0645\u0631\u062d\u0628\u0627 \u0628\u0643\u0645 abc 42 \u0644\u0627 "),
        filled("\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd \u05dc\u05b0\u05db\u05bb\u05dc\u05bc\u05b8\u05dd 7 "),
        filled("\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a \u0928\u092e\u0938\u094d\u0924\u0947 "
               "\u0915\u094d\u0937 "),
        filled(
            "Hi \U0001f44b\U0001f3fd \U0001f468\u200d\U0001f469\u200d\U0001f467 \U0001f1e9\U0001f1ea \u2764\ufe0f ok "),
        filled("\U0001f468\u200d\U0001f469"),
        filled("\u1100\u1161\u11a8\u1102\u1165 a\u0301\u0302\u0303\u0304\u0305\u0306 "),
        // Signs that mirror where they stand between letters of right to left, as no bracket of a pair does.
        filled("a \u2264 \u05d0 \u2282\u22b1 \u05d1\u05d2 \u2a6a y \u221b \u0628\u0627 \u2264\u2265 z "),
        filled("\u05e9\u05dc\u05d5\u05dd \u2264 \u05d0\u05d1 \u22b1 ab \u2282 \u05d2 "),
        // A greater-than sign takes the script of the less-than sign that it closes, as markup's tags pair them.
        filled("<font size=2>x\u05d0</font><font color='#ff0000'>x\u0628 </font>"),
        filled("\u0628<abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz>\u0628 c>d<e 1<2 "),
        filled("\u4e2d<abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz>\u6587 c>d "),
        // Arabic numbers take levels of right to left, and so do the signs between two of them.
        filled("\u0661\u060c\u0662 3.4 \u0628 "),
        filled("\u0628\u0661x"),
        filled("abc \u0661\u0662 = < \u0663 def "),
        filled("w \u06f1\u06f2, 12 \u2264 \u0663 y 7 "),
    };
    for (const platform::Font& font :
         {platform::Font{"Helvetica", 12}, platform::Font{"Courier", 30}, platform::Font{"Helvetica", 1}}) {
        for (const std::string& text : texts) {
            const platform::StartGuesses guessed = platform::startMeasures().guessWidths(text, font);
            ASSERT_FALSE(guessed.widths.empty());
            int exact = 0;
            for (std::size_t end = 300; end <= text.size(); end += 97) {
                while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
                    ++end;
                const std::string_view start = std::string_view(text).substr(0, end);
                const std::optional<float> width = guessed.exact.widthOf(start, font);
                if (!width)
                    continue;
                ++exact;
                EXPECT_EQ(*width, platform::TextBlock(start, font).size().width) << start << " in " << font.name;
            }
            EXPECT_GE(exact, 5) << text.substr(0, 60) << " in " << font.name;
            // Nothing for another font, nor for a text that is not a start of the one guessed.
            EXPECT_FALSE(guessed.exact.widthOf(text, {font.name, font.size + 1}));
            EXPECT_FALSE(guessed.exact.widthOf("x" + text.substr(1), font));
        }
    }
    // A text that a layout of part of it would order, or break, otherwise is measured as a whole.
    for (const std::string& text :
         {filled("a (bc) d "), filled("\u05d0 [b] \u05d1 "), filled("\u05d0 \u201cb\u201d \u05d1 "),
          filled("\u05d0 \u00abb\u00bb a<b "), filled("ab\tc "), filled("ab\ncd "), filled("a\u202eb\u202c "),
          filled("\u05d0 (\u0661\u0662) ")}) {
        const platform::StartGuesses guessed = platform::startMeasures().guessWidths(text, {"Helvetica", 12});
        ASSERT_FALSE(guessed.widths.empty());
        EXPECT_FALSE(guessed.exact.widthOf(text.substr(0, 2000), {"Helvetica", 12})) << text.substr(0, 20);
    }
}

TEST_F(TextRasterizer, FindsTheLongestStartOfATextWhoseLinesHoldNoMoreRunsThanALabelsMay)
{
    // Each letter of Latin or Hebrew, and each emoji among letters, starts a run; a break of line counts afresh.
    const std::string pair = "x\U0001f600";
    const std::string busy = repeated(pair, 3000);
    const struct {
        std::string text;
        std::size_t most;
        std::size_t length;
    } cases[] = {
        {busy, platform::text_limits::kMostRunsOfALine, platform::text_limits::kMostRunsOfALine / 2 * pair.size()},
        {repeated(repeated(pair, 1500) + "\n", 2), platform::text_limits::kMostRunsOfALine,
         2 * (1500 * pair.size() + 1)},
        {repeated("x\u05d0", 30), 10, 5 * std::string("x\u05d0").size()},
        {"words of one script", 1, 19},
        {"", 0, 0},
    };
    for (const auto& [text, most, length] : cases)
        EXPECT_EQ(platform::longestStartWithinRuns(text, most), length) << text.substr(0, 20);
}

TEST_F(TextRasterizer, DrawsALineMeasuredWithoutABoxAsItsOwnLayoutWithinThePicturesBound)
{
    // A long line without a box, of characters without width, marks and emoji, is laid out in pieces; where a block
    // within the picture's bound would have broken it alike, the block that measured it is drawn, as that one draws.
    const auto drawn = [](const platform::TextBlock& block) {
        const CCSize size = block.size();
        auto bitmap = platform::Bitmap::blank(saturate(size.width), saturate(size.height),
                                              platform::Bitmap::Alpha::Premultiplied);
        return bitmap && block.draw(*bitmap, {{}, size}, {}) ? bitmap->pixels : Bytes();
    };
    const CCSize largest(8192, 8192);
    const std::string pieces[] = {"a",      "\u05d0", "\u0628", "\u0e01",     "\u0301", "\u200b",
                                  "\u200d", "\u2060", "\u00ad", "\U0001f600", " ",      "\u0651"};
    std::mt19937 random(11);
    std::string mixed;
    while (mixed.size() < 18000)
        mixed += pieces[random() % std::size(pieces)];
    for (const std::string& text : {repeated("a\u200b", 9000), repeated("ab\u2060\u00ad", 5000), mixed}) {
        const platform::Font font{"Helvetica", 1};
        const platform::TextBlock afresh(text, font, {}, largest);
        ASSERT_TRUE(platform::unboundedSize(text, font));
        const auto block = platform::TextBlock::laidOut(text, font, {}, largest);
        EXPECT_EQ(block->size(), afresh.size());
        EXPECT_TRUE(drawn(*block) == drawn(afresh));
    }
}

TEST_F(TextRasterizer, DrawsATextAsAfreshWhateverWasLaidOutBeforeIt)
{
    // Layouts of pieces are kept and taken again for the same piece: never for another width, font or text.
    const std::string text = repeated("x\u05d0 \u0628\u0651 a\u0301 \U0001f44b\U0001f3fd ", 300);
    const platform::Font font{"Helvetica", 12};
    const std::vector<std::pair<platform::Font, CCSize>> ways = {
        {font, {}}, {font, {300, 0}}, {font, {301, 0}}, {{"Helvetica", 13}, {300, 0}}, {{"Courier", 12}, {300, 0}}};
    std::vector<Drawing> afresh;
    for (const auto& [drawnIn, limit] : ways) {
        platform::TextLayer::current().layouts().clear();
        afresh.push_back(drawnByClient(text, drawnIn, limit));
        ASSERT_FALSE(afresh.back().lines.empty());
    }
    platform::TextLayer::current().layouts().clear();
    for (int round = 0; round < 2; ++round) {
        (void)measureText(text.substr(0, text.size() / 2), font);
        for (std::size_t way = 0; way < ways.size(); ++way) {
            const Drawing drawing = drawnByClient(text, ways[way].first, ways[way].second);
            EXPECT_EQ(drawing.width, afresh[way].width) << way;
            EXPECT_TRUE(drawing.lines == afresh[way].lines) << way;
        }
    }
}

TEST_F(TextRasterizer, BreaksATextAsAfreshWhateverFontsTheTextsBeforeItLoaded)
{
    // A digit before or after letters of another script is in the Latin font, measured for their language by laying
    // out a sample of it in that font, which falls back to the letters' font. Measured so first, that font would break
    // every later line in that language without the margin that Pango looks for a line's end within: the Arabic line
    // would hold all but the last mark, past the box, and the Thai one would end sooner.
    const platform::Font font{"Helvetica", 20};
    const struct {
        std::string before;
        std::string text;
        float width;
    } cases[] = {
        {"\u0647 1", "\u0647\u0647\u0647\u0647\u0640\u0640\u0640\u200b\u064b", 55},
        {"1\u0e01", "\u0e01\u0e33\u0e32\u0e31\u0e33", 29},
    };
    for (const auto& [before, text, width] : cases) {
        Drawing afresh;
        CCSize size;
        {
            const platform::TextLayer layer(true);
            afresh = drawnByClient(text, font, {width, 0});
            size = platform::TextBlock(text, font, {width, 0}).size();
        }
        const platform::TextLayer layer(true);
        (void)measureText(before, font);
        EXPECT_LE(size.width, width) << before;
        EXPECT_EQ(platform::TextBlock(text, font, {width, 0}).size(), size) << before;
        EXPECT_TRUE(drawnByClient(text, font, {width, 0}).lines == afresh.lines) << before;
    }
}

TEST_F(TextRasterizer, GuessesAndMeasuresStartsOfThousandsOfRunsAsFarAsALabelDrawsThem)
{
    // At 1 point, words of three scripts start four runs each, so that a line 16,000 wide holds some 3,700; "x" and
    // an emoji, or "x" and a mark of right to left, by turns start two runs a pair, a line of 4,096 at most.
    const platform::Font font{"Helvetica", 1};
    const auto isDrawn = [&](std::string_view start) {
        const CCSize size = platform::TextBlock(start, font).size();
        return size.width > 0 && size.width <= platform::Bitmap::kMaxSide;
    };
    const std::string unit = "lorem ipsum dolor sit amet, \u0645\u0631\u062d\u0628\u0627 \u4f60\u597d ";
    const std::string words = repeated(unit, 1300);
    const platform::StartGuesses ofWords = platform::startMeasures().guessWidths(words, font, words.size() / 2);
    const std::size_t covered = ofWords.widths.size() - 1;
    EXPECT_GT(covered, 3600 / 4 * unit.size());
    EXPECT_TRUE(isDrawn(std::string_view(words).substr(0, covered)));
    int exact = 0;
    for (std::size_t end = covered - 20000; end <= covered; end += 997) {
        while ((static_cast<unsigned char>(words[end]) & 0xc0) == 0x80)
            --end;
        const std::string_view start = std::string_view(words).substr(0, end);
        if (const std::optional<float> width = ofWords.exact.widthOf(start, font)) {
            ++exact;
            EXPECT_EQ(*width, platform::TextBlock(start, font).size().width) << end;
        }
    }
    EXPECT_GE(exact, 15);

    for (const std::string pair : {"x\U0001f600", "x\u200f"}) {
        const std::string text = repeated(pair, 13000);
        const platform::StartGuesses guessed = platform::startMeasures().guessWidths(text, font, 0);
        const std::size_t end = guessed.widths.size() - 1;
        EXPECT_LE(end, platform::text_limits::kMostRunsOfALine / 2 * pair.size()) << pair.size();
        EXPECT_GT(end, 1500 * pair.size()) << pair.size();
        const std::string_view start = std::string_view(text).substr(0, end);
        EXPECT_TRUE(isDrawn(start)) << pair.size();
        if (const std::optional<float> width = guessed.exact.widthOf(start, font)) {
            EXPECT_EQ(*width, platform::TextBlock(start, font).size().width);
        }
    }
}

TEST_F(TextRasterizer, GuessesTheStartsOfManyLinesAsFarAsALayoutOfTheWholeTextHasRunsToGuess)
{
    // The guesses end where the runs of a line of one layout of the whole text pass 3,840, or 2,048 where a line of the
    // start that reaches the edge starts more changes than that, or where those of all its lines pass 8,192, though
    // only the lines before that end are laid out. Lines of "x" and an alef by turns hold thousands of runs each.
    const platform::Font font{"Helvetica", 1};
    platform::FontCatalog& catalog = platform::TextLayer::current().catalog();
    const std::string busy = repeated("x\u05d0", 1500);
    const struct {
        std::string text;
        std::size_t reach = std::string::npos;
    } cases[] = {
        {repeated("x\n", 5000)},
        {repeated("x\n", 20000)},
        {repeated("\n", 5000) + "x"},
        {repeated("x\u05d0\n", 2500)},
        {repeated("x\u05d0\u2028", 9000)},
        {repeated("\u05d0\n\nx\r\n", 2500)},
        {repeated("a\n\u2028\n\u2029b\n\r", 2000)},
        {repeated("\u0301\n\u200b\n", 2500)},
        {repeated("\U0001F600\n", 5000)},
        {repeated("x\u2029y\r", 2500)},
        {repeated("\u2028", 30000)},
        {repeated("\u2028\u2028x", 9000)},
        {repeated(busy + "\u2028", 7)},
        {repeated(busy + "\u2028", 7), 2 * busy.size()},
        {repeated(busy + busy + "\u2028", 3), busy.size()},
        {repeated(busy + busy + "\u2028", 3)},
    };
    namespace limits = platform::text_limits;
    for (const auto& [text, reach] : cases) {
        const platform::Owned<PangoLayout> layout(pango_layout_new(catalog.context()));
        pango_layout_set_font_description(layout.get(), catalog.sized(font)->description.get());
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
        const std::size_t most = platform::countRuns(text.substr(0, std::min(reach, text.size())),
                                                     limits::kMostRunsGuessed, {.isByLine = true})
                                     .starts
                > limits::kMostRunsGuessed
            ? limits::kRunsGuessedShortOfTheEdge
            : limits::kMostRunsGuessed;
        std::size_t end = text.size();
        std::vector<std::size_t> all;
        for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
            std::vector<std::size_t> starts;
            for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next)
                starts.push_back(static_cast<std::size_t>(static_cast<PangoGlyphItem*>(run->data)->item->offset));
            std::ranges::sort(starts);
            if (starts.size() > most)
                end = std::min(end, starts[most]);
            all.insert(all.end(), starts.begin(), starts.end());
        }
        std::ranges::sort(all);
        if (all.size() > limits::kMostRunsOfAGuess)
            end = std::min(end, all[limits::kMostRunsOfAGuess]);
        EXPECT_EQ(platform::startMeasures().guessWidths(text, font, reach).widths.size() - 1, end) << text.size();
    }
}

TEST_F(TextRasterizer, MeasuresALongLineWithoutABoxAsOneLayoutOfItMeasuresIt)
{
    // Pieces of such a line grow faster than others, and end where Pango alone ends the line; a line of words of
    // three scripts at a point changes script at every word.
    platform::FontCatalog& catalog = platform::TextLayer::current().catalog();
    const auto byPango = [&](const std::string& text, const platform::Font& font) {
        const platform::Owned<PangoLayout> layout(pango_layout_new(catalog.context()));
        pango_layout_set_font_description(layout.get(), catalog.sized(font)->description.get());
        pango_layout_set_text(layout.get(), text.data(), int(text.size()));
        PangoRectangle logical;
        pango_layout_get_extents(layout.get(), nullptr, &logical);
        return CCSize(std::ceil(pango_units_to_double(logical.width)),
                      std::ceil(pango_units_to_double(logical.height)));
    };
    const struct {
        std::string text;
        float size;
    } texts[] = {
        {repeated("lorem ipsum dolor ", 200), 20},
        {repeated("lorem ipsum, \u0645\u0631\u062d\u0628\u0627 \u4f60\u597d ", 900), 1},
        {repeated("\u0628\u0651\u0651\u0651", 2500), 20},
        {repeated("\u0647", 3000) + " x", 20},
        {"x" + repeated("\ufe0f", 12000), 20},
        {repeated("\u6211\u4eec", 600) + repeated("\u0301", 20000), 20},
    };
    for (const auto& [text, size] : texts) {
        const platform::Font font{"Helvetica", size};
        for (const std::size_t length : {1500ul, 5000ul, 9000ul, 30000ul, text.size()}) {
            if (length > text.size()
                || (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80))
                continue;
            const std::string start = text.substr(0, length);
            EXPECT_EQ(measureText(start, font).width, byPango(start, font).width)
                << start.size() << " of " << text.substr(0, 8);
        }
    }
}

TEST_F(TextRasterizer, WrapsBetweenWordsAndBetweenChineseCharacters)
{
    const platform::Font font{"Courier", 20};
    const float line = measureText("x", font).height;
    EXPECT_NEAR(line, 23, 1);

    const struct {
        const char* text;
        CCSize limit;
        float width;
        int lines;
    } cases[] = {
        {"one two three", {}, 13 * 12, 1},
        {"one two three", {100, 0}, 7 * 12, 2},
        {"unbreakable", {50, 0}, 4 * 12, 3},
        {"a\n\nbc", {}, 2 * 12, 3},
        {"", {}, 0, 1},
        {"欢迎来到游戏世界", {}, 8 * 20, 1},
        {"欢迎来到游戏世界", {70, 0}, 3 * 20, 3},
        {"欢迎来到游戏世界", {70, 50}, 3 * 20, 2},
        {"one two\nthree", {70, 1}, 5 * 12, 2},
    };
    for (const auto& [text, limit, width, lines] : cases)
        EXPECT_TRUE(isNear(measureText(text, font, limit), {width, lines * line}, 1)) << text << " in " << limit;
}

TEST_F(TextRasterizer, KeepsAClusterOnOneLineInABoxNarrowerThanIt)
{
    // Unicode lets a line break before each of these marks and skin tones, though they belong to the character before.
    // In a box narrower than any two of them side by side, each cluster takes a line of its own.
    const platform::Font font{"Arial", 20};
    const float line = measureText("x", font).height;
    const struct {
        const char* text;
        int clusters;
    } cases[] = {
        {"\u0667 \u0301b", 3},  {"\u0661 \u0300b", 3},    {"\u06f7 \u0308\u0667", 3},    {"\u0627 \u064eb", 3},
        {" \u05b8b", 2},        {"\u0667 \u20ddb", 3},    {"\u0667 \u200d\u4e00", 3},    {"\u0661 \ufe0fb", 3},
        {" \u0301 \u0301b", 3}, {"b\U0001f3fb\u3001", 2}, {"\u0e01\U0001f3fb\u0903", 1},
    };
    for (const auto& [text, clusters] : cases) {
        for (const float width : {0.5f, 1.f, 2.f, 9.f}) {
            EXPECT_FLOAT_EQ(measureText(text, font, {width, 0}).height, clusters * line) << text << " in " << width;
        }
    }
}

TEST_F(TextRasterizer, LaysOutOnlyWhatTheBoxShowsOfALongText)
{
    // Every Courier letter is 12 wide at 20 points, and a line 23 high.
    const platform::Font font{"Courier", 20};
    const std::string paragraph = std::string(32, 'x') + '\n';
    std::string paragraphs;
    for (int i = 0; i < 200; ++i)
        paragraphs += paragraph;
    const struct {
        std::string text;
        CCSize limit;
        CCSize size;
    } cases[] = {
        {std::string(65535, 'x'), {200, 200}, {16 * 12, 8 * 23}},
        {std::string(8000, 'x'), {1, 1}, {12, 23}},
        {std::string(30000, 'x'), {200, 0}, {16 * 12, 1875 * 23}},
        // Two lines of each paragraph, and the empty one after the last break.
        {paragraphs, {100, 50}, {8 * 12, (200 * 2 + 1) * 23}},
    };
    // Laid out whole, these took 25 seconds: each takes no more than two pieces of a kilobyte.
    for (const auto& [text, limit, size] : cases) {
        const platform::LayoutWork work = layoutWorkOf(
            [&] { EXPECT_TRUE(isNear(measureText(text, font, limit), size, 1)) << text.size() << " in " << limit; });
        EXPECT_LE(work.bytes, 2048u) << work << " for " << text.size() << " in " << limit;
    }
}

/// The text drawn in white at the size that it asks for.
Bytes pixelsOf(std::string_view text, const platform::Font& font)
{
    const platform::TextBlock block(text, font);
    const CCSize size = block.size();
    auto bitmap =
        platform::Bitmap::blank(saturate(size.width), saturate(size.height), platform::Bitmap::Alpha::Premultiplied);
    if (!bitmap || !block.draw(*bitmap, {CCPointZero, size}, {}))
        return {};
    return bitmap->pixels;
}

TEST_F(TextRasterizer, LaysOutATextLargerThanTheLargestBlockOnlyAsFarAsItShowsThat)
{
    // Every Courier letter is 12 wide at 20 points, and a line 23 high.
    const platform::Font font{"Courier", 20};
    const CCSize largest(1000, 1000);
    const auto sizeOf = [&](std::string_view text, const CCSize& limit) {
        return platform::TextBlock(text, font, limit, largest).size();
    };
    const std::string alternating = repeated("x\u05d0", 21000);
    // Laid out whole, the line of alternating directions alone takes more than a second on the optimised build. All of
    // these together lay out less than it holds, and less than half the longest texts.
    const platform::LayoutWork work = layoutWorkOf([&] {
        // Within it, as without it.
        EXPECT_TRUE(isNear(sizeOf(std::string(83, 'x'), {}), {83 * 12, 23}, 1));
        EXPECT_TRUE(isNear(sizeOf(repeated("x\n", 42) + "x", {}), {12, 43 * 23}, 1));
        EXPECT_TRUE(isNear(sizeOf(std::string(65535, 'x'), {240, 46}), {240, 46}, 12));
        // Past it, wider or higher, whatever the box.
        for (const CCSize& limit : {CCSizeZero, CCSize(0, 50), CCSize(1001, 0), CCSize(1e9f, 1e9f)}) {
            EXPECT_GT(sizeOf(std::string(85, 'x'), limit).width, 1000) << limit;
            EXPECT_GT(sizeOf(alternating, limit).width, 1000) << limit;
        }
        // Lines too busy for Pango to lay out in time: of characters without width, or a pixel wide.
        const std::string isolates = repeated(std::string(kFSI) + std::string(kPDI), 10922);
        const struct {
            std::string text;
            float size;
            CCSize limit;
        } busy[] = {
            {isolates, 20, {}},
            {isolates, 20, {200, 0}},
            {repeated("\u200e\u200f", 10922), 20, {}},
            {alternating, 1, {}},
        };
        for (const auto& [text, size, limit] : busy)
            EXPECT_GT(platform::TextBlock(text, {"Courier", size}, limit, largest).size().width, 1000) << limit;
        // Higher, by no more than a piece of the text laid out at once: a line for each byte at most.
        for (const CCSize size : {sizeOf(repeated("x\n", 30000), {}), sizeOf(std::string(65535, 'x'), {240, 0})}) {
            EXPECT_GT(size.height, 1000);
            EXPECT_LE(size.height, 1000 + platform::text_limits::kFirstPiece * 23);
        }
    });
    EXPECT_LE(work.bytes, 32768u) << work;
}

TEST_F(TextRasterizer, GivesATextWithoutABoxALineForEachBreakOfLineUnlessItIsTooWide)
{
    // A rich text gives up a label that holds more breaks than its first line may be high without laying it out: the
    // block is as high as its lines, or higher or wider than any picture.
    const auto breaks = [](std::string_view text) {
        std::size_t count = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            count += text[at] == '\n' || (text[at] == '\r' && text.substr(at + 1, 1) != "\n")
                || text.substr(at).starts_with("\u2029") || text.substr(at).starts_with("\u2028");
        }
        return count;
    };
    const std::string marks = "a" + repeated("\u0301", 300) + "\n";
    for (const float size : {1.f, 20.f}) {
        const platform::Font font{"Helvetica", size};
        const float line = platform::unboundedSize(" ", font)->height;
        for (const std::string& text : {
                 repeated("x\n", 30000),
                 repeated("\n", 40000),
                 repeated("\r\n", 20000) + repeated("\n\r", 10000),
                 repeated("x\u05d0\n\u2029\u2028\u0085", 6000),
                 repeated("x\u2029", 20000),
                 repeated("x\r", 20000) + "\r",
                 repeated("\u2029\r\r\n", 8000),
                 repeated(marks, 150),
                 repeated("\t\n\u2066a\n\u0661(\n", 5000),
                 repeated("\U0001F468\u200d\U0001F469\U0001F3FB\n", 8000),
                 repeated("x\u05d0", 8000) + repeated("\n", 30000),
                 "x" + std::string(1, '\0') + repeated("\n", 30000),
             }) {
            const CCSize measured = *platform::unboundedSize(text, font);
            const bool isPastAnyPicture =
                measured.width > platform::Bitmap::kMaxSide || measured.height > platform::Bitmap::kMaxSide;
            EXPECT_TRUE(isPastAnyPicture || measured.height >= static_cast<float>(breaks(text)) * line)
                << size << ": " << text.size() << " " << measured;
        }
        // A line separator ends a line within its paragraph, which is no wider for it.
        for (const auto& [separated, broken] :
             {std::pair{"a\u2028b", "a\nb"}, {"\u2028\u2028one", "\n\none"}, {"one two\u2028three", "one two\nthree"}})
            EXPECT_EQ(platform::unboundedSize(separated, font), platform::unboundedSize(broken, font)) << size;
    }
}

TEST_F(TextRasterizer, TakesALineWithoutABoxForANarrowerLargestBlockOnlyWhereThatBreaksItAlike)
{
    // A rich text measures each line within the widest bitmap, and its label lays it out again within the largest
    // texture: the first block serves where the second would have had its lines.
    std::mt19937 random(30);
    std::string hebrew;
    for (int letter = 0; letter < 2048; ++letter)
        hebrew += {'x', '\xd7', char(0x90 + random() % 27)};
    const std::string words =
        repeated("The quick brown fox, \u6211\u4eec\u7684\u6e38\u620f \u0645\u0631\u062d\u0628\u0627 ", 30);
    const struct {
        std::string text;
        platform::Font font;
        float side;
        bool isAlike;
    } cases[] = {
        {hebrew, {"Helvetica", 1}, 16384, true},
        {hebrew, {"Helvetica", 1}, 1000, false},
        {words, {"Helvetica", 12}, 16384, true},
        // Laid out in growing pieces, which grow faster where the piece that they grow into would be narrower than
        // the block by the width of the last: here the narrower block would have grown the first piece otherwise.
        {std::string(12000, 'x'), {"Helvetica", 1}, 16384, true},
        {std::string(1024, 'W') + repeated("\u200b", 3000), {"Helvetica", 8}, 16384, false},
        {"first line\nsecond\n\nfourth, " + repeated("\u0628\u0651", 300), {"Helvetica", 20}, 16384, true},
        // About 24,000 wide: too wide for the narrower block, which would refuse it.
        {std::string(2000, 'x'), {"Courier", 20}, 16384, false},
        {std::string(2000, 'x'), {"Courier", 20}, 30000, true},
        // Stretches of emoji are as long as the largest block allows.
        {repeated("\U0001f600", 40), {"Helvetica", 20}, 16384, false},
    };
    for (const auto& [text, font, side, isAlike] : cases) {
        const platform::TextBlock measured(text, font);
        const platform::TextBlock drawn(text, font, {}, {side, side});
        const std::string where = text.substr(0, 12) + " within " + std::to_string(side);
        ASSERT_EQ(measured.keepsLinesWithin({side, side}), isAlike) << where;
        if (!isAlike)
            continue;
        const CCSize size = drawn.size();
        ASSERT_EQ(measured.size(), size) << where;
        auto expected = platform::Bitmap::blank(saturate(size.width), saturate(size.height),
                                                platform::Bitmap::Alpha::Premultiplied);
        auto bitmap = expected;
        ASSERT_TRUE(expected && drawn.draw(*expected, {CCPointZero, size}, {})) << where;
        ASSERT_TRUE(measured.draw(*bitmap, {CCPointZero, size}, {})) << where;
        EXPECT_TRUE(bitmap->pixels == expected->pixels) << where;
    }
}

TEST_F(TextRasterizer, RefusesALineOfMoreRunsOfScriptsThanItLaysOutAsWhenLaidOut)
{
    // Each "x" and each alef starts a run: 4,096 of them make the busiest line laid out, wherever a line may be cut. So
    // does each "x" and each right-to-left mark after it, of another level, but not where an override sets the levels.
    const platform::Font font{"Courier", 1};
    const std::string busiest = repeated("x\u05d0", platform::text_limits::kMostRunsOfALine / 2);
    const std::string turns = repeated("x\u200f", platform::text_limits::kMostRunsOfALine / 2);
    const struct {
        std::string text;
        CCSize limit;
        bool isLaidOut;
    } cases[] = {
        {busiest, {}, true},
        {busiest + "x", {}, false},
        {busiest + " x", {}, false},
        {busiest + "\n" + busiest, {}, true},
        {busiest + "\u2029x" + busiest, {}, true},
        {busiest + "x", {1e9f, 0}, false},
        {turns, {}, true},
        {turns + "x", {}, false},
        {"\u202d" + turns + "x", {}, true},
    };
    for (const auto& [text, limit, isLaidOut] : cases) {
        const CCSize size = platform::TextBlock(text, font, limit).size();
        EXPECT_EQ(size.width > 0 && size.width <= platform::Bitmap::kMaxSide, isLaidOut)
            << text.size() << " " << limit << " " << size;
    }
}

TEST_F(TextRasterizer, CountsTheRunsOfEmojiAmongLettersNoMoreThanOneLayoutHasThem)
{
    // Each emoji presented so by default, and each letter after it, starts a run; a skin tone or a flag's letter
    // alone, or an emoji followed by the selector of text, may not, and nor may a symbol that the fonts lack.
    const auto runsOf = [](std::string_view text) {
        platform::FontCatalog& catalog = platform::TextLayer::current().catalog();
        const std::shared_ptr<const platform::SizedFont> sized = catalog.sized({"Helvetica", 12});
        const platform::Owned<PangoLayout> layout(pango_layout_new(catalog.context()));
        pango_layout_set_font_description(layout.get(), sized->description.get());
        pango_layout_set_text(layout.get(), text.data(), int(text.size()));
        return std::size_t(g_slist_length(pango_layout_get_line_readonly(layout.get(), 0)->runs));
    };
    EXPECT_EQ(platform::startMeasures().countRunStarts(repeated("x\U0001f600", 500), 5000), 1000);
    EXPECT_EQ(platform::startMeasures().countRunStarts(repeated("x\u231a\u05d0\U0001f680", 500), 5000), 2000);
    EXPECT_EQ(platform::startMeasures().countRunStarts(repeated("x\U0001f600", 3000),
                                                       platform::text_limits::kMostRunsOfALine),
              platform::text_limits::kMostRunsOfALine + 1);
    // Every emoji that Unicode presents so by default, outside the long stretches of pictographs too and of its
    // newest version: a run of letters that they break counts each.
    const std::string scattered = repeated("x\U0001f440y\U0001f7e0z\U0001faf8w\U0001f004", 250);
    EXPECT_EQ(platform::startMeasures().countRunStarts(scattered, 5000), 2000);
    EXPECT_EQ(runsOf(scattered), 2000);

    constexpr std::string_view kPieces[] = {"x",
                                            "y ",
                                            "\u05d0",
                                            "\u4e2d",
                                            "\U0001f600",
                                            "\U0001f600\ufe0e",
                                            "\U0001f3fb",
                                            "\U0001f1e6",
                                            "\U0001f1e6\U0001f1e8",
                                            "\u2764\ufe0f",
                                            "1\ufe0f\u20e3",
                                            "\u231a",
                                            "\U0001f468\u200d\U0001f469",
                                            "\U0001f44d\U0001f3fd",
                                            "\u0651",
                                            "\U0001f700",
                                            "\U0001f0a1",
                                            "\U0001fa7d",
                                            "\U0001faf8",
                                            "\u200d",
                                            " ",
                                            "1"};
    std::minstd_rand random(30);
    std::vector<std::string> texts = {
        "Hello \U0001f600 world \U0001f389, \u05e9\u05dc\u05d5\u05dd \U0001f44d\U0001f3fd!"};
    for (int text = 0; text < 300; ++text) {
        std::string mixed;
        for (int at = 0; at < 40; ++at)
            mixed += kPieces[random() % std::size(kPieces)];
        texts.push_back(mixed);
    }
    for (const std::string& text : texts)
        EXPECT_LE(platform::startMeasures().countRunStarts(text, 5000), runsOf(text)) << text;
}

/// Directional controls nested past the bidi algorithm's limit, closing what is not open, or open at a separator within
/// a paragraph. These led the system's bidi library to use freed memory. That shows on the optimised build, where
/// ./dev test runs this suite too, and under valgrind, not under the sanitizers, which do not see into the library.
std::vector<std::string> controlsNestedAnyHow()
{
    const std::string_view kControls[] = {kLRE, kRLE, kPDF, kLRO, kRLO, kLRI, kRLI, kFSI, kPDI};
    constexpr std::string_view kOthers[] = {"x", " ", "\u05d0", "\u0627", "1", "\x1c", "\u0085", "\n", "\u2029"};
    std::minstd_rand random(24);
    const auto pick = [&](std::span<const std::string_view> choices) { return choices[random() % choices.size()]; };
    std::vector<std::string> texts = {
        repeated(kRLE, 200) + repeated(kLRI, 200) + "x" + repeated(kPDI, 250) + repeated(kPDF, 250) + "y",
        std::string(kLRI) + "x\u0085" + std::string(kFSI),
        std::string(kRLO) + std::string(kLRI) + "\x1c ",
        // The paragraph takes its direction from a control past the limit, which does not count.
        repeated(kRLI, 63) + std::string(kLRE) + "x" + repeated(kLRE, 70) + "y",
        repeated(kLRI, 63) + std::string(kRLE) + "x" + repeated(kRLE, 70) + "y",
        repeated(kFSI, 63) + "\n" + repeated(kRLI, 63) + std::string(kLRO) + "x" + repeated(kRLO, 70),
    };
    for (int text = 0; text < 8; ++text) {
        std::string controls;
        std::string mixed;
        for (int at = 0; at < 800; ++at) {
            controls += pick(kControls);
            mixed += pick(random() % 2 ? std::span(kControls) : std::span(kOthers));
        }
        texts.push_back(controls + "x");
        texts.push_back(mixed);
    }
    return texts;
}

TEST_F(TextRasterizer, LaysOutDirectionalControlsNestedAnyHowInAnyBox)
{
    const std::vector<std::string> texts = controlsNestedAnyHow();
    const platform::Font font{"Helvetica", 20};
    const float line = measureText("x", font).height;
    for (const std::string& text : texts) {
        for (const CCSize limit : {CCSize(0, 0), CCSize(200, 0), CCSize(1, 0), CCSize(3, 1000)}) {
            const platform::TextBlock block(text, font, limit);
            const CCSize size = block.size();
            EXPECT_GE(size.height, line) << text << " in " << limit;
            auto bitmap = platform::Bitmap::blank(saturate(size.width) + 2, saturate(size.height) + 2,
                                                  platform::Bitmap::Alpha::Premultiplied);
            EXPECT_TRUE(bitmap && block.draw(*bitmap, {CCPointZero, size}, {})) << text << " in " << limit;
        }
    }
}

TEST_F(TextRasterizer, GuessesTheStartsOfDirectionalControlsNestedAnyHowAsTheirBlocksMeasureThem)
{
    // A rich text lays out the text whose starts it guesses, and some starts of it, apart from their blocks.
    const platform::Font font{"Helvetica", 20};
    const float margin = 2 * font.size + 4;
    for (const std::string& text : controlsNestedAnyHow()) {
        const platform::StartGuesses guessed = platform::startMeasures().guessWidths(text, font);
        const std::vector<float>& guesses = guessed.widths;
        const std::optional<CCSize> measured = platform::unboundedSize(text, font, &guessed.exact);
        ASSERT_TRUE(measured) << text;
        ASSERT_EQ(guesses.size(), text.size() + 1) << text;
        EXPECT_NEAR(guesses.back(), measured->width, margin) << text;
        std::size_t half = text.size() / 2;
        while ((static_cast<unsigned char>(text[half]) & 0xc0) == 0x80)
            --half;
        if (const std::optional<float> exact = guessed.exact.widthOf(text.substr(0, half), font)) {
            EXPECT_EQ(*exact, platform::TextBlock(text.substr(0, half), font).size().width) << text;
        }
    }
}

TEST_F(TextRasterizer, GivesDirectionalControlsTheirEffectWithinTheAlgorithmsLimits)
{
    // Every Courier letter is as wide as any other, so a text draws as the letters in the order that they show.
    const platform::Font font{"Courier", 20};
    const std::string alefBet = "\u05d0\u05d1";
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"x" + std::string(kRLO) + "abc" + std::string(kPDF) + "y", "xcbay"},
        {"x " + std::string(kLRO) + alefBet + std::string(kPDF), "x \u05d1\u05d0"},
        // Closing controls that close nothing do nothing, and show as nothing.
        {std::string(kPDF) + std::string(kPDI) + "ab" + std::string(kPDI) + std::string(kRLI) + "c" + std::string(kPDF),
         "abc"},
        // Of 200 overrides the innermost pass the limit, and so do the ends that match them. The first 200 ends still
        // leave the outermost override open, which orders the Hebrew from left to right.
        {"x" + std::string(kLRO) + repeated(kRLO, 200) + "ab" + repeated(kPDF, 200) + alefBet, "xba\u05d1\u05d0"},
    };
    for (const auto& [text, shown] : cases) {
        const Bytes expected = pixelsOf(shown, font);
        ASSERT_FALSE(expected.empty()) << shown;
        EXPECT_EQ(pixelsOf(text, font), expected) << text;
    }
}

TEST_F(TextRasterizer, LaysOutInPiecesWhateverDirectionsAndClustersATextHas)
{
    const platform::Font font{"Courier", 20};
    const std::string hebrew = "\u05d0";
    const std::string skinTone = "\U0001f3fd";
    const struct {
        std::string text;
        CCSize limit;
        CCSize lines; // how wide in letters, and how many; a width of 0 is not checked
        std::size_t most; // bytes laid out
    } cases[] = {
        // A right-to-left paragraph in a box that does not cut it short. Its lines are alike, and a few pieces show
        // them.
        {hebrew + std::string(29999, 'x'), {200, 0}, {16, 1875}, 4096},
        {hebrew + std::string(65533, 'x'), {200, 5000}, {16, 217}, 4096},
        // A run of skin tones after a letter is one cluster, and after none a cluster of its own: each laid out no
        // more than three times over.
        {"a" + repeated(skinTone, 16000), {200, 0}, {0, 1}, 3 * 64001},
        {repeated(skinTone, 1430) + repeated("\nx", 2000), {2000, 20}, {0, 2001}, 3 * 9720},
        // Marks after spaces, each a cluster, many to a line.
        {repeated(" \u0301", 25000), {0, 0}, {0, 0}, 4096},
        {repeated("x \u0301\n", 2000), {200, 0}, {2, 2001}, 4096},
    };
    // Laid out whole, or with an attribute for each mark, these took from 3 to 30 seconds each.
    for (const auto& [text, limit, lines, most] : cases) {
        CCSize size;
        const platform::LayoutWork work = layoutWorkOf([&] { size = measureText(text, font, limit); });
        EXPECT_LE(work.bytes, most) << work << " for " << text.size() << " in " << limit;
        if (lines.width > 0) {
            EXPECT_NEAR(size.width, lines.width * 12, 1) << text.size() << " in " << limit;
        }
        if (lines.height > 0) {
            EXPECT_NEAR(size.height, lines.height * 23, 1) << text.size() << " in " << limit;
        }
    }
}

TEST_F(TextRasterizer, LaysOutCharactersWithoutWidthAfterOneThatTheBoxCannotHoldInTime)
{
    const std::string marks = "x" + repeated("\u0301\u200e", 4000);
    std::mt19937 random(7);
    std::string mixed = "x";
    while (mixed.size() < 93000)
        mixed += random() % 2 ? "\u0301" : "\u200e";
    // Pango measured the rest of the line again at each place between them: these took from 11 to 151 seconds. Each
    // is laid out no more than four times over, and where the box shows a line, a few pieces of it.
    for (const std::string& text : {marks, mixed}) {
        for (const CCSize limit : {CCSize(3, 20), CCSize(3, 0), CCSize(0, 0), CCSize(1, 1000)}) {
            const platform::LayoutWork work = layoutWorkOf([&] {
                EXPECT_GT(measureText(text, {"Helvetica", 20}, limit).height, 0) << text.size() << " in " << limit;
            });
            EXPECT_LE(work.bytes, limit == CCSize(3, 20) ? 4096 : 4 * text.size())
                << work << " for " << text.size() << " in " << limit;
        }
    }
    EXPECT_FLOAT_EQ(measureText(marks, {"Helvetica", 20}, {3, 20}).height, measureText("x", {"Helvetica", 20}).height);
}

TEST_F(TextRasterizer, LaysOutParagraphsOfLettersJoinedAcrossRunsWithoutGlyphsInABoxNarrowerThanALetterInTime)
{
    // The box shows a line of each paragraph, and the piece that held the next paragraph was as large as those before
    // had grown, laid out whole: these took 2.3 and 3 seconds. Each takes a few pieces of a kilobyte.
    const std::string run = repeated("\u200d\ufe00\u00ad", 300);
    const std::string paragraphs = repeated("\u0647" + run + "\u0647\n", 27);
    const std::string joined = "\u0647" + repeated("\u200d\ufe00\u00ad", 3000) + "\u0647";
    const platform::Font font{"Helvetica", platform::text_limits::kMaxFontSize};
    const float lineHeight = measureText("x", font).height;
    platform::LayoutWork work = layoutWorkOf([&] {
        EXPECT_GT(measureText(paragraphs, font, {200, 200}).height, 10 * lineHeight);
    });
    EXPECT_LE(work.bytes, 8192u) << work;
    work = layoutWorkOf([&] {
        EXPECT_FLOAT_EQ(measureText(joined + "\n" + joined, font, {200, 200}).height, 2 * lineHeight);
    });
    EXPECT_LE(work.bytes, 8192u) << work;
}

TEST_F(TextRasterizer, ShapesLongRunsOfCharactersWithoutGlyphsInTime)
{
    // Shaped as one run in the default font, each took from 2 to 7 seconds; the layout of every text shapes them in
    // stretches of a few hundred bytes.
    for (const char* invisible : {"\u200d", "\u00ad", "\ufe0f", "\u061c"}) {
        std::string text;
        for (int i = 0; i < 30000; ++i)
            text += invisible;
        EXPECT_FLOAT_EQ(measureText(text, {"Helvetica", 20}, {2000, 0}).height,
                        measureText("x", {"Helvetica", 20}).height)
            << invisible;
        EXPECT_LE(longestShapedItem(guardedLayoutOf(text, {"Helvetica", 20}, 2000).get()), 256u) << invisible;
    }
}

TEST_F(TextRasterizer, BreaksLongRunsOfSmallEmojiIntoLinesInTime)
{
    // Pango measured each line again at every emoji within some 150 pixels of the box's edge, shaping the line each
    // time: from 2.5 to 62 seconds on the optimised build. The layout of every text shapes them in stretches of a few
    // hundred bytes, and each text is laid out no more than three times over.
    const std::string flags = repeated("\U0001F1E6", 16000), keycaps = repeated("1\ufe0f\u20e3", 9300),
                      joined = repeated("\U0001F468\u200d\U0001F469", 2700),
                      // Every neighbouring pair a flag but the first: one cluster of glyphs.
        chained = repeated("\U0001F1FD\U0001F1FA\U0001F1F8\U0001F1E6", 4000);
    const struct {
        const std::string& text;
        float size;
        CCSize limit;
    } cases[] = {
        {flags, 1, {4000, 0}},  {flags, 1, {200, 0}}, {keycaps, 1, {4000, 0}},
        {joined, 1, {200, 0}},  {joined, 3, {1, 0}},  {chained, 1, {4000, 0}},
        {chained, 1, {200, 0}}, {chained, 1, {8, 0}}, {chained, 1, {1, 0}},
    };
    for (const auto& [text, size, limit] : cases) {
        const platform::LayoutWork work = layoutWorkOf([&] {
            EXPECT_GT(measureText(text, {"Helvetica", size}, limit).height, 0) << text.substr(0, 8) << " in " << limit;
        });
        EXPECT_LE(work.bytes, 3 * text.size()) << work << " for " << text.substr(0, 8) << " in " << limit;
        EXPECT_LE(longestShapedItem(guardedLayoutOf(text, {"Helvetica", size}, limit.width).get()), 256u)
            << text.substr(0, 8) << " in " << limit;
    }
}

TEST_F(TextRasterizer, KeepsNoMoreThanSoManyMarksInARow)
{
    const int most = platform::text_limits::kMostMarksInARow;
    const std::string acute = "\u0301";
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {"x" + repeated(acute, most), "x" + repeated(acute, most)},
        {"x" + repeated(acute, most + 1) + "y", "x" + repeated(acute, most) + "y"},
        // Characters without glyph among them count for nothing and stay.
        {"x" + repeated(acute, most - 10) + "\u200e" + repeated(acute, 20),
         "x" + repeated(acute, most - 10) + "\u200e" + repeated(acute, 10)},
        {"x" + repeated(acute + "\ufe00", most + 10), "x" + repeated(acute + "\ufe00", most) + repeated("\ufe00", 10)},
        // Any other character starts a new run.
        {repeated("x" + repeated(acute, most + 1), 2) + " " + repeated(acute, most + 1),
         repeated("x" + repeated(acute, most), 2) + " " + repeated(acute, most)},
        {"\u0628" + repeated("\u0651", 32000), "\u0628" + repeated("\u0651", most)},
    };
    for (const auto& [text, kept] : cases) {
        std::string copy;
        EXPECT_EQ(platform::withBoundedMarkRuns(text, copy), kept) << text.size();
    }
    // Words of every script are left as they are, uncopied.
    for (const std::string_view words :
         {"\u0645\u064f\u062d\u064e\u0645\u0651\u064e\u062f\u064c", "\u05e9\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd",
          "Ti\u1ebfng Vi\u1ec7t", "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35", "\u0928\u092e\u0938\u094d\u0924\u0947"}) {
        std::string copy;
        EXPECT_EQ(platform::withBoundedMarkRuns(words, copy).data(), words.data()) << words;
    }
}

TEST_F(TextRasterizer, DrawsALongRunOfMarksInTimeAsTheMarksThatItKeeps)
{
    // The shaper took time quadratic in the run: 10 seconds for each of these, 2 for 16,000 marks. A run of marks is
    // laid out no further than the marks that it keeps, and the characters without glyph among them, once.
    const platform::Font font{"Helvetica", 20};
    for (const auto& [letter, marks, most] : {std::tuple{"\u0628", "\u0651", 1024u},
                                              {"\u05d0", "\u05b4", 1024u},
                                              {"\u0e01", "\u0e34", 1024u},
                                              {"\u0628", "\u0651\u2060", 64000u},
                                              {"a", "\u0301\ufe00", 64000u}}) {
        const std::string text = letter + repeated(marks, 64000 / std::string_view(marks).size());
        const std::string kept = letter + repeated(marks, platform::text_limits::kMostMarksInARow);
        for (const CCSize limit : {CCSize(), CCSize(200, 0)}) {
            Drawing drawn;
            const platform::LayoutWork work = layoutWorkOf([&] { drawn = drawnByClient(text, font, limit); });
            EXPECT_LE(work.bytes, most) << work << " for " << letter << " in " << limit;
            EXPECT_FALSE(drawn.lines.empty()) << letter << " in " << limit;
            EXPECT_TRUE(drawn.lines == drawnByClient(kept, font, limit).lines) << letter << " in " << limit;
        }
    }
}

TEST_F(TextRasterizer, KeepsTheDirectionOfAParagraphInEachPiece)
{
    // A line's trailing space goes to the end that its paragraph's direction gives: the left in a right-to-left
    // paragraph. Aligned right, every line of these but the first has ink up to the right edge.
    const platform::Font font{"Courier", 20};
    std::string continued = "\u05d0 ";
    std::string neutral = "\u05d0";
    for (int i = 0; i < 600; ++i) {
        continued += "xxxx ";
        neutral += "\n12 ";
    }
    for (const std::string& text : {continued, neutral}) {
        const platform::TextBlock block(text, font, {200, 0});
        const int height = saturate(block.size().height);
        auto bitmap = platform::Bitmap::blank(200, height, platform::Bitmap::Alpha::Premultiplied);
        ASSERT_TRUE(bitmap
                    && block.draw(*bitmap, {{}, {200, float(height)}}, {.alignment = TextStyle::Alignment::Right}));
        ASSERT_GT(height, 100 * 23);
        for (int line = 1; line < height / 23; ++line) {
            int right = 0;
            for (int y = line * 23; y < (line + 1) * 23; ++y) {
                for (int x = 199; x > right; --x) {
                    if (bitmap->pixels[(y * 200 + x) * 4 + 3] > 128)
                        right = x;
                }
            }
            ASSERT_GT(right, 190) << "line " << line << " of " << text.substr(0, 20);
        }
    }
}

TEST_F(TextRasterizer, KeepsClustersWholeAfterTheMarksThatStartAPiece)
{
    // A piece that starts with marks of direction has characters before its first ones, which lets a line break
    // between a space and a joiner after it. Pango aborted on this mix in a box narrower than any character.
    const char* const pieces[] = {" ",     "\u0301", "\u05e2\u05d5\u05dc\u05dd", "\u0627\u064e", "\u0915\u094d\u0937",
                                  "\u200d"};
    std::mt19937 random(19);
    std::string text;
    while (text.size() < 3000)
        text += pieces[random() % std::size(pieces)];
    EXPECT_GT(measureText(text, {"Helvetica", 20}, {1, 0}).height, 0);
}

/// Each line of a long word of a letter that joins on both sides starts and ends with the letter joined to the ones on
/// the lines before and after it, so that every full line but the first draws as the second does.
void expectJoinedAcrossThePieces(const std::string& letter)
{
    const platform::Font font{"Helvetica", 20};
    // A line that lost a join would show only where the font joins the letter.
    ASSERT_NE(pixelsOf(letter + letter, font), pixelsOf(letter + "\u200c" + letter, font)) << letter;
    const std::vector<Bytes> lines = drawnByClient(repeated(letter, 1400), font, {200, 0}).lines;
    ASSERT_GT(lines.size(), 36u) << letter;
    for (std::size_t line = 2; line + 1 < lines.size(); ++line)
        EXPECT_EQ(lines[line], lines[1]) << "line " << line << " of " << lines.size() << " of " << letter;
}

TEST_F(TextRasterizer, JoinsLettersAcrossTheEndsOfThePiecesOfALongText)
{
    // In every script whose letters join: Arabic, N'Ko, Syriac, Mongolian, Adlam, Mandaic and Hanifi Rohingya, whose
    // letters are newer than the bidi library's tables.
    for (const char* letter : {"\u0647", "\u07ca", "\u0712", "\u1820", "\U0001e900", "\u0841", "\U00010d0b"})
        expectJoinedAcrossThePieces(letter);
}

TEST_F(TextRasterizer, JoinsLettersAcrossLongRunsOfCharactersWithoutGlyphs)
{
    // One layout joins letters across any run of invisible characters that take the direction of the letters, and
    // across marks of another direction only within the few characters that the shaper sees beyond its run.
    const platform::Font font{"Helvetica", 20};
    const struct {
        std::string_view letter;
        std::string_view invisible;
        bool joins;
    } cases[] = {
        {"\u0647", "\u00ad", true},  {"\u0647", "\ufe00", true},  {"\u0647", "\u2060", true},
        {"\u0647", "\u200b", true},  {"\u0647", "\u200d", true},  {"\u0647", "\U000e0100", true},
        {"\u07ca", "\u00ad", true},  {"\u07ca", "\ufe00", true},  {"\u0647", "\u200e", false},
        {"\u0647", "\u061c", false}, {"\u0647", "\u200c", false},
    };
    for (const auto& [letter, invisible, joins] : cases) {
        const std::string word = repeated(letter, 3);
        // As one layout draws them: the letters without the characters between, or the words with a few.
        const Bytes expected = pixelsOf(joins ? word + word : word + repeated(invisible, 6) + word, font);
        ASSERT_FALSE(expected.empty()) << letter;
        constexpr int kSplit = 2 * int(platform::text_limits::kStretchWithoutGlyph);
        for (const int run : {kSplit - 1, kSplit, kSplit + 1, 1000, 1025, 3000})
            EXPECT_EQ(pixelsOf(word + repeated(invisible, run) + word, font), expected)
                << run << " of " << invisible << " between " << letter;
    }

    // A run that stays whole still takes linear time, and is laid out no more than twice over.
    for (const char* invisible : {"\u200d", "\u00ad", "\ufe0f", "\u2060"}) {
        const std::string text = "\u0647" + repeated(invisible, 21000) + "\u0647";
        const platform::LayoutWork work = layoutWorkOf([&] {
            EXPECT_GT(measureText(text, font, {2000, 0}).width, 0) << invisible;
        });
        EXPECT_LE(work.bytes, 2 * text.size()) << work << " for " << invisible;
    }
}

/// The coverage of glyphs at 40 pixels, filled or, at a width, stroked by Cairo or from their coverage.
Bytes outlineOf(const char* text, float width, bool isFromCoverage)
{
    constexpr int kSide = 240;
    const platform::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, kSide, kSide));
    const platform::Canvas canvas(cairo_create(surface.get()));
    const platform::Owned<PangoLayout> layout(pango_cairo_create_layout(canvas.get()));
    const platform::FontDescription font(pango_font_description_from_string("Liberation Sans"));
    pango_font_description_set_absolute_size(font.get(), 40 * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text, -1);
    cairo_move_to(canvas.get(), 60, 60);
    if (isFromCoverage) {
        pango_cairo_show_layout(canvas.get(), layout.get());
        platform::outlineCoverage(surface.get(), width);
    } else {
        pango_cairo_layout_path(canvas.get(), layout.get());
        cairo_set_line_width(canvas.get(), width);
        cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(canvas.get());
    }
    cairo_surface_flush(surface.get());
    const std::uint8_t* const pixels = cairo_image_surface_get_data(surface.get());
    Bytes rows;
    for (int y = 0; y < kSide; ++y) {
        const std::uint8_t* const row = pixels + y * cairo_image_surface_get_stride(surface.get());
        rows.insert(rows.end(), row, row + kSide);
    }
    return rows;
}

TEST_F(TextRasterizer, DrawsAStrokeFromTheGlyphsCoverageMuchAsCairoStrokesTheirOutlines)
{
    for (const char* text : {"Sag", "\u4f60\u597d", ".", ""}) {
        for (const float width : {1.f, 3.f, 12.f, 70.f}) {
            const Bytes stroked = outlineOf(text, width, false);
            const Bytes covered = outlineOf(text, width, true);
            // Cairo smooths an edge over a pixel or two, and the band from the coverage follows it within one.
            std::size_t inked = 0;
            std::size_t apart = 0;
            for (std::size_t at = 0; at < stroked.size(); ++at) {
                inked += stroked[at] > 0 || covered[at] > 0;
                apart += std::abs(stroked[at] - covered[at]) > 160;
            }
            EXPECT_LE(apart, inked / 25) << text << " at " << width;
            EXPECT_EQ(inked == 0, *text == 0) << text << " at " << width;
        }
    }
}

/// A shadow's blur as its definition has it, a value at a time: three times over, the mean of each row's values within
/// the radius and then of each column's, between the means over its whole part and over one value more on each side,
/// with the values beyond the picture taken as zero.
std::vector<std::uint8_t> blurredPlainly(std::vector<std::uint8_t> values, int width, int height, float blur)
{
    const float radius = (std::sqrt(blur * blur + 1) - 1) / 2;
    const int whole = saturate(radius);
    const auto blurLine = [&](int count, auto&& at) {
        std::vector<std::uint8_t> was(count);
        for (int i = 0; i < count; ++i)
            was[i] = at(i);
        const auto around = [&](int i, int reach) {
            int sum = 0;
            for (int j = std::max(i - reach, 0); j <= std::min(i + reach, count - 1); ++j)
                sum += was[j];
            return float(sum);
        };
        for (int i = 0; i < count; ++i)
            at(i) = saturate<std::uint8_t>(
                std::lerp(around(i, whole), around(i, whole + 1), radius - whole) / (2 * radius + 1) + 0.5f);
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            blurLine(width, [&](int x) -> std::uint8_t& { return values[y * width + x]; });
        for (int x = 0; x < width; ++x)
            blurLine(height, [&](int y) -> std::uint8_t& { return values[y * width + x]; });
    }
    return values;
}

TEST_F(TextRasterizer, CastsAShadowOfTheTextsAlphaBlurredThreeTimesOverByRowsAndColumns)
{
    // Scattered pixels, a band of blank rows, a blur wider than the picture, and a stroke across it.
    const auto scattered = [](int x, int y) -> std::uint8_t {
        return (x * 7 + y * 13) % 11 == 0 ? 40 + (x * y) % 216 : 0;
    };
    const auto banded = [](int x, int y) -> std::uint8_t { return y < 9 || y > 30 ? 255 - x * 3 : 0; };
    const auto stroke = [](int x, int y) -> std::uint8_t { return std::abs(x - 2 * y) < 2 ? 255 : 0; };
    const struct {
        int width;
        int height;
        std::uint8_t (*alpha)(int, int);
    } pictures[] = {{37, 23, scattered}, {64, 40, banded}, {5, 3, scattered},
                    {61, 1, stroke},     {1, 45, banded},  {90, 44, stroke}};
    for (const auto& picture : pictures) {
        for (const float blur : {0.f, 0.3f, 1.f, 2.5f, 4.f, 5.f, 7.f, 40.f}) {
            for (const CCSize offset : {CCSize(0, 0), CCSize(3, -2), CCSize(-9, 7)}) {
                const int width = picture.width;
                const int height = picture.height;
                // Grey text, premultiplied, as Cairo keeps it.
                const auto textOf = [&] {
                    platform::Surface text(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
                    std::uint8_t* const pixels = cairo_image_surface_get_data(text.get());
                    const int stride = cairo_image_surface_get_stride(text.get());
                    for (int y = 0; y < height; ++y) {
                        for (int x = 0; x < width; ++x) {
                            const std::uint8_t alpha = picture.alpha(x, y);
                            const std::uint32_t pixel = std::uint32_t(alpha) << 24 | (alpha / 2) * 0x010101u;
                            std::memcpy(pixels + y * stride + x * 4, &pixel, 4);
                        }
                    }
                    cairo_surface_mark_dirty(text.get());
                    return text;
                };
                const platform::Surface cast = textOf();
                platform::castShadow(platform::Canvas(cairo_create(cast.get())).get(), {offset, blur});

                // The shadow's mask, moved by the offset, upward for a positive height, and blurred plainly.
                std::vector<std::uint8_t> mask(std::size_t(width) * height);
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        const int fromX = x - int(offset.width);
                        const int fromY = y + int(offset.height);
                        if (fromX >= 0 && fromX < width && fromY >= 0 && fromY < height)
                            mask[y * width + x] = picture.alpha(fromX, fromY);
                    }
                }
                if (blur > 0)
                    mask = blurredPlainly(mask, width, height, blur);
                const platform::Surface shadow(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
                for (int y = 0; y < height; ++y)
                    std::memcpy(cairo_image_surface_get_data(shadow.get())
                                    + y * cairo_image_surface_get_stride(shadow.get()),
                                mask.data() + y * width, width);
                cairo_surface_mark_dirty(shadow.get());
                const platform::Surface expected = textOf();
                const platform::Canvas under(cairo_create(expected.get()));
                cairo_set_operator(under.get(), CAIRO_OPERATOR_DEST_OVER);
                cairo_set_source_rgba(under.get(), 0, 0, 0, 1.0 / 3);
                cairo_mask_surface(under.get(), shadow.get(), 0, 0);
                cairo_surface_flush(expected.get());
                cairo_surface_flush(cast.get());

                const int stride = cairo_image_surface_get_stride(cast.get());
                int differing = 0;
                for (int at = 0; at < stride * height; ++at)
                    differing += cairo_image_surface_get_data(cast.get())[at]
                        != cairo_image_surface_get_data(expected.get())[at];
                EXPECT_EQ(differing, 0) << width << " x " << height << ", blur " << blur << ", offset " << offset.width
                                        << ", " << offset.height;
            }
        }
    }
}

TEST_F(TextRasterizer, StrokesLargeEmojiFromTheirCoverageInsteadOfTracingTheirPictures)
{
    // A toned thumb, a sequence of joiners and a cluster of skin tones, at a size where each picture holds more than a
    // million pixels. Their traced paths took hundreds of megabytes, far more than the pictures' coverage; time is no
    // measure of that under the sanitizers, which slow the coverage's own code. The peak of the process's memory starts
    // again from what it holds before each, so that none is measured against a peak that an earlier one raised.
    const auto megabytes = [](std::string_view field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field))
                return std::stol(line.substr(field.size())) / 1024;
        }
        return -1L;
    };
    for (const std::string& text : {std::string("\U0001f44d\U0001f3fd"), std::string("a \U0001f469\u200d\U0001f4bb"),
                                    repeated("\U0001f3fd", 3)}) {
        const platform::TextBlock block(text, {"", platform::text_limits::kMaxFontSize}, {200, 200}, {4000, 4000});
        ASSERT_TRUE(block.isValid());
        const int side = std::min(saturate(std::max(block.size().width, block.size().height)), 1600) + 10;
        auto bitmap = platform::Bitmap::blank(side, side, platform::Bitmap::Alpha::Premultiplied);
        ASSERT_TRUE(bitmap);
        ASSERT_TRUE(std::ofstream("/proc/self/clear_refs") << "5" << std::flush);
        const long before = megabytes("VmRSS:");
        ASSERT_LE(megabytes("VmHWM:"), before + 1);
        ASSERT_TRUE(block.draw(*bitmap, {{}, {float(side - 10), float(side - 10)}},
                               {.stroke = TextStyle::Stroke{{255, 0, 0}, 5}}));
        EXPECT_LT(megabytes("VmHWM:") - before, 100) << text.size();
        // The band of the stroke's colour lies around the picture.
        std::size_t red = 0;
        for (std::size_t at = 0; at < bitmap->pixels.size(); at += 4)
            red += bitmap->pixels[at] == 255 && bitmap->pixels[at + 1] == 0 && bitmap->pixels[at + 3] == 255;
        EXPECT_GT(red, std::size_t(side)) << text.size();
    }
}

TEST_F(TextRasterizer, TakesAnyTextAndSizeWithoutComplaint)
{
    testing::internal::CaptureStderr();
    EXPECT_GT(measureText(std::string_view("a\xff\0\xe4\xb8", 5), {"", 20}).width, 10);
    EXPECT_GT(measureText("tiny", {"", 1e-9f}, {1e30f, NAN}).height, 0);
    for (const float size : {0.f, -1.f, 1e9f, NAN})
        EXPECT_FALSE(platform::TextBlock("a", {"", size}).isValid()) << size;
    EXPECT_FALSE(platform::TextBlock(std::string(1'000'000, 'a'), {"", 20}).isValid());
    // Pango aborts where a line may break nowhere between clusters that a narrow box cannot hold.
    EXPECT_GT(measureText("\u064e\u200b\u064e!", {"", 20}, {3, 20}).height, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace curtain::test

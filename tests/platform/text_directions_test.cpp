#include "platform/drawn_text.h"
#include "platform/linux/text/line_breaker.h"
#include "platform/text_rasterizer.h"
#include "support/source_path.h"
#include "support/text_layer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <tuple>

namespace curtain::test {
namespace {

using TextDirections = TextLayerTest;

using platform::Font;

/// The text as one layout that Pango breaks into lines by itself, with the client's font and wrapping, drawn as the
/// client draws lines: from the left, with the baseline `baseline` pixels below each line's top.
Drawing drawnByPango(std::string_view text, const Font& font, float wrapWidth, int width, int baseline)
{
    platform::FontCatalog& catalog = platform::TextLayer::current().catalog();
    const std::shared_ptr<const platform::SizedFont> sized = catalog.sized(font);
    const platform::Owned<PangoLayout> layout(pango_layout_new(catalog.context()));
    pango_layout_set_font_description(layout.get(), sized->description.get());
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout.get(), wrapWidth > 0 ? int(wrapWidth * PANGO_SCALE) : -1);
    PangoAttrList* const attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout.get(), text.data(), int(text.size()));

    const int lineHeight = saturate(platform::measureText("x", font).height);
    const int lines = pango_layout_get_line_count(layout.get());
    const platform::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, lines * lineHeight));
    const platform::Canvas canvas(cairo_create(surface.get()));
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    for (int line = 0; line < lines; ++line) {
        cairo_move_to(canvas.get(), 0, line * lineHeight + baseline);
        pango_cairo_show_layout_line(canvas.get(), pango_layout_get_line_readonly(layout.get(), line));
    }
    cairo_surface_flush(surface.get());
    Drawing drawing{width, lineHeight, {}};
    const unsigned char* const pixels = cairo_image_surface_get_data(surface.get());
    const std::size_t bytesPerLine = std::size_t(cairo_image_surface_get_stride(surface.get())) * lineHeight;
    for (int line = 0; line < lines; ++line)
        drawing.lines.emplace_back(pixels + line * bytesPerLine, pixels + (line + 1) * bytesPerLine);
    return drawing;
}

/// Where the client puts the baseline of a line of the font: where Pango alone draws "x" as the client does.
int baselineOf(const Font& font)
{
    const Drawing client = drawnByClient("x", font, {}, 40);
    for (int baseline = 0; baseline <= client.lineHeight; ++baseline) {
        if (drawnByPango("x", font, 0, 40, baseline).lines == client.lines)
            return baseline;
    }
    ADD_FAILURE() << "no baseline draws as the client does";
    return 0;
}

/// Whether the client draws the text line for line as Pango alone lays it out.
testing::AssertionResult drawsAsPangoAlone(std::string_view text, const Font& font, const CCSize& limit = {})
{
    static const int baseline = baselineOf(font);
    const int width = limit.width > 0 ? int(limit.width) + 40 : 2000;
    const Drawing client = drawnByClient(text, font, limit, width);
    const Drawing pango = drawnByPango(text, font, limit.width, width, baseline);
    if (client.lines.size() != pango.lines.size())
        return testing::AssertionFailure() << client.lines.size() << " lines, where Pango has " << pango.lines.size();
    for (std::size_t line = 0; line < client.lines.size(); ++line) {
        if (client.lines[line] != pango.lines[line])
            return testing::AssertionFailure() << "line " << line + 1 << " of " << client.lines.size() << " differs";
    }
    return testing::AssertionSuccess();
}

/// Each glyph of a line that draws something, as its font, its number and where it stands, from the line's left and
/// its baseline, with the offset of its run: Pango sets each run of a line on the baseline of the line's first run, by
/// that run's font and script.
std::vector<std::string> glyphsOf(PangoLayoutLine* line)
{
    std::vector<std::string> glyphs;
    int x = 0;
    for (GSList* run = line->runs; run; run = run->next) {
        const auto* const item = static_cast<PangoGlyphItem*>(run->data);
        const platform::FontDescription font(pango_font_describe(item->item->analysis.font));
        const platform::Owned<char, g_free> name(pango_font_description_to_string(font.get()));
        for (int glyph = 0; glyph < item->glyphs->num_glyphs; ++glyph) {
            const PangoGlyphInfo& info = item->glyphs->glyphs[glyph];
            if (info.glyph != PANGO_GLYPH_EMPTY)
                glyphs.push_back(std::string(name.get()) + " " + std::to_string(info.glyph) + " at "
                                 + std::to_string(x + info.geometry.x_offset) + ","
                                 + std::to_string(item->y_offset + info.geometry.y_offset));
            x += info.geometry.width;
        }
    }
    return glyphs;
}

/// Lines drawn in colour as Pango draws them, each from the left, a line's height below the one before.
std::vector<Bytes> drawnInColour(const std::vector<PangoLayoutLine*>& lines, int width, const platform::SizedFont& font)
{
    const int height = saturate(std::ceil(font.lineHeight));
    const platform::Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, std::max<int>(1, int(lines.size()) * height)));
    const platform::Canvas canvas(cairo_create(surface.get()));
    for (std::size_t line = 0; line < lines.size(); ++line) {
        cairo_move_to(canvas.get(), 0, double(line * height) + font.baseline);
        pango_cairo_show_layout_line(canvas.get(), lines[line]);
    }
    cairo_surface_flush(surface.get());
    std::vector<Bytes> drawn;
    const unsigned char* const pixels = cairo_image_surface_get_data(surface.get());
    const std::size_t bytesPerLine = std::size_t(cairo_image_surface_get_stride(surface.get())) * height;
    for (std::size_t line = 0; line < lines.size(); ++line)
        drawn.emplace_back(pixels + line * bytesPerLine, pixels + (line + 1) * bytesPerLine);
    return drawn;
}

/// Whether the client's lines of the text hold the glyphs of one layout of Pango alone, line for line, each where that
/// layout puts it, and draw as its lines do. Colour glyphs are compared so, since a block draws only how much of each
/// pixel its glyphs cover.
testing::AssertionResult placesGlyphsAsPangoAlone(std::string_view text, const Font& font, const CCSize& limit)
{
    platform::FontCatalog& catalog = platform::TextLayer::current().catalog();
    const std::shared_ptr<const platform::SizedFont> sized = catalog.sized(font);
    std::vector<platform::Owned<PangoLayout>> layouts;
    std::vector<PangoLayoutLine*> kept;
    platform::breakIntoLines(text, catalog.context(), sized->description.get(), limit, sized->lineHeight,
                             {platform::Bitmap::kMaxSide, platform::Bitmap::kMaxSide}, layouts, kept);

    const platform::Owned<PangoLayout> layout(pango_layout_new(catalog.context()));
    pango_layout_set_font_description(layout.get(), sized->description.get());
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout.get(), limit.width > 0 ? int(limit.width * PANGO_SCALE) : -1);
    PangoAttrList* const attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout.get(), text.data(), int(text.size()));
    std::vector<PangoLayoutLine*> lines;
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next)
        lines.push_back(static_cast<PangoLayoutLine*>(line->data));

    if (kept.size() != lines.size())
        return testing::AssertionFailure() << kept.size() << " lines, where Pango has " << lines.size();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (glyphsOf(kept[line]) != glyphsOf(lines[line]))
            return testing::AssertionFailure() << "line " << line + 1 << " of " << lines.size() << " differs";
    }
    const int width = limit.width > 0 ? int(limit.width) + 40 : 2000;
    const std::vector<Bytes> client = drawnInColour(kept, width, *sized), pango = drawnInColour(lines, width, *sized);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (client[line] != pango[line])
            return testing::AssertionFailure() << "line " << line + 1 << " of " << lines.size() << " draws otherwise";
    }
    return testing::AssertionSuccess();
}

const Font kFont{"Helvetica", 20};

const std::string kAlef = "\u05d0", kHebrewWord = "\u05d0\u05d1\u05d2\u05d3\u05d4\u05d5\u05d6",
                  kArabicWord = "\u0628\u064a\u062a";

TEST_F(TextDirections, CarriesTheControlsOpenWhereAPieceOfALongTextEnds)
{
    // Laid out a few lines at a time, each of these is cut within its override, embedding or isolate.
    const struct {
        std::string text;
        float width;
    } cases[] = {
        {kRLO + repeated("abcdefg ", 300) + kPDF, 200},
        {kAlef + " " + kLRO + repeated(kHebrewWord + " ", 300) + kPDF, 200},
        {"x " + kRLE + repeated("abc " + kHebrewWord + " 12 ", 150) + kPDF + " 3 y", 150},
        {kLRE + kRLO + kLRI + repeated("abc def ", 200) + kPDI + " 5 " + kPDF + " ab" + kPDF + " 6", 200},
        // The isolate takes the direction of its first letter, and the text after it continues what came before it.
        {kAlef + " " + kFSI + kHebrewWord + repeated(" abc", 400) + kPDI + " 1, 2 -" + kArabicWord, 200},
        {"a " + kRLI + repeated(kHebrewWord + " 12 ", 200) + kPDI + " 3 - 4 " + kAlef, 200},
        // A digit after an Arabic letter is Arabic, after a Hebrew one European, within the embedding that holds it.
        {"x " + kRLE + kArabicWord + repeated(" 12 ,", 300) + kPDF + repeated(" 34", 100), 120},
        // Letters that join go on joining across the cuts within the controls.
        {kRLI + repeated("\u0647", 700) + kPDI + " x", 200},
        {"a " + kRLE + repeated("\u0647", 700) + " " + repeated(kArabicWord + " ", 100) + kPDF, 200},
    };
    for (const auto& [text, width] : cases)
        EXPECT_TRUE(drawsAsPangoAlone(text, kFont, {width, 0})) << text.substr(0, 40);
}

TEST_F(TextDirections, KeepsTheOverridesAndIsolatesOpenInPiecesThatNeverEndThem)
{
    // Each piece after the first ends none of the controls that the text opens, and the innermost of them forces the
    // direction of the words, or keeps an end of embedding from reaching past the isolate.
    const std::string latin = repeated("ab cde fghij ", 400), hebrew = repeated(kHebrewWord + "abcd ", 600);
    // Ends in a space, which the controls hold.
    const std::string arabic = repeated(kArabicWord + " cde \u0647\u0647\u0647 ", 100);
    const std::string openings[] = {
        kLRE + kRLO,
        kLRI + kRLO,
        kRLI + kRLO,
        kRLE + kRLO,
        kFSI + kRLO,
        kLRI + kLRI + kRLO,
        kLRO + kRLO,
        kRLO + kRLO + kRLO,
        kRLE + kLRO,
        kRLE + kLRE + kLRO,
        kLRE + kRLI,
        kRLE + kLRI,
        kLRO + kRLI + kLRE,
        kRLE + kRLE,
        kRLE + kRLI + kRLE,
        kLRE + kRLE + kLRI + kRLE,
        kRLI + kFSI + kRLO + kLRE,
    };
    for (const std::string& opening : openings) {
        const std::pair<std::string, float> cases[] = {{opening + latin, 200},
                                                       {opening + hebrew, 200},
                                                       {opening + arabic, 120},
                                                       {opening + latin + kPDF + kPDI, 200}};
        for (const auto& [text, width] : cases)
            EXPECT_TRUE(drawsAsPangoAlone(text, kFont, {width, 0})) << text.substr(0, 30);
    }
    // An end of embedding that closes nothing within an isolate does nothing.
    EXPECT_TRUE(drawsAsPangoAlone(kLRE + kRLI + repeated("ab cde fghij " + kPDF, 500), kFont, {200, 0}));
    EXPECT_TRUE(
        drawsAsPangoAlone(kRLE + kLRI + repeated(kAlef + " " + kHebrewWord + " " + kPDF, 600), kFont, {200, 0}));
}

TEST_F(TextDirections, DrawsTheLinesPastASeparatorOfALongTextAsPangoAlone)
{
    // Past each of these the library resolves the rest of Pango's paragraph at the lowest level, whatever the
    // paragraph's direction: left-to-right words keep their order around right-to-left ones, and the space that ends
    // the text takes the paragraph's direction. The pieces that start past it hold only that part.
    const std::string hebrew = repeated(kHebrewWord + " abcd ", 300);
    const std::string after[] = {repeated("ab cde fghij ", 300), repeated("ab " + kHebrewWord + " cd 12 ", 200)};
    for (const std::string separator : {"\u001c", "\u001d", "\u001e", "\u0085"}) {
        for (const std::string& opening : {std::string(), kRLE, kRLE + kRLE + kRLE}) {
            for (const std::string& words : after) {
                const std::string text = opening + hebrew + separator + words;
                EXPECT_TRUE(drawsAsPangoAlone(text, kFont, {200, 0}))
                    << int(separator.back()) << " after " << opening.size() / 3 << " embeddings";
            }
        }
    }
}

TEST_F(TextDirections, EndsALineAtEachLineSeparatorOfATextWithoutABoxAsPangoAlone)
{
    // A line separator ends a line within its paragraph, which keeps its direction past it, in a short text and in
    // each piece of a long one.
    for (const std::string& text :
         {std::string("a\u2028b"), "\u2028\u2028" + kHebrewWord + " ab", kHebrewWord + "\u2028abc " + kHebrewWord,
          repeated("ab cde fghij\u2028", 400), repeated(kHebrewWord + " ab\u2028" + kArabicWord + " 12 ", 300)})
        EXPECT_TRUE(drawsAsPangoAlone(text, kFont)) << text.substr(0, 40);
}

TEST_F(TextDirections, DrawsDigitsAndBracketsAcrossTheCutsOfALongTextAsPangoAlone)
{
    // Digits after Arabic letters are Arabic ones in the letters' font, brackets pair, and digits kern, on either side
    // of a cut.
    for (const std::string& text :
         {kArabicWord + repeated(" 12 34", 300), "x " + kArabicWord + repeated(" 12 34", 300),
          kArabicWord + repeated(" (12) [ab]", 200),
          "ab " + repeated("(" + kHebrewWord + " cd ", 100) + repeated(") ef", 100), repeated("11 ", 600)})
        EXPECT_TRUE(drawsAsPangoAlone(text, kFont, {200, 0})) << text.substr(0, 40);
}

TEST_F(TextDirections, GivesANumberThatStartsALineOfALongTextTheScriptOfTheWordsBeforeItAsPangoAlone)
{
    // Digits and punctuation have no script of their own: in one layout they take that of the words before them, at
    // the start of a piece that of the words after them, and the shaper and the choice of font follow it. Here lines
    // of right-to-left paragraphs start with a number after English words and go on in Arabic, where the space after
    // the number would take the Arabic font's width.
    std::ifstream file(sourcePath("tests/platform/data/arabic-and-english-messages-with-numbers.txt"),
                       std::ios::binary);
    const std::string messages{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(placesGlyphsAsPangoAlone(messages, {"Helvetica", 12}, {500, 0}));
    const std::string arabic = "\u0627\u0644\u0645\u062c\u0631\u064a\u0629";
    const std::string percent =
        kArabicWord + repeated(" theme used by gnome \u2014 28.4% " + arabic + " " + kArabicWord, 40);
    const std::tuple<std::string, float, float> cases[] = {
        {percent, 12, 200},
        {percent, 20, 150},
        {percent, 20, 263},
        {percent, 20, 311},
        {kArabicWord + repeated(" gnome 7 " + arabic + ",", 80), 20, 150},
        // No Arabic letter stands in before the number where it would change the number's direction and the dash's.
        {"Score " + repeated(arabic + "\u200e \u2014 12 points ", 60), 20, 150},
        {"Score " + repeated(arabic + "\u200e (12) points ", 60), 20, 263},
    };
    for (const auto& [text, size, width] : cases)
        EXPECT_TRUE(placesGlyphsAsPangoAlone(text, {"Helvetica", size}, {width, 0})) << size << " in " << width;
}

TEST_F(TextDirections, StandsALineThatStartsWithANumberAfterLettersOfAnotherScriptWherePangoAloneDoes)
{
    // A line of a long text that starts a piece with digits or punctuation, after letters of another script than the
    // letters after them, has a hidden letter of the script before them stand before it. Each run of a line stands on
    // the baseline of the line's first run by its font, and the CJK font's and the Latin font's lie a third of a pixel
    // apart, which a filled glyph on whole pixels hides and a stroke's outline shows.
    const std::string japanese = "プレイヤー「ミラ_77」がエコーの闘技場であなたに決闘を申し込みました。"
                                 "クエスト達成！250ゴールドと錆びた剣を手に入れた。攻撃力+5%.";
    const std::string korean = "공격력+5%.Player Mira_77 challenged you. ";
    const std::string chinese = "攻击力+5%。Player Mira_77 challenged you. ";
    const std::tuple<std::string, float, float> cases[] = {
        {repeated(japanese, 8), 18, 150}, {repeated(japanese, 8), 16, 200}, {repeated(japanese, 12), 12, 170},
        {repeated(korean, 40), 12, 150},  {repeated(korean, 40), 20, 250},  {repeated(chinese, 40), 14, 180},
        {repeated(chinese, 40), 22, 280},
    };
    for (const auto& [text, size, width] : cases)
        EXPECT_TRUE(placesGlyphsAsPangoAlone(text, {"Helvetica", size}, {width, 0}))
            << text.substr(0, 12) << " at " << size << " in " << width;
}

TEST_F(TextDirections, JoinsLettersAtTheEndsOfLinesNextToCharactersWithoutGlyphsAsPangoAlone)
{
    // Where a line ends next to characters that are transparent to joining, the letter at its end joins the next
    // one only as one layout shapes it.
    const std::string heh = "\u0647";
    const std::pair<std::string, float> cases[] = {
        {repeated(heh + repeated("\u064b", 5), 502), 175},
        {repeated(heh + repeated("\u064b", 4), 502), 175},
        {repeated(heh + "\u200d", 1502), 303},
        {repeated(heh, 1500) + repeated("\u034f", 700) + repeated(heh, 1500), 234},
    };
    for (const auto& [text, width] : cases)
        EXPECT_TRUE(drawsAsPangoAlone(text, kFont, {width, 0})) << text.substr(0, 20) << " in " << width;
}

TEST_F(TextDirections, JoinsArabicLettersAcrossRunsOfCharactersWithoutGlyphsAsPangoAloneInAnyBox)
{
    // Letters that join on both sides, on one, or that join nothing, with runs of marks, joiners, non-joiners,
    // selectors, spaces without width and soft hyphens between them: short runs mixed or not, longer ones of one kind.
    // None follows a space, after which Pango alone may break a line before a mark.
    static const std::string kLetters[] = {"\u0647", "\u0628", "\u0627", "\u062f", "\u0640", " \u0647"};
    static const std::string kBetween[] = {"\u064b", "\u200b", "\u00ad", "\u034f", "\u200d", "\u200c", "\ufe00"};
    std::mt19937 random(29);
    int differing = 0;
    for (int text = 0; text < 300; ++text) {
        std::string mixed;
        const std::size_t size = 1200 + random() % 3000;
        const bool isMixed = random() % 3 == 0;
        const std::string& only = kBetween[random() % std::size(kBetween)];
        while (mixed.size() < size) {
            mixed += kLetters[random() % 8 < 5 ? 0 : random() % std::size(kLetters)];
            const bool isLong = random() % 40 == 0;
            const unsigned length = isLong ? 20 + random() % 100 : random() % 3 == 0 ? random() % 11 : 0;
            for (unsigned at = 0; at < length; ++at)
                mixed += isMixed && !isLong ? kBetween[random() % std::size(kBetween)] : only;
        }
        const float width = 50 + float(random() % 351);
        const testing::AssertionResult same = drawsAsPangoAlone(mixed, kFont, {width, 0});
        differing += !same;
        EXPECT_TRUE(same) << text << " in " << width << ": " << same.message();
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(TextDirections, JoinsTheLettersOfEveryJoiningScriptAcrossTheCutsOfALongTextAsPangoAlone)
{
    // Letters that join on both sides, on one or on none, with spaces, and runs of one of marks of the script, joiners,
    // non-joiners, selectors, spaces without width or soft hyphens between them. A line that starts with a mark draws
    // it on no dotted circle, and a letter beyond a cut joins as one layout joins it, in an override to the left too,
    // where the shaper turns the letters round with what it sees beyond the line.
    const struct {
        std::vector<std::string> letters;
        std::string mark;
    } scripts[] = {
        {{"\u07ca", "\u07cb", "\u07fa", "\u07c1", " \u07ca"}, "\u07eb"},
        {{"\u0712", "\u0713", "\u0710", "\u0715", " \u0712"}, "\u0730"},
        {{"\u1820", "\u1821", "\u1822", "\u1880", " \u1820"}, "\u180b"},
        {{"\U0001e900", "\U0001e901", "\U0001e950", " \U0001e900"}, "\U0001e944"},
        {{"\u0841", "\u0842", "\u0840", "\u0843", " \u0841"}, "\u0859"},
        {{"\U00010d0b", "\U00010d0c", "\U00010d00", "\U00010d22", " \U00010d0b"}, "\U00010d24"},
    };
    for (const auto& [letters, mark] : scripts)
        EXPECT_TRUE(drawsAsPangoAlone(kLRO + repeated(letters[0], 700) + kPDF, kFont, {200, 0})) << letters[0];
    // Every other text mixes the kinds in its short runs, so that a cut may fall before several of them in a row, which
    // take the font and the script of the character before them in one layout, where the piece has none before them.
    // Every text of three seeds, and of later seeds those where a piece starts with such a run after a character of
    // another script than the letters after it (a non-joiner before a Mongolian selector in another script, or a run
    // after a Mongolian selector in a Syriac text), where a Hanifi Rohingya mark, newer than the bidi library's
    // tables, stands in a run that a letter joins across, or where a line holds a run of U+200B, U+2060 or U+00AD
    // that a piece of that one line, which its cost keeps from growing, ends within or before, or where such a piece
    // ends after a space (the script's index, the text's).
    const std::set<std::tuple<unsigned, std::size_t, int>> others = {
        {32, 3, 1},  {32, 5, 5},  {32, 5, 9},  {37, 5, 11}, {37, 5, 15}, {38, 3, 3},  {38, 4, 1},
        {38, 4, 13}, {38, 4, 15}, {39, 1, 5},  {39, 5, 7},  {40, 4, 9},  {42, 1, 15}, {43, 1, 1},
        {45, 1, 15}, {39, 0, 9},  {44, 4, 11}, {45, 3, 9},  {45, 4, 15}, {48, 5, 3},  {49, 4, 1},
        {52, 5, 15}, {54, 1, 1},  {54, 3, 9},  {60, 4, 13}, {61, 0, 1},  {77, 3, 11},
    };
    for (unsigned seed = 30; seed <= 77; ++seed) {
        std::mt19937 random(seed);
        for (std::size_t script = 0; script < std::size(scripts); ++script) {
            const auto& [letters, mark] = scripts[script];
            const std::string between[] = {mark,     "\u200b", "\u00ad", "\u034f", "\u200d",
                                           "\u200c", "\ufe00", "\u2060", "\u180b"};
            for (int text = 0; text < 16; ++text) {
                std::string mixed;
                const std::size_t size = 1200 + random() % 3000;
                const bool isMixed = text % 2 == 1;
                const std::string& only = between[random() % std::size(between)];
                while (mixed.size() < size) {
                    mixed += letters[random() % 8 < 5 ? 0 : random() % letters.size()];
                    const bool isLong = random() % 40 == 0;
                    const unsigned length = isLong ? 20 + random() % 100 : random() % 3 == 0 ? random() % 11 : 0;
                    for (unsigned at = 0; at < length; ++at)
                        mixed += isMixed && !isLong ? between[random() % std::size(between)] : only;
                }
                const float width = 50 + float(random() % 351);
                if (seed != 30 && seed != 31 && seed != 33 && !others.contains({seed, script, text}))
                    continue;
                EXPECT_TRUE(drawsAsPangoAlone(mixed, kFont, {width, 0}))
                    << letters[0] << " " << seed << " " << text << " in " << width;
            }
        }
    }
}

TEST_F(TextDirections, KeepsLongRunsOfCharactersWithoutWidthOnTheLinesOfALongTextAsPangoAlone)
{
    // The box cannot hold the first letter, so that Pango measures the lines of a piece that are wider than the box
    // again at each place before a character without width: a piece of one of the lines after may not grow, by that
    // cost. The rest of each line, past the box's width, is looked for as far as the line goes.
    for (const std::string run : {"\u200b", "\u2060", "\u00ad"}) {
        for (const int length : {100, 600, 2500}) {
            const std::string text = "W " + repeated("i" + repeated(run, length) + "i ", 24000 / (3 * length + 3));
            EXPECT_TRUE(drawsAsPangoAlone(text, kFont, {15, 0})) << int(g_utf8_get_char(run.data())) << " " << length;
        }
    }
}

TEST_F(TextDirections, JoinsLettersAtTheCutsOfAnOverrideToTheLeftAsPangoAlone)
{
    // The shaper turns letters that an override lays out from the left round, with what it sees beyond the line: the
    // last letter of a word broken at a line joins the one before it, or not, as what follows the line would join
    // the word's first letter.
    const std::string word = "\u0628\u064a\u062a";
    const std::string texts[] = {
        "x " + kLRO + repeated(word + word + " " + kHebrewWord + " ipsum ", 60) + kPDF,
        kLRO + repeated("lorem" + word + " " + kHebrewWord + " " + word + word + word + ", ", 60) + kPDF,
        kRLE + kLRO + repeated(word + "\u0640\u0640" + word + " 12 " + kAlef + " ", 80) + kPDF + kPDF,
    };
    for (const std::string& text : texts) {
        for (const float width : {200.f, 150.f, 97.f})
            EXPECT_TRUE(drawsAsPangoAlone(text, kFont, {width, 0})) << text.substr(0, 30) << " in " << width;
    }
    // The last letter of a word in an override starts the line in which the second piece starts, after a break within
    // the word, and letters that join nothing follow it.
    const std::string cut = repeated("x", 953) + kLRO + " \u0628\u064a" + repeated("x", 11) + " .lxxxx" + word
        + repeated("x", 18) + word + repeated("x", 16);
    EXPECT_TRUE(drawsAsPangoAlone(cut, kFont, {200, 0}));
}

TEST_F(TextDirections, KeepsTheEmbeddingsOfAParagraphOfWhichAPieceHoldsLettersOfOneDirectionOnly)
{
    // Pango lays a paragraph of letters of one direction out at one level, embeddings and overrides or not, but these
    // paragraphs end, start or go on with a letter of the other direction or a digit, so their embeddings count, where
    // the pieces that hold most of them have letters of one direction only: "AV" kerns where nothing embeds it.
    const std::string kerned = "AV " + kLRE + "AV" + kPDF + " WAVE ";
    const std::string arabic = kArabicWord + " " + kRLE + "\u0628\u0640\u0640\u064a\u062a ";
    const std::string cases[] = {
        repeated(kerned, 150) + kAlef,
        "\u0661 " + repeated(kerned, 150),
        "12 " + repeated(arabic, 100),
        "ab\n" + repeated(kerned, 150) + kArabicWord + "\n" + repeated(kerned, 60) + "\n" + repeated(arabic, 60) + "1",
        // A space at the end of a paragraph, in an embedding opened on its last line.
        kAlef + " x " + repeated(kArabicWord + " ", 180) + kRLE + "\u0628\u0640\u0640\u064a\u062a \n" + kHebrewWord,
        // Where the whole paragraph has letters of one direction, its embeddings do not count.
        repeated(kerned, 150),
        repeated(arabic, 100),
    };
    for (const std::string& text : cases) {
        for (const float width : {200.f, 520.f})
            EXPECT_TRUE(drawsAsPangoAlone(text, kFont, {width, 0})) << text.substr(0, 30) << " in " << width;
    }

    // Paragraphs of words of one direction and controls, with now and then a character that makes them of both. No
    // brackets, which may pair otherwise across the pieces.
    static const std::string kWords[2][6] = {
        {"AV", "WAVE", "To", "ab", ",", "-"},
        {kArabicWord, kHebrewWord, kAlef, "\u0628\u0640\u0640\u064a\u062a", ",", "-"}};
    static const std::string kControls[] = {kLRE, kRLE, kLRO, kRLO, kPDF};
    static const std::string kOthers[] = {"1", "\u0661", kAlef, "x", kLRI + "a" + kPDI, "\n", "\u2029"};
    std::mt19937 random(31);
    int differing = 0;
    for (int text = 0; text < 100; ++text) {
        const std::string(&words)[6] = kWords[random() % 2];
        std::string mixed;
        const std::size_t size = 800 + random() % 3000;
        while (mixed.size() < size) {
            const unsigned choice = random() % 100;
            mixed += choice < 8 ? kControls[random() % std::size(kControls)]
                : choice < 9    ? kOthers[random() % std::size(kOthers)]
                : choice < 30   ? std::string(random() % 2 + 1, ' ')
                                : words[random() % std::size(words)];
        }
        const float width = 80 + float(random() % 500);
        const testing::AssertionResult same = drawsAsPangoAlone(mixed, kFont, {width, 0});
        differing += !same;
        EXPECT_TRUE(same) << text << " in " << width << ": " << same.message();
    }
    EXPECT_EQ(differing, 0);
}

/// A text of the characters that the bidi algorithm treats differently, with controls nested no deeper than `depth`
/// and none open at a separator.
std::string randomText(std::mt19937& random, std::size_t characters, int depth, bool isSpaced = false)
{
    // A mark follows a letter: after a space, a line may break before it in Pango alone, but not in the client.
    static const std::string kOthers[] = {"a", "bc", " ",       kAlef,    kHebrewWord, kArabicWord, "4", "23",
                                          ",", "-",  "a\u0301", "\u200f", "!",         "\n",        "(", ")"};
    static const std::string kOpeners[] = {kLRE, kRLE, kLRO, kRLO, kLRI, kRLI, kFSI};
    std::string text;
    std::vector<bool> open; // whether each is an isolate
    for (std::size_t at = 0; at < characters; ++at) {
        const unsigned choice = random() % 8;
        if (choice == 0 && int(open.size()) < depth) {
            const std::string& opener = kOpeners[random() % std::size(kOpeners)];
            open.push_back(opener == kLRI || opener == kRLI || opener == kFSI);
            text += opener;
        } else if (choice == 1) {
            // Closing what is open, or nothing.
            const bool isIsolate = open.empty() ? random() % 2 : open.back();
            // The library resolves neutral characters that end an isolate by what follows far after it.
            if (isSpaced && isIsolate)
                text += "x";
            text += isIsolate ? kPDI : kPDF;
            if (!open.empty())
                open.pop_back();
        } else {
            // Brackets pair across pieces, and take a direction from their pair.
            const std::size_t others = isSpaced ? std::size(kOthers) - 2 : std::size(kOthers);
            const std::string& other = kOthers[random() % others];
            // An isolate left open at the end of its paragraph changes how the library resolves the text before it.
            for (; isSpaced && other == "\n" && !open.empty(); open.pop_back())
                text += open.back() ? "x" + kPDI : kPDF;
            // Words that a line holds, so that lines break between them as they would in one layout.
            text += other;
            if (isSpaced && random() % 3 == 0)
                text += ' ';
            if (other == "\n")
                open.clear();
        }
    }
    return text;
}

TEST_F(TextDirections, DrawsShortTextsOfControlsAsPangoAlone)
{
    const std::string cases[] = {
        // A closing control that closes nothing is a neutral character between the others.
        "\u05d2"
        "3" + kPDI
            + "c",
        // Within the limit of the algorithm when counted from a left-to-right paragraph's level.
        "x" + repeated(kRLE, 62) + kLRE + "abc!",
        kAlef + repeated(kLRE, 62) + kRLE + "abc!",
    };
    for (const std::string& text : cases)
        EXPECT_TRUE(drawsAsPangoAlone(text, kFont)) << text;

    std::mt19937 random(27);
    int differing = 0;
    for (int text = 0; text < 600; ++text) {
        const std::string mixed = randomText(random, 4 + random() % 20, 4);
        const CCSize limit = text % 3 == 0 ? CCSize(60, 0) : CCSize();
        const testing::AssertionResult same = drawsAsPangoAlone(mixed, kFont, limit);
        differing += !same;
        EXPECT_TRUE(same) << mixed << " in " << limit.width;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(TextDirections, DrawsLongTextsOfControlsAsPangoAloneInAnyPieces)
{
    std::mt19937 random(28);
    for (int text = 0; text < 12; ++text) {
        const std::string mixed = randomText(random, 1500 + random() % 2000, 3 + text % 5, true);
        EXPECT_TRUE(drawsAsPangoAlone(mixed, kFont, {100 + 40.f * (text % 4), 0})) << text;
    }
}

TEST_F(TextDirections, DrawsLongRunsOfEmojiAsPangoAloneAtEverySize)
{
    // Flags whose letters a font also pairs across the pairs, as the United States in "XUSA", keycaps, skin tones,
    // sequences of joiners, emoji made so by a selector, and emoji among words, spaces and letters of either direction.
    const std::string flags = "\U0001F1FA\U0001F1F8\U0001F1EF\U0001F1F5\U0001F1E6\U0001F1E6",
                      unpaired = "\U0001F1FD\U0001F1FA\U0001F1F8\U0001F1E6\U0001F1E6",
                      keycaps = "1\ufe0f\u20e3#\ufe0f\u20e32\u20e3", tones = "\U0001F44D\U0001F3FD\U0001F44B\U0001F3FF",
                      family = "\U0001F468\u200d\U0001F469\u200d\U0001F467\U0001F468\u200d\U0001F469",
                      selected = "\u2764\ufe0f\u263a\ufe0f\u231a", smiles = "\U0001F600\U0001F601\U0001F602";
    // Flags' letters of which every neighbouring pair is a flag that the font knows, but the first, so that the run is
    // one cluster and its glyphs (X, US, AX, US, ...) stand across the pairs; one where the pairs start a line's glyphs
    // and not the run's (X, then IS, IS, ... where a line starts with SI); and letters at random.
    const std::string chained = "\U0001F1FD\U0001F1FA\U0001F1F8\U0001F1E6", iceland = "\U0001F1EE\U0001F1F8";
    // Flags that the font knows, which pair as Unicode does however long they run.
    const std::string known = "\U0001F1FA\U0001F1F8\U0001F1EF\U0001F1F5\U0001F1EC\U0001F1E7";
    std::mt19937 random(30);
    const auto randomFlags = [&](std::size_t letters) {
        std::string text;
        for (std::size_t letter = 0; letter < letters; ++letter) {
            const std::string_view kLetters = "ABEGILMNRSTUX";
            const gunichar character = 0x1f1e6 + (kLetters[random() % kLetters.size()] - 'A');
            char bytes[8] = {};
            text.append(bytes, std::size_t(g_unichar_to_utf8(character, bytes)));
        }
        return text;
    };
    const std::string texts[] = {
        repeated(flags, 50),
        repeated(unpaired, 50) + "\U0001F1F8",
        repeated(chained, 60),
        repeated(known, 100),
        "ab " + repeated(chained, 41) + "\U0001F1FD, " + repeated(chained, 30),
        "\U0001F1FD" + repeated(iceland, 100),
        randomFlags(300),
        randomFlags(301) + " " + randomFlags(200),
        repeated(keycaps, 50),
        repeated(tones, 50),
        repeated(family, 40),
        repeated(selected, 50),
        repeated(smiles + flags + keycaps + tones + family + selected, 10),
        repeated("ab " + repeated(smiles, 12) + " cd" + repeated(family, 6) + "e, ", 5),
        kArabicWord + " " + repeated(smiles + flags, 25) + " " + kHebrewWord + repeated(tones + " ", 20),
        repeated(kAlef + keycaps, 30),
    };
    for (const float size : {1.f, 3.f, 12.f, 20.f}) {
        for (const float width : {0.f, 1.f, 37.f, 200.f, 1000.f}) {
            for (const std::string& text : texts)
                EXPECT_TRUE(placesGlyphsAsPangoAlone(text, {"Helvetica", size}, {width, 0}))
                    << text.substr(0, 24) << " at " << size << " in " << width;
        }
    }
    // Lines of two to five small flags, where runs paired across the pairs for more than two lines are cut anyway.
    const std::string few[] = {
        repeated(known, 100),
        "ab " + repeated(known, 30) + "\U0001F1FD cd",
        repeated(smiles + known + keycaps + tones + family + selected, 10),
    };
    for (const float width : {3.f, 4.f, 7.f}) {
        for (const std::string& text : few)
            EXPECT_TRUE(placesGlyphsAsPangoAlone(text, {"Helvetica", 1}, {width, 0})) << text.substr(0, 24) << width;
    }
    // Past the bound, a run's first line still draws as one layout has it.
    EXPECT_TRUE(placesGlyphsAsPangoAlone("\U0001F1FD" + repeated(iceland, 600), {"Helvetica", 1}, {1000, 0}));
}

TEST_F(TextDirections, DrawsLongLinesOfSmallLettersAsPangoAlone)
{
    // The first piece of each holds one line far short of the box's edge, and grows at once to hold a few.
    const std::string texts[] = {
        repeated("lorem ipsum dolor ", 1500),
        repeated("\u4e2d\u6587\u5b57 ", 3000),
        repeated(kArabicWord + " " + kHebrewWord + " ab, ", 900),
    };
    for (const float width : {700.f, 3000.f}) {
        for (const std::string& text : texts)
            EXPECT_TRUE(placesGlyphsAsPangoAlone(text, {"Helvetica", 1}, {width, 0})) << text.substr(0, 12) << width;
    }
}

TEST_F(TextDirections, PlacesTheGlyphsOfBusyLinesWithinAParagraphAsPangoAlone)
{
    // As a rich text's labels hold them: the end of a line of "x" and an alef by turns, thousands of runs, and past a
    // line separator most of the next, or the whole of it and the start of a third.
    const std::string line = repeated("x" + kAlef, 2000);
    const std::string separator = "\u2028";
    for (const std::string& text : {line.substr(5317) + separator + line.substr(0, 5317),
                                    line.substr(5317) + separator + line + separator + line.substr(0, 301)}) {
        for (const float width : {0.f, 4000.f})
            EXPECT_TRUE(placesGlyphsAsPangoAlone(text, {"Helvetica", 2}, {width, 0})) << text.size() << " in " << width;
    }
}

} // namespace
} // namespace curtain::test

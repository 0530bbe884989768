/*
 * Flattens the segments that parseMarkup returns into one string and compares it with the string
 * expected for each markup. Only what differs from the defaults, Plain, 10 and white, is written,
 * so a bare [text] means its tag changed nothing.
 */
#include "ui/text/text_markup.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace curtain::test {
namespace {

/// Each segment in brackets, with whatever differs from the default style.
std::string parsed(const std::string& markup)
{
    std::string description;
    for (const auto& [text, family, size, color] : parseMarkup({markup, "Plain", 10, ccWHITE})) {
        // Brackets go around empty text too, which tells an empty segment, [], from no segments at
        // all.
        description += "[" + text;
        if (family != "Plain")
            description += "|" + family;
        if (size != 10)
            description += fmt::format("|{}", size);
        if (color != ccWHITE)
            description += fmt::format("|{},{},{}", color.r, color.g, color.b);
        description += "]";
    }
    return description;
}

TEST(TextMarkup, IsCutIntoStyledSegments)
{
    // Tags don't nest: the q within the p stays as text, at size 1. Colours of three digits, or
    // without the #, leave white.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Hi <font size=30 color='#ff0a00'>you</font>!", "[Hi ][you|30|255,10,0][!]"},
        {"<b>bo</b>ld", "[bold]"},
        {R"(<x family="A=B"  odd size='8.5' weight=9>中</x><y ></y>)", "[中|A=B|8.5][]"},
        {"<font color=#f00>a</font><font color=0ff0000>b</font>", "[a][b]"},
        {"<p size=1>a<q size=2>b</q></p>c", "[a<q size=2>b</q>|1][c]"},
        {"a<font size=1>never closed", "[a][never closed|1]"},
        {"1 < 2 > 0, I <3 u >_< <i>x</i> <> <a b", "[1 < 2 > 0, I <3 u >_< <i>x</i> <> <a b]"},
        {"x <y and <f size=1>z</f>", "[x <y and ][z|1]"},
    };
    for (const auto& [markup, segments] : cases)
        EXPECT_EQ(parsed(markup), segments);
}

} // namespace
} // namespace curtain::test

/*
 * Turns marked-up text into a flat list of styled segments, in one pass from left to right.
 * `parseMarkup` drops the bold tags, then has `findOpeningTag` look for the next element in what
 * is left. The text before it becomes a segment in the base style, and the text up to its closing
 * tag one that `applyAttributes` restyles.
 */
#include "ui/text/text_markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace curtain {

namespace {

constexpr auto npos = std::string_view::npos;

// The offsets count from the start of the text searched, and the views point into it, so it must
// outlive them.
struct OpeningTag {
    std::size_t start;
    /// Just behind the ">".
    std::size_t end;
    std::string_view name;
    std::string_view attributes;
};

// `unwanted` must not be empty, or the loop would never end.
std::string without(std::string_view text, std::string_view unwanted)
{
    std::string rest;
    for (std::size_t found; (found = text.find(unwanted)) != npos; text.remove_prefix(found + unwanted.size()))
        rest += text.substr(0, found);
    return rest += text;
}

/// So that "a < b > c" and "I <3 you >_<" stay as they are.
bool canStartName(unsigned char byte)
{
    return std::isalpha(byte) || byte >= 0x80;
}

std::optional<OpeningTag> findOpeningTag(std::string_view text)
{
    for (std::size_t start = text.find('<'); start != npos; start = text.find('<', start + 1)) {
        // A second "<" before any ">" makes the first one plain text: in "a < b <font size=30>"
        // the search goes on from the second.
        const std::size_t close = text.find_first_of("<>", start + 1);
        if (close == npos)
            break;
        const std::string_view inside = text.substr(start + 1, close - start - 1);
        const std::size_t blank = inside.find(' ');
        // A blank was found, so `inside` is not empty and has a front.
        if (text[close] == '>' && blank != npos && canStartName(inside.front()))
            return OpeningTag{start, close + 1, inside.substr(0, blank), inside.substr(blank + 1)};
    }
    return std::nullopt;
}

// Stays 0 where the first character is no hex digit. The caller's check for seven characters keeps
// both within the text.
std::uint8_t hexPair(std::string_view text, std::size_t place)
{
    std::uint8_t value = 0;
    std::from_chars(text.data() + place, text.data() + place + 2, value, 16);
    return value;
}

void applyAttribute(TextInfo& segment, std::string_view item)
{
    const std::size_t equals = item.find('=');
    if (equals == npos)
        return;
    const std::string_view key = item.substr(0, equals);
    const std::string value(item.substr(equals + 1));
    if (key == "size")
        segment.size = std::strtof(value.c_str(), nullptr);
    else if (key == "family")
        segment.family = value;
    else if (key == "color" && value.size() == 7 && value.front() == '#')
        segment.color = {hexPair(value, 1), hexPair(value, 3), hexPair(value, 5)};
}

void applyAttributes(TextInfo& segment, std::string_view attributes)
{
    // Quotes go first, so that '#ff0000' is left with the seven characters that a colour needs.
    const std::string items = without(without(attributes, "'"), "\"");
    for (std::size_t start = 0, end; start < items.size(); start = end + 1) {
        end = std::min(items.find(' ', start), items.size());
        applyAttribute(segment, std::string_view(items).substr(start, end - start));
    }
}

} // namespace

std::vector<TextInfo> parseMarkup(const TextInfo& markup)
{
    const std::string source = without(without(markup.text, "<b>"), "</b>");
    std::string_view rest = source;
    std::vector<TextInfo> segments;
    const auto take = [&](std::size_t length) -> TextInfo& {
        segments.push_back({std::string(rest.substr(0, length)), markup.family, markup.size, markup.color});
        // Counts what was really taken, as `length` may be npos, which takes all the rest.
        rest.remove_prefix(segments.back().text.size());
        return segments.back();
    };

    while (const std::optional<OpeningTag> tag = findOpeningTag(rest)) {
        if (tag->start > 0)
            take(tag->start);
        rest.remove_prefix(tag->end - tag->start);
        const std::string closingTag = "</" + std::string(tag->name) + ">";
        // The reference from `take` holds only until the next segment is added, so the style is
        // applied at once.
        applyAttributes(take(rest.find(closingTag)), tag->attributes);
        rest.remove_prefix(std::min(closingTag.size(), rest.size()));
    }
    if (!rest.empty())
        take(npos);
    return segments;
}

} // namespace curtain

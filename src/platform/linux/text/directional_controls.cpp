#include "platform/linux/text/directional_controls.h"

#include <fribidi.h>
#include <glib.h>

#include <algorithm>
#include <optional>

namespace curtain::platform {

/// Every directional control is three bytes long in UTF-8.
Character characterAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
    };
    switch (byte(0)) {
    case '\n':
    case '\r':
        return {Control::Paragraph};
    case 0x1c:
    case 0x1d:
    case 0x1e:
        return {Control::Separator};
    case 0xc2:
        return {byte(1) == 0x85 ? Control::Separator : Control::None, false, false, 2};
    case 0xe2:
        break;
    default:
        return {};
    }
    if (byte(1) == 0x80) {
        switch (byte(2)) {
        case 0xa9: // PARAGRAPH SEPARATOR
            return {Control::Paragraph, false, false, 3};
        case 0xaa:
        case 0xad:
            return {Control::LeftToRight, false, byte(2) == 0xad, 3};
        case 0xab:
        case 0xae:
            return {Control::RightToLeft, false, byte(2) == 0xae, 3};
        case 0xac:
            return {Control::PopEmbedding, false, false, 3};
        }
    } else if (byte(1) == 0x81) {
        switch (byte(2)) {
        case 0xa6:
            return {Control::LeftToRight, true, false, 3};
        case 0xa7:
            return {Control::RightToLeft, true, false, 3};
        case 0xa8:
            return {Control::FirstStrong, true, false, 3};
        case 0xa9:
            return {Control::PopIsolate, true, false, 3};
        }
    }
    return {};
}

/// Every directional control and break starts with one of these bytes.
bool mayStartControl(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value == 0xe2 || value == 0xc2 || value == '\n' || value == '\r' || (value >= 0x1c && value <= 0x1e);
}

bool holdsEmbeddings(std::string_view text)
{
    for (std::size_t at = text.find('\xe2'); at != std::string_view::npos; at = text.find('\xe2', at + 1)) {
        const Character character = characterAt(text, at);
        if (!character.isIsolate
            && (character.control == Control::LeftToRight || character.control == Control::RightToLeft))
            return true;
    }
    return false;
}

bool ignoresEmbeddings(std::string_view paragraph)
{
    if (!holdsEmbeddings(paragraph))
        return false;
    // The embedding and override controls are strong characters. What the paragraph holds only adds to what keeps
    // Pango from ignoring them, so the first character that does so settles it.
    FriBidiCharType ored = 0;
    FriBidiCharType andedStrong = ~FriBidiCharType(0);
    std::optional<bool> isRightToLeft;
    const auto isIgnored = [&] {
        if (FRIBIDI_IS_ISOLATE(ored))
            return false;
        if (!isRightToLeft)
            return true;
        return *isRightToLeft ? !FRIBIDI_IS_NUMBER(ored) && FRIBIDI_IS_RTL(andedStrong)
                              : !FRIBIDI_IS_RTL(ored) && !FRIBIDI_IS_ARABIC(ored);
    };
    const char* const end = paragraph.data() + paragraph.size();
    for (const char* character = paragraph.data(); character < end; character = g_utf8_next_char(character)) {
        const FriBidiCharType type = fribidi_get_bidi_type(g_utf8_get_char(character));
        ored |= type;
        if (FRIBIDI_IS_STRONG(type)) {
            andedStrong &= type;
            isRightToLeft = isRightToLeft.value_or(FRIBIDI_IS_RTL(type));
        }
        if (!isIgnored())
            return false;
    }
    return true;
}

std::size_t countDirectionalControls(std::string_view text, std::size_t most)
{
    std::size_t controls = 0;
    for (std::size_t at = text.find('\xe2'); at != std::string_view::npos && controls < most;
         at = text.find('\xe2', at + 1)) {
        const Control control = characterAt(text, at).control;
        controls += control != Control::None && control != Control::Paragraph;
    }
    return controls;
}

std::string DirectionalContext::controls(std::size_t from) const
{
    std::string all;
    for (std::size_t entry = from; entry < open.size(); ++entry)
        all += open[entry].controls;
    return all;
}

std::size_t DirectionalContext::reachedBy(std::string_view text) const
{
    std::vector<bool> isolates;
    for (const Open& entry : open)
        isolates.push_back(entry.isIsolate);
    std::size_t lowest = open.size();
    for (auto at = std::ranges::find_if(text, mayStartControl); at != text.end() && lowest > 0;
         at = std::find_if(at + 1, text.end(), mayStartControl)) {
        const Character character = characterAt(text, static_cast<std::size_t>(at - text.begin()));
        if (character.control == Control::Paragraph || character.control == Control::Separator)
            return 0;
        if (character.control == Control::PopEmbedding && !isolates.empty() && !isolates.back())
            isolates.pop_back();
        else if (const auto last = std::find(isolates.rbegin(), isolates.rend(), true);
                 character.control == Control::PopIsolate && last != isolates.rend())
            isolates.erase(std::next(last).base(), isolates.end());
        else if (character.control != Control::None && character.control != Control::PopEmbedding
                 && character.control != Control::PopIsolate)
            isolates.push_back(character.isIsolate);
        lowest = std::min(lowest, isolates.size());
    }
    return lowest;
}

DirectionalContext DirectionalContext::afterLeadingEnds(std::string_view text) const
{
    DirectionalContext after = *this;
    for (; text.starts_with("\u2069"); text.remove_prefix(3)) {
        const auto isolate =
            std::find_if(after.open.rbegin(), after.open.rend(), [](const Open& entry) { return entry.isIsolate; });
        if (isolate == after.open.rend())
            break;
        after.letter = isolate->outside;
        after.open.erase(std::next(isolate).base(), after.open.end());
    }
    return after;
}

std::string_view markOf(Letter letter)
{
    return letter == Letter::LeftToRight ? "\u200e" : letter == Letter::RightToLeft ? "\u200f" : "\u061c";
}

} // namespace curtain::platform

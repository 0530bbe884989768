#include "platform/linux/text/mark_runs.h"

#include "platform/linux/text/unicode_classes.h"

#include <glib.h>

namespace curtain::platform {

namespace {

/// The character at a place of valid UTF-8 that is not ASCII, and where the next one starts. A text cut short within a
/// character ends in a replacement character.
gunichar characterAt(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]) & 0x3fu; };
    const auto lead = static_cast<unsigned char>(text[at]);
    if (at + (lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4) > text.size()) {
        at = text.size();
        return 0xfffd;
    }
    gunichar character = 0;
    if (lead < 0xe0) {
        character = (gunichar(lead & 0x1f) << 6) | byte(1);
        at += 2;
    } else if (lead < 0xf0) {
        character = (gunichar(lead & 0x0f) << 12) | (byte(1) << 6) | byte(2);
        at += 3;
    } else {
        character = (gunichar(lead & 0x07) << 18) | (byte(1) << 12) | (byte(2) << 6) | byte(3);
        at += 4;
    }
    return character;
}

struct Excess {
    std::size_t start = 0;
    std::size_t end = 0;
};

/// From `from` on, the first stretch of marks past `most` in a run, with the characters without glyph among them;
/// empty at the text's end if there is none.
Excess nextExcess(std::string_view text, std::size_t from, std::size_t most)
{
    std::size_t marks = 0;
    std::size_t start = text.size();
    std::size_t at = from;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // No character of one byte is a mark or without glyph.
        if (lead < 0x80) {
            if (start < text.size())
                break;
            marks = 0;
            ++at;
            continue;
        }
        const std::size_t here = at;
        const gunichar character = characterAt(text, at);
        if (isMark(character)) {
            if (++marks > most && start == text.size())
                start = here;
        } else if (marks > 0 && !isWithoutGlyph(character)) {
            if (start < text.size())
                return {start, here};
            marks = 0;
        }
    }
    return {start, start < text.size() ? at : text.size()};
}

} // namespace

std::string_view withBoundedMarkRuns(std::string_view text, std::string& copy, std::size_t most)
{
    Excess excess = nextExcess(text, 0, most);
    if (excess.start == text.size())
        return text;
    copy.clear();
    std::size_t copied = 0;
    while (excess.start < text.size()) {
        copy.append(text.substr(copied, excess.start - copied));
        // What holds no glyph among the marks stays, since it may end a word, join letters or give a direction.
        for (std::size_t at = excess.start; at < excess.end;) {
            const std::size_t here = at;
            if (!isMark(characterAt(text, at)))
                copy.append(text.substr(here, at - here));
        }
        copied = excess.end;
        excess = nextExcess(text, copied, most);
    }
    copy.append(text.substr(copied));
    return copy;
}

} // namespace curtain::platform

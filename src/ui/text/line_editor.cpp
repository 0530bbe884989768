/*
 * Keeps one line of UTF-8 text with the caret as a byte offset into it. Typed text is capitalised
 * and then goes through the insertion step, which pasted text enters directly. That step takes or
 * refuses a text whole, while the cut to the limit shortens what is already there. A key that only
 * moves the caret answers false.
 */
#include "ui/text/line_editor.h"

#include "base/utf8.h"

#include <algorithm>
#include <cctype>

namespace curtain {

namespace {

using platform::EditKey;

constexpr auto npos = std::string_view::npos;

/// Empty for a full keyboard.
std::string_view keysOfPad(EditBoxInputMode mode)
{
    switch (mode) {
    case kEditBoxInputModeNumeric:
        return "0123456789";
    case kEditBoxInputModeDecimal:
        return "0123456789.";
    case kEditBoxInputModePhoneNumber:
        return "0123456789+*#,;";
    default:
        return {};
    }
}

std::size_t utf16Length(std::string_view text)
{
    // A character whose first byte is 0xF0 or more takes two UTF-16 units, so U+1F600 counts 1 + 1
    // = 2.
    const auto startsPair = [](unsigned char byte) { return byte >= 0xF0; };
    return countCharacters(text) + static_cast<std::size_t>(std::ranges::count_if(text, startsPair));
}

bool hasChineseCharacter(std::string_view text)
{
    return std::ranges::any_of(utf8ToUtf32(text).value_or(U""), [](char32_t c) { return c > 0x4E00 && c < 0x9FFF; });
}

} // namespace

void LineEditor::setText(std::string text)
{
    m_text = std::move(text);
    m_caret = m_text.size();
}

void LineEditor::setInputFlag(EditBoxInputFlag flag)
{
    if (flag == kEditBoxInputFlagPassword)
        m_secure = true;
    else if (flag >= kEditBoxInputFlagInitialCapsWord && flag <= kEditBoxInputFlagInitialCapsAllCharacters)
        m_capitals = flag;
}

bool LineEditor::isShiftedAfter(std::string_view before) const
{
    if (!m_capitals || m_secure)
        return false;
    const std::size_t lastLetter = before.find_last_not_of(' ');
    if (lastLetter == npos || m_capitals == kEditBoxInputFlagInitialCapsAllCharacters)
        return true;
    // With sentence capitals, a letter after "Hi. " is shifted, but one directly after "Hi." is
    // not.
    const bool endsSentence = std::string_view(".!?").find(before[lastLetter]) != npos;
    return before.ends_with(' ') && (endsSentence || m_capitals == kEditBoxInputFlagInitialCapsWord);
}

bool LineEditor::type(std::string text)
{
    std::string before = m_text.substr(0, m_caret);
    for (char& byte : text) {
        if (byte >= 'a' && byte <= 'z' && isShiftedAfter(before))
            byte = static_cast<char>(std::toupper(byte));
        // Holds the bytes as already shifted, so text that arrives at once is judged letter by
        // letter: with word capitals, "one two" becomes "One Two".
        before += byte;
    }
    return insert(std::move(text));
}

bool LineEditor::insert(std::string text)
{
    std::erase(text, '\r');
    std::ranges::replace(text, '\n', ' ');
    // Checked after line feeds have become spaces, so a numeric pad refuses a pasted "12\n" whole.
    const std::string_view pad = keysOfPad(m_mode);
    if (text.empty() || (!pad.empty() && text.find_first_not_of(pad) != npos))
        return false;
    if (m_maxLength >= 0 && utf16Length(m_text) + utf16Length(text) > static_cast<std::size_t>(m_maxLength))
        return false;
    m_text.insert(m_caret, text);
    m_caret += text.size();
    return true;
}

bool LineEditor::erase(std::size_t start, std::size_t end)
{
    m_text.erase(start, end - start);
    // Backspace moves the caret back to the start of the range, Delete leaves it there, and a cut
    // pulls in a caret that lay beyond the new end.
    m_caret = std::min(m_caret, start);
    return start < end;
}

bool LineEditor::press(EditKey key)
{
    switch (key) {
    case EditKey::Backspace:
        return erase(previousCharacter(m_text, m_caret), m_caret);
    case EditKey::Delete:
        return erase(m_caret, nextCharacter(m_text, m_caret));
    case EditKey::Paste:
        return insert(platform::clipboardText());
    case EditKey::Left:
        m_caret = previousCharacter(m_text, m_caret);
        break;
    case EditKey::Right:
        m_caret = nextCharacter(m_text, m_caret);
        break;
    case EditKey::Home:
        m_caret = 0;
        break;
    case EditKey::End:
        m_caret = m_text.size();
        break;
    case EditKey::Return:
        break;
    }
    return false;
}

bool LineEditor::cutToLimit()
{
    if (m_maxLength < 1)
        return false;
    // Insertion does not halve the limit. At 10, six Chinese characters of three bytes get in,
    // then the sixth passes 5 here and the text is erased from byte 15.
    const auto limit = static_cast<std::size_t>(hasChineseCharacter(m_text) ? m_maxLength / 2 : m_maxLength);
    std::size_t length = 0;
    for (std::size_t start = 0, end; start < m_text.size(); start = end) {
        end = nextCharacter(m_text, start);
        length += utf16Length(std::string_view(m_text).substr(start, end - start));
        if (length > limit)
            return erase(start, m_text.size());
    }
    return false;
}

} // namespace curtain

#include "platform/linux/text/directional_controls.h"

#include <array>

namespace curtain::platform {

namespace {

enum class Control {
    None,
    LeftToRight, // LRE, LRO, LRI
    RightToLeft, // RLE, RLO, RLI
    FirstStrong, // FSI
    PopEmbedding, // PDF
    PopIsolate, // PDI
    Paragraph, // a break that ends Pango's paragraph, and with it every embedding and isolate
    Separator, // one that separates the bidi algorithm's paragraphs within one of Pango's
};

struct Character {
    Control control = Control::None;
    bool isIsolate = false;
    std::size_t length = 1;
};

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
        return {byte(1) == 0x85 ? Control::Separator : Control::None, false, 2};
    case 0xe2:
        break;
    default:
        return {};
    }
    if (byte(1) == 0x80) {
        switch (byte(2)) {
        case 0xa9: // PARAGRAPH SEPARATOR
            return {Control::Paragraph, false, 3};
        case 0xaa:
        case 0xad:
            return {Control::LeftToRight, false, 3};
        case 0xab:
        case 0xae:
            return {Control::RightToLeft, false, 3};
        case 0xac:
            return {Control::PopEmbedding, false, 3};
        }
    } else if (byte(1) == 0x81) {
        switch (byte(2)) {
        case 0xa6:
            return {Control::LeftToRight, true, 3};
        case 0xa7:
            return {Control::RightToLeft, true, 3};
        case 0xa8:
            return {Control::FirstStrong, true, 3};
        case 0xa9:
            return {Control::PopIsolate, true, 3};
        }
    }
    return {};
}

/// U+206A, a deprecated format character that nothing acts on: to line breaking, shaping and the bidi algorithm it is
/// what a directional control is that takes no effect.
constexpr std::string_view kInert = "\xe2\x81\xaa";

/// Follows the explicit levels of each of Pango's paragraphs as the bidi algorithm does, with its limit, and makes
/// inert the controls that it passes over. The paragraph's own direction is not known here, so levels count up from
/// the right-to-left one, which reaches the limit first, and an isolate of the first strong direction takes the higher
/// of the two levels that it could have.
///
/// The library ends its explicit levels at the first separator within one of Pango's paragraphs and passes over every
/// control after it, but loses track of the isolates that the separator ends. So an isolate still open there is made
/// inert, and so is every control after it but those that open an embedding or an override: Pango takes the first of
/// those for a letter when it finds the paragraph's direction.
class Disarmer {
public:
    explicit Disarmer(std::string_view text, std::string& copy)
        : m_text(text)
        , m_copy(copy)
    {
    }

    std::string_view disarm()
    {
        for (std::size_t at = 0; at < m_text.size();) {
            const Character character = characterAt(m_text, at);
            if (!take(character, at))
                makeInert(at);
            at += character.length;
        }
        return m_disarmed ? std::string_view(m_copy) : m_text;
    }

private:
    static constexpr int kMaxLevel = 125;

    struct Entry {
        int level = 1;
        bool isIsolate = false;
        std::size_t at = 0;
    };

    /// Whether the character stays as it is.
    bool take(const Character& character, std::size_t at)
    {
        switch (character.control) {
        case Control::None:
            return true;
        case Control::Paragraph:
            restart();
            return true;
        case Control::Separator:
            endBeforeSeparator();
            return true;
        case Control::PopEmbedding:
            return !m_isPastSeparator && popEmbedding();
        case Control::PopIsolate:
            return !m_isPastSeparator && popIsolate();
        default:
            if (m_isPastSeparator)
                return !character.isIsolate;
            return push({levelAfter(character.control), character.isIsolate, at});
        }
    }

    void makeInert(std::size_t at)
    {
        if (!m_disarmed)
            m_disarmed = m_copy.assign(m_text).data();
        kInert.copy(m_disarmed + at, kInert.size());
    }

    void restart()
    {
        m_depth = 1;
        m_overflowIsolates = m_overflowEmbeddings = m_validIsolates = 0;
        m_isPastSeparator = false;
    }

    void endBeforeSeparator()
    {
        if (m_isPastSeparator)
            return;
        for (int entry = 1; entry < m_depth; ++entry) {
            if (m_entries[entry].isIsolate)
                makeInert(m_entries[entry].at);
        }
        m_isPastSeparator = true;
    }

    int levelAfter(Control control) const
    {
        const int level = m_entries[m_depth - 1].level;
        if (control == Control::RightToLeft)
            return (level + 1) | 1;
        return control == Control::LeftToRight ? (level + 2) & ~1 : level + 2;
    }

    bool push(const Entry& entry)
    {
        if (entry.level <= kMaxLevel && m_overflowIsolates == 0 && m_overflowEmbeddings == 0) {
            m_entries[m_depth++] = entry;
            m_validIsolates += entry.isIsolate;
            return true;
        }
        if (entry.isIsolate)
            ++m_overflowIsolates;
        else if (m_overflowIsolates == 0)
            ++m_overflowEmbeddings;
        return false;
    }

    bool popEmbedding()
    {
        if (m_overflowIsolates > 0)
            return false;
        if (m_overflowEmbeddings > 0) {
            --m_overflowEmbeddings;
            return false;
        }
        if (m_depth < 2 || m_entries[m_depth - 1].isIsolate)
            return false;
        --m_depth;
        return true;
    }

    /// Also ends the embeddings within the isolate.
    bool popIsolate()
    {
        if (m_overflowIsolates > 0) {
            --m_overflowIsolates;
            return false;
        }
        if (m_validIsolates == 0)
            return false;
        m_overflowEmbeddings = 0;
        while (!m_entries[m_depth - 1].isIsolate)
            --m_depth;
        --m_depth;
        --m_validIsolates;
        return true;
    }

    std::string_view m_text;
    std::string& m_copy;
    char* m_disarmed = nullptr;

    // Each level that is pushed is higher than the one below it, which bounds the depth.
    std::array<Entry, kMaxLevel + 1> m_entries{};
    int m_depth = 1;
    int m_overflowIsolates = 0;
    int m_overflowEmbeddings = 0;
    int m_validIsolates = 0;
    bool m_isPastSeparator = false;
};

} // namespace

std::string_view disarmDirectionalControls(std::string_view text, std::string& copy)
{
    return Disarmer(text, copy).disarm();
}

} // namespace curtain::platform

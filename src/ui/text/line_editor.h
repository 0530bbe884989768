#pragma once

#include "platform/window.h"

#include <string>

namespace curtain {

enum EditBoxInputMode : int {
    kEditBoxInputModeAny = 0,
    kEditBoxInputModeEmailAddr = 1,
    kEditBoxInputModeNumeric = 2,
    kEditBoxInputModePhoneNumber = 3,
    kEditBoxInputModeUrl = 4,
    kEditBoxInputModeDecimal = 5,
    kEditBoxInputModeSingleLine = 6,
};

/// These are not bits. A password stays one whatever is set later.
enum EditBoxInputFlag : int {
    kEditBoxInputFlagPassword = 0,
    kEditBoxInputFlagSensitive = 1,
    kEditBoxInputFlagInitialCapsWord = 2,
    kEditBoxInputFlagInitialCapsSentence = 3,
    kEditBoxInputFlagInitialCapsAllCharacters = 4,
};

/// One line of UTF-8 text with a caret, and the rules by which a phone's keyboard would change it.
/// The operations that edit answer whether the text has changed.
class LineEditor {
public:
    const std::string& text() const { return m_text; }
    /// Obeys no rule, and puts the caret at the end.
    void setText(std::string text);

    /// In bytes.
    std::size_t caret() const { return m_caret; }

    /// The modes that bring up a pad on a phone take only the keys of that pad.
    void setInputMode(EditBoxInputMode mode) { m_mode = mode; }
    void setInputFlag(EditBoxInputFlag flag);
    bool isSecure() const { return m_secure; }

    /// In UTF-16 units. Negative is no limit.
    void setMaxLength(int length) { m_maxLength = length; }

    /// A text that would go beyond the limit is refused whole.
    bool type(std::string text);
    bool press(platform::EditKey key);

    /// Cuts off what is beyond the limit, which a text with Chinese characters reaches at half the length.
    bool cutToLimit();

private:
    bool insert(std::string text);
    bool erase(std::size_t start, std::size_t end);
    bool isShiftedAfter(std::string_view before) const;

    std::string m_text;
    std::size_t m_caret = 0;
    EditBoxInputMode m_mode = kEditBoxInputModeSingleLine;
    std::optional<EditBoxInputFlag> m_capitals;
    bool m_secure = false;
    int m_maxLength = -1;
};

} // namespace curtain

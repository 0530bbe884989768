#pragma once

#include "extras/dialogs/dialog.h"

#include <functional>
#include <optional>
#include <vector>

namespace curtain {

struct AlertTexts {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// A title and a message above a column of buttons. It takes every touch until a button is clicked.
class AlertView : public Dialog {
public:
    /// Gets the button's index, after the alert has gone. It may be empty.
    using Listener = std::function<void(int button)>;

    AlertView(const AlertTexts& texts, Listener listener);

    void show() override;
    void dismiss() override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;

private:
    std::optional<int> buttonAt(CCTouch* touch);

    Listener m_listener;
    std::vector<CCNode*> m_buttons;
    std::optional<int> m_pressed;
};

} // namespace curtain

#pragma once

#include <string>

namespace curtain::ui {

class Widget;

/// Searches in a tree of widgets. Each answers null for a null root.
class UIHelper {
public:
    // The root itself, and then its descendants, depth first.
    static Widget* seekWidgetByTag(Widget* root, int tag);
    static Widget* seekWidgetByName(Widget* root, const std::string& name);
    static Widget* seekActionWidgetByActionTag(Widget* root, int tag);

    /// Only among the root's children.
    static Widget* seekWidgetByRelativeName(Widget* root, const std::string& name);
};

} // namespace curtain::ui

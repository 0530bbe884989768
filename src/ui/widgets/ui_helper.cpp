#include "ui/widgets/ui_helper.h"

#include "ui/widgets/widget.h"

namespace curtain::ui {

namespace {

Widget* seek(Widget* root, const std::function<bool(const Widget&)>& matches)
{
    if (!root || matches(*root))
        return root;
    // Not the override: a list may have children that are none of its items.
    for (Widget* child : root->Widget::childWidgets()) {
        if (Widget* found = seek(child, matches))
            return found;
    }
    return nullptr;
}

} // namespace

Widget* UIHelper::seekWidgetByTag(Widget* root, int tag)
{
    return seek(root, [&](const Widget& widget) { return widget.getTag() == tag; });
}

Widget* UIHelper::seekWidgetByName(Widget* root, const std::string& name)
{
    return seek(root, [&](const Widget& widget) { return widget.getName() == name; });
}

Widget* UIHelper::seekActionWidgetByActionTag(Widget* root, int tag)
{
    return seek(root, [&](const Widget& widget) { return widget.getActionTag() == tag; });
}

Widget* UIHelper::seekWidgetByRelativeName(Widget* root, const std::string& name)
{
    for (Widget* child : root ? root->Widget::childWidgets() : Widget::Widgets()) {
        const RelativeLayoutParameter* parameter = child->relativeParameter();
        if (parameter && parameter->getRelativeName() == name)
            return child;
    }
    return nullptr;
}

} // namespace curtain::ui

/*
 * Tracks the widgets that share a parameter and has their parents' layouts run again when it
 * changes.
 */
#include "ui/widgets/layout_parameter.h"

#include "ui/widgets/widget.h"

namespace curtain::ui {

// The users are left out: a copy has none until addUser is called on it.
LayoutParameter::LayoutParameter(const LayoutParameter& other)
    : CCObject(other)
    , m_margin(other.m_margin)
{
}

void LayoutParameter::addUser(Widget& widget)
{
    // Also sweeps out widgets that have died, and keeps a widget from being listed twice.
    std::erase_if(m_users, [&](const Widget* user) { return !user || user == &widget; });
    m_users.emplace_back(&widget);
}

void LayoutParameter::tellUsers() const
{
    for (Widget* user : m_users) {
        // A widget may have been given another parameter since, so it is told only if it still
        // uses this one.
        if (user && user->getLayoutParameter(getLayoutType()) == this)
            user->requestParentLayout();
    }
}

} // namespace curtain::ui

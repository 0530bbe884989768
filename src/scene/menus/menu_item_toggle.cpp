#include "scene/menus/menu_item_toggle.h"

namespace curtain {

namespace {

constexpr int kShownItemTag = static_cast<int>(0xC0C05001);

} // namespace

CCMenuItemToggle* CCMenuItemToggle::create(CCMenuItem* firstItem)
{
    auto* toggle = makeAutoreleased<CCMenuItemToggle>();
    toggle->addSubItem(firstItem);
    toggle->setSelectedIndex(0);
    return toggle;
}

CCMenuItemToggle::~CCMenuItemToggle()
{
    // A label item is put away in mid-zoom, and the action manager would keep it waiting for ever.
    for (CCObject* member : *m_subItems) {
        if (auto* item = dynamic_cast<CCMenuItem*>(member); item && !item->getParent())
            item->stopActionByTag(kZoomActionTag);
    }
}

void CCMenuItemToggle::replaceSubItems(CCArray* items)
{
    m_subItems = items ? Ref(items) : makeRef<CCArray>();
}

void CCMenuItemToggle::addSubItem(CCMenuItem* item)
{
    if (item != this)
        m_subItems->addObject(item);
}

void CCMenuItemToggle::setSelectedIndex(unsigned index)
{
    const Ref<CCMenuItem> item = m_subItems->get<CCMenuItem>(index);
    if (!item || index == m_selectedIndex)
        return;
    const Ref<CCMenuItemToggle> self = this;
    m_selectedIndex = index;
    removeChildByTag(kShownItemTag, false);
    // A listener of the item that left may have chosen again.
    if (m_selectedIndex != index || !canAddChild(item))
        return;
    setContentSize(item->getContentSize());
    item->setPosition(CCPoint(m_contentSize) / 2);
    addChild(item, 0, kShownItemTag);
}

/// Being a child, it cannot lead back to this toggle, as a mere member of the list may.
CCMenuItem* CCMenuItemToggle::shownItem() const
{
    CCMenuItem* item = selectedItem();
    return hasChild(item) ? item : nullptr;
}

void CCMenuItemToggle::activate()
{
    const Ref<CCMenuItemToggle> self = this;
    if (isEnabled() && m_subItems->count() > 0)
        setSelectedIndex((m_selectedIndex + 1) % m_subItems->count());
    CCMenuItem::activate();
}

void CCMenuItemToggle::selected()
{
    CCMenuItem::selected();
    if (CCMenuItem* item = shownItem())
        item->selected();
}

void CCMenuItemToggle::unselected()
{
    CCMenuItem::unselected();
    if (CCMenuItem* item = shownItem())
        item->unselected();
}

void CCMenuItemToggle::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    CCMenuItem::setEnabled(enabled);
    for (CCObject* member : *m_subItems) {
        if (auto* item = dynamic_cast<CCMenuItem*>(member))
            item->setEnabled(enabled);
    }
}

} // namespace curtain

#pragma once

#include "base/array.h"
#include "scene/menus/menu_item.h"

namespace curtain {

/// A menu item that shows one of its sub-items, and moves on to the next whenever it is activated.
class CCMenuItemToggle : public CCMenuItem {
public:
    /// The selected index of a toggle that has not shown anything yet.
    static constexpr unsigned kNoIndex = 0xFFFFFFFF;

    static CCMenuItemToggle* create(CCMenuItem* firstItem = nullptr);

    CCMenuItemToggle() { cascadeColorAndOpacity(); }
    ~CCMenuItemToggle() override;

    /// The toggle's own list, which scripts may change at will. Members that are no menu items are never shown.
    virtual CCArray* getSubItems() const { return m_subItems; }
    virtual void replaceSubItems(CCArray* items);
    /// Only appends to the list.
    void addSubItem(CCMenuItem* item);

    /// An index that has no sub-item is ignored.
    virtual void setSelectedIndex(unsigned index);
    virtual unsigned getSelectedIndex() const { return m_selectedIndex; }
    CCMenuItem* selectedItem() const { return m_subItems->get<CCMenuItem>(m_selectedIndex); }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    CCMenuItem* shownItem() const;

    unsigned m_selectedIndex = kNoIndex;
    Ref<CCArray> m_subItems = makeRef<CCArray>();
};

} // namespace curtain

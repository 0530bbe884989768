#pragma once

#include "ui/widgets/scroll_view.h"

namespace curtain::ui {

/// Where the items lie across the list.
enum class ListViewGravity : int { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
/// A selection starts when an item is pressed, and ends when it is released without having been dragged.
enum class ListViewEventType : int { SelectionStart, SelectionEnd };

/// A scroll view that lines its items up in a column or a row, and is as long as they are.
/// An item's percent size is of the list's own size.
/// A null item, an item that has a parent, and an index out of range change nothing.
class ListView : public ScrollView {
public:
    static ListView* create() { return makeAutoreleased<ListView>(); }

    ListView();

    std::string getDescription() const override { return "ListView"; }

    /// Vertical or horizontal only.
    void setDirection(ScrollDirection direction) override;
    void setGravity(ListViewGravity gravity);
    void setItemsMargin(float margin);

    /// A default item is a clone of the model.
    void setItemModel(Widget* model);
    void pushBackDefaultItem() { insertDefaultItem(itemCount()); }
    void insertDefaultItem(int index);
    void pushBackCustomItem(Widget* item) { insertCustomItem(item, itemCount()); }
    void insertCustomItem(Widget* item, int index);
    void removeItem(int index) { removeChild(getItem(static_cast<unsigned>(index)), true); }
    void removeLastItem() { removeItem(itemCount() - 1); }
    void removeAllItems();

    Widget* getItem(unsigned index) const { return m_items.at(index); }
    CCArray* getItems() { return m_items.array(); }
    /// All bits are set for a stranger.
    unsigned getIndex(const Widget* item) const { return static_cast<unsigned>(m_items.indexOf(item)); }
    /// That of the item last pressed; -1 while the list has no such item.
    int getCurSelectedIndex() const { return m_items.indexOf(m_selected); }
    void addEventListenerListView(Listener<ListViewEventType> listener) { m_listener = std::move(listener); }

    void requestRefreshView() { requestDoLayout(); }
    /// Lays the items out at once, rather than before the list next draws.
    void refreshView();
    void sortAllChildren() override;

    Widgets childWidgets() const override { return m_items.members(); }
    void appendWidget(Widget& child) override { pushBackCustomItem(&child); }
    void checkChildInfo(TouchEventType phase, Widget* sender, const CCPoint& point) override;

protected:
    Ref<Widget> duplicate() const override;
    void sizeChanged() override;

private:
    int itemCount() const { return static_cast<int>(m_items.size()); }
    void sizeItemsByPercent();
    void setItemParameter(Widget& item, float gap) const;
    Widget* itemTouched(Widget& sender, const CCPoint& point) const;

    Roster<Widget> m_items;
    Ref<Widget> m_model;
    Weak<Widget> m_selected;
    bool m_selecting = false;
    ListViewGravity m_gravity = ListViewGravity::Left;
    float m_itemsMargin = 0;
    Listener<ListViewEventType> m_listener;
};

} // namespace curtain::ui

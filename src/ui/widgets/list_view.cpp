/*
 * Keeps the items in an ordered roster and turns that order into a column or a row inside the
 * scroll view's inner container. The gravity and margin setters only ask for a layout, and
 * sortAllChildren runs refreshView when one is pending. Items enter the roster in insertCustomItem
 * and leave it through the container's removal watcher, which keeps the two in step. Touches come
 * to checkChildInfo, which remembers the pressed item and raises the selection events.
 */
#include "ui/widgets/list_view.h"

namespace curtain::ui {

namespace {

// The table follows the order of ListViewGravity. A negative number wraps to a huge index, so the
// one comparison turns away both ends and gives None.
LinearGravity linearGravityOf(ListViewGravity gravity)
{
    using enum LinearGravity;
    static constexpr LinearGravity kGravities[] = {Left, Right, CenterHorizontal, Top, Bottom, CenterVertical};
    const auto index = static_cast<std::size_t>(gravity);
    return index < std::size(kGravities) ? kGravities[index] : None;
}

} // namespace

ListView::ListView()
{
    ListView::setDirection(ScrollDirection::Vertical);
    // A script may keep the container for longer than the list.
    getInnerContainer()->setRemovalWatcher([list = Weak(this)](CCNode& child) {
        if (list)
            list->m_items.remove(child);
    });
}

Ref<Widget> ListView::duplicate() const
{
    const auto copy = makeRef<ListView>();
    copy->copyScrollProperties(*this);
    copy->m_model = m_model;
    copy->m_gravity = m_gravity;
    copy->m_itemsMargin = m_itemsMargin;
    copy->m_listener = m_listener;
    return copy;
}

void ListView::setDirection(ScrollDirection direction)
{
    if (direction != ScrollDirection::Vertical && direction != ScrollDirection::Horizontal)
        return;
    ScrollView::setDirection(direction);
    setLayoutType(direction == ScrollDirection::Vertical ? LayoutType::LinearVertical : LayoutType::LinearHorizontal);
}

void ListView::setGravity(ListViewGravity gravity)
{
    if (std::exchange(m_gravity, gravity) != gravity)
        requestRefreshView();
}

void ListView::setItemsMargin(float margin)
{
    if (std::exchange(m_itemsMargin, margin) != margin)
        requestRefreshView();
}

// Items

void ListView::setItemModel(Widget* model)
{
    // A list that was its own model would hold a reference to itself and never be freed. Null
    // leaves the earlier model in place.
    if (model && model != this)
        m_model = model;
}

void ListView::insertDefaultItem(int index)
{
    if (m_model)
        insertCustomItem(m_model->clone(), index);
}

void ListView::insertCustomItem(Widget* item, int index)
{
    // An index equal to the count appends. The checks come before the roster changes, so that a
    // refused item does not end up in it.
    if (index < 0 || index > itemCount() || !getInnerContainer()->canAddChild(item))
        return;
    m_items.insert(*item, static_cast<std::size_t>(index));
    // The index is not passed on: refreshView later turns the roster's order into z-orders.
    addChild(item);
}

void ListView::removeAllItems()
{
    const Ref<ListView> self = this;
    // The loop walks a list returned by value, since the watcher takes items out of m_items
    // meanwhile.
    for (Widget* item : childWidgets())
        removeChild(item, true);
}

// Layout

void ListView::sortAllChildren()
{
    // An item whose z-order a script has changed is put back in its place too.
    getInnerContainer()->Widget::sortAllChildren();
    if (getInnerContainer()->isLayoutPending())
        refreshView();
    ScrollView::sortAllChildren();
}

// Lengths add up along the scroll direction, with no gap before the first item: heights of 30, 40
// and 50 with a margin of 10 give 30 + 50 + 60 = 140.
void ListView::refreshView()
{
    const Ref<ListView> self = this;
    const bool vertical = getDirection() == ScrollDirection::Vertical;
    float length = 0;
    int index = 0;
    sizeItemsByPercent();
    for (Widget* item : childWidgets()) {
        const float gap = index == 0 ? 0 : m_itemsMargin;
        item->settleSize();
        item->setZOrder(index++);
        setItemParameter(*item, gap);
        length += gap + (vertical ? item->getSize().height : item->getSize().width);
    }
    setInnerContainerSize(vertical ? CCSize(0, length) : CCSize(length, 0));
    // Again, since the container has just given them their share of itself.
    sizeItemsByPercent();
    getInnerContainer()->sortAllChildren();
}

/// The container is as long as the items, so items that followed its size would grow with every refresh.
void ListView::sizeItemsByPercent()
{
    for (Widget* item : childWidgets()) {
        if (item->getSizeType() == Measure::Percent)
            item->updateSizeAndPosition(getSize());
    }
}

void ListView::sizeChanged()
{
    ScrollView::sizeChanged();
    requestRefreshView();
}

void ListView::setItemParameter(Widget& item, float gap) const
{
    // A new one, since the item may share its own with other widgets.
    const auto parameter = makeRef<LinearLayoutParameter>();
    parameter->setGravity(linearGravityOf(m_gravity));
    parameter->setMargin(getDirection() == ScrollDirection::Vertical ? Margin{.top = gap} : Margin{.left = gap});
    item.setLayoutParameter(parameter);
}

// Selection

Widget* ListView::itemTouched(Widget& sender, const CCPoint& point) const
{
    // Climbs from the touched widget to the container's direct child, so that a touch on a button
    // within an item counts for the item.
    for (CCNode* node = &sender; node && node != this; node = node->getParent()) {
        if (node->getParent() == getInnerContainer())
            return m_items.at(static_cast<std::size_t>(m_items.indexOf(node)));
    }
    // An item that takes no touches leaves them to the list.
    for (Widget* item : m_items.members()) {
        if (item->isVisible() && item->isEnabled() && item->hitTest(point))
            return item;
    }
    return nullptr;
}

void ListView::checkChildInfo(TouchEventType phase, Widget* sender, const CCPoint& point)
{
    if (!sender)
        return;
    const Ref<ListView> self = this;
    ScrollView::checkChildInfo(phase, sender, point);

    if (phase == TouchEventType::Began) {
        Widget* item = itemTouched(*sender, point);
        m_selecting = item != nullptr;
        if (!item)
            return;
        m_selected = item;
        raise(m_listener, ListViewEventType::SelectionStart);
    } else if (phase != TouchEventType::Moved && std::exchange(m_selecting, false)) {
        // The flag is cleared by now, for a cancelled touch too, so one press ends at most once.
        // The index is -1 if the item was removed while pressed, and then nothing is raised.
        if (phase == TouchEventType::Ended && !sender->dragOwner() && getCurSelectedIndex() >= 0)
            raise(m_listener, ListViewEventType::SelectionEnd);
    }
}

} // namespace curtain::ui

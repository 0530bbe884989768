/*
 * Arranges menu items around the middle of the window and turns touches into item activation. The
 * align methods measure the children and then position them relative to the menu's origin. When a
 * touch begins on an item, tracking starts; moving changes the selection, and the end activates
 * what is still selected. While one touch is tracked no other is accepted, and endTracking resets
 * this state for an end, a cancel and an exit alike.
 */
#include "scene/menus/menu.h"

#include "base/array_members.h"
#include "base/boxed.h"
#include "base/saturate.h"
#include "scene/menus/menu_item.h"
#include "stage/director.h"

#include <algorithm>
#include <span>

namespace curtain {

namespace {

constexpr float kDefaultPadding = 5;

/// The children of one row or column.
using Line = std::span<const Ref<CCNode>>;

/// No lines, unless the counts use up the nodes exactly.
std::vector<Line> splitIntoLines(Line nodes, const CCArray* counts)
{
    std::vector<Line> lines;
    for (const CCInteger* member : membersOf<CCInteger>(counts, "CCInteger")) {
        // A negative count turns into a huge one and fails the test below, as does a count larger
        // than the nodes left.
        const auto count = static_cast<unsigned>(member->getValue());
        if (count == 0 || count > nodes.size())
            return {};
        lines.push_back(nodes.first(count));
        nodes = nodes.subspan(count);
    }
    // Five nodes with counts 2 and 3 give two lines; with 2 and 2 one node is left over, and the
    // result is empty.
    return nodes.empty() ? lines : std::vector<Line>();
}

/// The largest width or height in the line, in whole points.
std::int64_t largest(Line line, float CCSize::*side)
{
    unsigned most = 0;
    for (const CCNode* node : line)
        most = std::max(most, saturate<unsigned>(node->getContentSize().*side));
    return most;
}

float scaledWidth(const CCNode& node)
{
    return node.getContentSize().width * node.getScaleX();
}

float scaledHeight(const CCNode& node)
{
    return node.getContentSize().height * node.getScaleY();
}

/// Calls `place(node, offset)` with the offset of each node's middle from the middle of the line.
template <class Place>
void lineUp(Line line, float (*extent)(const CCNode&), float padding, Place place)
{
    // Starting at minus one padding leaves a gap only between nodes. Extents 10, 20 and 30 with
    // padding 5 total 70, so the edge starts at -35 and the middles fall at -30, -10 and 20.
    float total = -padding;
    for (const CCNode* node : line)
        total += extent(*node) + padding;
    float edge = -total / 2;
    for (CCNode* node : line) {
        place(*node, edge + extent(*node) / 2);
        edge += extent(*node) + padding;
    }
}

CCSize windowSize()
{
    return CCDirector::sharedDirector()->getWinSize();
}

} // namespace

CCMenu* CCMenu::create()
{
    return createWith(&CCMenu::init);
}

CCMenu* CCMenu::createWithItem(CCMenuItem* item)
{
    return createWithItemList({item});
}

CCMenu* CCMenu::createWithItemList(const std::vector<CCMenuItem*>& items)
{
    return createWith(&CCMenu::initWithItemArray, items);
}

CCMenu* CCMenu::createWithArray(const CCArray* items)
{
    return createWithItemList(membersOf<CCMenuItem>(items, "CCMenuItem"));
}

bool CCMenu::initWithItemArray(const std::vector<CCMenuItem*>& items)
{
    if (!CCLayer::init())
        return false;
    setTouchEnabled(true);
    setTouchSwallowEnabled(false);
    setPosition(CCPoint(windowSize()) / 2);
    // The list ends at its first null, and the items before it take their index as drawing order.
    for (std::size_t i = 0; i < items.size() && items[i]; ++i)
        addChild(items[i], static_cast<int>(i));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Layout

void CCMenu::alignItemsVertically()
{
    alignItemsVerticallyWithPadding(kDefaultPadding);
}

void CCMenu::alignItemsVerticallyWithPadding(float padding)
{
    lineUp(children(), scaledHeight, padding, [](CCNode& node, float offset) { node.setPosition(0, -offset); });
}

void CCMenu::alignItemsHorizontally()
{
    alignItemsHorizontallyWithPadding(kDefaultPadding);
}

void CCMenu::alignItemsHorizontallyWithPadding(float padding)
{
    lineUp(children(), scaledWidth, padding, [](CCNode& node, float offset) { node.setPosition(offset, 0); });
}

void CCMenu::alignItemsInColumnsWithArray(const CCArray* counts)
{
    constexpr int kGap = 5;
    const std::vector<Line> rows = splitIntoLines(children(), counts);
    std::int64_t height = -kGap;
    for (const Line row : rows)
        height += largest(row, &CCSize::height) + kGap;

    const float windowWidth = windowSize().width;
    // Row heights of 20 and 30 sum to 55 with the gap, halved to 27 in whole numbers. The middles
    // of the tallest nodes then fall at 17 and -13.
    auto y = static_cast<float>(height / 2);
    for (const Line row : rows) {
        // Dividing by one more than the number of nodes leaves equal room at both sides: three
        // nodes in a width of 480 stand at -120, 0 and 120.
        const float step = windowWidth / static_cast<float>(row.size() + 1);
        float x = step;
        for (CCNode* node : row) {
            node->setPosition(x - windowWidth / 2, y - node->getContentSize().height / 2);
            x += step;
        }
        y -= static_cast<float>(largest(row, &CCSize::height) + kGap);
    }
}

void CCMenu::alignItemsInRowsWithArray(const CCArray* counts)
{
    // The columns are measured with other gaps than they are placed with, and hang from below the origin rather than
    // around it. Screens have been laid out to suit that.
    constexpr int kNarrowGap = 5;
    constexpr int kWideGap = 10;
    const std::vector<Line> columns = splitIntoLines(children(), counts);
    std::int64_t width = -kWideGap;
    for (const Line column : columns)
        width += largest(column, &CCSize::width) + kWideGap;

    const float windowHeight = windowSize().height;
    auto x = static_cast<float>(-(width / 2));
    for (const Line column : columns) {
        const std::int64_t columnWidth = largest(column, &CCSize::width);
        float y = -kNarrowGap;
        for (const CCNode* node : column)
            y += std::trunc(node->getContentSize().height + kNarrowGap);
        for (CCNode* node : column) {
            node->setPosition(x + static_cast<float>(columnWidth / 2), y - windowHeight / 2);
            y -= node->getContentSize().height + kWideGap;
        }
        x += static_cast<float>(columnWidth + kNarrowGap);
    }
}

// Touches

bool CCMenu::takesTouches() const
{
    for (const CCNode* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return m_enabled && !m_tracking;
}

CCMenuItem* CCMenu::itemUnderTouch(const CCTouch& touch) const
{
    const CCPoint location = touch.glLocation();
    for (CCNode* child : children()) {
        auto* item = dynamic_cast<CCMenuItem*>(child);
        // The touch is tested in the item's own space, so the item's scale and rotation are taken
        // into account.
        if (item && item->isVisible() && item->isEnabled()
            && CCRect(CCPointZero, item->getContentSize()).containsPoint(item->convertToNodeSpace(location)))
            return item;
    }
    return nullptr;
}

void CCMenu::select(CCMenuItem* item)
{
    if (item == m_selectedItem)
        return;
    // The member is changed before unselected runs, so that call already sees the new selection.
    if (CCMenuItem* old = std::exchange(m_selectedItem, item))
        old->unselected();
    if (m_selectedItem)
        m_selectedItem->selected();
}

/// Answers the item that was selected.
Ref<CCMenuItem> CCMenu::endTracking()
{
    // The reference is taken before select clears the member, and keeps the item alive for the
    // caller.
    Ref<CCMenuItem> item = m_selectedItem;
    m_tracking = false;
    select(nullptr);
    return item;
}

bool CCMenu::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/)
{
    CCMenuItem* item = takesTouches() ? itemUnderTouch(*touch) : nullptr;
    // A touch that misses every item goes on to the nodes below.
    setTouchSwallowEnabled(item != nullptr);
    if (!item)
        return false;
    m_tracking = true;
    select(item);
    return true;
}

void CCMenu::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/)
{
    select(itemUnderTouch(*touch));
}

void CCMenu::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/)
{
    // Tracking is over before the item acts, so its action finds the menu with nothing selected.
    if (const Ref<CCMenuItem> item = endTracking())
        item->activate();
}

void CCMenu::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/)
{
    endTracking();
}

void CCMenu::onExit()
{
    // Without this a touch cut short would leave tracking on, and takesTouches would refuse later
    // ones.
    endTracking();
    CCLayer::onExit();
}

void CCMenu::childRemoved(CCNode& child)
{
    // The item is forgotten without a call to unselected. Tracking goes on, so the touch can still
    // reach another item.
    if (&child == m_selectedItem)
        m_selectedItem = nullptr;
}

} // namespace curtain

#pragma once

#include "stage/layer.h"

#include <vector>

namespace curtain {

class CCMenuItem;

/// A layer of menu items. It follows one finger from item to item, and activates the one on which the finger lifts.
/// It starts with its origin at the centre of the window, and lays its children out around that origin.
class CCMenu : public CCLayer {
public:
    static CCMenu* create();
    static CCMenu* createWithItem(CCMenuItem* item);
    /// The items up to the first null.
    static CCMenu* createWithItemList(const std::vector<CCMenuItem*>& items);
    /// Throws when a member is no menu item.
    static CCMenu* createWithArray(const CCArray* items);

    bool init() override { return initWithItemArray({}); }
    bool initWithItemArray(const std::vector<CCMenuItem*>& items);

    /// A disabled menu takes no new touch.
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    virtual bool isEnabled() const { return m_enabled; }

    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    // These do nothing unless every count is at least 1 and the counts add up to the number of children.
    // They throw when a member is no CCInteger.

    /// Rows across the window, with this many items in each from the top down.
    void alignItemsInColumnsWithArray(const CCArray* counts);
    /// Columns side by side, with this many items in each from the left.
    void alignItemsInRowsWithArray(const CCArray* counts);

    void onExit() override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    void childRemoved(CCNode& child) override;

private:
    bool takesTouches() const;
    CCMenuItem* itemUnderTouch(const CCTouch& touch) const;
    void select(CCMenuItem* item);
    Ref<CCMenuItem> endTracking();

    bool m_enabled = true;
    bool m_tracking = false;
    /// A child, or null.
    CCMenuItem* m_selectedItem = nullptr;
};

} // namespace curtain

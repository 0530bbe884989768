#pragma once

#include "ui/widgets/scrolling_layout.h"

namespace curtain::ui {

enum class ScrollViewEventType : int {
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
};

/// A place to scroll to, in percent of the way from the left and from the top. An axis without one stays as it is.
struct ScrollTarget {
    std::optional<float> x;
    std::optional<float> y;
};

/// A window on an inner container that is at least as large. Children and nodes go into that container.
class ScrollView : public ScrollingLayout {
public:
    static ScrollView* create() { return makeAutoreleased<ScrollView>(); }

    ScrollView();

    std::string getDescription() const override { return "ScrollView"; }

    /// Which way a finger scrolls.
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection getDirection() const override { return m_direction; }
    void setBounceEnabled(bool enabled) { m_bounceEnabled = enabled; }
    bool isBounceEnabled() const { return m_bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { m_inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertiaEnabled; }

    Layout* getInnerContainer() const { return m_inner; }
    /// The view stays as far from the container's top left corner as it was.
    void setInnerContainerSize(const CCSize& size);
    const CCSize& getInnerContainerSize() const { return m_inner->getSize(); }

    /// Raises no events.
    void jumpTo(const ScrollTarget& target);
    void scrollTo(const ScrollTarget& target, float duration, bool decelerating);
    void addEventListenerScrollView(Listener<ScrollViewEventType> listener) { m_listener = std::move(listener); }

    using Widget::removeChild;
    void removeChild(CCNode* child, bool cleanup) override { m_inner->removeChild(child, cleanup); }
    void setLayoutType(LayoutType type) override { m_inner->setLayoutType(type); }
    LayoutType getLayoutType() const override { return m_inner->getLayoutType(); }
    void requestDoLayout() override { m_inner->requestDoLayout(); }
    void sortAllChildren() override;

protected:
    Ref<Widget> duplicate() const override;
    void copyScrollProperties(const ScrollView& model);
    const Widget& contentHolder() const override { return *m_inner; }
    void sizeChanged() override;

    CCPoint contentPosition() const override { return m_inner->getPosition(); }
    void placeContent(const CCPoint& position) override { m_inner->setPosition(position); }
    void moveContent(const CCPoint& position) override;
    CCRect contentRange() const override;
    bool mayOverscroll() const override { return m_bounceEnabled; }
    void pressed() override;
    void dropped(const CCPoint& velocity) override;
    void glideEnded() override { bounceBack(); }

private:
    /// How far the content is past its top, bottom, left and right end: the order of the events.
    std::array<float, 4> overshoots() const;
    bool isOverscrolled() const;
    CCPoint positionOf(const ScrollTarget& target);
    void resizeInnerContainer();
    void bounceBack();

    Ref<Layout> m_inner;
    CCSize m_wantedInnerSize;
    /// The view's height when the container was last placed.
    float m_placedForHeight = 0;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    bool m_bounceEnabled = false;
    bool m_inertiaEnabled = true;
    Listener<ScrollViewEventType> m_listener;
};

} // namespace curtain::ui

#pragma once

#include "ui/widgets/layout.h"

namespace curtain::ui {

enum class ScrollDirection : int { None, Vertical, Horizontal, Both };

/// Marks the views that scroll.
class UIScrollInterface {
public:
    virtual ~UIScrollInterface() = default;
};

/// What scroll views and page views share: content that follows a finger, or glides by itself, behind a clipped box.
/// After a few points of drag along its direction, the view takes over the touch of any widget in it.
class ScrollingLayout : public Layout, public UIScrollInterface {
public:
    virtual ScrollDirection getDirection() const = 0;

    void checkChildInfo(TouchEventType phase, Widget* sender, const CCPoint& point) override;

    void onEnter() override;
    void onExit() override;
    void update(float delta) override;

protected:
    ScrollingLayout();

    /// Where the content's origin is in the view.
    virtual CCPoint contentPosition() const = 0;
    virtual void placeContent(const CCPoint& position) = 0;
    /// The same as a step of a drag or a glide, which listeners may hear of.
    virtual void moveContent(const CCPoint& position) { placeContent(position); }
    /// The positions at which the content covers the view.
    virtual CCRect contentRange() const = 0;
    virtual bool mayOverscroll() const = 0;

    /// A finger has come down on the view, or on a widget in it.
    virtual void pressed() {}
    /// The finger has let go of the content, at this speed in points a second.
    virtual void dropped(const CCPoint& velocity) = 0;
    virtual void glideEnded() = 0;

    CCPoint clampedToRange(const CCPoint& position) const;
    /// The same, but a view that may overscroll gives way a little.
    CCPoint resisted(const CCPoint& position) const;

    /// After the content has changed its size: moves it, and any glide with it, and keeps both in range.
    void shiftContent(const CCPoint& shift);

    /// Ends in a later frame, however short the time. A decelerating glide starts at twice its average speed.
    void glideTo(const CCPoint& position, float duration, bool decelerating);
    void stopGlide() { m_glide.reset(); }
    bool isMoving() const { return m_glide || m_drag; }

private:
    struct Glide {
        CCPoint from;
        CCPoint to;
        float duration;
        bool decelerating;
        float elapsed = 0;
    };

    /// In the view's space.
    struct Drag {
        CCPoint finger;
        /// How far the finger has pulled past the range, beyond what the content has followed.
        CCPoint slack;
        CCPoint movedThisFrame;
        CCPoint velocity;
    };

    CCPoint alongDirection(const CCPoint& vector) const;
    void tryTakingOver(Widget& sender, const CCPoint& finger);
    void dragTo(const CCPoint& finger);
    void measureVelocity(float delta);
    void advanceGlide(float delta);

    std::optional<Glide> m_glide;
    std::optional<Drag> m_drag;
};

} // namespace curtain::ui

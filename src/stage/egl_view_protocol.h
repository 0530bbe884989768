#pragma once

#include "base/ref.h"
#include "stage/touch.h"

#include <array>
#include <span>
#include <string>

namespace curtain {

/// How the design size is fitted to the frame.
enum ResolutionPolicy {
    kResolutionExactFit = 0,
    kResolutionNoBorder = 1,
    kResolutionShowAll = 2,
    kResolutionFixedHeight = 3,
    kResolutionFixedWidth = 4,
    kResolutionUnKnown = 5,
};

/// One finger as the platform reports it, in pixels from the top left corner.
struct ViewTouch {
    int identity;
    CCPoint position;
};

/// The engine's picture of the screen. Whatever crosses between the frame's pixels and the design units that the game
/// is laid out in goes through here: viewport, scissor box and touches.
class CCEGLViewProtocol {
public:
    /// A finger beyond these is ignored for as long as it is down.
    static constexpr std::size_t kMaxTouches = 5;

    virtual ~CCEGLViewProtocol() = default;

    virtual void endView() = 0;
    virtual bool isViewReady() const = 0;
    virtual void swapBuffers() = 0;
    virtual void setIMEKeyboardState(bool open) = 0;

    const CCSize& getFrameSize() const { return m_frameSize; }
    /// Sets the design size too, but neither the scales nor the viewport.
    void setFrameSize(float width, float height) { m_frameSize = m_designSize = {width, height}; }

    const CCSize& getDesignResolutionSize() const { return m_designSize; }
    /// Takes a ResolutionPolicy; any other value stretches. A size without an area is ignored.
    void setDesignResolutionSize(float width, float height, int policy);

    /// The part of the design area that is on the screen.
    CCSize getVisibleSize() const;
    CCPoint getVisibleOrigin() const;

    /// Where the design area lies in the frame, in pixels.
    const CCRect& getViewPortRect() const { return m_viewPort; }
    /// Pixels per design unit.
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // In design units.
    void setViewPortInPoints(float x, float y, float width, float height);
    void setScissorInPoints(float x, float y, float width, float height);
    CCRect getScissorRect() const;
    bool isScissorEnabled() const;

    const std::string& getViewName() const { return m_viewName; }
    /// An empty name is ignored.
    void setViewName(const std::string& name);

    void setTouchDelegate(EGLTouchDelegate* delegate) { m_touchDelegate = delegate; }

    void handleTouchesBegin(std::span<const ViewTouch> touches);
    void handleTouchesMove(std::span<const ViewTouch> touches);
    void handleTouchesEnd(std::span<const ViewTouch> touches);
    void handleTouchesCancel(std::span<const ViewTouch> touches);

protected:
    /// Back to one pixel per design unit, with no finger down.
    void reset(const CCSize& frameSize);

    float m_scaleX = 1;
    float m_scaleY = 1;

private:
    /// Free while it has no touch. Its index is the id of the touch.
    struct TouchSlot {
        int identity = 0;
        Ref<CCTouch> touch;
    };

    std::array<int, 4> toPixels(const CCRect& rect) const;
    CCPoint toDesignUnits(const CCPoint& pixel) const;
    TouchSlot* findSlot(int identity);
    void moveTouch(TouchSlot& slot, const CCPoint& pixel);
    Ref<CCSet> collectTouches(std::span<const ViewTouch> touches, bool ending);

    CCSize m_frameSize;
    CCSize m_designSize;
    CCRect m_viewPort;
    int m_policy = kResolutionUnKnown;
    std::string m_viewName;

    Weak<EGLTouchDelegate> m_touchDelegate;
    std::array<TouchSlot, kMaxTouches> m_slots;
};

} // namespace curtain

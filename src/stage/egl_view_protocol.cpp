/*
 * Converts between pixels and design units, and keeps track of the touches that are down. Setting
 * a design resolution works out the scales and the viewport, which toPixels then applies for GL
 * boxes and toDesignUnits undoes for touches and the scissor box. A touch claims a slot when it
 * begins, is looked up there by identity when it moves, and gives the slot up when it ends or is
 * cancelled.
 */
#include "stage/egl_view_protocol.h"

#include "base/saturate.h"
#include "base/set.h"
#include "gfx/gl.h"
#include "stage/director.h"

#include <algorithm>

namespace curtain {

void CCEGLViewProtocol::reset(const CCSize& frameSize)
{
    setFrameSize(frameSize.width, frameSize.height);
    m_scaleX = m_scaleY = 1;
    m_viewPort = CCRectZero;
    m_policy = kResolutionUnKnown;
    m_slots = {};
}

void CCEGLViewProtocol::setDesignResolutionSize(float width, float height, int policy)
{
    // Written so that NaN is refused along with zero and negative sizes. The earlier resolution
    // then stays.
    if (!(width > 0 && height > 0))
        return;
    m_designSize = {width, height};
    m_scaleX = m_frameSize.width / width;
    m_scaleY = m_frameSize.height / height;
    m_policy = policy;

    // Take a frame of 960 by 640 and a design of 480 by 360, with scales of 2 and about 1.78. No
    // border picks 2 and crops, show all picks 1.78 and leaves bars, and a policy without a case
    // keeps both scales, which stretches the picture to the frame.
    switch (policy) {
    case kResolutionNoBorder:
        m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
        break;
    case kResolutionShowAll:
        m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
        break;
    case kResolutionFixedHeight:
        m_scaleX = m_scaleY;
        // Rounded up so that the picture does not fall short of the frame: 1135 pixels at a scale
        // of 2 make 568 units, not 567.5.
        m_designSize.width = std::ceil(m_frameSize.width / m_scaleX);
        break;
    case kResolutionFixedWidth:
        m_scaleY = m_scaleX;
        m_designSize.height = std::ceil(m_frameSize.height / m_scaleY);
        break;
    }

    const CCSize pixels(m_designSize.width * m_scaleX, m_designSize.height * m_scaleY);
    // Centred, so the origin is negative where the picture is larger than the frame: 720 pixels on
    // 640 start at -40.
    m_viewPort = {CCPoint(m_frameSize - pixels) / 2, pixels};
    CCDirector::sharedDirector()->setWinSize(m_designSize);
}

CCSize CCEGLViewProtocol::getVisibleSize() const
{
    if (m_policy != kResolutionNoBorder)
        return m_designSize;
    // A frame of 960 by 640 at a scale of 2 shows 480 by 320 of a 480 by 360 design, which puts
    // the visible origin at (0, 20).
    return {m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY};
}

CCPoint CCEGLViewProtocol::getVisibleOrigin() const
{
    return CCPoint(m_designSize - getVisibleSize()) / 2;
}

std::array<int, 4> CCEGLViewProtocol::toPixels(const CCRect& rect) const
{
    // GL refuses a negative size, and would keep whatever box it had before.
    const auto length = [](float pixels) { return std::max<int>(saturate(pixels), 0); };
    return {saturate(rect.origin.x * m_scaleX + m_viewPort.origin.x),
            saturate(rect.origin.y * m_scaleY + m_viewPort.origin.y), length(rect.size.width * m_scaleX),
            length(rect.size.height * m_scaleY)};
}

CCPoint CCEGLViewProtocol::toDesignUnits(const CCPoint& pixel) const
{
    return {(pixel.x - m_viewPort.origin.x) / m_scaleX, (pixel.y - m_viewPort.origin.y) / m_scaleY};
}

void CCEGLViewProtocol::setViewPortInPoints(float x, float y, float width, float height)
{
    std::apply(glViewport, toPixels({x, y, width, height}));
}

void CCEGLViewProtocol::setScissorInPoints(float x, float y, float width, float height)
{
    std::apply(glScissor, toPixels({x, y, width, height}));
}

CCRect CCEGLViewProtocol::getScissorRect() const
{
    GLfloat box[4] = {};
    glGetFloatv(GL_SCISSOR_BOX, box);
    return {toDesignUnits({box[0], box[1]}), {box[2] / m_scaleX, box[3] / m_scaleY}};
}

bool CCEGLViewProtocol::isScissorEnabled() const
{
    return glIsEnabled(GL_SCISSOR_TEST);
}

void CCEGLViewProtocol::setViewName(const std::string& name)
{
    if (!name.empty())
        m_viewName = name;
}

CCEGLViewProtocol::TouchSlot* CCEGLViewProtocol::findSlot(int identity)
{
    for (TouchSlot& slot : m_slots) {
        // A null touch marks a slot as free, so the identity alone proves nothing.
        if (slot.touch && slot.identity == identity)
            return &slot;
    }
    return nullptr;
}

void CCEGLViewProtocol::moveTouch(TouchSlot& slot, const CCPoint& pixel)
{
    const CCPoint point = toDesignUnits(pixel);
    // The id given to the engine is the slot's index, which stays the same until the touch ends,
    // whatever identity the platform uses.
    slot.touch->setTouchInfo(static_cast<int>(&slot - m_slots.data()), point.x, point.y);
}

Ref<CCSet> CCEGLViewProtocol::collectTouches(std::span<const ViewTouch> touches, bool ending)
{
    auto batch = makeRef<CCSet>();
    for (const auto& [identity, position] : touches) {
        TouchSlot* slot = findSlot(identity);
        if (!slot)
            continue;
        moveTouch(*slot, position);
        batch->addObject(slot->touch);
        // Freed before the delegate is called. A repeat of the same identity in this batch then
        // finds no slot and is skipped.
        if (ending)
            *slot = {};
    }
    return batch;
}

void CCEGLViewProtocol::handleTouchesBegin(std::span<const ViewTouch> touches)
{
    const auto batch = makeRef<CCSet>();
    for (const auto& [identity, position] : touches) {
        const auto free = std::ranges::find_if(m_slots, [](const TouchSlot& slot) { return !slot.touch; });
        // A touch that finds every slot taken is dropped, and its later moves and end are skipped
        // too. An identity that is already down keeps its touch.
        if (free == m_slots.end() || findSlot(identity))
            continue;
        *free = {identity, makeRef<CCTouch>()};
        moveTouch(*free, position);
        batch->addObject(free->touch);
    }
    if (batch->count() == 0)
        return;
    CCDirector::sharedDirector()->setFrameRateBoost();
    if (m_touchDelegate)
        m_touchDelegate->touchesBegan(batch, nullptr);
}

void CCEGLViewProtocol::handleTouchesMove(std::span<const ViewTouch> touches)
{
    const Ref<CCSet> batch = collectTouches(touches, false);
    if (m_touchDelegate && batch->count() > 0)
        m_touchDelegate->touchesMoved(batch, nullptr);
}

void CCEGLViewProtocol::handleTouchesEnd(std::span<const ViewTouch> touches)
{
    const Ref<CCSet> batch = collectTouches(touches, true);
    if (m_touchDelegate)
        m_touchDelegate->touchesEnded(batch, nullptr);
}

void CCEGLViewProtocol::handleTouchesCancel(std::span<const ViewTouch> touches)
{
    const Ref<CCSet> batch = collectTouches(touches, true);
    if (m_touchDelegate)
        m_touchDelegate->touchesCancelled(batch, nullptr);
}

} // namespace curtain

/*
 * Narrows GL's scissor box for the length of a scope. The constructor saves the current box and
 * switch, converts the rectangle to pixels and cuts it to the outer box if clipping is on. The
 * destructor puts both back, so clips must end in the reverse order of their making.
 */
#include "scene/drawing/scissor_clip.h"

#include "scene/drawing/render_target.h"
#include "scene/drawing/saved_gl_state.h"
#include "stage/egl_view.h"

#include <algorithm>

namespace curtain {

namespace {

/// A stretch of one axis, in pixels.
struct Span {
    int start;
    int length;
};

/// Ends that are far off any screen are drawn in, so that they can be added up.
Span spanOf(float start, float length)
{
    constexpr float kFar = 1 << 20;
    // A start of 10 with a length of -4 becomes 6 with a length of 4.
    if (length < 0)
        return spanOf(start + length, -length);
    // What the start moves in comes off the length: 5 pixels beyond the limit, a length of 20
    // becomes 15.
    if (start < -kFar)
        return spanOf(-kFar, std::max(0.f, start + length + kFar));
    return {saturate(std::min(start, kFar)), saturate(std::min(length, 2 * kFar))};
}

Span overlap(const Span& a, const Span& b)
{
    const int start = std::max(a.start, b.start);
    // Spans that do not meet get a length of 0, as glScissor rejects negative sizes.
    return {start, std::max(0, std::min(a.start + a.length, b.start + b.length) - start)};
}

CCRect toPixels(const CCRect& rect)
{
    // A target's content starts at its pixel 0, so scaling is enough. On the screen the view
    // port's origin is added as well.
    if (const std::optional<float> scale = RenderTarget::currentPixelsPerPoint())
        return rect * *scale;
    const CCEGLView& view = *CCEGLView::sharedOpenGLView();
    const CCPoint scale(view.getScaleX(), view.getScaleY());
    return {ccpCompMult(rect.origin, scale) + view.getViewPortRect().origin,
            CCSize(ccpCompMult(CCPoint(rect.size), scale))};
}

} // namespace

ScissorClip::ScissorClip(const CCRect& rect)
    : m_nested(glIsEnabled(GL_SCISSOR_TEST))
    , m_outerBox(glBox(GL_SCISSOR_BOX))
{
    const auto [origin, size] = toPixels(rect);
    Span across = spanOf(origin.x, size.width);
    Span up = spanOf(origin.y, size.height);
    if (m_nested) {
        across = overlap(across, {m_outerBox[0], m_outerBox[2]});
        up = overlap(up, {m_outerBox[1], m_outerBox[3]});
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(across.start, up.start, across.length, up.length);
}

ScissorClip::~ScissorClip()
{
    std::apply(glScissor, m_outerBox);
    glSetEnabled(GL_SCISSOR_TEST, m_nested);
}

} // namespace curtain

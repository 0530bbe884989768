/*
 * Turns the part of a sprite that a percentage calls for into a list of textured vertices. Setters
 * that affect the shape rebuild the list through refreshProgress, and draw submits what it finds
 * there. Shapes are worked out in fractions of the sprite, with (0, 0) at the bottom left, and
 * addVertex maps these to positions and texture coordinates. The list holds copies from the
 * sprite's quad, while texture and blend function are read from the sprite at each draw.
 */
#include "scene/drawing/progress_timer.h"

#include "gfx/shader_cache.h"
#include "scene/drawing/textured_vertices.h"
#include "scene/sprites/sprite.h"

#include <limits>

namespace curtain {

namespace {

/// The corners of the unit square, as a clockwise sweep from the top passes them.
constexpr CCPoint kSweptCorners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};

// Where a clockwise sweep stops, and how many of kSweptCorners, counted from the first, it has
// gone past.
struct SweepEnd {
    CCPoint point;
    int cornersPassed;
};

/// How many steps lead from a coordinate to 0 or 1.
float stepsToEdge(float from, float step)
{
    // From 0.25, a step of 0.5 takes 1.5 steps to reach 1, and a step of -0.5 takes 0.5 steps to
    // reach 0. A step of 0 gets to no edge, and infinity lets the other axis win the comparison.
    return step == 0 ? std::numeric_limits<float>::infinity() : ((step > 0 ? 1 : 0) - from) / step;
}

/// Where the hand of a clock meets the edge of the unit square, after a part of a turn.
SweepEnd sweepClockwise(const CCPoint& centre, float turn)
{
    // Rounding in sine and cosine can tilt the hand of a full turn slightly. With the centre on a
    // side edge, that could select the side and a wrong corner count, so a full turn is answered
    // directly.
    if (turn == 1)
        return {{centre.x, 1}, 4};
    const CCPoint hand(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
    const float toSide = stepsToEdge(centre.x, hand.x);
    const float toTopOrBottom = stepsToEdge(centre.y, hand.y);
    // The edge that takes fewer steps is met first. From the middle, a quarter turn meets the
    // right side at (1, 0.5), with one corner passed.
    if (toSide < toTopOrBottom)
        return {centre + hand * toSide, hand.x > 0 ? 1 : 3};
    // The hand meets the top edge both early and late in a turn, so the turn itself tells no
    // corners passed from all four.
    return {centre + hand * toTopOrBottom, hand.y < 0 ? 2 : turn < 0.5f ? 0 : 4};
}

/// The ends of a bar on one axis, pushed back between 0 and 1 where it would stick out.
std::pair<float, float> barEnds(float midpoint, float changeRate, float fraction)
{
    // Half the bar's length. For a fraction of 0.4, a rate of 1 gives 0.2, a rate of 0.5 gives
    // 0.35 and a rate of 0 gives 0.5, the full axis.
    const float reach = (1 - changeRate + fraction * changeRate) / 2;
    float low = midpoint - reach;
    float high = midpoint + reach;
    // What sticks out at one end is added at the other, so the length stays the same. A midpoint
    // of 0.1 with a reach of 0.3 gives -0.2 to 0.4, which becomes 0 to 0.6.
    if (low < 0)
        high -= std::exchange(low, 0);
    if (high > 1)
        low -= std::exchange(high, 1) - 1;
    return {low, high};
}

} // namespace

CCProgressTimer* CCProgressTimer::create(CCSprite* sprite)
{
    return createWith(&CCProgressTimer::initWithSprite, sprite);
}

bool CCProgressTimer::initWithSprite(CCSprite* sprite)
{
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

void CCProgressTimer::setPercentage(float percentage)
{
    // The comparison comes before the clamping. On a new timer, 0 returns here and leaves
    // m_started false.
    if (percentage == m_percentage)
        return;
    m_percentage = clampf(percentage, 0, 100);
    m_started = true;
    refreshProgress();
}

void CCProgressTimer::setType(CCProgressTimerType type)
{
    m_type = type;
    refreshProgress();
}

CCSprite* CCProgressTimer::getSprite() const
{
    return m_sprite;
}

void CCProgressTimer::setSprite(CCSprite* sprite)
{
    if (m_sprite == sprite)
        return;
    m_sprite = sprite;
    if (sprite)
        setContentSize(sprite->getContentSize());
    refreshProgress();
}

void CCProgressTimer::setReverseDirection(bool reverse)
{
    m_reverse = reverse;
    refreshProgress();
}

void CCProgressTimer::setMidpoint(const CCPoint& midpoint)
{
    m_midpoint = ccpClamp(midpoint, {0, 0}, {1, 1});
    refreshProgress();
}

void CCProgressTimer::setBarChangeRate(const CCPoint& rate)
{
    m_barChangeRate = rate;
    refreshProgress();
}

void CCProgressTimer::setColor(const ccColor3B& color)
{
    // Vertices carry a colour copied from the sprite's quad, which is why a change of colour or
    // opacity is followed by a rebuild.
    if (m_sprite)
        m_sprite->setColor(color);
    refreshProgress();
}

const ccColor3B& CCProgressTimer::getColor() const
{
    // The reference leads to a member that each call overwrites, so a caller who needs the old
    // colour later must copy it.
    return m_spriteColor = m_sprite ? m_sprite->getColor() : CCNode::getColor();
}

void CCProgressTimer::setOpacity(std::uint8_t opacity)
{
    if (m_sprite)
        m_sprite->setOpacity(opacity);
    refreshProgress();
}

std::uint8_t CCProgressTimer::getOpacity() const
{
    return m_sprite ? m_sprite->getOpacity() : CCNode::getOpacity();
}

void CCProgressTimer::refreshProgress()
{
    // Emptying comes before the checks, so vertices exist only while there is a sprite and a known
    // type. draw relies on that when it uses m_sprite without testing it.
    m_vertices.clear();
    if (!m_started || !m_sprite)
        return;
    if (m_type == kCCProgressTimerTypeRadial)
        buildRadial();
    else if (m_type == kCCProgressTimerTypeBar)
        buildBar();
}

void CCProgressTimer::addVertex(const CCPoint& point)
{
    const ccTexturedQuad& quad = m_sprite->getQuad();
    // Two opposite corners are enough to interpolate from, and this works in either direction,
    // also where low exceeds high.
    const ccQuadVertex& low = quad.bottomLeft;
    const ccQuadVertex& high = quad.topRight;
    // In a rotated texture rectangle the sprite's horizontal axis runs along the texture's v. The
    // point (0.2, 0.7) then reads u at 0.7 and v at 0.2.
    const CCPoint inTexture = m_sprite->isTextureRectRotated() ? CCPoint(point.y, point.x) : point;
    m_vertices.push_back({std::lerp(low.x, high.x, point.x), std::lerp(low.y, high.y, point.y), 0, quad.topLeft.color,
                          std::lerp(low.u, high.u, inTexture.x), std::lerp(low.v, high.v, inTexture.y)});
}

void CCProgressTimer::buildRadial()
{
    // A counter-clockwise sweep is a clockwise one in the mirror.
    const auto mirrored = [this](const CCPoint& point) { return m_reverse ? CCPoint(1 - point.x, point.y) : point; };
    // Reversed, a midpoint at x 0.3 is swept as if at 0.7, and the corners and the end are
    // mirrored back as they are added.
    const SweepEnd end = sweepClockwise(mirrored(m_midpoint), m_percentage / 100);
    // A fan needs its hub first and then the rim in order. A centred 30% sweep gives the hub,
    // (0.5, 1), the corner (1, 1) and an end near (1, 0.34).
    addVertex(m_midpoint);
    addVertex({m_midpoint.x, 1});
    for (const CCPoint& corner : std::span(kSweptCorners, end.cornersPassed))
        addVertex(mirrored(corner));
    addVertex(mirrored(end.point));
}

void CCProgressTimer::buildBar()
{
    const auto [left, right] = barEnds(m_midpoint.x, m_barChangeRate.x, m_percentage / 100);
    const auto [bottom, top] = barEnds(m_midpoint.y, m_barChangeRate.y, m_percentage / 100);
    const auto addRung = [this](float x, float from, float to) {
        addVertex({x, from});
        addVertex({x, to});
    };
    // Reversed, the outer rungs make eight vertices: four for the part left of the bar and four
    // for the part right of it. A centred bar at 40%, with rates of 1 across and 0 up, spans 0.3
    // to 0.7, so the strips cover 0 to 0.3 and 0.7 to 1.
    if (m_reverse)
        addRung(0, 1, 0);
    addRung(left, top, bottom);
    addRung(right, top, bottom);
    if (m_reverse)
        addRung(1, 1, 0);
}

void CCProgressTimer::draw()
{
    const CCTexture2D* texture = m_vertices.empty() ? nullptr : m_sprite->getTexture();
    if (!texture || !useShaderProgram())
        return;
    const auto drawPart = [&](GLenum mode, std::span<const ccQuadVertex> vertices) {
        drawTexturedVertices(mode, vertices, *texture, m_sprite->getBlendFunc());
    };
    if (m_type == kCCProgressTimerTypeRadial)
        return drawPart(GL_TRIANGLE_FAN, m_vertices);
    // A list that gets here comes from buildBar, so it has at least four vertices. They are the
    // whole bar, or its left neighbour when reversed.
    drawPart(GL_TRIANGLE_STRIP, std::span(m_vertices).first(4));
    if (m_reverse)
        drawPart(GL_TRIANGLE_STRIP, std::span(m_vertices).last(4));
}

} // namespace curtain

/*
 * Records the path of a moving head and draws it as a textured strip that fades with age.
 * setPosition only stores the head. Each update ages the points, drops the dead ones, may add the
 * head as a new point and, outside fast mode, works out all the edges again. draw then builds the
 * strip from the edges and the points' states, so the three lists have to stay in step.
 */
#include "scene/drawing/motion_streak.h"

#include "gfx/shader_cache.h"
#include "gfx/texture_cache.h"
#include "scene/drawing/line_to_polygon.h"
#include "scene/drawing/textured_vertices.h"

#include <algorithm>

namespace curtain {

namespace {

constexpr float kPointsPerSecond = 60;

} // namespace

CCMotionStreak* CCMotionStreak::create(float fade, float minSegment, float stroke, const ccColor3B& color,
                                       CCTexture2D* texture)
{
    return createWith(&CCMotionStreak::initStreak, fade, minSegment, stroke, color, texture);
}

CCMotionStreak* CCMotionStreak::create(float fade, float minSegment, float stroke, const ccColor3B& color,
                                       const std::string& file)
{
    return create(fade, minSegment, stroke, color, CCTextureCache::sharedTextureCache()->addImage(file));
}

bool CCMotionStreak::initStreak(float fade, float minSegment, float stroke, const ccColor3B& color,
                                CCTexture2D* texture)
{
    setIgnoreAnchorPointForPosition(true);
    if (minSegment == -1)
        minSegment = stroke / 5;
    m_minSegmentSquared = minSegment * minSegment;
    m_stroke = stroke;
    if (fade > 0) {
        m_fadePerSecond = 1 / fade;
        // A fade of 0.5 seconds allows 2 + 30 points. With no fade the limit stays 0, so
        // wantsPoint refuses every point.
        m_maxPoints = std::size_t{2} + saturate<unsigned>(fade * kPointsPerSecond);
    }
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    setTexture(texture);
    setColor(color);
    scheduleUpdate();
    return true;
}

void CCMotionStreak::setPosition(const CCPoint& position)
{
    m_head = position;
    m_startingPositionInitialized = true;
}

void CCMotionStreak::tintWithColor(const ccColor3B& color)
{
    setColor(color);
    for (PointState& state : m_states)
        state.color = color;
}

void CCMotionStreak::setTexture(CCTexture2D* texture)
{
    m_texture = texture;
}

CCTexture2D* CCMotionStreak::getTexture() const
{
    return m_texture;
}

void CCMotionStreak::dropOldest(std::size_t count)
{
    m_points.erase(m_points.begin(), m_points.begin() + count);
    m_states.erase(m_states.begin(), m_states.begin() + count);
    // Each point owns two edge vertices, hence twice the count.
    m_edges.erase(m_edges.begin(), m_edges.begin() + 2 * count);
}

bool CCMotionStreak::wantsPoint() const
{
    const std::size_t count = m_points.size();
    if (count >= m_maxPoints)
        return false;
    // Squared distances are compared, which saves the roots. With a minimum of 10 the head has to
    // be at least 10 from the newest point and, by the factor 2 below, about 14.1 from the one
    // before it, which rejects a head that doubles back.
    if (count >= 1 && m_points[count - 1].getDistanceSq(m_head) < m_minSegmentSquared)
        return false;
    return count < 2 || !(m_points[count - 2].getDistanceSq(m_head) < 2 * m_minSegmentSquared);
}

void CCMotionStreak::recordHead()
{
    m_points.push_back(m_head);
    m_states.push_back({1, m_displayedColor});
    // Both edges start at the head itself as placeholders, which keeps the lists in step until
    // lineToPolygon moves them apart.
    m_edges.insert(m_edges.end(), 2, m_head);
    if (!m_fastMode)
        return;
    // The first point has no direction until there is a second.
    const std::size_t first = m_points.size() > 2 ? m_points.size() - 1 : 0;
    // With one point the call changes nothing. With two it sets the edges of both, as the first
    // still has its placeholders. From the third on, only the newest pair is computed.
    lineToPolygon(m_points, m_stroke, m_edges, first, m_points.size() - first);
}

void CCMotionStreak::update(float delta)
{
    if (!m_startingPositionInitialized)
        return;
    for (PointState& state : m_states)
        state.life -= delta * m_fadePerSecond;
    // Points are stored oldest first and lose life at the same rate, so the dead ones are at the
    // front and their number is all that dropOldest needs.
    dropOldest(std::ranges::count_if(m_states, [](const PointState& state) { return !(state.life > 0); }));
    if (wantsPoint())
        recordHead();
    if (!m_fastMode)
        lineToPolygon(m_points, m_stroke, m_edges, 0, m_points.size());
}

void CCMotionStreak::draw()
{
    // A strip needs two points, that is four vertices.
    if (m_points.size() < 2 || !m_texture || !useShaderProgram())
        return;
    m_strip.clear();
    for (std::size_t i = 0; i < m_edges.size(); ++i) {
        // Vertices 2n and 2n + 1 belong to point n. They share its colour and fade, and lie on
        // opposite sides of the texture, at 0 and 1. Along the ribbon, four points get 0, 0.25,
        // 0.5 and 0.75, from the oldest to the newest.
        const auto [life, color] = m_states[i / 2];
        const ccColor4B faded{color.r, color.g, color.b, saturate<std::uint8_t>(life * 255)};
        m_strip.push_back({m_edges[i].x, m_edges[i].y, 0, faded, float(i % 2), float(i / 2) / m_points.size()});
    }
    drawTexturedVertices(GL_TRIANGLE_STRIP, m_strip, *m_texture, m_blendFunc);
}

} // namespace curtain

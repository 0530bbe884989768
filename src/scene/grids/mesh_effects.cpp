/*
 * Computes where each effect puts the points of a one-piece grid at a given progress. movePoints
 * starts from the rest mesh and writes to the drawn one, so offsets do not pile up from frame to
 * frame. The wave-like effects take their offsets from swing, which also applies the amplitude
 * rate. The lens writes only when something has changed, and relies on the drawn mesh keeping its
 * last shape.
 */
#include "scene/grids/mesh_effects.h"

#include <algorithm>

namespace curtain {

namespace {

/// Radians of a wave for each point of distance.
constexpr float kWaveNumber = 0.01f;

/// Draws every point where `move(vertex, column, row)` takes it from its rest.
template <class Move>
void movePoints(CCGrid3D& grid, Move move)
{
    const auto [columns, rows] = grid.getGridSize();
    for (int column = 0; column <= columns; ++column) {
        for (int row = 0; row <= rows; ++row) {
            Vec3 vertex = grid.getRestVertex(column, row);
            move(vertex, column, row);
            grid.setVertexAt(column, row, vertex);
        }
    }
}

CCPoint flat(const Vec3& vertex)
{
    return {vertex.x, vertex.y};
}

/// Turns a grid of one cell over along an axis. `sideOf` says on which of the two edges across that axis a corner lies.
template <class SideOf>
void flip(CCGrid3D& grid, float progress, float Vec3::*axis, SideOf sideOf)
{
    // A reused grid may have been turned over already.
    const float first = grid.getRestVertex(0, 0).*axis;
    const float last = grid.getRestVertex(1, 1).*axis;
    // After a full turn the corner at column 0 lies at `length` and the one at column 1 at 0. If
    // that mesh is reused, side 1 is the near one and the next flip turns it back.
    const int nearSide = last > first ? 0 : 1;
    const float length = std::max(first, last);

    const float angle = kPi * progress;
    // The near edge moves from 0 to `length` while the far edge goes the other way. With a length
    // of 480, halfway through they are at about 141 and 339, lifted by 120 and -120.
    const float shift = length - length * std::cos(angle / 2);
    const float lift = std::abs(std::floor(length * std::sin(angle) * 0.25f));
    movePoints(grid, [&](Vec3& vertex, int column, int row) {
        const bool isNear = sideOf(column, row) == nearSide;
        vertex.*axis = isNear ? shift : vertex.*axis - shift;
        vertex.z += isNear ? lift : -lift;
    });
}

} // namespace

void CCWaves3D::deform(CCGrid3D& grid, float progress)
{
    movePoints(grid, [&](Vec3& v, int, int) { v.z += swing(m_oscillation, progress, (v.y + v.x) * kWaveNumber); });
}

void CCWaves::deform(CCGrid3D& grid, float progress)
{
    movePoints(grid, [&](Vec3& v, int, int) {
        if (m_vertical)
            v.x += swing(m_oscillation, progress, v.y * kWaveNumber);
        // Uses the x that the vertical wave may just have moved, so the order of the two steps
        // matters when both are on.
        if (m_horizontal)
            v.y += swing(m_oscillation, progress, v.x * kWaveNumber);
    });
}

void CCLiquid::deform(CCGrid3D& grid, float progress)
{
    movePoints(grid, [&](Vec3& v, int column, int row) {
        // The remainder is 0 at both the first and the last line of points. hasValidSize rules out
        // a size of 0, and usableGrid has matched m_gridSize to the grid.
        if (column % m_gridSize.columns == 0 || row % m_gridSize.rows == 0)
            return;
        v.x += swing(m_oscillation, progress, v.x * kWaveNumber);
        v.y += swing(m_oscillation, progress, v.y * kWaveNumber);
    });
}

void CCRipple3D::deform(CCGrid3D& grid, float progress)
{
    movePoints(grid, [&](Vec3& v, int, int) {
        const float fromRim = m_radius - m_position.getDistance(flat(v));
        // With a radius of 100, a point 50 from the centre has strength 0.5 and gets a quarter of
        // the swing. A radius of 0 does no harm, as the result then goes unused.
        const float strength = fromRim / m_radius;
        if (fromRim > 0)
            v.z += swing(m_oscillation, progress, fromRim * 0.1f) * (strength * strength);
    });
}

void CCLens3D::setPosition(const CCPoint& position)
{
    if (position.equals(m_position))
        return;
    m_position = position;
    m_dirty = true;
}

void CCLens3D::onStart(CCNode& target)
{
    Copyable::onStart(target);
    // The base may have put a new, flat grid on the node, or made the current shape the rest mesh.
    // Either way the bulge has to be worked out again.
    m_dirty = true;
}

void CCLens3D::deform(CCGrid3D& grid, float /*progress*/)
{
    constexpr float kLensEffect = 0.7f;
    if (!std::exchange(m_dirty, false))
        return;
    movePoints(grid, [&](Vec3& v, int, int) {
        const float distance = m_position.getDistance(flat(v));
        // With a radius of 100, a point at distance 50 rises by 70 * 0.5^0.7, about 43.
        if (distance > 0 && distance < m_radius)
            v.z += kLensEffect * m_radius * std::pow((m_radius - distance) / m_radius, kLensEffect);
    });
}

void CCTwirl::deform(CCGrid3D& grid, float progress)
{
    // Measured in cells, unlike m_position, which is in points. On a grid of 8 by 6 the middle is
    // (4, 3), so a corner is 5 cells away and turns by five times anglePerCell.
    const CCPoint middle = CCPoint(m_gridSize.columns, m_gridSize.rows) / 2;
    const float anglePerCell = 0.1f * swing(m_oscillation, progress, 0);
    movePoints(grid, [&](Vec3& v, int column, int row) {
        const CCPoint turned =
            flat(v).rotateByAngle(m_position, anglePerCell * middle.getDistance(CCPoint(column, row)));
        v = {turned.x, turned.y, v.z};
    });
}

void CCShaky3D::deform(CCGrid3D& grid, float /*progress*/)
{
    movePoints(grid, [&](Vec3& v, int, int) {
        // Every call draws a new number, so the axes move independently. As the start is the rest
        // position, points jump about it and do not drift off.
        v.x += jitter(m_range);
        v.y += jitter(m_range);
        if (m_shakeZ)
            v.z += jitter(m_range);
    });
}

/// The page is wrapped round a cone that narrows to nothing, and whose apex sinks away below the spine.
void CCPageTurn3D::deform(CCGrid3D& grid, float progress)
{
    const float late = std::max(progress - 0.25f, 0.0f);
    // Stays at -100 for the first quarter, then falls to -381.25 at progress 1.
    const float apex = -100 - 500 * late * late;
    // Narrows from a right angle at progress 0, where the formulas below give back the resting x
    // and y, to 0 at progress 1. The max keeps a negative progress from turning the root into NaN.
    const float coneAngle = kPi / 2 - kPi / 2 * std::sqrt(std::max(progress, 0.0f));
    const float sine = std::sin(coneAngle);
    const float cosine = std::cos(coneAngle);
    movePoints(grid, [&](Vec3& v, int, int) {
        const float fromApex = std::hypot(v.x, v.y - apex);
        const float radius = fromApex * sine;
        // At progress 1 the sine is 0 and cannot be divided by. The radius is 0 as well, so the
        // page ends up edge-on at x = 0.
        const float wrapped = sine == 0 ? 0 : std::asin(v.x / fromApex) / sine;
        const float height = radius * (1 - std::cos(wrapped));
        // Beyond half a turn round the cone, points are held at the spine so as not to come out on
        // its other side.
        v.x = wrapped <= kPi ? radius * std::sin(wrapped) : 0;
        v.y = apex + fromApex - sine * height;
        // Flattened so as to stay in view, and kept clear of the page below.
        v.z = std::max(cosine * height / 7, 0.5f);
    });
}

void CCFlipX3D::deform(CCGrid3D& grid, float progress)
{
    // The grid has one cell, so the column is 0 or 1 and serves directly as the side.
    flip(grid, progress, &Vec3::x, [](int column, int /*row*/) { return column; });
}

void CCFlipY3D::deform(CCGrid3D& grid, float progress)
{
    flip(grid, progress, &Vec3::y, [](int /*column*/, int row) { return row; });
}

} // namespace curtain

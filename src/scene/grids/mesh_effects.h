#pragma once

// The effects that bend a node in one piece. Positions and distances are in the window's points.

#include "scene/grids/grid_action.h"

namespace curtain {

/// Waves towards the viewer that run across the diagonal.
class CCWaves3D : public Copyable<CCWaves3D, CCGrid3DAction> {
public:
    static CCWaves3D* create(float duration, const CCSize& size, unsigned waves, float amplitude)
    {
        return makeGridAction<CCWaves3D>(duration, size, waves, amplitude);
    }

    CCWaves3D(float duration, const GridSize& size, unsigned waves, float amplitude)
        : Copyable(duration, size)
        , m_oscillation{waves, amplitude}
    {
    }

private:
    void deform(CCGrid3D& grid, float progress) override;

    Oscillation m_oscillation;
};

/// Waves in the plane of the screen.
class CCWaves : public Copyable<CCWaves, CCGrid3DAction> {
public:
    static CCWaves* create(float duration, const CCSize& size, unsigned waves, float amplitude, bool horizontal,
                           bool vertical)
    {
        return makeGridAction<CCWaves>(duration, size, waves, amplitude, horizontal, vertical);
    }

    CCWaves(float duration, const GridSize& size, unsigned waves, float amplitude, bool horizontal, bool vertical)
        : Copyable(duration, size)
        , m_oscillation{waves, amplitude}
        , m_horizontal(horizontal)
        , m_vertical(vertical)
    {
    }

private:
    void deform(CCGrid3D& grid, float progress) override;

    Oscillation m_oscillation;
    bool m_horizontal;
    bool m_vertical;
};

/// Sloshes the inside about, and keeps the edges in place.
class CCLiquid : public Copyable<CCLiquid, CCGrid3DAction> {
public:
    static CCLiquid* create(float duration, const CCSize& size, unsigned waves, float amplitude)
    {
        return makeGridAction<CCLiquid>(duration, size, waves, amplitude);
    }

    CCLiquid(float duration, const GridSize& size, unsigned waves, float amplitude)
        : Copyable(duration, size)
        , m_oscillation{waves, amplitude}
    {
    }

private:
    void deform(CCGrid3D& grid, float progress) override;

    Oscillation m_oscillation;
};

/// Rings that fade away towards the radius.
class CCRipple3D : public Copyable<CCRipple3D, CCGrid3DAction> {
public:
    static CCRipple3D* create(float duration, const CCSize& size, const CCPoint& position, float radius, unsigned waves,
                              float amplitude)
    {
        return makeGridAction<CCRipple3D>(duration, size, position, radius, waves, amplitude);
    }

    CCRipple3D(float duration, const GridSize& size, const CCPoint& position, float radius, unsigned waves,
               float amplitude)
        : Copyable(duration, size)
        , m_position(position)
        , m_radius(radius)
        , m_oscillation{waves, amplitude}
    {
    }

    void setPosition(const CCPoint& position) { m_position = position; }

private:
    void deform(CCGrid3D& grid, float progress) override;

    CCPoint m_position;
    float m_radius;
    Oscillation m_oscillation;
};

/// A bulge that stands still, until it is moved.
class CCLens3D : public Copyable<CCLens3D, CCGrid3DAction> {
public:
    static CCLens3D* create(float duration, const CCSize& size, const CCPoint& position, float radius)
    {
        return makeGridAction<CCLens3D>(duration, size, position, radius);
    }

    CCLens3D(float duration, const GridSize& size, const CCPoint& position, float radius)
        : Copyable(duration, size)
        , m_position(position)
        , m_radius(radius)
    {
    }

    void setPosition(const CCPoint& position);

private:
    void onStart(CCNode& target) override;
    void deform(CCGrid3D& grid, float progress) override;

    CCPoint m_position;
    float m_radius;
    bool m_dirty = true;
};

/// Turns to and fro around the position; the further from the middle of the grid, the more.
class CCTwirl : public Copyable<CCTwirl, CCGrid3DAction> {
public:
    static CCTwirl* create(float duration, const CCSize& size, const CCPoint& position, unsigned twirls,
                           float amplitude)
    {
        return makeGridAction<CCTwirl>(duration, size, position, twirls, amplitude);
    }

    CCTwirl(float duration, const GridSize& size, const CCPoint& position, unsigned twirls, float amplitude)
        : Copyable(duration, size)
        , m_position(position)
        , m_oscillation{twirls, amplitude}
    {
    }

    void setPosition(const CCPoint& position) { m_position = position; }

private:
    void deform(CCGrid3D& grid, float progress) override;

    CCPoint m_position;
    Oscillation m_oscillation;
};

/// Moves every point at random, in every frame.
class CCShaky3D : public Copyable<CCShaky3D, CCGrid3DAction> {
public:
    static CCShaky3D* create(float duration, const CCSize& size, int range, bool shakeZ)
    {
        return makeGridAction<CCShaky3D>(duration, size, range, shakeZ);
    }

    CCShaky3D(float duration, const GridSize& size, int range, bool shakeZ)
        : Copyable(duration, size)
        , m_range(range)
        , m_shakeZ(shakeZ)
    {
    }

private:
    void deform(CCGrid3D& grid, float progress) override;

    int m_range;
    bool m_shakeZ;
};

/// Rolls the node up from its bottom right corner, like the page of a book.
class CCPageTurn3D : public Copyable<CCPageTurn3D, CCGrid3DAction> {
public:
    static CCPageTurn3D* create(float duration, const CCSize& size)
    {
        return makeGridAction<CCPageTurn3D>(duration, size);
    }

    CCPageTurn3D(float duration, const GridSize& size)
        : Copyable(duration, size)
    {
    }

private:
    void deform(CCGrid3D& grid, float progress) override;
};

/// Turns the node over from left to right.
class CCFlipX3D : public Copyable<CCFlipX3D, CCGrid3DAction> {
public:
    static CCFlipX3D* create(float duration) { return makeGridAction<CCFlipX3D>(duration); }

    explicit CCFlipX3D(float duration)
        : Copyable(duration, {1, 1})
    {
    }

private:
    void deform(CCGrid3D& grid, float progress) override;
};

/// Turns the node over from bottom to top.
class CCFlipY3D : public Copyable<CCFlipY3D, CCFlipX3D> {
public:
    static CCFlipY3D* create(float duration) { return makeGridAction<CCFlipY3D>(duration); }

    using Copyable::Copyable;

private:
    void deform(CCGrid3D& grid, float progress) override;
};

} // namespace curtain

#pragma once

// The effects that cut a node into tiles.

#include "scene/grids/grid_action.h"

namespace curtain {

/// With any other seed, an effect takes the tiles in the same order every time. With this one it draws the order from
/// the random numbers that the scripts use too.
inline constexpr unsigned kCCTilesUnseeded = 0xFFFFFFFF;

/// Moves every corner at random, in every frame.
class CCShakyTiles3D : public Copyable<CCShakyTiles3D, CCTiledGrid3DAction> {
public:
    static CCShakyTiles3D* create(float duration, const CCSize& size, int range, bool shakeZ)
    {
        return makeGridAction<CCShakyTiles3D>(duration, size, range, shakeZ);
    }

    CCShakyTiles3D(float duration, const GridSize& size, int range, bool shakeZ)
        : Copyable(duration, size)
        , m_range(range)
        , m_shakeZ(shakeZ)
    {
    }

private:
    void deform(CCTiledGrid3D& grid, float progress) override;

    int m_range;
    bool m_shakeZ;
};

/// Moves every corner at random, once.
class CCShatteredTiles3D : public Copyable<CCShatteredTiles3D, CCTiledGrid3DAction> {
public:
    static CCShatteredTiles3D* create(float duration, const CCSize& size, int range, bool shatterZ)
    {
        return makeGridAction<CCShatteredTiles3D>(duration, size, range, shatterZ);
    }

    CCShatteredTiles3D(float duration, const GridSize& size, int range, bool shatterZ)
        : Copyable(duration, size)
        , m_range(range)
        , m_shatterZ(shatterZ)
    {
    }

private:
    void onStart(CCNode& target) override;
    void deform(CCTiledGrid3D& grid, float progress) override;

    int m_range;
    bool m_shatterZ;
    bool m_shattered = false;
};

/// Slides every tile to the place of another.
class CCShuffleTiles : public Copyable<CCShuffleTiles, CCTiledGrid3DAction> {
public:
    static CCShuffleTiles* create(float duration, const CCSize& size, unsigned seed)
    {
        return makeGridAction<CCShuffleTiles>(duration, size, seed);
    }

    CCShuffleTiles(float duration, const GridSize& size, unsigned seed)
        : Copyable(duration, size)
        , m_seed(seed)
    {
    }

private:
    void onStart(CCNode& target) override;
    void deform(CCTiledGrid3D& grid, float progress) override;

    unsigned m_seed;
    /// For each tile, the number of the one whose place it takes.
    std::vector<int> m_destinations;
};

/// Takes the tiles away one by one.
class CCTurnOffTiles : public Copyable<CCTurnOffTiles, CCTiledGrid3DAction> {
public:
    static CCTurnOffTiles* create(float duration, const CCSize& size, unsigned seed = 0)
    {
        return makeGridAction<CCTurnOffTiles>(duration, size, seed);
    }

    CCTurnOffTiles(float duration, const GridSize& size, unsigned seed)
        : Copyable(duration, size)
        , m_seed(seed)
    {
    }

private:
    void onStart(CCNode& target) override;
    void deform(CCTiledGrid3D& grid, float progress) override;

    unsigned m_seed;
    /// For each tile, how many go before it.
    std::vector<int> m_turns;
};

/// Waves towards the viewer that run across the diagonal.
class CCWavesTiles3D : public Copyable<CCWavesTiles3D, CCTiledGrid3DAction> {
public:
    static CCWavesTiles3D* create(float duration, const CCSize& size, unsigned waves, float amplitude)
    {
        return makeGridAction<CCWavesTiles3D>(duration, size, waves, amplitude);
    }

    CCWavesTiles3D(float duration, const GridSize& size, unsigned waves, float amplitude)
        : Copyable(duration, size)
        , m_oscillation{waves, amplitude}
    {
    }

private:
    void deform(CCTiledGrid3D& grid, float progress) override;

    Oscillation m_oscillation;
};

/// Jumps the tiles towards the viewer and away, like the two colours of a chessboard.
class CCJumpTiles3D : public Copyable<CCJumpTiles3D, CCTiledGrid3DAction> {
public:
    static CCJumpTiles3D* create(float duration, const CCSize& size, unsigned jumps, float amplitude)
    {
        return makeGridAction<CCJumpTiles3D>(duration, size, jumps, amplitude);
    }

    CCJumpTiles3D(float duration, const GridSize& size, unsigned jumps, float amplitude)
        : Copyable(duration, size)
        , m_oscillation{jumps, amplitude}
    {
    }

private:
    void deform(CCTiledGrid3D& grid, float progress) override;

    Oscillation m_oscillation;
};

/// Shrinks the tiles away, in a sweep towards the top right corner.
class CCFadeOutTRTiles : public Copyable<CCFadeOutTRTiles, CCTiledGrid3DAction> {
public:
    enum class Towards { TopRight, BottomLeft, Top, Bottom };

    static CCFadeOutTRTiles* create(float duration, const CCSize& size)
    {
        return makeGridAction<CCFadeOutTRTiles>(duration, size);
    }

    CCFadeOutTRTiles(float duration, const GridSize& size, Towards towards = Towards::TopRight)
        : Copyable(duration, size)
        , m_towards(towards)
    {
    }

private:
    void deform(CCTiledGrid3D& grid, float progress) override;

    Towards m_towards;
};

/// The same sweep in another direction.
template <class Base, CCFadeOutTRTiles::Towards Direction>
class FadeOutTiles : public Copyable<FadeOutTiles<Base, Direction>, Base> {
public:
    static FadeOutTiles* create(float duration, const CCSize& size)
    {
        return makeGridAction<FadeOutTiles>(duration, size, Direction);
    }

    using Copyable<FadeOutTiles, Base>::Copyable;
};

using CCFadeOutBLTiles = FadeOutTiles<CCFadeOutTRTiles, CCFadeOutTRTiles::Towards::BottomLeft>;
using CCFadeOutUpTiles = FadeOutTiles<CCFadeOutTRTiles, CCFadeOutTRTiles::Towards::Top>;
using CCFadeOutDownTiles = FadeOutTiles<CCFadeOutUpTiles, CCFadeOutTRTiles::Towards::Bottom>;

/// Slides the rows out of the window: the first to the left, the second to the right, and so on.
class CCSplitRows : public Copyable<CCSplitRows, CCTiledGrid3DAction> {
public:
    static CCSplitRows* create(float duration, unsigned rows) { return makeGridAction<CCSplitRows>(duration, rows); }

    CCSplitRows(float duration, unsigned rows)
        : Copyable(duration, {1, saturate<int, double>(rows)})
    {
    }

private:
    void deform(CCTiledGrid3D& grid, float progress) override;
};

/// Slides the columns out of the window: the first down, the second up, and so on.
class CCSplitCols : public Copyable<CCSplitCols, CCTiledGrid3DAction> {
public:
    static CCSplitCols* create(float duration, unsigned columns)
    {
        return makeGridAction<CCSplitCols>(duration, columns);
    }

    CCSplitCols(float duration, unsigned columns)
        : Copyable(duration, {saturate<int, double>(columns), 1})
    {
    }

private:
    void deform(CCTiledGrid3D& grid, float progress) override;
};

} // namespace curtain

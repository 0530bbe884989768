#include "bindings/scene/bind_action.h"
#include "scene/grids/mesh_effects.h"
#include "scene/grids/tile_effects.h"

namespace curtain {

namespace {

void bindBases(Module& lua)
{
    lua.type<CCGridAction, CCActionInterval>("CCGridAction");
    lua.type<CCGrid3DAction, CCGridAction>("CCGrid3DAction");
    bindAction<CCTiledGrid3DAction, CCGridAction>(lua, "CCTiledGrid3DAction");
    bindAction<CCAccelDeccelAmplitude>(lua, "CCAccelDeccelAmplitude");
    bindAction<CCAccelAmplitude>(lua, "CCAccelAmplitude");
    bindAction<CCDeccelAmplitude>(lua, "CCDeccelAmplitude");
    bindAction<CCStopGrid, CCActionInstant>(lua, "CCStopGrid");
    bindAction<CCReuseGrid, CCActionInstant>(lua, "CCReuseGrid");
}

template <class T>
void bindEffectWithCentre(Module& lua, const char* name)
{
    bindAction<T, CCGrid3DAction>(lua, name)
        .method("setPosition",
                [](T& effect, float x, float y) {
                    effect.setPosition({x, y});
                })
        .template method<&T::setPosition>("setPosition");
}

void bindMeshEffects(Module& lua)
{
    using Base = CCGrid3DAction;
    bindAction<CCWaves3D, Base>(lua, "CCWaves3D");
    bindAction<CCFlipX3D, Base>(lua, "CCFlipX3D");
    bindAction<CCFlipY3D, CCFlipX3D>(lua, "CCFlipY3D");
    bindAction<CCShaky3D, Base>(lua, "CCShaky3D");
    bindAction<CCLiquid, Base>(lua, "CCLiquid");
    bindAction<CCWaves, Base>(lua, "CCWaves");
    bindAction<CCPageTurn3D, Base>(lua, "CCPageTurn3D");
    bindEffectWithCentre<CCLens3D>(lua, "CCLens3D");
    bindEffectWithCentre<CCRipple3D>(lua, "CCRipple3D");
    bindEffectWithCentre<CCTwirl>(lua, "CCTwirl");
}

void bindTileEffects(Module& lua)
{
    using Base = CCTiledGrid3DAction;
    bindAction<CCShakyTiles3D, Base>(lua, "CCShakyTiles3D");
    bindAction<CCShatteredTiles3D, Base>(lua, "CCShatteredTiles3D");
    bindAction<CCShuffleTiles, Base>(lua, "CCShuffleTiles");
    bindAction<CCFadeOutTRTiles, Base>(lua, "CCFadeOutTRTiles");
    bindAction<CCFadeOutBLTiles, CCFadeOutTRTiles>(lua, "CCFadeOutBLTiles");
    bindAction<CCFadeOutUpTiles, CCFadeOutTRTiles>(lua, "CCFadeOutUpTiles");
    bindAction<CCFadeOutDownTiles, CCFadeOutUpTiles>(lua, "CCFadeOutDownTiles");
    bindAction<CCTurnOffTiles, Base>(lua, "CCTurnOffTiles", defaults(0));
    bindAction<CCWavesTiles3D, Base>(lua, "CCWavesTiles3D");
    bindAction<CCJumpTiles3D, Base>(lua, "CCJumpTiles3D");
    bindAction<CCSplitRows, Base>(lua, "CCSplitRows");
    bindAction<CCSplitCols, Base>(lua, "CCSplitCols");
}

} // namespace

void bindGridActions(Module& lua)
{
    bindBases(lua);
    bindMeshEffects(lua);
    bindTileEffects(lua);
}

} // namespace curtain

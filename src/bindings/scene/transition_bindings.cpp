/*
 * Registers the scene transitions with the script module, each with a create function that scripts
 * call with a duration, the incoming scene and whatever else the class needs. Two helper templates
 * do the repeated work: one binds create with its full argument list, the other adds a shorter
 * form. bindTransitions registers CCTransitionScene first and then the groups, and within each
 * group a class comes before those that name it as base. CCTransitionScene itself builds on
 * CCScene, which bindLayers registers.
 */
#include "scene/transitions/grid_transitions.h"
#include "scene/transitions/moving_transitions.h"
#include "scene/transitions/overlay_transitions.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

template <class T, class Base = CCTransitionScene>
void bindTransition(Module& lua, const char* name)
{
    // The type of this expression depends on T, so the word template is needed for the compiler to
    // read the angle bracket as the start of template arguments. &T::create must name a single
    // function, so a class with an overloaded create can't go through this helper.
    lua.type<T, Base>(name).template function<&T::create>("create");
}

/// For a class whose third argument may be left out.
template <class T, class Base = CCTransitionSceneOriented>
void bindTransitionWithOption(Module& lua, const char* name)
{
    // A function pointer doesn't carry C++ default arguments, so binding &T::create alone would
    // make the third argument required. The lambda calls T::create with two arguments and lets the
    // compiler fill in the class's own default. So create(0.5, scene) takes the lambda, and
    // create(0.5, scene, kCCTransitionOrientationUpOver) takes the full form of a flip.
    lua.type<T, Base>(name)
        .function("create", [](float duration, CCScene* incoming) { return T::create(duration, incoming); })
        .template function<&T::create>("create");
}

void bindMovingTransitions(Module& lua)
{
    bindTransition<CCTransitionRotoZoom>(lua, "CCTransitionRotoZoom");
    bindTransition<CCTransitionJumpZoom>(lua, "CCTransitionJumpZoom");
    bindTransition<CCTransitionShrinkGrow>(lua, "CCTransitionShrinkGrow");
    bindTransition<CCTransitionMoveInL>(lua, "CCTransitionMoveInL");
    // The second template argument replaces the default base. It has to follow the C++
    // inheritance, which here runs from the left-hand variant to the other three directions.
    bindTransition<CCTransitionMoveInR, CCTransitionMoveInL>(lua, "CCTransitionMoveInR");
    bindTransition<CCTransitionMoveInT, CCTransitionMoveInL>(lua, "CCTransitionMoveInT");
    bindTransition<CCTransitionMoveInB, CCTransitionMoveInL>(lua, "CCTransitionMoveInB");
    bindTransition<CCTransitionSlideInL>(lua, "CCTransitionSlideInL");
    bindTransition<CCTransitionSlideInR, CCTransitionSlideInL>(lua, "CCTransitionSlideInR");
    bindTransition<CCTransitionSlideInT, CCTransitionSlideInL>(lua, "CCTransitionSlideInT");
    bindTransition<CCTransitionSlideInB, CCTransitionSlideInL>(lua, "CCTransitionSlideInB");
}

void bindFlips(Module& lua)
{
    lua.constant("kCCTransitionOrientationLeftOver", kCCTransitionOrientationLeftOver);
    lua.constant("kCCTransitionOrientationRightOver", kCCTransitionOrientationRightOver);
    lua.constant("kCCTransitionOrientationUpOver", kCCTransitionOrientationUpOver);
    lua.constant("kCCTransitionOrientationDownOver", kCCTransitionOrientationDownOver);
    // The base of the flips gets the full form of create alone, so scripts have to pass its
    // orientation.
    bindTransition<CCTransitionSceneOriented>(lua, "CCTransitionSceneOriented");
    bindTransitionWithOption<CCTransitionFlipX>(lua, "CCTransitionFlipX");
    bindTransitionWithOption<CCTransitionFlipY>(lua, "CCTransitionFlipY");
    bindTransitionWithOption<CCTransitionFlipAngular>(lua, "CCTransitionFlipAngular");
    bindTransitionWithOption<CCTransitionZoomFlipX>(lua, "CCTransitionZoomFlipX");
    bindTransitionWithOption<CCTransitionZoomFlipY>(lua, "CCTransitionZoomFlipY");
    bindTransitionWithOption<CCTransitionZoomFlipAngular>(lua, "CCTransitionZoomFlipAngular");
}

void bindOverlayTransitions(Module& lua)
{
    // Fade also has an optional third argument, but it isn't an oriented transition, so the
    // helper's default base is replaced by CCTransitionScene.
    bindTransitionWithOption<CCTransitionFade, CCTransitionScene>(lua, "CCTransitionFade");
    bindTransition<CCTransitionCrossFade>(lua, "CCTransitionCrossFade");
    // Registered without create, since it serves as the shared base of the six progress
    // transitions below.
    lua.type<CCTransitionProgress, CCTransitionScene>("CCTransitionProgress");
    bindTransition<CCTransitionProgressRadialCCW, CCTransitionProgress>(lua, "CCTransitionProgressRadialCCW");
    bindTransition<CCTransitionProgressRadialCW, CCTransitionProgress>(lua, "CCTransitionProgressRadialCW");
    bindTransition<CCTransitionProgressHorizontal, CCTransitionProgress>(lua, "CCTransitionProgressHorizontal");
    bindTransition<CCTransitionProgressVertical, CCTransitionProgress>(lua, "CCTransitionProgressVertical");
    bindTransition<CCTransitionProgressInOut, CCTransitionProgress>(lua, "CCTransitionProgressInOut");
    bindTransition<CCTransitionProgressOutIn, CCTransitionProgress>(lua, "CCTransitionProgressOutIn");
}

void bindGridTransitions(Module& lua)
{
    bindTransition<CCTransitionTurnOffTiles>(lua, "CCTransitionTurnOffTiles");
    bindTransition<CCTransitionSplitCols>(lua, "CCTransitionSplitCols");
    bindTransition<CCTransitionSplitRows, CCTransitionSplitCols>(lua, "CCTransitionSplitRows");
    bindTransition<CCTransitionFadeTR>(lua, "CCTransitionFadeTR");
    bindTransition<CCTransitionFadeBL, CCTransitionFadeTR>(lua, "CCTransitionFadeBL");
    bindTransition<CCTransitionFadeUp, CCTransitionFadeTR>(lua, "CCTransitionFadeUp");
    bindTransition<CCTransitionFadeDown, CCTransitionFadeTR>(lua, "CCTransitionFadeDown");
    bindTransition<CCTransitionPageTurn>(lua, "CCTransitionPageTurn");
}

} // namespace

void bindTransitions(Module& lua)
{
    lua.type<CCTransitionScene, CCScene>("CCTransitionScene");
    bindMovingTransitions(lua);
    bindFlips(lua);
    bindOverlayTransitions(lua);
    bindGridTransitions(lua);
}

} // namespace curtain

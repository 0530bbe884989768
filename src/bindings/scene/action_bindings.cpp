#include "base/array.h"
#include "base/set.h"
#include "bindings/scene/bind_action.h"
#include "scene/actions/follow.h"
#include "scene/actions/instant_actions.h"
#include "scene/actions/speed.h"
#include "scene/actions/timing_actions.h"
#include "stage/action_manager.h"
#include "stage/node.h"

namespace curtain {

namespace {

void bindBases(Module& lua)
{
    lua.type<CCAction, CCObject>("CCAction")
        .method<&CCAction::isDone>("isDone")
        .method<&CCAction::step>("step")
        .method<&CCAction::update>("update")
        .method<&CCAction::getTag>("getTag")
        .method<&CCAction::setTag>("setTag");
    lua.type<CCFiniteTimeAction, CCAction>("CCFiniteTimeAction")
        .method<&copyOf<CCFiniteTimeAction>>("copy", owned)
        .method<&CCFiniteTimeAction::getDuration>("getDuration")
        .method<&CCFiniteTimeAction::reverse>("reverse");
    lua.type<CCActionInstant, CCFiniteTimeAction>("CCActionInstant");
    lua.type<CCActionInterval, CCFiniteTimeAction>("CCActionInterval").method<&copyOf<CCActionInterval>>("copy", owned);
}

void bindManager(Module& lua)
{
    using T = CCActionManager;
    lua.type<T, CCObject>("CCActionManager")
        .method<&T::addAction>("addAction")
        .method<&T::removeAllActions>("removeAllActions")
        .method<&T::removeAllActionsFromTarget>("removeAllActionsFromTarget", nullable<1>)
        .method<&T::removeAction>("removeAction", nullable<1>)
        .method<&T::removeActionByTag>("removeActionByTag", nullable<2>)
        .method<&T::getActionByTag>("getActionByTag", nullable<2>)
        .method<&T::numberOfRunningActionsInTarget>("numberOfRunningActionsInTarget", nullable<1>)
        .method<&T::pauseTarget>("pauseTarget", nullable<1>)
        .method<&T::resumeTarget>("resumeTarget", nullable<1>)
        .method<&T::pauseAllRunningActions>("pauseAllRunningActions")
        .method<&T::resumeTargets>("resumeTargets", nullable<1>);
}

void bindOpenEndedActions(Module& lua)
{
    lua.type<CCSpeed, CCAction>("CCSpeed")
        .function<&CCSpeed::create>("create")
        .method<&CCSpeed::getSpeed>("getSpeed")
        .method<&CCSpeed::setSpeed>("setSpeed");
    lua.type<CCFollow, CCAction>("CCFollow")
        .function<&CCFollow::create>("create")
        .function("create", [](CCNode* followed) { return CCFollow::create(followed); })
        .method<&CCFollow::isBoundarySet>("isBoundarySet")
        .method<&CCFollow::setBoudarySet>("setBoudarySet");
}

template <class T, class Base>
void bindCall(Module& lua, const char* name)
{
    lua.type<T, Base>(name).function("create", [](ScriptHandler handler) { return T::create(handler); });
}

void bindInstantActions(Module& lua)
{
    bindAction<CCShow, CCActionInstant>(lua, "CCShow");
    bindAction<CCHide, CCActionInstant>(lua, "CCHide");
    bindAction<CCToggleVisibility, CCActionInstant>(lua, "CCToggleVisibility");
    bindAction<CCRemoveSelf, CCActionInstant>(lua, "CCRemoveSelf", defaults(true));
    bindAction<CCPlace, CCActionInstant>(lua, "CCPlace");
    bindCall<CCCallFunc, CCActionInstant>(lua, "CCCallFunc");
    bindCall<CCCallFuncN, CCCallFunc>(lua, "CCCallFuncN");
}

template <class T>
void bindPair(Module& lua, const char* name)
{
    lua.type<T, CCActionInterval>(name)
        .function("create", [](CCArray* actions) { return T::create(actions); })
        .template function<&T::createWithTwoActions>("createWithTwoActions");
}

void bindTimingActions(Module& lua)
{
    bindPair<CCSequence>(lua, "CCSequence");
    bindPair<CCSpawn>(lua, "CCSpawn");
    bindAction<CCRepeat>(lua, "CCRepeat");
    bindAction<CCRepeatForever>(lua, "CCRepeatForever");
    bindAction<CCDelayTime>(lua, "CCDelayTime");
    bindAction<CCReverseTime>(lua, "CCReverseTime");
    bindAction<CCTargetedAction>(lua, "CCTargetedAction", nullable<1>);
}

} // namespace

void bindActions(Module& lua)
{
    bindBases(lua);
    bindManager(lua);
    bindOpenEndedActions(lua);
    bindInstantActions(lua);
    bindTimingActions(lua);
}

} // namespace curtain

/*
 * Registers with Lua the timeline animations: the action that plays frames, the timelines it is
 * made of, and the cache and node reader that load them from files or from content. The action and
 * its timelines are ordinary objects that scripts create and destroy, while the cache and the
 * reader are reached through getInstance and ended through destroyInstance. bindTimelines is the
 * entry point and registers the frame type before the classes.
 */
#include "authoring/timelines/action_timeline_cache.h"
#include "authoring/timelines/node_reader.h"
#include "bindings/shared_instance.h"
#include "script/host/call_script.h"
#include "stage/node.h"

namespace curtain {

namespace {

void bindActionTimeline(Module& lua)
{
    using T = ActionTimeline;
    // gotoFrameAndPlay has three C++ versions, so each binding picks one by its parameter list;
    // the bare member name would be ambiguous. Only the shortest has a default:
    // gotoFrameAndPlay(10) becomes gotoFrameAndPlay(10, true), while the calls with two or three
    // frame numbers must give the flag, as in gotoFrameAndPlay(0, 60, false). The frame event
    // handler has to be a Lua function, which scriptCallback wraps into a C++ callback. To drop
    // it, a script calls clearFrameEventCallFunc and does not pass nil.
    lua.type<T, CCAction>("ActionTimeline")
        .function<&T::create>("create")
        .constructor<>()
        .destructor()
        .method<&T::init>("init")
        .method<overload<int, bool>(&T::gotoFrameAndPlay)>("gotoFrameAndPlay", defaults(true))
        .method<overload<int, int, bool>(&T::gotoFrameAndPlay)>("gotoFrameAndPlay")
        .method<overload<int, int, int, bool>(&T::gotoFrameAndPlay)>("gotoFrameAndPlay")
        .method<&T::gotoFrameAndPause>("gotoFrameAndPause")
        .method<&T::pause>("pause")
        .method<&T::resume>("resume")
        .method<&T::isPlaying>("isPlaying", constant<0>)
        .method<&T::setTimeSpeed>("setTimeSpeed")
        .method<&T::getTimeSpeed>("getTimeSpeed", constant<0>)
        .method<&T::setDuration>("setDuration")
        .method<&T::getDuration>("getDuration", constant<0>)
        .method<&T::getStartFrame>("getStartFrame", constant<0>)
        .method<&T::getEndFrame>("getEndFrame", constant<0>)
        .method<&T::setCurrentFrame>("setCurrentFrame")
        .method<&T::getCurrentFrame>("getCurrentFrame", constant<0>)
        .method<&T::addTimeline>("addTimeline", nullable<1>)
        .method<&T::removeTimeline>("removeTimeline", nullable<1>)
        .method<&T::clone>("clone", constant<0>)
        .method<&T::reverse>("reverse", constant<0>)
        .method<&T::step>("step")
        .method<&T::startWithTarget>("startWithTarget", nullable<1>)
        .method<&T::isDone>("isDone")
        .method(
            "setFrameEventCallFunc",
            [](T& action, ScriptHandler handler) { action.setFrameEventCallFunc(scriptCallback(handler)); },
            functionOnly<1>)
        .method<&T::clearFrameEventCallFunc>("clearFrameEventCallFunc");
}

void bindCache(Module& lua)
{
    using T = ActionTimelineCache;
    // No constructor is bound, so a script gets the cache from getInstance. The marks nullable and
    // echoed go together on each text argument: loadAnimationActionWithContent has two such
    // arguments and so lists 1 and 2 in both marks, the others only 1.
    lua.type<T, CCObject>("ActionTimelineCache")
        .function<&T::getInstance>("getInstance")
        .function<&T::destroyInstance>("destroyInstance")
        .method<&deleteInstance<T>>("delete")
        .method<&T::purge>("purge")
        .method<&T::init>("init")
        .method<&T::removeAction>("removeAction", nullable<1>, echoed<1>)
        .method<&T::createAction>("createAction", nullable<1>, echoed<1>)
        .method<&T::loadAnimationActionWithFile>("loadAnimationActionWithFile", nullable<1>, echoed<1>)
        .method<&T::loadAnimationActionWithContent>("loadAnimationActionWithContent", nullable<1, 2>, echoed<1, 2>);
}

void bindNodeReader(Module& lua)
{
    using T = NodeReader;
    // Unlike the cache, this class also has a constructor, so a script can make a reader of its
    // own beside the shared one. Both kinds are deleted through the same helper, deleteInstance.
    lua.type<T, CCObject>("NodeReader")
        .function<&T::getInstance>("getInstance")
        .function<&T::destroyInstance>("destroyInstance")
        .constructor<>()
        .method<&deleteInstance<T>>("delete")
        .method<&T::purge>("purge")
        .method<&T::init>("init")
        .method<&T::createNode>("createNode", nullable<1>, echoed<1>)
        .method<&T::loadNodeWithFile>("loadNodeWithFile", nullable<1>, echoed<1>)
        .method<&T::loadNodeWithContent>("loadNodeWithContent", nullable<1>, echoed<1>)
        .method<&T::setRecordJsonPath>("setRecordJsonPath")
        .method<&T::isRecordJsonPath>("isRecordJsonPath", constant<0>)
        .method<&T::setJsonPath>("setJsonPath", nullable<1>)
        .method<&T::getJsonPath>("getJsonPath", constant<0>);
}

void bindTimeline(Module& lua)
{
    using T = Timeline;
    // The setters for the node and for the owning action accept nil, which lets a script detach a
    // timeline from either. The frame methods take the Frame type that bindTimelines registers.
    lua.type<T, CCObject>("Timeline")
        .function<&T::create>("create")
        .constructor<>()
        .destructor()
        .method<&T::init>("init")
        .method<&T::gotoFrame>("gotoFrame")
        .method<&T::stepToFrame>("stepToFrame")
        .method<&T::getFrames>("getFrames")
        .method<&T::addFrame>("addFrame", nullable<1>)
        .method<&T::insertFrame>("insertFrame", nullable<1>)
        .method<&T::removeFrame>("removeFrame", nullable<1>)
        .method<&T::setActionTag>("setActionTag")
        .method<&T::getActionTag>("getActionTag", constant<0>)
        .method<&T::setNode>("setNode", nullable<1>)
        .method<&T::getNode>("getNode", constant<0>)
        .method<&T::setActionTimeline>("setActionTimeline", nullable<1>)
        .method<&T::getActionTimeline>("getActionTimeline", constant<0>)
        .method<&T::clone>("clone");
}

} // namespace

void bindTimelines(Module& lua)
{
    // A frame has no methods in this binding. Scripts only pass it to addFrame, insertFrame and
    // removeFrame, so its name is registered before Timeline is bound.
    lua.opaque<Frame>("Frame");
    bindActionTimeline(lua);
    bindCache(lua);
    bindNodeReader(lua);
    bindTimeline(lua);
}

} // namespace curtain

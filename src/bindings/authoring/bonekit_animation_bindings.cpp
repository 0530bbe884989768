// The skeletal-animation kit: animations, their data, their states and their events.

#include "authoring/bonekit/bone_kit.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

using namespace boneKit;
using Text = const std::string&;

/// An animation answers the new state, and a node nothing.
template <class T>
auto gotoAndPlay(T& self, Text name, std::optional<float> fadeInTime, float duration, float loop, int layer, Text group,
                 Text fadeOutMode, bool controlsDisplays, bool freezesOthers, bool waits)
{
    // The braces fill Options by position, so this order has to follow the struct's members;
    // swapping the three flags, for instance, would still compile. An empty fadeInTime is turned
    // into -1 here, since the list of defaults in addGotoAndPlay does not reach that far forward.
    const Animation::Options options{fadeInTime.value_or(-1), duration,      loop, layer, group, fadeOutMode,
                                     controlsDisplays,        freezesOthers, waits};
    // The test has to be constexpr: the branch not taken is then never instantiated, so Animation
    // needs no getAnimation, and auto deduces a separate return type for each T.
    if constexpr (std::is_same_v<T, Animation>)
        return self.gotoAndPlay(name, options);
    else
        self.getAnimation().gotoAndPlay(name, options);
}

// Uses extend instead of a type chain, so that one registration serves both Animation and
// CCBoneKit, and the two cannot drift apart in names or defaults. CCBoneKit itself is registered
// in bindKitNode.
template <class T>
void addGotoAndPlay(Module& lua)
{
    // The eight defaults belong to the last eight of the ten arguments, from duration on. A call
    // with only the name "run" thus plays with duration -1, loop kNoValue, layer 0, an empty
    // group, SAME_LAYER_AND_GROUP and three times true. The nullable positions 1, 6 and 7 are the
    // strings: name, group and fade-out mode. A new parameter shifts both lists.
    lua.extend<T>().template method<&gotoAndPlay<T>>(
        "gotoAndPlay", nullable<1, 6, 7>,
        defaults(-1, kNoValue, 0, "", Animation::SAME_LAYER_AND_GROUP, true, true, true));
}

void bindAnimation(Module& lua)
{
    using T = Animation;
    // getMovementID is a second script name for getLastAnimationName. The text constants at the
    // end are the strings that a script can give gotoAndPlay as its fade-out mode. getState fills
    // in 0 when its last argument is left out.
    lua.type<T>("Animation")
        .method<&T::getLastAnimationName>("getLastAnimationName")
        .method<&T::getLastAnimationName>("getMovementID", native("getLastAnimationName"))
        .method<&T::getAnimationData>("getAnimationData", nullable<1>, echoed<1>)
        .method<&T::getLastAnimationState>("getLastAnimationState")
        .method<&T::getIsPlaying>("getIsPlaying")
        .method<&T::getIsComplete>("getIsComplete")
        .method<&T::getTimeScale>("getTimeScale")
        .method<&T::setTimeScale>("setTimeScale")
        .constructor<Armature*>(nullable<1>)
        .method<&T::dispose>("dispose")
        .method<&T::play>("play")
        .method<&T::stop>("stop")
        .method<&T::getState>("getState", nullable<1>, defaults(0))
        .method<&T::hasAnimation>("hasAnimation", nullable<1>)
        .method<&T::advanceTime>("advanceTime")
        .method<&T::setActive>("setActive")
        .method<&T::addLayer>("addLayer")
        .method<&T::addState>("addState")
        .method<&T::removeState>("removeState")
        .text("NONE", T::NONE)
        .text("SAME_LAYER", T::SAME_LAYER)
        .text("SAME_GROUP", T::SAME_GROUP)
        .text("SAME_LAYER_AND_GROUP", T::SAME_LAYER_AND_GROUP)
        .text("ALL", T::ALL);
    // Extends the type that the chain above has just registered, so it stays behind that chain.
    addGotoAndPlay<T>(lua);
}

/// A state that a script has borrowed is the script's until it comes back.
void returnState(AnimationState& state, lua_State* L)
{
    // Runs before the release below, which may drop the last reference: the state must still exist
    // while it is being returned.
    AnimationState::returnObject(state);
    // Stack index 2 is the state's own box, as index 1 holds the class table in a call such as
    // AnimationState:returnObject(state). The reference given up here is the one that
    // borrowObject, bound as owned, left with the script. When the box holds none, the count is
    // left alone.
    if (binder::takeScriptReference(*binder::toBox(L, 2)))
        state.release();
}

void bindState(Module& lua)
{
    using T = AnimationState;
    // borrowObject, returnObject and clear are called on the class, the rest on a state. Defaults
    // cover trailing arguments: addMixingTransform("arm") becomes ("arm", kMixEverything, true).
    // removeMixingTransform also needs a call with no arguments at all, which its one default
    // cannot supply, so a lambda passes an empty name and true.
    lua.type<T>("AnimationState")
        .function<&T::borrowObject>("borrowObject", owned)
        .function<&returnState>("returnObject")
        .function<&T::clear>("clear")
        .method<&T::getClip>("getClip")
        .method<&T::getLoopCount>("getLoopCount")
        .method<&T::getLoop>("getLoop")
        .method<&T::getLayer>("getLayer")
        .method<&T::getIsPlaying>("getIsPlaying")
        .method<&T::getIsComplete>("getIsComplete")
        .method<&T::getFadeInTime>("getFadeInTime")
        .method<&T::getTotalTime>("getTotalTime")
        .method<&T::getCurrentTime>("getCurrentTime")
        .method<&T::setCurrentTime>("setCurrentTime")
        .method<&T::getTimeScale>("getTimeScale")
        .method<&T::setTimeScale>("setTimeScale")
        .method<&T::fadeIn>("fadeIn")
        .method<&T::fadeOut>("fadeOut", defaults(false))
        .method<&T::play>("play")
        .method<&T::stop>("stop")
        .method<&T::getMixingTransform>("getMixingTransform", nullable<1>, echoed<1>)
        .method<&T::addMixingTransform>("addMixingTransform", nullable<1>, echoed<1>,
                                        defaults(TimelineState::kMixEverything, true))
        .method<&T::removeMixingTransform>("removeMixingTransform", nullable<1>, echoed<1>, defaults(true))
        .method("removeMixingTransform", [](T& state) { state.removeMixingTransform("", true); })
        .method<&T::advanceTime>("advanceTime")
        .method<&T::updateTimelineStates>("updateTimelineStates")
        .method<&T::addTimelineState>("addTimelineState", nullable<1>, echoed<1>)
        .method<&T::removeTimelineState>("removeTimelineState", nullable<1>, echoed<1>)
        .method<&T::clearAll>("clearAll");
}

void bindData(Module& lua)
{
    using T = AnimationData;
    // Has a name but no members for scripts, which is enough to carry a timeline to addTimeline.
    lua.opaque<TransformTimeline>("TransformTimeline");
    // fadeInTime can be set in two ways: the field stores the number directly, while setFadeInTime
    // goes through the class's own code.
    lua.type<T>("AnimationData")
        .field<&T::frameRate>("frameRate")
        .field<&T::name>("name")
        .field<&T::loop>("loop")
        .field<&T::tweenEasing>("tweenEasing")
        .field<&T::fadeInTime>("fadeInTime")
        .field<&T::duration>("duration")
        .field<&T::scale>("scale")
        .constructor<>()
        .destructor()
        .method<&T::setFadeInTime>("setFadeInTime")
        .method<&T::dispose>("dispose")
        .method<&T::getTimeline>("getTimeline", nullable<1>, echoed<1>)
        .method<&T::addTimeline>("addTimeline", nullable<1, 2>, echoed<2>);
}

/// A variable of a frame event that reads as nil once its object has gone.
template <class Target, Weak<Target> FrameEvent::*Member>
struct Watched {
    // Hands out a raw pointer that does not keep the target alive. Member is a template argument,
    // so each variable gets its own plain function, whose address can be bound.
    static Target* get(FrameEvent& event) { return event.*Member; }
    // Null is a valid target and clears the variable; the setter is bound as nullable for this
    // reason.
    static void set(FrameEvent& event, Target* target) { event.*Member = target; }

    static void bind(Module& lua, const char* name)
    {
        // The keyword template is needed before setter but not before getter: extend<FrameEvent>()
        // is the same for every instantiation, whereas the result of getter<&get> depends on the
        // template parameters.
        lua.extend<FrameEvent>().getter<&get>(name).template setter<&set>(name, nullable<1>);
    }
};

void bindEvents(Module& lua)
{
    lua.type<Event>("Event").method<&Event::getType>("getType");

    using A = AnimationEvent;
    // MOVEMENT_CHANGE and FADE_IN hold the same text, so a script that compares an event's type
    // with either gets the same answer and cannot tell them apart. FrameEvent has such a pair too,
    // in MOVEMENT_FRAME_EVENT and ANIMATION_FRAME_EVENT.
    lua.type<A, Event>("AnimationEvent")
        .method<&A::getMovementID>("getMovementID")
        .text("MOVEMENT_CHANGE", A::FADE_IN)
        .text("FADE_IN", A::FADE_IN)
        .text("FADE_OUT", A::FADE_OUT)
        .text("START", A::START)
        .text("COMPLETE", A::COMPLETE)
        .text("LOOP_COMPLETE", A::LOOP_COMPLETE)
        .text("FADE_IN_COMPLETE", A::FADE_IN_COMPLETE)
        .text("FADE_OUT_COMPLETE", A::FADE_OUT_COMPLETE);

    using F = FrameEvent;
    lua.type<F, Event>("FrameEvent")
        .field<&F::frameLabel>("frameLabel")
        .constructor<std::string>(nullable<1>, echoed<1>)
        .text("MOVEMENT_FRAME_EVENT", F::ANIMATION_FRAME_EVENT)
        .text("ANIMATION_FRAME_EVENT", F::ANIMATION_FRAME_EVENT)
        .text("BONE_FRAME_EVENT", F::BONE_FRAME_EVENT);
    // These three are Weak members, which a plain field binding would expose as they are; Watched
    // turns them into pointers. Each call extends FrameEvent, so it follows the type's
    // registration.
    Watched<Bone, &F::bone>::bind(lua, "bone");
    Watched<Armature, &F::armature>::bind(lua, "armature");
    Watched<AnimationState, &F::animationState>::bind(lua, "animationState");
}

} // namespace

void bindBoneKitAnimations(Module& lua)
{
    bindAnimation(lua);
    // The node accepts the same arguments and defaults as its animation, to which the call is
    // passed on.
    addGotoAndPlay<CCBoneKit>(lua);
    bindState(lua);
    bindData(lua);
    bindEvents(lua);
}

} // namespace curtain

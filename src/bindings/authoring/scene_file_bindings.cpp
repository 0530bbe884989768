/*
 * Registers with Lua the components that attach to scene nodes, the classes that play actions, and
 * the reader that creates nodes from a scene file. Each helper binds one class to the module it is
 * given, and bindSceneFiles runs them all. Many audio methods pass the component by and go to the
 * one shared sound engine, so a volume set through one component holds for the others too. The
 * marks nullable and constant refer to arguments by position, with 0 for the object itself and 1
 * for the first argument, so a changed parameter list needs its marks changed as well.
 */
#include "audio/simple_audio_engine.h"
#include "authoring/scenes/action_manager.h"
#include "authoring/scenes/com_attribute.h"
#include "authoring/scenes/com_audio.h"
#include "authoring/scenes/com_controller.h"
#include "authoring/scenes/com_render.h"
#include "authoring/scenes/scene_reader.h"
#include "bindings/shared_instance.h"
#include "ui/widgets/json_value.h"

namespace curtain {

namespace {

using Sound = curtain_audio::SimpleAudioEngine;

/// An operation of the sound engine, as a method of the audio component.
template <auto Operation>
struct OfSoundEngine;

// Takes a pointer to an engine member apart into its result and parameter types, so that call gets
// the same signature with a component in front. Only non-const members fit this pattern. Any other
// pointer meets the bodiless primary template and does not compile.
template <class Result, class... Params, Result (Sound::*Operation)(Params...)>
struct OfSoundEngine<Operation> {
    // The component is there only so that a script can write component:pauseAllEffects(); nothing
    // is read from it. The engine is fetched anew on each call, so the binding keeps no pointer to
    // it.
    static Result call(CCComAudio&, Params... params) { return (Sound::sharedEngine()->*Operation)(params...); }
};

// A plain function pointer known at compile time, which is what .method<...> needs as its template
// argument.
template <auto Operation>
constexpr auto forwarded = &OfSoundEngine<Operation>::call;

void bindController(Module& lua)
{
    using T = CCComController;
    // Registered without methods: a script can hold such a delegate and pass it on, but calls
    // nothing on it through this binding.
    lua.opaque<CCInputDelegate>("CCInputDelegate");
    // CCComponent is the parent whose methods the script class inherits. The delegate is a further
    // C++ base, which may lie at another address inside the object, so it is reached through a
    // view of its own and not by reusing the same pointer.
    lua.type<T, CCComponent>("CCComController")
        .constructor<>()
        .destructor()
        .method<&T::init>("init")
        .method<&T::update>("update")
        .method<&T::isEnabled>("isEnabled", constant<0>)
        .method<&T::setEnabled>("setEnabled")
        .function<&T::create>("create")
        .baseView<CCInputDelegate>("__CCInputDelegate__");
}

void bindAudioComponent(Module& lua)
{
    using T = CCComAudio;
    // playBackgroundMusic and playEffect are each bound twice, once to the component's own member
    // and once to the engine's, whose last argument is false when left out. The two must stay
    // different in their arguments for a call to find the right one. The word end is reserved in
    // Lua, so a script has to write audio["end"](audio). It calls a static engine function and so
    // does not fetch the shared engine first.
    lua.type<T, CCComponent>("CCComAudio")
        .method<&T::init>("init")
        .method<&T::isEnabled>("isEnabled", constant<0>)
        .method<&T::setEnabled>("setEnabled")
        .function<&T::create>("create")
        .method("end", [](T&) { Sound::end(); })
        .method<&T::preloadBackgroundMusic>("preloadBackgroundMusic")
        .method<&T::playBackgroundMusic>("playBackgroundMusic")
        .method<forwarded<&Sound::playBackgroundMusic>>("playBackgroundMusic", defaults(false))
        .method<forwarded<&Sound::stopBackgroundMusic>>("stopBackgroundMusic", defaults(false))
        .method<forwarded<&Sound::pauseBackgroundMusic>>("pauseBackgroundMusic")
        .method<forwarded<&Sound::resumeBackgroundMusic>>("resumeBackgroundMusic")
        .method<forwarded<&Sound::rewindBackgroundMusic>>("rewindBackgroundMusic")
        .method<forwarded<&Sound::willPlayBackgroundMusic>>("willPlayBackgroundMusic")
        .method<forwarded<&Sound::isBackgroundMusicPlaying>>("isBackgroundMusicPlaying")
        .method<forwarded<&Sound::getBackgroundMusicVolume>>("getBackgroundMusicVolume")
        .method<forwarded<&Sound::setBackgroundMusicVolume>>("setBackgroundMusicVolume")
        .method<forwarded<&Sound::getEffectsVolume>>("getEffectsVolume")
        .method<forwarded<&Sound::setEffectsVolume>>("setEffectsVolume")
        .method<&T::playEffect>("playEffect")
        .method<forwarded<&Sound::playEffect>>("playEffect", defaults(false))
        .method<forwarded<&Sound::pauseEffect>>("pauseEffect")
        .method<forwarded<&Sound::pauseAllEffects>>("pauseAllEffects")
        .method<forwarded<&Sound::resumeEffect>>("resumeEffect")
        .method<forwarded<&Sound::resumeAllEffects>>("resumeAllEffects")
        .method<forwarded<&Sound::stopEffect>>("stopEffect")
        .method<forwarded<&Sound::stopAllEffects>>("stopAllEffects")
        .method<&T::preloadEffect>("preloadEffect")
        .method<forwarded<&Sound::unloadEffect>>("unloadEffect")
        .method<&T::setFile>("setFile", nullable<1>)
        .method<&T::getFile>("getFile")
        .method<&T::setLoop>("setLoop")
        .method<&T::isLoop>("isLoop");
}

void bindAttributes(Module& lua)
{
    using T = CCComAttribute;
    using Key = const std::string&;
    // The number and flag getters are lambdas that pass the key alone, so a script gives one
    // argument whatever else the members accept. In setCString the mark is on argument 2: the
    // value may be nil, the key may not.
    lua.type<T, CCComponent>("CCComAttribute")
        .method<&T::init>("init")
        .function<&T::create>("create")
        .method<&T::setInt>("setInt")
        .method<&T::setFloat>("setFloat")
        .method<&T::setBool>("setBool")
        .method<&T::setCString>("setCString", nullable<2>)
        .method(
            "getInt", [](T& self, Key key) { return self.getInt(key); }, constant<0>)
        .method(
            "getFloat", [](T& self, Key key) { return self.getFloat(key); }, constant<0>)
        .method(
            "getBool", [](T& self, Key key) { return self.getBool(key); }, constant<0>)
        .method<&T::getCString>("getCString", constant<0>);
}

void bindRender(Module& lua)
{
    using T = CCComRender;
    // Both arguments of create may be nil, and setNode takes nil as well, so a script can make a
    // render component first and give it a node later.
    lua.type<T, CCComponent>("CCComRender")
        .method<&T::getNode>("getNode")
        .method<&T::setNode>("setNode", nullable<1>)
        .function<&T::create>("create", nullable<1, 2>);
}

void bindActionManager(Module& lua)
{
    using T = ActionManager;
    // This is an engine call and not a binding. It runs as soon as the module is bound, before the
    // class is registered below and so before a script can use it.
    T::readActionsOfWidgetFiles();
    // Deletion goes through the helper for classes with a shared instance, where ActionObject
    // below uses the plain destructor. Here purge is a function of the class, called without an
    // object.
    lua.type<T, CCObject>("ActionManager")
        .constructor<>()
        .method<&deleteInstance<T>>("delete")
        .function<&T::shareManager>("shareManager")
        .function<&T::purge>("purge")
        .method<&T::getActionByName>("getActionByName", nullable<1, 2>)
        .method<&T::playActionByName>("playActionByName", nullable<1, 2>)
        .method<&T::releaseActions>("releaseActions");
}

void bindSceneReader(Module& lua)
{
    using T = SceneReader;
    // Three names for two values: DEFAULT equals ATTACH_EMPTY_NODE. The same value is the default
    // argument of createNodeWithSceneFile below, so leaving the argument out and passing DEFAULT
    // mean the same. Change both together.
    lua.constant("ATTACH_EMPTY_NODE", AttachType::EmptyNode)
        .constant("ATTACH_RENDER_NODE", AttachType::RenderNode)
        .constant("DEFAULT", AttachType::EmptyNode);
    // No base is named, so a reader does not inherit the CCObject methods such as retain and
    // release. Although purge is static, it is bound as a method and needs a reader in front:
    // reader:purge().
    lua.type<T>("SceneReader")
        .constructor<>()
        .method<&deleteInstance<T>>("delete")
        .function<&T::sharedSceneReader>("sharedSceneReader")
        .method("purge", [](T&) { T::purge(); })
        .function<&T::sceneReaderVersion>("sceneReaderVersion")
        .method<&T::createNodeWithSceneFile>("createNodeWithSceneFile", nullable<1>, defaults(AttachType::EmptyNode))
        .method<&T::getNodeByTag>("getNodeByTag");
}

void bindActionObject(Module& lua)
{
    using T = ActionObject;
    // Both types are registered by name only, so that addActionNode, removeActionNode and
    // initWithDictionary can take them as arguments.
    lua.opaque<ActionNode>("ActionNode").opaque<ui::JsonValue>("rapidjson::Value");
    // In initWithDictionary the two marks concern different arguments: the first is constant, the
    // second may be nil.
    lua.type<T, CCObject>("ActionObject")
        .constructor<>()
        .destructor()
        .method<&T::setName>("setName", nullable<1>)
        .method<&T::getName>("getName")
        .method<&T::setLoop>("setLoop")
        .method<&T::getLoop>("getLoop")
        .method<&T::setUnitTime>("setUnitTime")
        .method<&T::getUnitTime>("getUnitTime")
        .method<&T::setCurrentTime>("setCurrentTime")
        .method<&T::getCurrentTime>("getCurrentTime")
        .method<&T::isPlaying>("isPlaying")
        .method<&T::play>("play")
        .method<&T::pause>("pause")
        .method<&T::stop>("stop")
        .method<&T::addActionNode>("addActionNode", nullable<1>)
        .method<&T::removeActionNode>("removeActionNode", nullable<1>)
        .method<&T::updateToFrameByTime>("updateToFrameByTime")
        .method<&T::initWithDictionary>("initWithDictionary", nullable<2>, constant<1>)
        .method<&T::simulationActionUpdate>("simulationActionUpdate");
}

} // namespace

void bindSceneFiles(Module& lua)
{
    // These calls name CCComponent and CCObject as bases but do not register them; CCObject is
    // registered by bindObject.
    bindController(lua);
    bindAudioComponent(lua);
    bindAttributes(lua);
    bindRender(lua);
    bindActionManager(lua);
    bindSceneReader(lua);
    bindActionObject(lua);
}

} // namespace curtain

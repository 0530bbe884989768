#include "app/binding_openers.h"

#include "script/host/lua_stack.h"

namespace curtain {

// Values, objects and services
void bindObject(Module& lua);
void bindColors(Module& lua);
void bindGeometry(Module& lua);
void bindGfxRecords(Module& lua);
void bindPointFunctions(Module& lua);
void bindContainers(Module& lua);
void bindNotifications(Module& lua);
void bindFiles(Module& lua);
void bindGfxConstants(Module& lua);
void bindImage(Module& lua);

// The stage
void bindNode(Module& lua);
void bindLayers(Module& lua);
void bindDirector(Module& lua);
void bindComponents(Module& lua);
void bindInput(Module& lua);
void bindPlatformServices(Module& lua);

// Textures, sprites and labels
void bindTextures(Module& lua);
void bindSpriteFrames(Module& lua);
void bindSprites(Module& lua);
void bindLabels(Module& lua);

// Actions
void bindActions(Module& lua);
void bindPointArray(Module& lua);
void bindPropertyActions(Module& lua);
void bindEases(Module& lua);
void bindSpriteActions(Module& lua);

// Menus and drawing
void bindShapes(Module& lua);
void bindClipping(Module& lua);
void bindMotionStreak(Module& lua);
void bindProgressTimer(Module& lua);
void bindRenderTexture(Module& lua);
void bindMenus(Module& lua);

// Grid effects and transitions
void bindGridActions(Module& lua);
void bindTransitions(Module& lua);

// Particles
void bindParticles(Module& lua);

// Tile maps
void bindTileMaps(Module& lua);

// Sound
void bindAudio(Module& lua);

// Controls
void bindScale9Sprite(Module& lua);
void bindControls(Module& lua);
void bindValueControls(Module& lua);

// Views and text nodes
void bindViews(Module& lua);
void bindTextNodes(Module& lua);
void bindEditBox(Module& lua);

// Widgets
void bindWidgets(Module& lua);
void bindPictureWidgets(Module& lua);
void bindTextWidgets(Module& lua);
void bindScrollingWidgets(Module& lua);
void bindWidgetServices(Module& lua);

// Editor documents
void bindDocuments(Module& lua);

// Armatures, scene files and timelines
void bindArmatures(Module& lua);
void bindBones(Module& lua);
void bindSceneFiles(Module& lua);
void bindTimelines(Module& lua);

// The skeletal-animation kit
void bindBoneKitParts(Module& lua);
void bindBoneKitNodes(Module& lua);
void bindBoneKitAnimations(Module& lua);

// The helper toolkit
void bindToolkit(Module& lua);
void bindLuaProxy(Module& lua);

// Physics
void bindPhysicsWorld(Module& lua);
void bindPhysicsJoints(Module& lua);

// Filters
void bindFilters(Module& lua);

// Network, crypto and phone extras
void bindCrypto(Module& lua);
void bindDialogs(Module& lua);
void bindHttp(Module& lua);
void bindWebSocket(Module& lua);
void bindAssetsManager(Module& lua);
void bindStore(Module& lua);

// The shell
void bindDownLoad(Module& lua);
void bindKVUpdater(Module& lua);
void bindChannelPlugins(Module& lua);

// The classes that scripts call through the bridge
void registerAnalyticsBridges();
void registerAppControllerBridge();
void registerHeadPictureBridge();
void registerSessionBridge();
void registerSocialBridge();
void registerUtilsBridge();
void registerVoiceBridge();
void registerWebPageBridges();

void useAllBindings()
{
    // A class comes after its base.
    // clang-format off
    static constexpr BindingOpener kOpeners[] = {
        // Values, objects and services
        bindObject,
        bindColors,
        bindGeometry,
        bindGfxRecords,
        bindPointFunctions,
        bindContainers,
        bindNotifications,
        bindFiles,
        bindGfxConstants,
        bindImage,

        // The stage
        bindNode,
        bindLayers,
        bindDirector,
        bindComponents,
        bindInput,
        bindPlatformServices,

        // Textures, sprites and labels
        bindTextures,
        bindSpriteFrames,
        bindSprites,
        bindLabels,

        // Actions
        bindActions,
        bindPointArray,
        bindPropertyActions,
        bindEases,
        bindSpriteActions,

        // Menus and drawing
        bindShapes,
        bindClipping,
        bindMotionStreak,
        bindProgressTimer,
        bindRenderTexture,
        bindMenus,

        // Grid effects and transitions
        bindGridActions,
        bindTransitions,

        // Particles
        bindParticles,

        // Tile maps
        bindTileMaps,

        // Sound
        bindAudio,

        // Controls
        bindScale9Sprite,
        bindControls,
        bindValueControls,

        // Views and text nodes
        bindViews,
        bindTextNodes,
        bindEditBox,

        // Widgets
        bindWidgets,
        bindPictureWidgets,
        bindTextWidgets,
        bindScrollingWidgets,
        bindWidgetServices,

        // Editor documents
        bindDocuments,

        // Armatures, scene files and timelines
        bindArmatures,
        bindBones,
        bindSceneFiles,
        bindTimelines,

        // The skeletal-animation kit
        bindBoneKitParts,
        bindBoneKitNodes,
        bindBoneKitAnimations,

        // The helper toolkit
        bindToolkit,
        bindLuaProxy,

        // Physics
        bindPhysicsWorld,
        bindPhysicsJoints,

        // Filters
        bindFilters,

        // Network, crypto and phone extras
        bindCrypto,
        bindDialogs,
        bindHttp,
        bindWebSocket,
        bindAssetsManager,
        bindStore,

        // The shell
        bindDownLoad,
        bindKVUpdater,
        bindChannelPlugins,
    };
    // clang-format on
    CCLuaStack::setBindingOpeners(kOpeners);

    registerAnalyticsBridges();
    registerAppControllerBridge();
    registerHeadPictureBridge();
    registerSessionBridge();
    registerSocialBridge();
    registerUtilsBridge();
    registerVoiceBridge();
    registerWebPageBridges();
}

} // namespace curtain

/*
 * Registers CCNode, the base of the visible scene objects, together with its event dispatcher, the
 * camera and a few types that scripts only pass around. bindNode is the entry point: it registers
 * the supporting types first, opens the CCNode type once, and hands the same handle to four
 * helpers that add geometry, tree, looks and behaviour. The split only keeps the long list
 * readable, since scripts see one class. Methods bound here are what sprites, layers, shapes and
 * other node types inherit in scripts.
 */
#include "base/array.h"
#include "gfx/gl_program.h"
#include "script/binder/module.h"
#include "stage/action.h"
#include "stage/camera.h"
#include "stage/component.h"
#include "stage/grid_capture.h"
#include "stage/node.h"
#include "stage/scene.h"

namespace curtain {

namespace {

void bindEventDispatcher(Module& lua)
{
    // These constants tell the kinds of event apart and are plain module names in scripts, so a
    // listener can be added without using raw numbers.
    lua.constant("NODE_EVENT", NODE_EVENT)
        .constant("NODE_ENTER_FRAME_EVENT", NODE_ENTER_FRAME_EVENT)
        .constant("NODE_TOUCH_EVENT", NODE_TOUCH_EVENT)
        .constant("NODE_TOUCH_CAPTURE_EVENT", NODE_TOUCH_CAPTURE_EVENT)
        .constant("MENU_ITEM_CLICKED_EVENT", MENU_ITEM_CLICKED_EVENT)
        .constant("ACCELERATE_EVENT", ACCELERATE_EVENT)
        .constant("KEYPAD_EVENT", KEYPAD_EVENT);

    using T = CCScriptEventDispatcher;
    // The class is the script base of CCNode, so every node has these methods. Each of them also
    // carries a second name through native, which has Script where the bound name has Node; the
    // two have to be changed together. The last argument of addNodeEventListener is 0 when it is
    // left out.
    lua.type<T, CCObject>("CCScriptEventDispatcher")
        .method<&T::addNodeEventListener>("addNodeEventListener", defaults(0), native("addScriptEventListener"))
        .method<&T::removeNodeEventListener>("removeNodeEventListener", native("removeScriptEventListener"))
        .method<&T::removeNodeEventListenersByEvent>("removeNodeEventListenersByEvent",
                                                     native("removeScriptEventListenersByEvent"))
        .method<&T::removeNodeEventListenersByTag>("removeNodeEventListenersByTag",
                                                   native("removeScriptEventListenersByTag"))
        .method<&T::removeAllNodeEventListeners>("removeAllNodeEventListeners",
                                                 native("removeAllScriptEventListeners"));
}

void bindCamera(Module& lua)
{
    using T = CCCamera;
    // Scripts can create and destroy a camera of their own, or take the one that a node returns
    // from getCamera. getZEye is bound with function rather than method, so it belongs to the
    // class and needs no camera object. The lambda around init returns nothing, so a script gets
    // no result from it.
    lua.type<T, CCObject>("CCCamera")
        .constructor<>()
        .destructor()
        .function<&T::getZEye>("getZEye")
        .method("init", [](T& camera) { camera.init(); })
        .method<&T::setDirty>("setDirty")
        .method<&T::isDirty>("isDirty")
        .method<&T::restore>("restore")
        .method<&T::locate>("locate")
        .method<&T::setEyeXYZ>("setEyeXYZ")
        .method<&T::setCenterXYZ>("setCenterXYZ")
        .method<&T::setUpXYZ>("setUpXYZ")
        .method<&T::getEyeXYZ>("getEyeXYZ")
        .method<&T::getCenterXYZ>("getCenterXYZ")
        .method<&T::getUpXYZ>("getUpXYZ");
}

using T = CCNode;

// Here and in the functions below, T is CCNode; the two functions above have a local T that hides
// it. The handle is taken by value, so each helper works on its own copy, and what it registers
// must reach the shared script type rather than the copy alone.
void bindNodeGeometry(ScriptClass<T> node)
{
    // Position can be set from a point or from two numbers. The getter comes in two forms under
    // different names: getPosition uses the overload with two float pointers, whose defaults let a
    // script call it without arguments, and getPositionInCCPoint returns a single point. Several
    // methods are bound twice, such as boundingBox with getBoundingBox and
    // setIgnoreAnchorPointForPosition with ignoreAnchorPointForPosition; both names run the same
    // C++ method, so scripts may use either. setScale takes one number, and separate factors go
    // through setScaleX and setScaleY.
    node.method<overload<const CCPoint&>(&T::setPosition)>("setPosition")
        .method<overload<float, float>(&T::setPosition)>("setPosition")
        .method<overload<float*, float*>(&T::getPosition)>("getPosition", defaults(0, 0))
        .method<overload<>(&T::getPosition)>("getPositionInCCPoint", native("getPosition"))
        .method<&T::setPositionX>("setPositionX")
        .method<&T::setPositionY>("setPositionY")
        .method<&T::getPositionX>("getPositionX")
        .method<&T::getPositionY>("getPositionY")
        .method<&T::setVertexZ>("setVertexZ")
        .method<&T::getVertexZ>("getVertexZ")
        .method<overload<float>(&T::setScale)>("setScale")
        .method<&T::setScaleX>("setScaleX")
        .method<&T::setScaleY>("setScaleY")
        .method<&T::getScale>("getScale")
        .method<&T::getScaleX>("getScaleX")
        .method<&T::getScaleY>("getScaleY")
        .method<&T::setSkewX>("setSkewX")
        .method<&T::setSkewY>("setSkewY")
        .method<&T::getSkewX>("getSkewX")
        .method<&T::getSkewY>("getSkewY")
        .method<&T::setRotation>("setRotation")
        .method<&T::setRotationX>("setRotationX")
        .method<&T::setRotationY>("setRotationY")
        .method<&T::getRotation>("getRotation")
        .method<&T::getRotationX>("getRotationX")
        .method<&T::getRotationY>("getRotationY")
        .method("setAnchorPoint",
                [](T& self, float x, float y) {
                    // The braces turn the two numbers into the single point that the C++ setter
                    // takes, so setAnchorPoint(0.5, 1) sets x to 0.5 and y to 1.
                    self.setAnchorPoint({x, y});
                })
        .method<&T::setAnchorPoint>("setAnchorPoint")
        .method<&T::getAnchorPoint>("getAnchorPoint")
        .method<&T::getAnchorPointInPoints>("getAnchorPointInPoints")
        .method<&T::setIgnoreAnchorPointForPosition>("setIgnoreAnchorPointForPosition",
                                                     native("ignoreAnchorPointForPosition"))
        .method<&T::setIgnoreAnchorPointForPosition>("ignoreAnchorPointForPosition")
        .method<&T::isIgnoreAnchorPointForPosition>("isIgnoreAnchorPointForPosition")
        .method("setContentSize",
                [](T& self, float width, float height) {
                    // As with the anchor point, two numbers become one value: setContentSize(320,
                    // 480) passes a size 320 wide and 480 high. The form that takes a ready size
                    // is bound next to it under the same name.
                    self.setContentSize({width, height});
                })
        .method<&T::setContentSize>("setContentSize", constant<1>)
        .method<&T::getContentSize>("getContentSize")
        .method<&T::boundingBox>("boundingBox")
        .method<&T::boundingBox>("getBoundingBox", native("boundingBox"))
        .method<&T::getCascadeBoundingBox>("getCascadeBoundingBox")
        .method<&T::setCascadeBoundingBox>("setCascadeBoundingBox")
        .method<&T::resetCascadeBoundingBox>("resetCascadeBoundingBox")
        .method<&T::convertToNodeSpace>("convertToNodeSpace")
        .method<&T::convertToWorldSpace>("convertToWorldSpace")
        .method<&T::convertToNodeSpaceAR>("convertToNodeSpaceAR")
        .method<&T::convertToWorldSpaceAR>("convertToWorldSpaceAR")
        .method<&T::convertTouchToNodeSpace>("convertTouchToNodeSpace")
        .method<&T::convertTouchToNodeSpaceAR>("convertTouchToNodeSpaceAR")
        .method<&T::setAdditionalTransform>("setAdditionalTransform", constant<1>);
}

void bindNodeTree(ScriptClass<T> node)
{
    // A child to add must be a real node, while removeChild and setParent accept nil. The removing
    // calls that take a cleanup flag use true when it is left out, so removeChildByTag(7) acts as
    // removeChildByTag(7, true); a script that wants to keep a child's actions and timers has to
    // pass false. removeComponent takes either a component or a name, and as only the component
    // form is marked nullable, nil belongs to that one.
    node.method<overload<CCNode*>(&T::addChild)>("addChild")
        .method<overload<CCNode*, int>(&T::addChild)>("addChild")
        .method<overload<CCNode*, int, int>(&T::addChild)>("addChild")
        .method<&T::getChildByTag>("getChildByTag")
        .method<&T::getChildren>("getChildren")
        .method<&T::getChildrenCount>("getChildrenCount")
        .method<&T::setParent>("setParent", nullable<1>)
        .method<&T::getParent>("getParent")
        .method<&T::getScene>("getScene")
        .method<&T::removeSelf>("removeSelf")
        .method<&T::removeFromParent>("removeFromParent")
        .method<&T::removeFromParentAndCleanup>("removeFromParentAndCleanup", defaults(true))
        .method<overload<CCNode*, bool>(&T::removeChild)>("removeChild", nullable<1>, defaults(true))
        .method<overload<int, bool>(&T::removeChildByTag)>("removeChildByTag", defaults(true))
        .method<&T::removeAllChildren>("removeAllChildren")
        .method<&T::removeAllChildrenWithCleanup>("removeAllChildrenWithCleanup", defaults(true))
        .method<&T::reorderChild>("reorderChild")
        .method<&T::sortAllChildren>("sortAllChildren")
        .method<&T::setZOrder>("setZOrder")
        .method<&T::getZOrder>("getZOrder")
        .method<&T::setTag>("setTag")
        .method<&T::getTag>("getTag")
        .method<&T::setUserObject>("setUserObject", nullable<1>)
        .method<&T::getUserObject>("getUserObject")
        .method<&T::getComponent>("getComponent")
        .method<&T::addComponent>("addComponent")
        .method<overload<CCComponent*>(&T::removeComponent)>("removeComponent", nullable<1>)
        .method<overload<const std::string&>(&T::removeComponent)>("removeComponent")
        .method<&T::removeAllComponents>("removeAllComponents");
}

void bindNodeLooks(ScriptClass<T> node)
{
    // The grid and the shader program may be set to nil, so a script can take them off a node
    // again. Colour and opacity have two getters each: the plain one for the node's own value and
    // the displayed one for the value in use. Types that bind setColor or setOpacity again, such
    // as CCLayerColor, do so on top of these.
    node.method<&T::setVisible>("setVisible")
        .method<&T::isVisible>("isVisible")
        .method<&T::visit>("visit")
        .method<&T::draw>("draw")
        .method<&T::getCamera>("getCamera")
        .method<&T::setGrid>("setGrid", nullable<1>)
        .method<&T::getGrid>("getGrid")
        .method<&T::setShaderProgram>("setShaderProgram", nullable<1>)
        .method<&T::getShaderProgram>("getShaderProgram")
        .method<&T::setColor>("setColor", constant<1>)
        .method<&T::getColor>("getColor", view)
        .method<&T::getDisplayedColor>("getDisplayedColor", view)
        .method<&T::updateDisplayedColor>("updateDisplayedColor", constant<1>)
        .method<&T::setCascadeColorEnabled>("setCascadeColorEnabled")
        .method<&T::isCascadeColorEnabled>("isCascadeColorEnabled")
        .method<&T::setOpacity>("setOpacity")
        .method<&T::getOpacity>("getOpacity")
        .method<&T::getDisplayedOpacity>("getDisplayedOpacity")
        .method<&T::updateDisplayedOpacity>("updateDisplayedOpacity")
        .method<&T::setCascadeOpacityEnabled>("setCascadeOpacityEnabled")
        .method<&T::isCascadeOpacityEnabled>("isCascadeOpacityEnabled")
        .method<&T::setOpacityModifyRGB>("setOpacityModifyRGB")
        .method<&T::isOpacityModifyRGB>("isOpacityModifyRGB");
}

void bindNodeBehaviour(ScriptClass<T> node)
{
    // runAction needs a real action, but stopAction accepts nil, so a script may pass a variable
    // that was never filled. numberOfRunningActions is also bound as getNumberOfRunningActions,
    // with the same C++ method behind both names.
    node.method<&T::isRunning>("isRunning")
        .method<&T::cleanup>("cleanup")
        .method<&T::runAction>("runAction")
        .method<&T::stopAllActions>("stopAllActions")
        .method<&T::stopAction>("stopAction", nullable<1>)
        .method<&T::stopActionByTag>("stopActionByTag")
        .method<&T::getActionByTag>("getActionByTag")
        .method<&T::numberOfRunningActions>("numberOfRunningActions")
        .method<&T::numberOfRunningActions>("getNumberOfRunningActions", native("numberOfRunningActions"))
        .method<&T::scheduleUpdate>("scheduleUpdate")
        .method<&T::scheduleUpdateWithPriority>("scheduleUpdateWithPriority")
        .method<&T::unscheduleUpdate>("unscheduleUpdate")
        .method<&T::unscheduleAllSelectors>("unscheduleAllSelectors")
        .method<&T::pauseSchedulerAndActions>("pauseSchedulerAndActions")
        .method<&T::resumeSchedulerAndActions>("resumeSchedulerAndActions")
        .method<&T::setTouchEnabled>("setTouchEnabled")
        .method<&T::isTouchEnabled>("isTouchEnabled")
        .method<&T::setTouchMode>("setTouchMode")
        .method<&T::getTouchMode>("getTouchMode")
        .method<&T::setTouchCaptureEnabled>("setTouchCaptureEnabled")
        .method<&T::isTouchCaptureEnabled>("isTouchCaptureEnabled")
        .method<&T::setTouchSwallowEnabled>("setTouchSwallowEnabled")
        .method<&T::isTouchSwallowEnabled>("isTouchSwallowEnabled");
}

} // namespace

void bindNode(Module& lua)
{
    // Opaque types have a script name but no methods, which is enough for values that are received
    // and passed on, such as the touch for convertTouchToNodeSpace. GridCapture is known to
    // scripts as CCGridBase, so the C++ class can be renamed without touching them.
    lua.opaque<CCTouch>("CCTouch").opaque<CCEvent>("CCEvent").opaque<GridCapture>("CCGridBase");
    // The dispatcher comes before CCNode because the node type names it as its base.
    bindEventDispatcher(lua);
    bindCamera(lua);

    // The type is opened once and the handle is kept for the helpers. It is const, so none of them
    // can change it for the next one, and each adds its own group of methods independently of the
    // others.
    const auto node = lua.type<T, CCScriptEventDispatcher>("CCNode").function<&T::create>("create");
    bindNodeGeometry(node);
    bindNodeTree(node);
    bindNodeLooks(node);
    bindNodeBehaviour(node);
}

} // namespace curtain

/*
 * Registers the document reader, its animation manager and the proxy layer with the script module,
 * so that Lua can load documents, run their sequences and connect callbacks. bindDocuments is the
 * way in and passes its module to one function per class. The lists of outlets and callbacks that
 * belong to a document are read through documentList, which looks them up in the manager's
 * connections, while additions go through the manager's own methods.
 */
#include "authoring/documents/proxy.h"
#include "authoring/documents/reader.h"
#include "base/boxed.h"
#include "scene/actions/instant_actions.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

using Text = const std::string&;
using Lists = ScriptConnections;

// List is a pointer to a member of ScriptConnections, so one template supplies all five document
// getters, from outletNames to callbackControlEvents. A further list needs only another
// instantiation in bindAnimationManager.
template <auto List>
CCArray* documentList(CCBAnimationManager& manager)
{
    // The inner parentheses matter: unary * binds tighter than .*, so without them the connections
    // would be dereferenced instead of the member that List selects. That member is a pointer or
    // something like it, and it is not tested for null before it is dereferenced, so each list has
    // to exist by then.
    return Lists::resolved(*(manager.documentConnections().*List));
}

void bindReader(Module& lua)
{
    using T = CCBReader;
    // Three C++ calls share the script name load: readFromFile, load itself, and a lambda for a
    // call with nothing but a file. The lambda is needed because the address of load carries no
    // default arguments, whereas a direct call lets C++ fill them in. setResolutionScale is called
    // on the class, not on a reader.
    lua.type<T, CCObject>("CCBReader")
        .constructor<>()
        .destructor()
        .function<&T::setResolutionScale>("setResolutionScale")
        .method<&T::readFromFile>("load", nullable<1, 2>)
        .method<&T::load>("load", nullable<1, 2>)
        .method(
            "load", [](T& reader, Text file) { return reader.load(file); }, nullable<1>)
        .method<&T::setCCBRootPath>("setCCBRootPath", nullable<1>)
        .method<&T::getCCBRootPath>("getCCBRootPath", constant<0>)
        .method<&T::readUTF8>("readUTF8")
        .method<&T::getOwner>("getOwner")
        .method<&T::getAnimationManager>("getAnimationManager")
        .method<&T::setAnimationManagers>("setAnimationManagers", nullable<1>)
        .method<&T::getNodesWithAnimationManagers>("getNodesWithAnimationManagers")
        .method<&T::getAnimationManagersForNodes>("getAnimationManagersForNodes")
        .method<&T::getOwnerOutletNames>("getOwnerOutletNames")
        .method<&T::getOwnerOutletNodes>("getOwnerOutletNodes")
        .method<&T::getOwnerCallbackNames>("getOwnerCallbackNames")
        .method<&T::getOwnerCallbackNodes>("getOwnerCallbackNodes")
        .method<&T::getOwnerCallbackControlEvents>("getOwnerCallbackControlEvents");
}

void bindAnimationManager(Module& lua)
{
    using T = CCBAnimationManager;
    // getContainerSize is registered twice. A call with a node suits the lambda, whose declared
    // result type CCSize makes a copy that stays good after the node has gone. A nil node is left
    // to the nullable form, whose view lasts as long as the manager. The root container's size is
    // likewise a view, so a script that wants to keep the value beyond the manager must copy it.
    lua.type<T, CCObject>("CCBAnimationManager")
        .constructor<>()
        .destructor()
        .method<&T::init>("init")
        .method("debug", [](T&) {})
        .method<&T::runAnimationsForSequenceNamed>("runAnimationsForSequenceNamed", nullable<1>)
        .method<&T::runAnimationsForSequenceNamedTweenDuration>("runAnimationsForSequenceNamedTweenDuration",
                                                                nullable<1>)
        .method<&T::runAnimationsForSequenceIdTweenDuration>("runAnimationsForSequenceIdTweenDuration")
        .method<&T::getRunningSequenceName>("getRunningSequenceName")
        .method<&T::getLastCompletedSequenceName>("getLastCompletedSequenceName")
        .method<&T::getSequences>("getSequences")
        .method<&T::setSequences>("setSequences", nullable<1>)
        .method<&T::getAutoPlaySequenceId>("getAutoPlaySequenceId")
        .method<&T::setAutoPlaySequenceId>("setAutoPlaySequenceId")
        .method<&T::getRootNode>("getRootNode")
        .method<&T::setRootNode>("setRootNode", nullable<1>)
        .method<&T::getRootContainerSize>("getRootContainerSize", view)
        .method<&T::setRootContainerSize>("setRootContainerSize", constant<1>)
        // A node's size is copied, because a view is kept valid by self alone.
        .method("getContainerSize", [](T& manager, CCNode& node) -> CCSize { return manager.getContainerSize(&node); })
        .method<&T::getContainerSize>("getContainerSize", nullable<1>, view)
        .method<&T::addNode>("addNode", nullable<1, 2>)
        .method<&T::setBaseValue>("setBaseValue", nullable<1, 2>)
        .method<&T::moveAnimationsFromNode>("moveAnimationsFromNode", nullable<1, 2>)
        .method<&T::getDocumentControllerName>("getDocumentControllerName")
        .method<&T::setDocumentControllerName>("setDocumentControllerName", nullable<1>, echoed<1>)
        .method<&documentList<&Lists::outletNames>>("getDocumentOutletNames")
        .method<&documentList<&Lists::outletNodes>>("getDocumentOutletNodes")
        .method<&documentList<&Lists::callbackNames>>("getDocumentCallbackNames")
        .method<&documentList<&Lists::callbackNodes>>("getDocumentCallbackNodes")
        .method<&documentList<&Lists::callbackControlEvents>>("getDocumentCallbackControlEvents")
        .method<&T::addDocumentOutletName>("addDocumentOutletName", nullable<1>)
        .method<&T::addDocumentOutletNode>("addDocumentOutletNode", nullable<1>)
        .method<&T::addDocumentCallbackName>("addDocumentCallbackName", nullable<1>)
        .method<&T::addDocumentCallbackNode>("addDocumentCallbackNode", nullable<1>)
        .method<&T::getKeyframeCallbacks>("getKeyframeCallbacks")
        .method<&T::setCallFuncForLuaCallbackNamed>("setCallFuncForLuaCallbackNamed", nullable<1, 2>);
}

void bindProxy(Module& lua)
{
    using T = CCBProxy;
    // setCallback demands a function as its second argument. Its last argument, the control event,
    // may be left out, so setCallback(node, f) listens for CCControlEventTouchDown.
    // createCCBReader is reported under the spelling CreateCCBreader, which differs from the name
    // that scripts call.
    lua.type<T, CCLayer>("CCBProxy")
        .constructor<>()
        .destructor()
        .function<&T::create>("create")
        .method<&T::createCCBReader>("createCCBReader", reported("CreateCCBreader"))
        .method<&T::readCCBFromFile>("readCCBFromFile", nullable<1, 2>)
        .method<&T::getNodeTypeName>("getNodeTypeName", nullable<1>)
        .method<&T::setCallback>("setCallback", nullable<1>, functionOnly<2>, defaults(CCControlEventTouchDown));
}

} // namespace

// The three calls share nothing but the module. A new document class gets its own bind function in
// the unnamed namespace and a call here, without which scripts would not see it.
void bindDocuments(Module& lua)
{
    bindReader(lua);
    bindAnimationManager(lua);
    bindProxy(lua);
}

} // namespace curtain

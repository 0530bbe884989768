/*
 * Loads a document into a tree of nodes and attaches the animation managers to it. Each way in
 * leads through readFromData, which sets up the state of one load, has parse run the parser over
 * the input, and then cleans up and either keeps the result or forgets it. A reader can load
 * several documents in turn, but not one within another.
 */
#include "authoring/documents/reader.h"

#include "authoring/documents/node_loader_library.h"
#include "authoring/documents/relative_positioning.h"
#include "base/log.h"
#include "files/file_utils.h"
#include "stage/director.h"

namespace curtain {

namespace {

CCSize windowSize()
{
    return CCDirector::sharedDirector()->getWinSize();
}

void clearUserObjects(CCNode& node)
{
    node.setUserObject(nullptr);
    for (CCNode* child : node.children())
        clearUserObjects(*child);
}

/// Nodes that have found no place would be kept for ever by their waiting actions and timers.
void cleanUpStrays(const std::vector<Ref<CCNode>>& nodes, const CCNode* root)
{
    // The root has no parent either and is spared by name. After a failed load root is null, so
    // every node without a parent is cleaned up.
    for (CCNode* node : nodes) {
        if (node != root && !node->getParent())
            node->cleanup();
    }
}

} // namespace

void CCBReader::setResolutionScale(float scale)
{
    documentResolutionScale = scale;
}

float CCBReader::getResolutionScale()
{
    return documentResolutionScale;
}

CCBReader::CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* assigner, CCBSelectorResolver* resolver,
                     CCNodeLoaderListener* listener)
    : m_helpers{library, assigner, resolver, listener}
{
    forgetDocument();
}

// Takes over the helpers, root path and loaded sheets, but not the document: the new reader gets a
// manager of its own.
CCBReader::CCBReader(const CCBReader* parent)
{
    if (parent) {
        m_helpers = parent->m_helpers;
        m_rootPath = parent->m_rootPath;
        m_loadedSpriteSheets = parent->m_loadedSpriteSheets;
    }
    forgetDocument();
}

std::string CCBReader::fileNameOfPath(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

std::string CCBReader::stripExtension(const std::string& path)
{
    return path.substr(0, path.rfind('.'));
}

const std::set<std::string>& CCBReader::getAnimatedProperties() const
{
    // Static because a reference is returned. It serves whenever no load is running or no record
    // has given its names.
    static const std::set<std::string> none;
    return m_load && m_load->animatedProperties ? *m_load->animatedProperties : none;
}

CCNode* CCBReader::load(const std::string& file, CCObject* owner)
{
    return readFromFile(file, owner, windowSize());
}

CCNode* CCBReader::readFromFile(const std::string& file, CCObject* owner, const CCSize& parentSize)
{
    if (file.empty())
        return nullptr;
    const auto data = CCFileUtils::sharedFileUtils()->getFileData(file.ends_with(".ccbi") ? file : file + ".ccbi");
    // Missing data goes on as an empty view and does not return early, so the previous document is
    // still forgotten.
    return readFromData(data ? ByteView(*data) : ByteView(), owner, parentSize);
}

CCNode* CCBReader::readFromData(ByteView data, CCObject* owner, const CCSize& parentSize)
{
    // m_input is set only while parse runs, so this catches a call made from within a load. It has
    // to come before anything is changed, or the running load would lose its owner and manager.
    if (m_input) {
        CCEngineLog("CCBReader: a reader cannot load one document while it reads another");
        return nullptr;
    }
    m_owner = owner;
    // A first load keeps the manager made by the constructor, with whatever the caller has set on
    // it since.
    if (m_hasDocument)
        forgetDocument();

    const auto managers = makeRef<CCDictionary>();
    DocumentLoad load{m_helpers, owner, m_rootPath, *managers, m_loadedSpriteSheets};
    m_load = &load;
    CCNode* root = parse(load, data, parentSize);
    // The load is a local of this function, so the pointer must not outlast it.
    m_load = nullptr;
    m_loadedSpriteSheets = load.loadedSpriteSheets;
    cleanUpStrays(load.nodes, root);
    if (root) {
        attachManagers(*root, *managers);
        m_managers = managers;
        m_hasDocument = true;
    } else {
        forgetDocument();
    }
    return root;
}

CCNode* CCBReader::parse(DocumentLoad& load, ByteView data, const CCSize& parentSize)
{
    DocumentInput input(data);
    DocumentParser parser(load, input, *m_manager, m_ownerConnections);
    CCNode* root = nullptr;
    m_input = &input;
    try {
        root = &parser.readDocument(parentSize);
        // Runs inside the try block, so an error while starting the animation also discards the
        // document. That is why root is reset in the handler.
        if (!isScriptControlled())
            parser.autoPlay();
    } catch (const std::exception& error) {
        // Beside the parser's own errors, a node may refuse a value, such as a size that would take all memory.
        if (*error.what())
            logMessage(error.what());
        root = nullptr;
    }
    m_input = nullptr;
    return root;
}

void CCBReader::attachManagers(CCNode& root, const CCDictionary& managers)
{
    // Has to come before the loop below, since it clears the lists of exposed names from the same
    // user objects that then take the managers.
    clearUserObjects(root);
    // The two arrays run in parallel: the manager at an index belongs to the node at the same
    // index.
    if (isScriptControlled()) {
        m_nodesWithManagers = makeRef<CCArray>();
        m_managersForNodes = makeRef<CCArray>();
    }
    for (const CCDictElement& entry : managers) {
        auto* manager = static_cast<CCBAnimationManager*>(entry.getObject());
        manager->getRootNode()->setUserObject(manager);
        // The root now has the manager as its user object. Connections that went on holding the
        // root would close a circle of references.
        manager->documentConnections().stopHolding(manager->getRootNode());
        if (isScriptControlled()) {
            m_nodesWithManagers->addObject(manager->getRootNode());
            m_managersForNodes->addObject(manager);
        }
    }
}

// The constructors call this too, as it is what makes the manager. The manager is replaced and not
// emptied, so whoever still holds the last one is unaffected. Helpers, root path and loaded sheets
// stay.
void CCBReader::forgetDocument()
{
    m_hasDocument = false;
    m_manager = makeRef<CCBAnimationManager>();
    m_manager->setRootContainerSize(windowSize());
    m_managers = nullptr;
    m_nodesWithManagers = nullptr;
    m_managersForNodes = nullptr;
    m_ownerConnections.clear();
}

} // namespace curtain

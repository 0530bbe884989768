#pragma once

#include "authoring/documents/document_parser.h"

namespace curtain {

/// Turns the scene editor's ".ccbi" documents into trees of nodes. The root of the document, and that of each document
/// nested in it, gets its CCBAnimationManager as its user object. The tree does not need the reader afterwards.
///
/// A document that is not script-controlled is connected to its owner through owner_interfaces.h, and starts its
/// auto-play timeline. A script-controlled one leaves both to the scripts.
class CCBReader : public CCObject {
public:
    static void setResolutionScale(float scale);
    static float getResolutionScale();

    /// Without a library no document loads. The reader does not hold the other three.
    explicit CCBReader(CCNodeLoaderLibrary* library = nullptr, CCBMemberVariableAssigner* assigner = nullptr,
                       CCBSelectorResolver* resolver = nullptr, CCNodeLoaderListener* listener = nullptr);

    // Each answers the root node, autoreleased. When anything is wrong with the document or a nested one, the answer is
    // null and nothing is left running. ".ccbi" may be left off the name.

    /// Lays the document out in the window.
    CCNode* load(const std::string& file, CCObject* owner = nullptr);
    CCNode* readFromFile(const std::string& file, CCObject* owner, const CCSize& parentSize);
    CCNode* readFromData(ByteView data, CCObject* owner, const CCSize& parentSize);

    /// Goes before the names of the pictures, fonts and nested files in a document, though not before its own.
    const std::string& getCCBRootPath() const { return m_rootPath; }
    void setCCBRootPath(const std::string& path) { m_rootPath = path; }

    /// The next string of the document that is being read; at any other time, empty.
    std::string readUTF8() { return m_input ? m_input->readUTF8() : ""; }

    // What the last load left. The next one starts afresh.

    CCObject* getOwner() const { return m_owner; }
    bool isScriptControlled() const { return m_manager->isScriptControlled(); }

    /// Before the first load, the manager that it will fill.
    CCBAnimationManager* getAnimationManager() const { return m_manager; }

    /// Those of the nested documents too, by the address of their root node.
    CCDictionary* getAnimationManagers() const { return m_managers; }
    void setAnimationManagers(CCDictionary* managers) { m_managers = managers; }

    /// The same as two parallel lists. Null unless the document was script-controlled.
    CCArray* getNodesWithAnimationManagers() const { return m_nodesWithManagers; }
    CCArray* getAnimationManagersForNodes() const { return m_managersForNodes; }

    /// Those whose target is the owner. They include those of nested documents only when there is no owner.
    const ScriptConnections& ownerConnections() const { return m_ownerConnections; }

private:
    void forgetDocument();
    CCNode* parse(DocumentLoad& load, ByteView data, const CCSize& parentSize);
    void attachManagers(CCNode& root, const CCDictionary& managers);

    ReaderHelpers m_helpers;
    std::string m_rootPath;
    /// Null unless a load is under way.
    DocumentInput* m_input = nullptr;

    Ref<CCObject> m_owner;
    Ref<CCBAnimationManager> m_manager;
    bool m_hasDocument = false;
    Ref<CCDictionary> m_managers;
    Ref<CCArray> m_nodesWithManagers;
    Ref<CCArray> m_managersForNodes;
    ScriptConnections m_ownerConnections;
};

} // namespace curtain

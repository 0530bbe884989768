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
    /// One that reads as the parent does: with its library, helpers and root path, and the sprite sheets that it has
    /// added already. Null makes a reader without a library.
    explicit CCBReader(const CCBReader* parent);

    /// The text after the last "/", or all of it.
    static std::string fileNameOfPath(const std::string& path);
    /// The text before the last ".", or all of it.
    static std::string stripExtension(const std::string& path);

    // Each answers the root node, autoreleased. When anything is wrong with the document or a nested one, the answer is
    // null and nothing is left running. ".ccbi" may be left off the name.

    /// Lays the document out in the window.
    CCNode* load(const std::string& file, CCObject* owner = nullptr);
    CCNode* readFromFile(const std::string& file, CCObject* owner, const CCSize& parentSize);
    CCNode* readFromData(ByteView data, CCObject* owner, const CCSize& parentSize);

    /// Goes before the names of the pictures, fonts and nested files in a document, though not before its own.
    const std::string& getCCBRootPath() const { return m_rootPath; }
    void setCCBRootPath(const std::string& path) { m_rootPath = path; }

    // The next field of the document that is being read, for a loader of its own; at any other time, empty or 0.
    // A field beyond the end ends the load.
    std::string readUTF8() { return m_input ? m_input->readUTF8() : ""; }
    std::uint8_t readByte() { return m_input ? m_input->readByte() : 0; }
    bool readFlag() { return m_input && m_input->readFlag(); }
    int readEncodedInt() { return m_input ? m_input->readEncodedInt() : 0; }
    float readCompactFloat() { return m_input ? m_input->readCompactFloat() : 0; }
    std::string readStringRef() { return m_input ? m_input->readStringRef() : ""; }

    CCBSelectorResolver* getSelectorResolver() const { return m_helpers.resolver; }
    /// The animated properties of the node whose properties are being read; at any other time, none.
    const std::set<std::string>& getAnimatedProperties() const;
    /// Each is added to the sprite frame cache once for all loads of this reader.
    const std::set<std::string>& getLoadedSpriteSheets() const { return m_loadedSpriteSheets; }

    // What the last load left. The next one starts afresh.

    CCObject* getOwner() const { return m_owner; }
    bool isScriptControlled() const { return m_manager->isScriptControlled(); }

    /// Before the first load, the manager that it will fill.
    CCBAnimationManager* getAnimationManager() const { return m_manager; }
    void replaceAnimationManager(CCBAnimationManager& manager) { m_manager = &manager; }

    /// Those of the nested documents too, by the address of their root node.
    CCDictionary* getAnimationManagers() const { return m_managers; }
    void setAnimationManagers(CCDictionary* managers) { m_managers = managers; }

    /// The same as two parallel lists. Null unless the document was script-controlled.
    CCArray* getNodesWithAnimationManagers() const { return m_nodesWithManagers; }
    CCArray* getAnimationManagersForNodes() const { return m_managersForNodes; }

    // Those whose target is the owner. They include those of nested documents only when there is no owner.
    /// New lists of CCString.
    CCArray* getOwnerOutletNames() const { return CCArray::createWithArray(m_ownerConnections.outletNames); }
    CCArray* getOwnerCallbackNames() const { return CCArray::createWithArray(m_ownerConnections.callbackNames); }
    // The lists themselves.
    CCArray* getOwnerOutletNodes() const { return m_ownerConnections.outletNodes; }
    CCArray* getOwnerCallbackNodes() const { return m_ownerConnections.callbackNodes; }
    /// Of CCInteger.
    CCArray* getOwnerCallbackControlEvents() const { return m_ownerConnections.callbackControlEvents; }

    // These add to the lists of the owner, or to those of the document in its manager. Null is not added.
    void addOwnerOutletName(const std::string& name) { m_ownerConnections.addOutletName(name); }
    void addOwnerOutletNode(CCNode* node) { m_ownerConnections.addOutletNode(node); }
    void addOwnerCallbackName(const std::string& name) { m_ownerConnections.addCallbackName(name); }
    void addOwnerCallbackNode(CCNode* node) { m_ownerConnections.addCallbackNode(node); }
    void addOwnerCallbackControlEvents(unsigned events) { m_ownerConnections.addCallbackControlEvents(events); }
    void addDocumentCallbackName(const std::string& name) { m_manager->addDocumentCallbackName(name); }
    void addDocumentCallbackNode(CCNode* node) { m_manager->addDocumentCallbackNode(node); }
    void addDocumentCallbackControlEvents(unsigned events) { m_manager->addDocumentCallbackControlEvents(events); }

private:
    void forgetDocument();
    CCNode* parse(DocumentLoad& load, ByteView data, const CCSize& parentSize);
    void attachManagers(CCNode& root, const CCDictionary& managers);

    ReaderHelpers m_helpers;
    std::string m_rootPath;
    // Null unless a load is under way.
    DocumentInput* m_input = nullptr;
    const DocumentLoad* m_load = nullptr;
    std::set<std::string> m_loadedSpriteSheets;

    Ref<CCObject> m_owner;
    Ref<CCBAnimationManager> m_manager;
    bool m_hasDocument = false;
    Ref<CCDictionary> m_managers;
    Ref<CCArray> m_nodesWithManagers;
    Ref<CCArray> m_managersForNodes;
    ScriptConnections m_ownerConnections;
};

} // namespace curtain

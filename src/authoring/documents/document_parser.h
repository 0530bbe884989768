#pragma once

#include "authoring/documents/animation_manager.h"
#include "authoring/documents/document_input.h"
#include "authoring/documents/property.h"

#include <set>

namespace curtain {

class CCBFile;
class CCNodeLoaderLibrary;

/// Whom a reader asks for nodes, and whom it turns to when a node or the owner does not deal with a request itself.
/// Any may be null.
struct ReaderHelpers {
    Ref<CCNodeLoaderLibrary> library;
    Weak<CCBMemberVariableAssigner> assigner;
    Weak<CCBSelectorResolver> resolver;
    Weak<CCNodeLoaderListener> listener;
};

/// What a document shares with those nested in it, for the length of one load.
struct DocumentLoad {
    // A few small files that nest each other can ask for any number of nodes.
    static constexpr unsigned kMaxNodeDepth = 256;
    static constexpr unsigned kMaxFileDepth = 32;
    static constexpr std::size_t kMaxNodes = 100'000;

    const ReaderHelpers& helpers;
    CCObject* owner;
    std::string rootPath;
    /// By the address of their root node, inner documents first.
    CCDictionary& animationManagers;

    std::set<std::string> loadedSpriteSheets{};
    /// Those of the node whose properties are being read.
    const std::set<std::string>* animatedProperties = nullptr;
    /// Every node made so far, whether or not it has found a parent.
    std::vector<Ref<CCNode>> nodes{};
    unsigned nodeDepth = 0;
    unsigned fileDepth = 0;
};

/// Reads one document into a tree of nodes and an animation manager, in one pass. CCBReader is its public face.
class DocumentParser {
public:
    DocumentParser(DocumentLoad& load, DocumentInput& input, CCBAnimationManager& manager,
                   ScriptConnections& ownerConnections);

    /// Answers the root node, or throws: after an error the next field cannot be found.
    CCNode& readDocument(const CCSize& containerSize);

    /// Starts the timeline that the document wants played, if any.
    void autoPlay();

private:
    /// The node record that is being read.
    struct Record {
        const CCNodeLoader& loader;
        CCNode* parent;
        /// What the properties go to. That is the nested root for the extra properties of a placeholder.
        CCNode* node;
        std::set<std::string> animatedProperties{};
        CCDictionary customProperties{};
    };

    /// The extra properties of a root are exposed to nesting documents, and those of a placeholder override them.
    enum class Role { Regular, Exposed, Override };

    // document_parser.cpp
    void readHeader();
    CCNode& readNode(CCNode* parent);
    CCNodeLoader& loaderFor(const std::string& className) const;
    CCNode& makeNode(const CCNodeLoader& loader);
    CCNode& replacePlaceholder(CCBFile& placeholder);
    void assignMember(TargetType type, const std::string& name, CCNode& node);
    void assignCustomProperties(const std::string& memberName, const CCDictionary& properties) const;
    void tellListener(CCNode& node, CCNodeLoader& loader) const;
    CCNode& readNestedDocument(const std::string& file, const CCNode* parent);
    ScriptConnections& connectionsOf(TargetType type);

    // document_parser_timelines.cpp
    void readSequences();
    void readCallbackChannel(CCBSequence& sequence);
    void readSoundChannel(CCBSequence& sequence);
    void readAnimatedProperties(Record& record);
    Ref<CCBSequenceProperty> readSequenceProperty();
    CCBKeyframe readKeyframeRecord(PropertyType type);
    CCObject* readKeyframeValue(PropertyType type);
    static CCArray* boxedPair(const CCPoint& pair);

    // document_parser_properties.cpp
    void readProperties(Record& record);
    void readProperty(Record& record, Role role);
    PropertyValue readPropertyValue(Record& record, PropertyType type, const std::string& name);
    void recordBaseValue(const Record& record, const std::string& name, CCObject* value);
    /// Reads the type that follows a position or a scale, and records both as the base value.
    template <class Type>
    Type readRelativeType(const Record& record, const std::string& name, const CCPoint& value);
    CCPoint readPositionProp(const Record& record, const std::string& name);
    std::pair<float, float> readScaleProp(const Record& record, const std::string& name);
    CCSize readSizeProp(const Record& record);
    float readScaledFloatProp();
    CCSpriteFrame* readSpriteFrameProp();
    CCTexture2D* readTextureProp();
    CCAnimation* readAnimationProp();
    CCNode* readSubFileProp(const Record& record);
    PropertyValue readHandlerProp(const Record& record, PropertyType type);
    CCPoint readPoint();
    ccColor3B readColor();
    ccColor4F readFloatColor();

    /// Any enumeration of the format. The file may hold numbers that it does not name.
    template <class Enum>
    Enum readCode()
    {
        return static_cast<Enum>(m_input.readEncodedUnsigned());
    }

    DocumentLoad& m_load;
    DocumentInput& m_input;
    CCBAnimationManager& m_manager;
    ScriptConnections& m_ownerConnections;
};

} // namespace curtain

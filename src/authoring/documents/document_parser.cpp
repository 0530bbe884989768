// The outline of a document and its tree of nodes. Timelines and property values have files of their own.

#include "authoring/documents/document_parser.h"

#include "authoring/documents/file.h"
#include "authoring/documents/node_loader.h"
#include "authoring/documents/node_loader_library.h"
#include "base/boxed.h"
#include "files/file_utils.h"

#include <fmt/core.h>

namespace curtain {

namespace {

constexpr int kVersion = 5;

} // namespace

DocumentParser::DocumentParser(DocumentLoad& load, DocumentInput& input, CCBAnimationManager& manager,
                               ScriptConnections& ownerConnections)
    : m_load(load)
    , m_input(input)
    , m_manager(manager)
    , m_ownerConnections(ownerConnections)
{
}

CCNode& DocumentParser::readDocument(const CCSize& containerSize)
{
    m_manager.setRootContainerSize(containerSize);
    m_manager.setOwner(m_load.owner);
    readHeader();
    m_input.readStringCache();
    readSequences();
    CCNode& root = readNode(nullptr);
    m_load.animationManagers.setObject(&m_manager, reinterpret_cast<std::intptr_t>(&root));
    return root;
}

void DocumentParser::autoPlay()
{
    if (const int id = m_manager.getAutoPlaySequenceId(); id != CCBSequence::kNone)
        m_manager.runAnimationsForSequenceIdTweenDuration(id, 0);
}

void DocumentParser::readHeader()
{
    if (!m_input.readSignature())
        throw DocumentError("");
    if (const auto version = static_cast<int>(m_input.readEncodedUnsigned()); version != kVersion) {
        throw DocumentError(
            fmt::format("WARNING! Incompatible ccbi file version (file: {} reader: {})", version, kVersion));
    }
    m_manager.setScriptControlled(m_input.readFlag());
}

CCNode& DocumentParser::readNode(CCNode* parent)
{
    if (++m_load.nodeDepth > DocumentLoad::kMaxNodeDepth)
        throw DocumentError("CCBReader: the nodes are nested too deeply");

    const std::string& className = m_input.readStringRef();
    const std::string controllerName = m_manager.isScriptControlled() ? m_input.readStringRef() : "";
    const auto memberTarget = readCode<TargetType>();
    const std::string memberName = memberTarget == TargetType::None ? "" : m_input.readStringRef();

    CCNodeLoader& loader = loaderFor(className);
    CCNode& made = makeNode(loader);
    if (!parent) {
        m_manager.setRootNode(&made);
        m_manager.setDocumentControllerName(controllerName);
    }

    Record record{loader, parent, &made};
    readAnimatedProperties(record);
    const auto* outer = std::exchange(m_load.animatedProperties, &record.animatedProperties);
    readProperties(record);
    m_load.animatedProperties = outer;

    auto* placeholder = dynamic_cast<CCBFile*>(&made);
    CCNode& node = placeholder && placeholder->embeddedNode() ? replacePlaceholder(*placeholder) : made;
    if (memberTarget != TargetType::None)
        assignMember(memberTarget, memberName, node);
    assignCustomProperties(memberName, record.customProperties);

    for (unsigned count = m_input.readEncodedUnsigned(); count > 0; --count)
        node.addChild(&readNode(&node));

    // A nested root has been announced by its own document.
    if (&node == &made)
        tellListener(node, loader);
    --m_load.nodeDepth;
    return node;
}

CCNodeLoader& DocumentParser::loaderFor(const std::string& className) const
{
    const CCNodeLoaderLibrary* library = m_load.helpers.library;
    CCNodeLoader* loader = library ? library->lookupLoader(className) : nullptr;
    if (!loader)
        throw DocumentError("no corresponding node loader for " + className);
    return *loader;
}

CCNode& DocumentParser::makeNode(const CCNodeLoader& loader)
{
    if (m_load.nodes.size() == DocumentLoad::kMaxNodes)
        throw DocumentError("CCBReader: the document has too many nodes");
    CCNode* node = loader.newNode();
    if (!node)
        throw DocumentError("CCBReader: a node could not be made");
    return *m_load.nodes.emplace_back(node);
}

CCNode& DocumentParser::replacePlaceholder(CCBFile& placeholder)
{
    CCNode& node = *placeholder.embeddedNode();
    placeholder.setEmbeddedNode(nullptr);
    node.setPosition(placeholder.getPosition());
    node.setRotation(placeholder.getRotation());
    node.setScaleX(placeholder.getScaleX());
    node.setScaleY(placeholder.getScaleY());
    node.setTag(placeholder.getTag());
    // Even when the placeholder is hidden, which existing documents rely on.
    node.setVisible(true);

    m_manager.moveAnimationsFromNode(&placeholder, &node);
    if (m_manager.getRootNode() == &placeholder)
        m_manager.setRootNode(&node);
    return node;
}

ScriptConnections& DocumentParser::connectionsOf(TargetType type)
{
    return type == TargetType::DocumentRoot ? m_manager.documentConnections() : m_ownerConnections;
}

void DocumentParser::assignMember(TargetType type, const std::string& name, CCNode& node)
{
    if (m_manager.isScriptControlled())
        return connectionsOf(type).addOutlet(name, node);

    CCObject* target = m_manager.targetOf(type);
    if (!target)
        return;
    for (auto* assigner : {dynamic_cast<CCBMemberVariableAssigner*>(target), m_load.helpers.assigner.get()}) {
        if (assigner && assigner->assignMemberVariable(target, name, &node))
            return;
    }
}

void DocumentParser::assignCustomProperties(const std::string& memberName, const CCDictionary& properties) const
{
    auto* assigner = dynamic_cast<CCBMemberVariableAssigner*>(m_load.owner);
    if (!assigner || properties.count() == 0 || m_manager.isScriptControlled())
        return;
    CCDictionary* texts = CCDictionary::create();
    for (const CCDictElement& property : properties) {
        if (const CCBValue* text = CCBValue::ofType(property.getObject(), CCBValue::Type::String))
            texts->setObject(CCString::create(text->stringValue()), property.getStrKey());
    }
    assigner->assignCustomProperties(m_load.owner, memberName + "_props", texts);
}

void DocumentParser::tellListener(CCNode& node, CCNodeLoader& loader) const
{
    auto* own = dynamic_cast<CCNodeLoaderListener*>(&node);
    if (CCNodeLoaderListener* listener = own ? own : m_load.helpers.listener.get())
        listener->nodeLoaded(&node, &loader);
}

CCNode& DocumentParser::readNestedDocument(const std::string& file, const CCNode* parent)
{
    if (++m_load.fileDepth > DocumentLoad::kMaxFileDepth)
        throw DocumentError("CCBReader: the files are nested too deeply, or in a circle, at " + file);
    const std::optional<Bytes> bytes = CCFileUtils::sharedFileUtils()->getFileData(file);
    if (!bytes)
        throw DocumentError("CCBReader: cannot read the nested file " + file);

    DocumentInput input(*bytes);
    const auto manager = makeRef<CCBAnimationManager>();
    ScriptConnections ownerConnections;
    DocumentParser nested(m_load, input, *manager, ownerConnections);
    CCNode& root = nested.readDocument(m_manager.getContainerSize(parent));
    // Now, so that what the outer document says about the nested root has the last word.
    nested.autoPlay();

    if (m_manager.isScriptControlled() && !m_load.owner)
        m_ownerConnections.append(ownerConnections);
    --m_load.fileDepth;
    return root;
}

} // namespace curtain

/*
 * Builds node trees from JSON through one shared schema, the standard one extended with action
 * tags and armatures. createNode settles the JSON path first and then loads the file; the two load
 * methods use whatever path is set at the time.
 */
#include "authoring/timelines/node_reader.h"

#include "authoring/armatures/armature.h"
#include "authoring/armatures/armature_data_manager.h"
#include "authoring/timelines/action_tags.h"
#include "authoring/timelines/action_timeline_cache.h"
#include "files/file_utils.h"
#include "gfx/shared_cache.h"
#include "ui/widgets/gui_reader.h"
#include "ui/widgets/node_schema.h"

namespace curtain {

namespace {

using ui::JsonValue;

Ref<CCNode> makeArmature(const JsonValue& description)
{
    // The file is added first, so that its data is there when the armature is created by name.
    if (const std::optional<JsonValue> file = description.find("file"))
        CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(file->path());
    return CCArmature::create(description["armature"].as<std::string>());
}

} // namespace

NodeReader* NodeReader::getInstance()
{
    return SharedCache<NodeReader>::get(PurgeOrder::Animations, destroyInstance);
}

void NodeReader::destroyInstance()
{
    SharedCache<NodeReader>::release();
}

const ui::NodeSchema& NodeReader::schema()
{
    // The lambda runs once, on the first call, and later calls share the finished schema.
    static const ui::NodeSchema schema = [] {
        ui::NodeSchema built = ui::NodeSchema::standard();
        built.properties<CCNode>().add("actionTag",
                                       [](CCNode& node, const JsonValue& tag) { setActionTag(node, tag.as<int>()); });
        built.addClass("CCArmature", makeArmature, {"file", "armature"});
        built.properties<CCArmature>().add("movement", [](CCArmature& armature, const JsonValue& name) {
            armature.getAnimation()->play(name.as<std::string>());
        });
        return built;
    }();
    return schema;
}

CCNode* NodeReader::createNode(const std::string& file)
{
    // This replaces a path given earlier through setJsonPath, even when recording is off.
    m_jsonPath = m_recordJsonPath ? folderOfFile(file) : "";
    ui::GUIReader::shareReader()->setFilePath(m_jsonPath);
    return loadNodeWithFile(file);
}

CCNode* NodeReader::loadNodeWithFile(const std::string& file)
{
    const std::optional<std::string> content = ui::readFileText(file);
    Ref<CCNode> root;
    const bool understood = content && ui::readJsonText(*content, file, m_jsonPath, [&](const JsonValue& document) {
                                root = schema().build(document["root"]);
                                // The action is read after the tree and cached last. If reading it
                                // fails, nothing new is cached, the Ref lets go of the tree, and
                                // the caller gets null.
                                if (const std::optional<JsonValue> action = document.find("action"))
                                    ActionTimelineCache::getInstance()->addAction(file, ActionTimeline::read(*action));
                            });
    return understood ? root.autorelease() : nullptr;
}

CCNode* NodeReader::loadNodeWithContent(const std::string& content)
{
    Ref<CCNode> root;
    // The content has no file name, so a fixed one is passed instead. An action in the content is
    // not cached. The result can be ignored, because root stays null unless the build succeeds.
    ui::readJsonText(content, "NodeReader", m_jsonPath,
                     [&](const JsonValue& document) { root = schema().build(document["root"]); });
    return root.autorelease();
}

} // namespace curtain

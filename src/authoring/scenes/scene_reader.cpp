/*
 * Builds a node tree from a JSON scene file and puts the described components on its nodes.
 * createNodeWithSceneFile checks the extension and builds the root with sceneSchema, which adds a
 * "components" property to the node reader's schema. The entries of that property go through
 * addComponent to makeComponent, which picks the type by its "class". The reader only watches the
 * finished tree, for getNodeByTag.
 */
#include "authoring/scenes/scene_reader.h"

#include "audio/simple_audio_engine.h"
#include "authoring/scenes/com_attribute.h"
#include "authoring/scenes/com_audio.h"
#include "authoring/scenes/com_controller.h"
#include "authoring/scenes/com_render.h"
#include "authoring/timelines/node_reader.h"
#include "base/ascii.h"
#include "base/log.h"
#include "gfx/shared_cache.h"
#include "ui/widgets/node_schema.h"

#include <algorithm>

namespace curtain {

namespace {

using ui::JsonValue;

/// By the node reader's schema, so that a rendered node cannot have components in its turn.
Ref<CCNode> renderedNode(const JsonValue& component)
{
    return NodeReader::schema().build(component["node"]);
}

CCComponent* makeComponent(const JsonValue& json)
{
    const auto name = json["class"].as<std::string>();
    if (name == "CCComRender")
        return CCComRender::create(renderedNode(json), name);
    if (name == "CCComController")
        return CCComController::create();
    if (name == "CCComAttribute") {
        CCComAttribute* attribute = CCComAttribute::create();
        attribute->loadValues(json["values"]);
        return attribute;
    }
    if (name == "CCComAudio") {
        CCComAudio* audio = CCComAudio::create();
        audio->setFile(json["file"].path());
        audio->setLoop(json.get("loop", false));
        return audio;
    }
    throw ui::BadFile("there is no component '" + name + "'");
}

void addComponent(CCNode& node, const JsonValue& json)
{
    CCComponent* component = makeComponent(json);
    // Two entries of class CCComAudio without a "name" would both be called "CCComAudio", and the
    // second would throw, so at least one needs a name of its own.
    component->setName(json.get("name", component->getName()));
    component->setEnabled(json.get("enabled", true));
    if (!node.addComponent(component))
        throw ui::BadFile("a node has two components named '" + component->getName() + "'");
}

void addComponents(CCNode& node, const JsonValue& list)
{
    for (const JsonValue& component : list.items())
        addComponent(node, component);
}

/// The node of the first render component, or else a plain one, with the other components.
Ref<CCNode> makeRenderNode(const JsonValue& description)
{
    // This is a list of its own, so the render entry can be taken out of it below.
    std::vector<JsonValue> components = description.itemsOf("components");
    const auto render = std::ranges::find(components, "CCComRender",
                                          [](const JsonValue& json) { return json["class"].as<std::string>(); });
    // Only the "node" of the render entry is read here; no CCComRender is made for it. A second
    // render entry stays in the list and becomes a component like the others.
    const Ref<CCNode> node = render != components.end() ? renderedNode(*render) : Ref(CCNode::create());
    if (render != components.end())
        components.erase(render);
    for (const JsonValue& component : components)
        addComponent(*node, component);
    return node;
}

ui::NodeSchema sceneSchema(AttachType attach)
{
    ui::NodeSchema schema = NodeReader::schema();
    schema.properties<CCNode>().add("components", addComponents);
    // makeRenderNode reads "components" itself, which is why that key is named along with it. For
    // any other attach value the components are added by the property above.
    if (attach == AttachType::RenderNode)
        schema.addClass("CCNode", makeRenderNode, {"components"});
    return schema;
}

std::string upperCaseExtension(const std::string& file)
{
    // Without a dot rfind gives npos, which min turns into the size, so the result is empty text
    // and substr does not throw. "a/Level.Json" gives ".JSON".
    return asciiUppered(file.substr(std::min(file.rfind('.'), file.size())));
}

CCNode* findByTag(CCNode& node, int tag)
{
    if (node.getTag() == tag)
        return &node;
    for (CCNode* child : node.children()) {
        if (CCNode* found = findByTag(*child, tag))
            return found;
    }
    return nullptr;
}

} // namespace

SceneReader* SceneReader::sharedSceneReader()
{
    // The cache gets release and not purge, so dropping the reader through the cache leaves the
    // sound engine running.
    return SharedCache<SceneReader>::get(PurgeOrder::Animations, SharedCache<SceneReader>::release);
}

void SceneReader::purge()
{
    curtain_audio::SimpleAudioEngine::end();
    SharedCache<SceneReader>::release();
}

CCNode* SceneReader::createNodeWithSceneFile(const std::string& file, AttachType attach)
{
    const std::string extension = upperCaseExtension(file);
    if (extension == ".CSB") {
        CCEngineLog("{}: binary scene files are not read", file);
        return nullptr;
    }
    if (extension != ".JSON") {
        CCEngineLog("read json file extension [{}] error!", file);
        return nullptr;
    }

    // Holds the tree until it is autoreleased, because m_root does not keep it alive. When reading
    // fails, m_root stays as it was, and getNodeByTag goes on searching the earlier tree while
    // that lives.
    Ref<CCNode> root;
    if (ui::readJsonFile(file, [&](const JsonValue& document) { root = sceneSchema(attach).build(document["root"]); }))
        m_root = root.get();
    return root.autorelease();
}

CCNode* SceneReader::getNodeByTag(int tag) const
{
    return m_root ? findByTag(*m_root, tag) : nullptr;
}

} // namespace curtain

/*
 * Finds a timeline action in a map keyed by file name, and reads and parses the file on a miss.
 * Loading runs from file text to parsed document to addAction, and the answer is then taken from
 * the map. createAction clones what it finds, so callers do not share the cached action.
 */
#include "authoring/timelines/action_timeline_cache.h"

#include "authoring/timelines/node_reader.h"
#include "gfx/shared_cache.h"
#include "ui/widgets/json_value.h"

namespace curtain {

ActionTimelineCache* ActionTimelineCache::getInstance()
{
    return SharedCache<ActionTimelineCache>::get(PurgeOrder::Animations, destroyInstance);
}

void ActionTimelineCache::destroyInstance()
{
    SharedCache<ActionTimelineCache>::release();
}

ActionTimeline* ActionTimelineCache::createAction(const std::string& file)
{
    const auto cached = m_actions.find(file);
    const ActionTimeline* action = cached != m_actions.end() ? cached->second.get() : loadAnimationActionWithFile(file);
    return action ? action->clone() : nullptr;
}

ActionTimeline* ActionTimelineCache::loadAnimationActionWithFile(const std::string& file)
{
    const std::optional<std::string> content = ui::readFileText(file);
    return content ? loadAnimationActionWithContent(file, *content) : nullptr;
}

ActionTimeline* ActionTimelineCache::loadAnimationActionWithContent(const std::string& file, const std::string& content)
{
    const bool understood =
        ui::readJsonText(content, file, NodeReader::getInstance()->getJsonPath(), [&](const ui::JsonValue& document) {
            addAction(file, ActionTimeline::read(document["action"]));
        });
    // The entry is looked up only after success, because operator[] would otherwise insert a null
    // action.
    return understood ? m_actions[file].get() : nullptr;
}

} // namespace curtain

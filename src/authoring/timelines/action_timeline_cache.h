#pragma once

#include "authoring/timelines/action_timeline.h"

#include <map>

namespace curtain {

/// The timeline actions of node files, by the name that each file was asked for under. A file that is missing or wrong,
/// or has no action, gives null and one log line. The textures that it names are under the node reader's JSON path.
class ActionTimelineCache : public CCObject {
public:
    static ActionTimelineCache* getInstance();
    static void destroyInstance();

    void init() { purge(); }
    void purge() { m_actions.clear(); }
    void addAction(const std::string& file, ActionTimeline* action) { m_actions[file] = action; }
    void removeAction(const std::string& file) { m_actions.erase(file); }

    /// An autoreleased clone, for running. The file is read only when its action is not cached.
    ActionTimeline* createAction(const std::string& file);

    // These two replace what is cached under the name, and answer the cached action itself.
    ActionTimeline* loadAnimationActionWithFile(const std::string& file);
    ActionTimeline* loadAnimationActionWithContent(const std::string& file, const std::string& content);

private:
    std::map<std::string, Ref<ActionTimeline>> m_actions;
};

} // namespace curtain

#pragma once

#include "authoring/scenes/action_object.h"

#include <map>

namespace curtain {

/// The actions of the widget files that have been read, under each file's name without its folders. Reading a file
/// again replaces its actions with those of the new widgets. (The engine's own actions are CCActionManager's.)
class ActionManager : public CCObject {
public:
    static ActionManager* shareManager();
    static void purge();

    /// From now on the widget reader hands the "actions" of its files to the shared manager.
    static void readActionsOfWidgetFiles();

    /// Null when there is none.
    ActionObject* getActionByName(const std::string& fileName, const std::string& actionName) const;
    ActionObject* playActionByName(const std::string& fileName, const std::string& actionName);

    /// Those that are playing go on to their end.
    void releaseActions() { m_actions.clear(); }

private:
    std::map<std::string, std::vector<Ref<ActionObject>>> m_actions;
};

} // namespace curtain

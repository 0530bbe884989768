/*
 * Keeps the actions of widget files in one shared table. readActionsOfWidgetFiles installs a
 * callback with the widget reader, which fills the table as files are read, so it has to run
 * before the first file whose actions are wanted. The lookups then search the table by file name
 * and action name.
 */
#include "authoring/scenes/action_manager.h"

#include "files/file_utils.h"
#include "gfx/shared_cache.h"
#include "ui/widgets/gui_reader.h"

namespace curtain {

ActionManager* ActionManager::shareManager()
{
    return SharedCache<ActionManager>::get(PurgeOrder::Animations, purge);
}

void ActionManager::purge()
{
    SharedCache<ActionManager>::release();
}

void ActionManager::readActionsOfWidgetFiles()
{
    ui::GUIReader::setSectionReader(
        "actions", [](const std::string& file, const ui::JsonValue& list, ui::Widget& root) {
            // The list is complete before it is stored, so a description that throws leaves the
            // file's earlier actions in place.
            std::vector<Ref<ActionObject>> actions;
            for (const ui::JsonValue& description : list.items())
                actions.emplace_back(makeRef<ActionObject>())->initWithDictionary(description, &root);
            // Files of one name in different folders share an entry, and the later one read wins.
            shareManager()->m_actions[file.substr(folderOfFile(file).size())] = std::move(actions);
        });
}

ActionObject* ActionManager::getActionByName(const std::string& fileName, const std::string& actionName) const
{
    // The name is compared as given, so one with folders in it finds nothing.
    const auto actions = m_actions.find(fileName);
    if (actions == m_actions.end())
        return nullptr;
    for (ActionObject* action : actions->second) {
        if (action->getName() == actionName)
            return action;
    }
    return nullptr;
}

ActionObject* ActionManager::playActionByName(const std::string& fileName, const std::string& actionName)
{
    ActionObject* action = getActionByName(fileName, actionName);
    if (action)
        action->play();
    return action;
}

} // namespace curtain

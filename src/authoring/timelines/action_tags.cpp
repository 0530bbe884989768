/*
 * Stores action tags on nodes and gathers them into a map from tag to node. A widget keeps the tag
 * itself, and another node gets a component under a fixed name, by which collect finds it again.
 */
#include "authoring/timelines/action_tags.h"

#include "stage/component.h"
#include "ui/widgets/widget.h"

namespace curtain {

namespace {

const std::string kComponentName = "ActionTag";

struct ActionTag : CCComponent {
    explicit ActionTag(int tag)
        : tag(tag)
    {
        setName(kComponentName);
    }

    int tag;
};

void collect(CCNode& node, std::map<int, CCNode*>& found)
{
    // emplace leaves an existing entry alone: if a parent and its child both have tag 7, the
    // parent stays.
    if (const auto* widget = dynamic_cast<ui::Widget*>(&node))
        found.emplace(widget->getActionTag(), &node);
    else if (const auto* component = dynamic_cast<ActionTag*>(node.getComponent(kComponentName)))
        found.emplace(component->tag, &node);
    for (CCNode* child : node.children())
        collect(*child, found);
}

} // namespace

void setActionTag(CCNode& node, int tag)
{
    if (auto* widget = dynamic_cast<ui::Widget*>(&node)) {
        widget->setActionTag(tag);
        return;
    }
    // The old component has to go first, since a node takes only one of each name.
    node.removeComponent(kComponentName);
    node.addComponent(makeRef<ActionTag>(tag));
}

std::map<int, CCNode*> nodesByActionTag(CCNode& root)
{
    std::map<int, CCNode*> found;
    collect(root, found);
    return found;
}

} // namespace curtain

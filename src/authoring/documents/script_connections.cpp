#include "authoring/documents/script_connections.h"

#include "base/boxed.h"
#include "stage/node.h"

#include <algorithm>
#include <array>

namespace curtain {

namespace {

// What append() and clear() walk over. A list missing here would fall out of step with its
// partners after either call.
constexpr std::array kLists{&ScriptConnections::outletNames, &ScriptConnections::outletNodes,
                            &ScriptConnections::callbackNames, &ScriptConnections::callbackNodes,
                            &ScriptConnections::callbackControlEvents};

struct StandIn : CCObject {
    explicit StandIn(CCNode* watched)
        : node(watched)
    {
    }

    // Reads as null once the node is gone, which resolved() checks for.
    Weak<CCNode> node;
};

bool isStandIn(const CCObject* member)
{
    return dynamic_cast<const StandIn*>(member) != nullptr;
}

} // namespace

void ScriptConnections::addOutlet(const std::string& name, CCNode& node)
{
    addOutletName(name);
    addOutletNode(&node);
}

void ScriptConnections::addCallback(const std::string& selector, CCNode& node, unsigned controlEvents)
{
    addCallbackName(selector);
    addCallbackNode(&node);
    addCallbackControlEvents(controlEvents);
}

void ScriptConnections::addOutletName(const std::string& name)
{
    outletNames->addObject(CCString::create(name));
}

// A null leaves no entry, so a name already added for it would pair with the next node instead.
void ScriptConnections::addOutletNode(CCNode* node)
{
    outletNodes->addObject(node);
}

void ScriptConnections::addCallbackName(const std::string& selector)
{
    callbackNames->addObject(CCString::create(selector));
}

void ScriptConnections::addCallbackNode(CCNode* node)
{
    callbackNodes->addObject(node);
}

void ScriptConnections::addCallbackControlEvents(unsigned controlEvents)
{
    // The bits survive as a signed number; a cast back to unsigned restores them.
    callbackControlEvents->addObject(CCInteger::create(static_cast<int>(controlEvents)));
}

void ScriptConnections::append(const ScriptConnections& other)
{
    for (const auto list : kLists)
        (this->*list)->addObjectsFromArray(other.*list);
}

void ScriptConnections::clear()
{
    for (const auto list : kLists)
        (this->*list)->removeAllObjects();
}

void ScriptConnections::stopHolding(CCNode* node)
{
    const Ref<CCNode> held = node;
    for (CCArray* list : {outletNodes.get(), callbackNodes.get()}) {
        for (unsigned index = 0; index < list->count(); ++index) {
            // Replacing in place, rather than removing, keeps the indexes in step with the names.
            // A node that is listed several times is replaced at each place.
            if (list->objectAtIndex(index) == node)
                list->replaceObjectAtIndex(index, makeRef<StandIn>(node));
        }
    }
}

CCArray* ScriptConnections::resolved(CCArray& list)
{
    if (std::ranges::none_of(list, isStandIn))
        return &list;
    // Putting the nodes back into the list itself would bring back the hold that stopHolding()
    // ended.
    CCArray* copy = CCArray::create();
    for (CCObject* member : list) {
        if (const auto* standIn = dynamic_cast<const StandIn*>(member))
            member = standIn->node ? standIn->node.get() : CCNode::create();
        copy->addObject(member);
    }
    return copy;
}

} // namespace curtain

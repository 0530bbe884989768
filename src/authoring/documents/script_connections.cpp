#include "authoring/documents/script_connections.h"

#include "base/boxed.h"
#include "stage/node.h"

#include <array>

namespace curtain {

namespace {

constexpr std::array kLists{&ScriptConnections::outletNames, &ScriptConnections::outletNodes,
                            &ScriptConnections::callbackNames, &ScriptConnections::callbackNodes,
                            &ScriptConnections::callbackControlEvents};

} // namespace

void ScriptConnections::addOutlet(const std::string& name, CCNode& node)
{
    outletNames->addObject(CCString::create(name));
    outletNodes->addObject(&node);
}

void ScriptConnections::addCallback(const std::string& selector, CCNode& node, unsigned controlEvents)
{
    callbackNames->addObject(CCString::create(selector));
    callbackNodes->addObject(&node);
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

} // namespace curtain

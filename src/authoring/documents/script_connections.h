#pragma once

#include "base/array.h"

#include <string>

namespace curtain {

class CCNode;

/// What a script-controlled document leaves for scripts to connect: its named nodes, and its menu items and controls
/// that name a selector. The lists of each kind run in parallel.
struct ScriptConnections {
    void addOutlet(const std::string& name, CCNode& node);
    void addCallback(const std::string& selector, CCNode& node, unsigned controlEvents);

    // A piece at a time, for callers that keep the lists parallel themselves. Null is not added.
    void addOutletName(const std::string& name);
    void addOutletNode(CCNode* node);
    void addCallbackName(const std::string& selector);
    void addCallbackNode(CCNode* node);
    void addCallbackControlEvents(unsigned controlEvents);
    void append(const ScriptConnections& other);
    void clear();

    /// Puts stand-ins that only watch the node in its places. For the node that owns these lists, which would
    /// otherwise hold itself for ever.
    void stopHolding(CCNode* node);
    /// A list as scripts must see it: the list itself, or if it has stand-ins a copy with their nodes. An empty node
    /// keeps the place of one that is gone.
    static CCArray* resolved(CCArray& list);

    const Ref<CCArray> outletNames = makeRef<CCArray>();
    const Ref<CCArray> outletNodes = makeRef<CCArray>();
    const Ref<CCArray> callbackNames = makeRef<CCArray>();
    const Ref<CCArray> callbackNodes = makeRef<CCArray>();
    const Ref<CCArray> callbackControlEvents = makeRef<CCArray>();
};

} // namespace curtain

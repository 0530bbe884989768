#pragma once

// The numbers by which a file's timelines and actions name their nodes. A widget has one of its own; any other node
// carries it as a component.

#include <map>

namespace curtain {

class CCNode;

void setActionTag(CCNode& node, int tag);

/// The root and its descendants that have an action tag. Of several with one tag, the first counts, depth first.
std::map<int, CCNode*> nodesByActionTag(CCNode& root);

} // namespace curtain

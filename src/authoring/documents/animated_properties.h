#pragma once

// The properties that a timeline can change, by name. A name that is none of them is logged. A value that does not suit
// the property or the node, such as a frame that was not found, is passed over.

#include "base/geometry.h"

#include <string>

namespace curtain {

class CCActionInterval;
class CCNode;
class CCObject;

/// One property of one node, with what its relative values are measured by.
struct AnimatedProperty {
    CCNode& node;
    const std::string& name;
    /// The value in the file, or null. That of a position or a scale tells its type.
    const CCObject* baseValue;
    CCSize containerSize;

    void set(CCObject* value) const;

    /// Null for an unknown name. An unsuitable value still takes its time, so that later keyframes keep theirs.
    CCActionInterval* actionTo(CCObject* value, float duration) const;
};

} // namespace curtain

#pragma once

#include "base/object.h"

namespace curtain {

class CCNode;

/// What a node needs of its grid effect: something that catches the node's drawing, and then draws that its own way.
class GridCapture : public CCObject {
public:
    virtual bool isActive() const = 0;

    virtual void beginCapture() = 0;
    virtual void endCapture(CCNode* node) = 0;
};

} // namespace curtain

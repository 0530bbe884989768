#pragma once

#include "stage/node.h"

namespace curtain {

/// What the phone would show itself. It is drawn over every scene while the frames go on, around the middle of the
/// window, and is laid out as for a screen whose shorter side has 320 points.
class Dialog : public CCNode {
public:
    virtual void show();
    virtual void dismiss() { removeFromParent(); }

    void visit() override;
};

} // namespace curtain

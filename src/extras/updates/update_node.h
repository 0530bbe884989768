#pragma once

#include "stage/node.h"

namespace curtain {

/// What the scripts' two updaters share: a node whose work goes on in the background, and is told to the scripts in
/// frames. Until all has been told it stays alive, whether or not it is on the stage.
class UpdateNode : public CCNode {
protected:
    /// Has `deliverEvents` called every frame from now on.
    void keepDelivering();

    /// Answers whether there is more to come.
    virtual bool deliverEvents() = 0;

private:
    class Helper;

    /// The scheduler holds the helper, and the helper holds this node.
    Weak<CCObject> m_helper;
};

} // namespace curtain

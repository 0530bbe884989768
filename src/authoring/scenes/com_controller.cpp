#include "authoring/scenes/com_controller.h"

#include "stage/director.h"
#include "stage/touch_dispatcher.h"

namespace curtain {

void CCInputDelegate::setTouchEnabled(bool enabled, int mode)
{
    // Switching off what was never on must not bring a director into being.
    if (!std::exchange(m_touchEnabled, enabled) && !enabled)
        return;
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    if (!enabled)
        dispatcher->removeDelegate(this);
    else if (mode == kCCTouchesOneByOne)
        dispatcher->addTargetedDelegate(this, 0, true);
    else
        dispatcher->addStandardDelegate(this, 0);
}

} // namespace curtain

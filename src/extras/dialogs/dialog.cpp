/*
 * Hangs a dialog into the director's overlay and fits its position and scale to the visible area
 * at each visit, so it follows a resized window.
 */
#include "extras/dialogs/dialog.h"

#include "stage/director.h"

namespace curtain {

void Dialog::show()
{
    CCDirector::sharedDirector()->overlay().addChild(this);
}

void Dialog::visit()
{
    const CCDirector& director = *CCDirector::sharedDirector();
    const CCSize size = director.getVisibleSize();
    setPosition(director.getVisibleOrigin() + CCPoint(size.width / 2, size.height / 2));
    setScale(std::min(size.width, size.height) / 320);
    CCNode::visit();
}

} // namespace curtain

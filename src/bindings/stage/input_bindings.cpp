#include "script/binder/module.h"
#include "stage/accelerometer.h"
#include "stage/director.h"
#include "stage/keypad_dispatcher.h"
#include "stage/touch.h"
#include "stage/touch_dispatcher.h"

namespace curtain {

namespace {

/// Self is not used: an accelerometer dies with its director, and a script may have kept it.
void setAccelerometerInterval(CCAccelerometer* /*self*/, float interval)
{
    CCDirector::sharedDirector()->getAccelerometer()->setAccelerometerInterval(interval);
}

} // namespace

void bindInput(Module& lua)
{
    lua.constant("kCCTouchesAllAtOnce", kCCTouchesAllAtOnce).constant("kCCTouchesOneByOne", kCCTouchesOneByOne);
    lua.constant("kTypeBackClicked", kTypeBackClicked).constant("kTypeMenuClicked", kTypeMenuClicked);

    lua.type<CCKeypadDispatcher, CCObject>("CCKeypadDispatcher")
        .method<&CCKeypadDispatcher::dispatchKeypadMSG>("dispatchKeypadMSG");
    lua.type<CCTouchDispatcher, CCObject>("CCTouchDispatcher")
        .method<&CCTouchDispatcher::removeAllDelegates>("removeAllDelegates");
    lua.type<CCAccelerometer>("CCAccelerometer").method<&setAccelerometerInterval>("setAccelerometerInterval");
}

} // namespace curtain

#include "script/binder/module.h"
#include "stage/accelerometer.h"
#include "stage/keypad_dispatcher.h"
#include "stage/touch.h"
#include "stage/touch_dispatcher.h"

namespace curtain {

void bindInput(Module& lua)
{
    lua.constant("kCCTouchesAllAtOnce", kCCTouchesAllAtOnce).constant("kCCTouchesOneByOne", kCCTouchesOneByOne);
    lua.constant("kTypeBackClicked", kTypeBackClicked).constant("kTypeMenuClicked", kTypeMenuClicked);

    lua.type<CCKeypadDispatcher, CCObject>("CCKeypadDispatcher")
        .method<&CCKeypadDispatcher::dispatchKeypadMSG>("dispatchKeypadMSG");
    lua.type<CCTouchDispatcher, CCObject>("CCTouchDispatcher")
        .method<&CCTouchDispatcher::removeAllDelegates>("removeAllDelegates");
    lua.type<CCAccelerometer>("CCAccelerometer")
        .method<&CCAccelerometer::setAccelerometerInterval>("setAccelerometerInterval");
}

} // namespace curtain

/*
 * Registers with Lua the free functions for point arithmetic, under the same names as in C++. They
 * are plain functions and not methods, so a script writes ccpAdd(a, b). No state is kept here.
 */
#include "base/geometry.h"
#include "script/binder/module.h"

namespace curtain {

void bindPointFunctions(Module& lua)
{
    // The parameter and result types are taken from each function pointer. A changed C++ signature
    // therefore changes what scripts have to pass, without an edit here. None of the functions has
    // a default or accepts nil by a mark, so scripts give the full argument list.
    lua.function<&ccpNeg>("ccpNeg")
        .function<&ccpAdd>("ccpAdd")
        .function<&ccpSub>("ccpSub")
        .function<&ccpMult>("ccpMult")
        .function<&ccpMidpoint>("ccpMidpoint")
        .function<&ccpDot>("ccpDot")
        .function<&ccpCross>("ccpCross")
        .function<&ccpPerp>("ccpPerp")
        .function<&ccpRPerp>("ccpRPerp")
        .function<&ccpProject>("ccpProject")
        .function<&ccpRotate>("ccpRotate")
        .function<&ccpUnrotate>("ccpUnrotate")
        .function<&ccpLengthSQ>("ccpLengthSQ")
        .function<&ccpDistanceSQ>("ccpDistanceSQ")
        .function<&ccpLength>("ccpLength")
        .function<&ccpDistance>("ccpDistance")
        .function<&ccpNormalize>("ccpNormalize")
        .function<&ccpForAngle>("ccpForAngle")
        .function<&ccpToAngle>("ccpToAngle")
        .function<&clampf>("clampf")
        .function<&ccpClamp>("ccpClamp")
        .function<&ccpFromSize>("ccpFromSize")
        .function<&ccpLerp>("ccpLerp")
        .function<&ccpFuzzyEqual>("ccpFuzzyEqual")
        .function<&ccpCompMult>("ccpCompMult")
        .function<&ccpAngleSigned>("ccpAngleSigned")
        .function<&ccpAngle>("ccpAngle")
        .function<&ccpRotateByAngle>("ccpRotateByAngle")
        .function<&ccpLineIntersect>("ccpLineIntersect")
        .function<&ccpSegmentIntersect>("ccpSegmentIntersect")
        .function<&ccpIntersectPoint>("ccpIntersectPoint");
}

} // namespace curtain

/*
 * Registers with Lua the point, size and rectangle types together with the free functions that
 * make them or read them from text. Each type has its own helper, and bindGeometry runs the three
 * before it adds the functions. The affine transform is registered by name only, so scripts can
 * pass one along but not look inside.
 */
#include "base/affine_transform.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

void bindPoint(Module& lua)
{
    using T = CCPoint;
    // A point can be made from nothing, from a size, from another point or from two numbers, and
    // the arguments decide which. getAngle is overloaded, so each version is picked by its
    // parameter list: one takes a second point, the other nothing. forAngle is static but bound as
    // a method, so a script needs some point to call it on, whose value plays no part in the
    // result.
    lua.type<T>("CCPoint")
        .constructor<>()
        .constructor<CCSize>()
        .constructor<CCPoint>()
        .constructor<float, float>()
        .field<&T::x>("x")
        .field<&T::y>("y")
        .method<&T::setPoint>("setPoint")
        .method<&T::equals>("equals")
        .method<&T::fuzzyEquals>("fuzzyEquals")
        .method<&T::getLength>("getLength")
        .method<&T::getLengthSq>("getLengthSq")
        .method<&T::getDistanceSq>("getDistanceSq")
        .method<&T::getDistance>("getDistance")
        .method<overload<const T&>(&T::getAngle)>("getAngle")
        .method<overload<>(&T::getAngle)>("getAngle")
        .method<&T::dot>("dot")
        .method<&T::cross>("cross")
        .method<&T::getPerp>("getPerp")
        .method<&T::getRPerp>("getRPerp")
        .method<&T::project>("project")
        .method<&T::rotate>("rotate")
        .method<&T::unrotate>("unrotate")
        .method<&T::normalize>("normalize")
        .method<&T::lerp>("lerp")
        .method<&T::rotateByAngle>("rotateByAngle")
        .method("forAngle", [](T&, float angle) { return T::forAngle(angle); });
}

void bindSize(Module& lua)
{
    using T = CCSize;
    // Mirrors the point's constructors, so points and sizes convert into each other in both
    // directions.
    lua.type<T>("CCSize")
        .constructor<>()
        .constructor<CCPoint>()
        .constructor<CCSize>()
        .constructor<float, float>()
        .field<&T::width>("width")
        .field<&T::height>("height")
        .method<&T::setSize>("setSize")
        .method<&T::equals>("equals");
}

void bindRect(Module& lua)
{
    using T = CCRect;
    // The four numbers are handed on in the order of the C++ constructor; CCRectMake below takes
    // x, y, width, height.
    lua.type<T>("CCRect")
        .constructor<>()
        .constructor<CCRect>()
        .constructor<float, float, float, float>()
        .field<&T::origin>("origin")
        .field<&T::size>("size")
        .method<&T::setRect>("setRect")
        .method<&T::getMinX>("getMinX")
        .method<&T::getMinY>("getMinY")
        .method<&T::getMidX>("getMidX")
        .method<&T::getMidY>("getMidY")
        .method<&T::getMaxX>("getMaxX")
        .method<&T::getMaxY>("getMaxY")
        .method<&T::equals>("equals")
        .method<&T::containsPoint>("containsPoint")
        .method<&T::intersectsRect>("intersectsRect");
}

} // namespace

void bindGeometry(Module& lua)
{
    bindPoint(lua);
    bindSize(lua);
    bindRect(lua);
    // ccp and CCPointMake are two names for one function. Sizes and rectangles are made in lambdas
    // because C++ gives no address for a constructor. The three readers from text accept nil.
    lua.opaque<CCAffineTransform>("CCAffineTransform")
        .function<&ccp>("ccp")
        .function<&ccp>("CCPointMake")
        .function("CCSizeMake", [](float width, float height) { return CCSize(width, height); })
        .function("CCRectMake", [](float x, float y, float width, float height) { return CCRect(x, y, width, height); })
        .function<&CCPointFromString>("CCPointFromString", nullable<1>)
        .function<&CCSizeFromString>("CCSizeFromString", nullable<1>)
        .function<&CCRectFromString>("CCRectFromString", nullable<1>);
}

} // namespace curtain

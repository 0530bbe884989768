#include "platform/window.h"

#include <algorithm>

namespace curtain::platform {

namespace {

/// Where a length starts within a span for as much of it to show as can, the start first.
int centredOrFirst(int spanStart, int spanLength, int length)
{
    return spanStart + std::max(spanLength - length, 0) / 2;
}

} // namespace

PixelRect placeOnDisplay(const PixelRect& usableArea, PixelSize size, const WindowBorders& borders)
{
    const int outerWidth = borders.left + size.width + borders.right;
    const int outerHeight = borders.top + size.height + borders.bottom;
    return {centredOrFirst(usableArea.x, usableArea.width, outerWidth) + borders.left,
            centredOrFirst(usableArea.y, usableArea.height, outerHeight) + borders.top, size.width, size.height};
}

} // namespace curtain::platform

#pragma once

#include "base/color.h"
#include "base/ref.h"

namespace curtain {

/// Where a bone or a skin is, and its tint. Skews are radians; a clockwise turn of t is skewX = t and skewY = -t.
struct Pose {
    float x = 0, y = 0;
    float skewX = 0, skewY = 0;
    float scaleX = 1, scaleY = 1;
    ccColor4B color{255, 255, 255, 255};

    bool operator==(const Pose&) const = default;
};

/// A pose as an engine object, which scripts can hold.
class CCBaseData : public CCObject, public Pose {
public:
    static CCBaseData* create() { return makeAutoreleased<CCBaseData>(); }

    void setPose(const Pose& pose) { static_cast<Pose&>(*this) = pose; }

    void setColor(const ccColor4B& tint) { color = tint; }
    ccColor4B getColor() const { return color; }
};

} // namespace curtain

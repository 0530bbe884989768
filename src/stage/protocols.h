#pragma once

// What several families of node have in common, beside being nodes.

#include "gfx/gl.h"

#include <string>

namespace curtain {

class CCTexture2D;

class CCBlendProtocol {
public:
    virtual ~CCBlendProtocol() = default;

    virtual void setBlendFunc(const ccBlendFunc& blendFunc) = 0;
    virtual ccBlendFunc getBlendFunc() const = 0;
};

class CCTextureProtocol : public CCBlendProtocol {
public:
    virtual void setTexture(CCTexture2D* texture) = 0;
    virtual CCTexture2D* getTexture() const = 0;
};

/// Something that shows a UTF-8 text.
class CCLabelProtocol {
public:
    virtual ~CCLabelProtocol() = default;

    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

} // namespace curtain

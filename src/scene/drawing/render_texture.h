#pragma once

#include "scene/drawing/render_target.h"
#include "stage/node.h"

namespace curtain {

class CCImage;
class CCSprite;

/// A canvas off the screen, shown by a sprite that is centred on the node's origin. What is drawn between `begin` and
/// `endToLua` lands on it, from the window's bottom left corner. Its other children are drawn only by auto draw.
class CCRenderTexture : public CCNode {
public:
    /// The size is in points. Null when there can be no such RenderTarget.
    static CCRenderTexture* create(int width, int height,
                                   CCTexture2DPixelFormat format = kCCTexture2DPixelFormat_RGBA8888,
                                   GLenum depthStencilFormat = 0);

    bool initWithSizeAndFormat(int width, int height, CCTexture2DPixelFormat format, GLenum depthStencilFormat);

    // These nest, and anything else may be called between them.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void endToLua();

    void clear(float r, float g, float b, float a);
    void clearDepth(float depth);
    /// Clears whatever is being drawn into, so it belongs after `begin`.
    void clearStencil(int stencil);

    virtual CCSprite* getSprite() const;
    virtual void setSprite(CCSprite* sprite);

    /// Flipped, the image has the top row first.
    Ref<CCImage> newCCImage(bool flip = true);
    /// To a full path, with the alpha channel.
    bool saveToFile(const std::string& path);
    /// Into the writable folder, without the alpha channel. The name alone decides on the format.
    bool saveToFile(const std::string& name, int format);

    /// Auto draw puts the children on the canvas after each frame has shown it, so they appear one frame late.
    bool isAutoDraw() const { return m_autoDraw; }
    void setAutoDraw(bool autoDraw) { m_autoDraw = autoDraw; }

    // Which buffers auto draw clears first, as GL bits, and to what.
    unsigned getClearFlags() const { return m_clearFlags; }
    void setClearFlags(unsigned flags) { m_clearFlags = flags; }
    const ccColor4F& getClearColor() const { return m_clearValues.color; }
    void setClearColor(const ccColor4F& color) { m_clearValues.color = color; }
    float getClearDepth() const { return m_clearValues.depth; }
    void setClearDepth(float depth) { m_clearValues.depth = depth; }
    int getClearStencil() const { return m_clearValues.stencil; }
    void setClearStencil(float stencil) { m_clearValues.stencil = saturate(stencil); }

    void draw() override;

protected:
    void visitContents() override;

private:
    void beginWithClear(GLbitfield buffers, const ClearValues& values);

    std::unique_ptr<RenderTarget> m_target;
    Ref<CCSprite> m_sprite;
    bool m_autoDraw = false;
    unsigned m_clearFlags = 0;
    ClearValues m_clearValues{.color = {}, .depth = 0};
};

} // namespace curtain

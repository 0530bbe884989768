#pragma once

#include "stage/node.h"

namespace curtain {

/// Shows its children only where its stencil would draw, or, inverted, only where it would not. The stencil is any
/// tree of nodes, placed like a child but never shown. It enters and leaves the stage with this node.
class CCClippingNode : public CCNode {
public:
    static CCClippingNode* create(CCNode* stencil = nullptr);
    /// Covers the window with the colour, except for the rectangle.
    static CCClippingNode* createWithParams(const CCRect& hole, const ccColor4B& color);

    bool init() override { return initWithStencil(nullptr); }
    virtual bool initWithStencil(CCNode* stencil);

    CCNode* getStencil() const { return m_stencil; }
    /// The node cannot be its own stencil.
    void setStencil(CCNode* stencil);

    /// Below 1, only texels that are more opaque count. The stencil's nodes then get, and keep, the alpha-test program.
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionStart() override;
    void onExit() override;
    void cleanup() override;

protected:
    void visitContents() override;

private:
    void enterStencil();
    void exitStencil();
    void tellStencil(void (CCNode::*event)());
    void drawStencil();

    Ref<CCNode> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
    /// False for a stencil that was running already, as a child somewhere or as the stencil of another node.
    bool m_enteredStencil = false;
    bool m_tellingStencil = false;
};

} // namespace curtain

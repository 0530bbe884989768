#pragma once

#include "stage/component.h"
#include "stage/node.h"

namespace curtain {

/// What a node of a scene looks like: another node, which is a child of the owner while the component is on it.
class CCComRender : public CCComponent {
public:
    static CCComRender* create(CCNode* node, const std::string& name);

    CCNode* getNode() const { return m_node; }
    /// Null leaves none.
    void setNode(CCNode* node);

    void onEnter() override;
    void onExit() override;

private:
    Ref<CCNode> m_node;
};

} // namespace curtain

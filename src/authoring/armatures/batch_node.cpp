/*
 * Draws the children in sorted order, gathering the skins of armatures in one SkinPainter and
 * letting other nodes draw themselves. An armature is told of its batch node when it is added. The
 * link is cleared when it leaves or when the batch node is destroyed.
 */
#include "authoring/armatures/batch_node.h"

#include "authoring/armatures/armature.h"
#include "gfx/gl_program.h"
#include "gfx/shader_cache.h"

namespace curtain {

namespace {

void hook(CCNode& child, CCBatchNode* batch)
{
    if (auto* armature = dynamic_cast<CCArmature*>(&child))
        armature->setBatchNode(batch);
}

} // namespace

CCBatchNode* CCBatchNode::create()
{
    return createWith<CCBatchNode>(&CCNode::init);
}

CCBatchNode::CCBatchNode()
{
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
}

CCBatchNode::~CCBatchNode()
{
    for (CCNode* child : children())
        hook(*child, nullptr);
}

void CCBatchNode::childAdded(CCNode& child)
{
    hook(child, this);
}

void CCBatchNode::childRemoved(CCNode& child)
{
    hook(child, nullptr);
}

void CCBatchNode::draw()
{
    sortAllChildren();
    SkinPainter painter(m_atlases, getShaderProgram());
    for (std::size_t i = 0; i < children().size(); ++i) {
        // Drawing a child may change the list, so the Ref keeps this one alive.
        const Ref<CCNode> child = children()[i];
        if (dynamic_cast<CCArmature*>(child.get()))
            painter.paint(*child, {});
        else
            child->visit();
    }
}

} // namespace curtain

// How a node gets on the screen: the visit, and the colour that it is drawn in.

#include "base/scoped_flag.h"
#include "gfx/gl_program.h"
#include "gfx/matrix_stack.h"
#include "stage/camera.h"
#include "stage/grid_capture.h"
#include "stage/node.h"

namespace curtain {

namespace {

unsigned lastDrawOrder = 0;

std::uint8_t modulate(std::uint8_t own, std::uint8_t inherited)
{
    return static_cast<std::uint8_t>(own * inherited / 255);
}

} // namespace

void CCNode::setGrid(GridCapture* grid)
{
    m_grid = grid;
}

GridCapture* CCNode::getGrid() const
{
    return m_grid;
}

GridCapture* CCNode::activeGrid() const
{
    return m_grid && m_grid->isActive() ? m_grid.get() : nullptr;
}

void CCNode::setShaderProgram(CCGLProgram* program)
{
    m_shaderProgram = program;
}

CCGLProgram* CCNode::getShaderProgram() const
{
    return m_shaderProgram;
}

bool CCNode::useShaderProgram()
{
    CCGLProgram* program = getShaderProgram();
    if (!program)
        return false;
    program->use();
    program->setBuiltinUniforms();
    return true;
}

CCCamera* CCNode::getCamera()
{
    if (!m_camera)
        m_camera = makeRef<CCCamera>();
    return m_camera;
}

void CCNode::stampDrawOrder()
{
    m_drawOrder = ++lastDrawOrder;
}

void CCNode::restartDrawOrder()
{
    lastDrawOrder = 0;
}

void CCNode::visit()
{
    stampDrawOrder();
    // A node can be reached again from inside its own drawing, as a stencil for instance.
    if (!m_visible || m_beingVisited)
        return;
    const ScopedFlag visiting(m_beingVisited);
    const PushedMatrix pushed;
    const Ref<GridCapture> grid = activeGrid();
    if (grid) {
        // The capture starts from a bare projection, so the node is placed in the window again from the root down.
        grid->beginCapture();
        transformAncestors();
    }
    transform();
    visitContents();
    m_orderOfArrival = 0;
    if (grid)
        grid->endCapture(this);
}

void CCNode::visitContents()
{
    if (m_children.size() == 0) {
        draw();
        return;
    }
    sortAllChildren();
    // By index and held, because drawing may change the list; a copy of it would cost every frame an allocation.
    std::size_t next = 0;
    while (next < m_children.size() && children()[next]->m_zOrder < 0)
        Ref(children()[next++])->visit();
    draw();
    while (next < m_children.size())
        Ref(children()[next++])->visit();
}

void CCNode::transform()
{
    matrixStackMultiply(nodeToParentTransform(), m_vertexZ);
    // An active grid applies the camera itself.
    if (!m_camera || activeGrid())
        return;
    const auto [x, y] = m_anchorPointInPoints;
    matrixStackTranslate(x, y, 0);
    m_camera->locate();
    matrixStackTranslate(-x, -y, 0);
}

void CCNode::transformAncestors()
{
    if (CCNode* parent = getParent()) {
        parent->transformAncestors();
        parent->transform();
    }
}

void CCNode::updateTransform()
{
    stampDrawOrder();
    for (CCNode* child : children())
        child->updateTransform();
}

void CCNode::setColor(const ccColor3B& color)
{
    m_displayedColor = m_realColor = color;
    if (m_cascadeColorEnabled)
        updateDisplayedColor(m_parent && m_parent->isCascadeColorEnabled() ? m_parent->getDisplayedColor() : ccWHITE);
}

void CCNode::updateDisplayedColor(const ccColor3B& parentColor)
{
    m_displayedColor = {modulate(m_realColor.r, parentColor.r), modulate(m_realColor.g, parentColor.g),
                        modulate(m_realColor.b, parentColor.b)};
    if (!m_cascadeColorEnabled)
        return;
    for (CCNode* child : children())
        child->updateDisplayedColor(m_displayedColor);
}

void CCNode::setOpacity(std::uint8_t opacity)
{
    m_displayedOpacity = m_realOpacity = opacity;
    if (m_cascadeOpacityEnabled)
        updateDisplayedOpacity(m_parent && m_parent->isCascadeOpacityEnabled() ? m_parent->getDisplayedOpacity() : 255);
}

void CCNode::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    m_displayedOpacity = modulate(m_realOpacity, parentOpacity);
    if (!m_cascadeOpacityEnabled)
        return;
    for (CCNode* child : children())
        child->updateDisplayedOpacity(m_displayedOpacity);
}

void CCNode::setOpacityModifyRGB(bool modify)
{
    m_opacityModifyRGB = modify;
    for (CCNode* child : children())
        child->setOpacityModifyRGB(modify);
}

} // namespace curtain

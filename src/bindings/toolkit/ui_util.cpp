#include "bindings/toolkit/ui_util.h"

#include "bindings/toolkit/lua_event_handler.h"
#include "gfx/shader_cache.h"
#include "gfx/texture.h"
#include "scene/drawing/render_texture.h"
#include "scene/labels/label_ttf.h"
#include "scene/particles/particle_system_quad.h"
#include "ui/text/stroke_label.h"

namespace curtain {

namespace {

constexpr int kStrokeStepInDegrees = 15;

template <class T>
void collect(CCNode& node, bool recursive, std::vector<Ref<T>>& found)
{
    if (auto* match = dynamic_cast<T*>(&node))
        found.emplace_back(match);
    if (!recursive)
        return;
    for (CCNode* child : node.children())
        collect(*child, true, found);
}

/// Parents come before their children.
template <class T>
std::vector<Ref<T>> findAll(CCNode* root, bool recursive)
{
    std::vector<Ref<T>> found;
    if (root)
        collect(*root, recursive, found);
    return found;
}

bool isWithin(const CCNode* node, const CCNode& root)
{
    while (node && node != &root)
        node = node->getParent();
    return node != nullptr;
}

/// Takes the node from its parent, so that it can be added to the other. False, with the node in place, when it cannot.
bool freeFor(CCNode& node, const CCNode& newParent)
{
    if (isWithin(&newParent, node))
        return false;
    const Ref<CCNode> oldParent = node.getParent();
    node.removeFromParentAndCleanup(true);
    // Only a node without a parent can be tried on a class that is particular about its children.
    if (newParent.canAddChild(&node))
        return true;
    if (oldParent)
        oldParent->addChild(&node);
    return false;
}

} // namespace

CCRenderTexture* UIUtil::createStroke(CCLabelTTF* label, const ccColor3B& color, float size)
{
    if (!label || !label->getTexture() || !(size > 0))
        return nullptr;
    const CCSize extent = label->getTexture()->getContentSize() + CCSize(size, size) * 2;
    CCRenderTexture* canvas = makeOutlineCanvas(extent);
    if (!canvas)
        return nullptr;

    const CCPoint ownPosition = label->getPosition();
    const ccColor3B ownColor = label->getColor();
    const ccBlendFunc ownBlendFunc = label->getBlendFunc();
    label->setColor(color);
    label->setBlendFunc(kCCBlendFuncAdditive);

    // Off the middle by the size, which scripts allow for when they place the canvas.
    const CCPoint centre = CCPoint(extent / 2) + CCPoint(size, size);
    canvas->begin();
    for (int degrees = 0; degrees < 360; degrees += kStrokeStepInDegrees) {
        const float angle = degreesToRadians(degrees);
        label->setPosition(centre + CCPoint(std::sin(angle), std::cos(angle)) * size);
        label->visit();
    }
    canvas->endToLua();

    label->setPosition(ownPosition);
    label->setColor(ownColor);
    label->setBlendFunc(ownBlendFunc);
    return canvas;
}

CCGLProgram* UIUtil::shaderForKey(std::string_view key, const char* vertexSource, const char* fragmentSource)
{
    CCShaderCache& cache = *CCShaderCache::sharedShaderCache();
    if (CCGLProgram* cached = cache.programForKey(key))
        return cached;
    CCGLProgram* program = CCGLProgram::createWithSources(vertexSource, fragmentSource);
    cache.addProgram(program, key);
    return program;
}

void UIUtil::setShaderWithChildren(CCNode* node, CCGLProgram* program)
{
    for (CCNode* member : findAll<CCNode>(node, true))
        member->setShaderProgram(program);
}

void UIUtil::fixLabel(CCNode* node, bool recursive, const char* fontName, float scale)
{
    for (CCLabelTTF* label : findAll<CCLabelTTF>(node, recursive)) {
        label->setScale(1 / scale);
        label->setFontSize(label->getFontSize() * scale);
        label->setDimensions(label->getDimensions() * scale);
        if (fontName)
            label->setFontName(fontName);
    }
}

void UIUtil::fixParticle(CCNode* node, bool recursive, float duration, float life)
{
    for (CCParticleSystemQuad* system : findAll<CCParticleSystemQuad>(node, recursive)) {
        system->setDuration(duration);
        system->setLife(life);
        system->setAutoRemoveOnFinish(true);
    }
}

void UIUtil::fixParticleWithHandler(CCNode* node, LuaEventHandler* handler, bool recursive)
{
    const Ref<LuaEventHandler> held = handler;
    for (CCParticleSystemQuad* system : findAll<CCParticleSystemQuad>(held ? node : nullptr, recursive))
        held->menuCallback(system);
}

CCNode* UIUtil::changeParent(CCNode* node, CCNode* parent, int zOrder, int tag)
{
    if (!node || !parent)
        return node;
    const Ref<CCNode> held[] = {node, parent};
    const CCPoint position = node->getParent() ? positionRelative(node, parent) : node->getPosition();
    if (freeFor(*node, *parent)) {
        node->setPosition(position);
        parent->addChild(node, zOrder, tag == 0 ? kCCNodeTagInvalid : tag);
    }
    return node;
}

void UIUtil::deliverChildren(CCNode* from, CCNode* to)
{
    if (!from || !to)
        return;
    const Ref<CCNode> held[] = {from, to};
    for (CCNode* child : std::vector<Ref<CCNode>>(from->children().begin(), from->children().end())) {
        // The listeners of an earlier child may have taken this one elsewhere.
        if (from->hasChild(child) && freeFor(*child, *to))
            to->addChild(child);
    }
}

CCPoint UIUtil::positionRelative(CCNode* node, CCNode* other)
{
    if (!node || !other || !node->getParent())
        return CCPointZero;
    return other->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

} // namespace curtain

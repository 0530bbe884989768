#pragma once

#include "base/color.h"
#include "base/geometry.h"

#include <string_view>

namespace curtain {

class CCGLProgram;
class CCLabelTTF;
class CCNode;
class CCRenderTexture;
class LuaEventHandler;

/// Odd jobs on trees of nodes, for scripts. Given a null node they do nothing, and answer null or the zero point.
class UIUtil {
public:
    /// A canvas with the label drawn in a ring of that radius, to put behind the label. Null unless the size is above
    /// 0.
    static CCRenderTexture* createStroke(CCLabelTTF* label, const ccColor3B& color, float size);

    /// The cached program, or else one made of the sources and cached. Null when they do not compile.
    static CCGLProgram* shaderForKey(std::string_view key, const char* vertexSource, const char* fragmentSource);
    static void setShaderWithChildren(CCNode* node, CCGLProgram* program);

    /// Renders system-font labels larger and scales them back, to stay sharp in a scaled tree. The font may be null.
    static void fixLabel(CCNode* node, bool recursive, const char* fontName, float scale);

    /// Also has the particle systems remove themselves when they are done.
    static void fixParticle(CCNode* node, bool recursive, float duration, float life);
    /// Hands the handler each particle system that is there when the call begins.
    static void fixParticleWithHandler(CCNode* node, LuaEventHandler* handler, bool recursive);

    /// A new node with the looks of this one: a label, particle system, sprite or button of its kind, else a plain
    /// node. A label's text, the tag and the z-order are not copied.
    static CCNode* copyNode(CCNode* node, bool recursive);
    /// Copies the same properties between two nodes, if both are of the named class. An unknown name means CCNode.
    static void duplicate(CCNode* target, CCNode* source, std::string_view className);

    // Moving cleans a node up. One that the new parent cannot take stays with the old.

    /// Keeps the node's place on the screen, and answers the node. A tag of 0 means none.
    static CCNode* changeParent(CCNode* node, CCNode* parent, int zOrder, int tag);
    /// The children keep their positions, z-orders and tags.
    static void deliverChildren(CCNode* from, CCNode* to);

    /// The node's position in the other's space. Zero for a node without a parent.
    static CCPoint positionRelative(CCNode* node, CCNode* other);
};

} // namespace curtain

#pragma once

#include "extras/physics/physics_space.h"
#include "scene/drawing/draw_node.h"

namespace curtain {

/// Draws the shapes and joints of a world as they are in each frame: static ones grey, sleeping ones blue.
class CCPhysicsDebugNode : public CCDrawNode {
public:
    static CCPhysicsDebugNode* create(PhysicsSpace& space);

    void draw() override;

private:
    Ref<PhysicsSpace> m_space;
};

} // namespace curtain

/*
 * Registers the two flip actions with CCActionInstant as base, and CCAnimate with the default base
 * of bindAction.
 */
#include "bindings/scene/bind_action.h"
#include "gfx/animation.h"
#include "scene/actions/sprite_actions.h"

namespace curtain {

void bindSpriteActions(Module& lua)
{
    bindAction<CCFlipX, CCActionInstant>(lua, "CCFlipX");
    bindAction<CCFlipY, CCActionInstant>(lua, "CCFlipY");
    bindAction<CCAnimate>(lua, "CCAnimate");
}

} // namespace curtain
